// SPDX-License-Identifier: MIT
// Draws the program's SVG icon as a square PNG of the size given, for the icon themes
// of desktops and software centres that take pictures of fixed sizes. The file holds
// the pixels only: no time or text chunk, so that the same icon gives the same file.
//
//   wendova-draw-icon ICON.svg SIZE OUT.png
//
// Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage Drawn(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int Fail(const char* what, const QString& file) {
    std::fprintf(stderr, "wendova-draw-icon: %s %s\n", what, qPrintable(file));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool sized = false;
    const int size = arguments.size() == 4 ? arguments[2].toInt(&sized) : 0;
    if (!sized || size < 1 || size > 1024) {
        std::fprintf(stderr, "usage: wendova-draw-icon ICON.svg SIZE OUT.png (SIZE 1 to 1024)\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        return Fail("cannot read", arguments[1]);
    }
    QImageWriter writer(arguments[3], "png");
    writer.setQuality(0); // the smallest file
    if (!writer.write(Drawn(renderer, size))) {
        return Fail("cannot write", arguments[3]);
    }
    return 0;
}
