// SPDX-License-Identifier: MIT
#include "ui/helpwindow.h"

#include "control/names.h"
#include "ui/fonts.h"
#include "ui/resources.h"
#include "ui/svgicon.h"
#include "ui/twips.h"
#include "ui/x11.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace wendova {

namespace {

constexpr int Margin = 10;

// The three parts of a help text, split at its <!--legend--> and <!--advice--> marks.
QStringList Parts(const QString& resource) {
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype legend = html.indexOf(QLatin1String("<!--legend-->"));
    const qsizetype advice = html.indexOf(QLatin1String("<!--advice-->"));
    return {html.left(legend), html.mid(legend, advice - legend), html.mid(advice)};
}

Qt::WindowFlags Flags(const HelpLayout& layout) {
    const Qt::WindowFlags common = Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                   Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    return layout.Dialog ? Qt::Dialog | common : Qt::Window | Qt::WindowMinimizeButtonHint | common;
}

} // namespace

HelpWindow::HelpWindow(const HelpLayout& layout, QWidget* owner, const Catalogue& words)
    : QWidget(layout.Dialog ? owner : nullptr, Flags(layout)), layout_(layout),
      page_(HelpResourcePath(layout.Content, words.Code())) {
    setObjectName(QString::fromLatin1(layout.Name));
    setWindowTitle(QString::fromUtf8(words(layout.Caption)));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    const QStringList texts = Parts(page_);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        auto* label = new QLabel(texts.value(static_cast<int>(i)), this);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setFont(WindowFont({11, false, false}));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        parts_[i] = label;
    }
    const std::string_view ok = words(WordId::HelpOk);
    ok_ = new QPushButton(QString::fromUtf8(ok), this);
    ok_->setObjectName(QString::fromUtf8(FirstButtonName));
    ok_->setFont(WindowFont({layout.OkPoints, true, false}));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    // The frame is not known before the window shows: no frame until then.
    setFixedSize(ClientFor(PixelSize(layout.Width, layout.Height), QSize(0, 0)));
}

// The formula across the top, the legend to the left of the OK button, the advice
// below both.
int HelpWindow::LayOut(int width) {
    const QRect button = PixelRect(layout_.OkX, layout_.OkY, layout_.OkWidth, layout_.OkHeight);
    ok_->setGeometry(button);
    const int fullWidth = width - 2 * Margin;
    auto place = [](QLabel* label, int x, int y, int w) {
        label->setGeometry(x, y, w, label->heightForWidth(w));
        return y + label->height();
    };
    const int formulaBottom = place(parts_[0], Margin, Margin / 2, fullWidth);
    const int legendBottom =
        place(parts_[1], Margin, formulaBottom + Margin, button.left() - 2 * Margin);
    return place(parts_[2], Margin, std::max(legendBottom, button.bottom()) + Margin, fullWidth);
}

// The window's size is its outer size, frame and caption included, as the main
// window's is; the text is never cut, whatever the frame takes.
QSize HelpWindow::ClientFor(QSize outer, QSize frame) {
    const QRect button = PixelRect(layout_.OkX, layout_.OkY, layout_.OkWidth, layout_.OkHeight);
    const int width = std::max(outer.width() - frame.width(), button.right() + 1 + Margin);
    const int textBottom = LayOut(width);
    return {width, std::max(outer.height() - frame.height(), textBottom + Margin / 2)};
}

// As the window shows, and again when the window manager frames it: fit the client
// area in the outer size and centre by that outer size. The frame changes only then.
void HelpWindow::FitFrame() {
    const QSize frame = CurrentFrame();
    if (!placed_ || frame == frameSize_ || !frame.isValid()) {
        return;
    }
    frameSize_ = frame;
    setFixedSize(ClientFor(PixelSize(layout_.Width, layout_.Height), frame));
    CentreOnScreen();
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        frameSize_ = QSize();
        FitFrame();
    }
}

// The frame may reach the window as no event of its own: see again once it is painted.
bool HelpWindow::event(QEvent* event) {
    if ((event->type() == QEvent::UpdateRequest || event->type() == QEvent::WindowActivate) &&
        placed_ && CurrentFrame() != frameSize_) {
        QMetaObject::invokeMethod(this, &HelpWindow::FitFrame, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// Escape closes the window, as its OK button does.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitFrame();
}

// The frame around the window. Qt reads an X11 window manager's frame at a configure
// event, which may come before the window manager states the frame; the window itself
// holds the frame as it is now.
QMargins HelpWindow::CurrentMargins() const {
    if (const auto frame = StatedFrame(*this)) {
        return *frame;
    }
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

QSize HelpWindow::CurrentFrame() const {
    const QMargins frame = CurrentMargins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// A change of the frame an X11 window manager states is fitted to at once.
bool HelpWindow::nativeEvent(const QByteArray& type, void* message, qintptr* result) {
    if (placed_ && IsPropertyChange(type, message)) {
        QMetaObject::invokeMethod(this, &HelpWindow::FitFrame, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(type, message, result);
}

void HelpWindow::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QMargins frame = CurrentMargins();
    const QSize outer = size().grownBy(frame);
    const QPoint corner((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    // Placed by its client area: a position that includes the frame is turned into one
    // with Qt's own idea of the frame, which may be the one from before the frame came.
    if (QWindow* handle = windowHandle(); handle != nullptr) {
        handle->setPosition(corner + QPoint(frame.left(), frame.top()));
    } else {
        move(corner);
    }
}

HelpWindows::~HelpWindows() {
    for (const auto& [id, window] : windows_) {
        delete window.data();
    }
}

void HelpWindows::Show(HelpWindowId id) {
    QPointer<HelpWindow>& window = windows_[id];
    if (window.isNull()) {
        window = new HelpWindow(HelpLayoutOf(id), owner_, words_ ? *words_ : Catalogue());
        window->show();
        return;
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void HelpWindows::CloseAll() {
    for (const auto& [id, window] : windows_) {
        if (!window.isNull()) {
            window->close();
        }
    }
}

HelpWindow* HelpWindows::Open(HelpWindowId id) const {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.data();
}

} // namespace wendova
