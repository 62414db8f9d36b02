// SPDX-License-Identifier: MIT
// The yardstick for the window's start-up: a bare Qt 6 Widgets window with 30 child
// widgets (labels, fields and buttons), placed by hand like the calculator's, and
// nothing else. Built with the same stop after its first frame as the window's
// benchmark build (firstframe.cpp).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int Rows = 10;

QWidget* Child(int index, QWidget* parent) {
    switch (index % 3) {
    case 0:
        return new QLabel(QStringLiteral("Label %1").arg(index), parent);
    case 1:
        return new QLineEdit(parent);
    default:
        return new QPushButton(QStringLiteral("Button %1").arg(index), parent);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("  Bare"));
    for (int index = 0; index < 3 * Rows; ++index) {
        Child(index, &window)->setGeometry(10 + (index % 3) * 210, 10 + (index / 3) * 45, 200, 30);
    }
    window.resize(648, 488);
    window.show();
    return QApplication::exec();
}
