// SPDX-License-Identifier: MIT
#include "ui/resultpanel.h"

#include "calc/report.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

namespace wendova {

namespace {

// Text starts this far from the panel's left edge.
constexpr int Indent = 2;

} // namespace

ResultPanel::ResultPanel(QWidget* parent)
    : QWidget(parent), copy_(new QAction(this)), details_(new QAction(this)),
      background_(0xC0, 0xC0, 0xC0) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Speak(Catalogue());
    details_->setObjectName(QStringLiteral("CoilDetailsAction"));
    connect(copy_, &QAction::triggered, this, &ResultPanel::Copy);
    connect(details_, &QAction::triggered, this, &ResultPanel::DetailsRequested);
    TextChanged();
}

void ResultPanel::Speak(const Catalogue& words) {
    copy_->setText(QString::fromUtf8(words(WordId::CopyAction)));
    details_->setText(QString::fromUtf8(words(WordId::CoilDetailsAction)));
}

void ResultPanel::Clear() {
    lines_.clear();
    TextChanged();
}

void ResultPanel::SetBackground(const QColor& colour) {
    background_ = colour;
    Clear();
}

void ResultPanel::Print(const QString& text) {
    for (const QString& line : text.split(QString::fromLatin1(CrLf))) {
        lines_.push_back({line, bold_, colour_});
    }
    TextChanged();
}

// Qt hands "\n" to each platform's clipboard in that platform's own line breaks.
QString ResultPanel::Text() const {
    QStringList texts;
    for (const Line& line : lines_) {
        texts.append(line.Text);
    }
    return texts.join(QLatin1Char('\n'));
}

void ResultPanel::Copy() const {
    const QString text = Text();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void ResultPanel::TextChanged() {
    const QString text = Text();
    copy_->setEnabled(!text.isEmpty());
    details_->setEnabled(!text.isEmpty());
    setAccessibleDescription(text);
    update();
}

int ResultPanel::LineHeight() const {
    return QFontMetrics(font()).lineSpacing();
}

void ResultPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    QFont lineFont = font();
    int top = 0;
    for (const Line& line : lines_) {
        lineFont.setBold(line.Bold);
        painter.setFont(lineFont);
        painter.setPen(line.Colour);
        painter.drawText(Indent, top + QFontMetrics(lineFont).ascent(), line.Text);
        top += LineHeight();
    }
}

// The menu is not modal: it closes itself and goes when an action is chosen or the
// user clicks elsewhere.
void ResultPanel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copy_);
    menu->addAction(details_);
    if (!submenus_.empty()) {
        menu->addSeparator();
    }
    for (QMenu* submenu : submenus_) {
        menu->addMenu(submenu);
    }
    menu->popup(event->globalPos());
}

} // namespace wendova
