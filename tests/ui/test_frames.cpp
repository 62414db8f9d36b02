// SPDX-License-Identifier: MIT
// The main window and the help windows under a real window frame (a compositor or a
// window manager with a tall title bar): nothing is cut off. Run by frames_test.sh,
// which starts the display server; WENDOVA_SCREENSHOTS names a folder for pictures.
#include "tests/ui/windowdriver.h"
#include "layout/controltable.h"
#include "ui/helpwindow.h"
#include "ui/twips.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>

#ifdef WENDOVA_TEST_XCB
#include <xcb/xcb.h>
#endif

using namespace wendova;
using namespace wendova::testing;

namespace {

constexpr int TallTitle = 30;

QSize FrameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

int TitleOf(const QWidget& window) {
    return window.geometry().top() - window.frameGeometry().top();
}

// How long a loaded window manager may take to frame, move or size a window. Waits end as
// soon as the state is reached, so a generous limit costs time only when something is wrong.
constexpr int Patience = 30000;

// Where the window stands and what frames it, for the messages of failed checks.
QString Placement(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    return QString("outer %1,%2 %3x%4, client %5,%6 %7x%8")
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(client.x())
        .arg(client.y())
        .arg(client.width())
        .arg(client.height());
}

// Waits until the window is shown, framed, and has neither moved nor changed its size
// for half a second: the window manager has answered every request made so far.
void Settle(QWidget& window) {
    QVERIFY(QTest::qWaitForWindowExposed(&window, Patience));
    QTRY_VERIFY2_WITH_TIMEOUT(TitleOf(window) >= TallTitle, qPrintable(Placement(window)),
                              Patience);
    QElapsedTimer still;
    still.start();
    QRect last = window.frameGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (window.frameGeometry() != last) {
                last = window.frameGeometry();
                still.restart();
            }
            return still.elapsed() >= 500;
        }(),
        Patience);
}

void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("WENDOVA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window.grab().save(QDir(folder).filePath(name + ".png"));
    }
}

// The controls that stand nearest the bottom and right edges lie wholly inside the
// client area, the notice's red bar included.
void CheckNothingCut(MainWindow& window) {
    for (const char* name : {"Resulta3", "Frame2", "Command2", "Label11"}) {
        QWidget* control = Find(window, name);
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(window.rect().contains(area),
                 qPrintable(QString("%1 at %2,%3 %4x%5 is cut off by a %6x%7 client area")
                                .arg(name)
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(window.width())
                                .arg(window.height())));
    }
    const QImage picture = window.grab().toImage();
    const QWidget* bar = Find(window, "Line1");
    const QPoint barMiddle = bar->mapTo(&window, bar->rect().center());
    QCOMPARE(picture.pixelColor(barMiddle), QColor(0xFF0000));
}

// The outer size is the one asked for, unless the client area would then be smaller
// than the layout; then it grows by the difference.
void CheckOuterSize(const MainWindow& window, QSize asked) {
    const QSize expected = asked.expandedTo(MainWindow::LayoutSize() + FrameOf(window));
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().size(), expected, Patience);
    qInfo() << "outer" << window.frameGeometry() << "client" << window.geometry();
    QVERIFY(window.width() >= MainWindow::LayoutSize().width());
    QVERIFY(window.height() >= MainWindow::LayoutSize().height());
}

// The typical request's answer has a form factor of 2.8, out of range: the notice shows.
// Set rather than typed: a headless compositor has no keyboard.
void ShowNotice(MainWindow& window) {
    Find<QLineEdit>(window, "IndNAlt")->setText("10");
    Find<QLineEdit>(window, "Dnucleo")->setText("10");
    Find<QLineEdit>(window, "Dfio")->setText("0.5");
    Find<QPushButton>(window, "Command1")->click();
    QVERIFY(!Find(window, "Frame2")->isHidden());
}

#ifdef WENDOVA_TEST_XCB

// The size and place the X server reports for a top-level window, as its
// ConfigureNotify events tell them: from the server, the size and the place within the
// frame window; from the window manager (a synthetic event), the size and the place on
// the screen.
struct Configured {
    bool FromWindowManager;
    QRect Geometry;
};

// The X events of the application's windows: each ConfigureNotify after the window's
// MapNotify, and the last one before it.
class ConfigureWatch : public QAbstractNativeEventFilter {
public:
    ConfigureWatch() { qApp->installNativeEventFilter(this); }
    ~ConfigureWatch() override { qApp->removeNativeEventFilter(this); }
    ConfigureWatch(const ConfigureWatch&) = delete;
    ConfigureWatch& operator=(const ConfigureWatch&) = delete;

    void Watch(xcb_window_t window) { window_ = window; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7F;
        if (kind == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_) {
            mapped_ = true;
        } else if (kind == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configure->window == window_) {
                const Configured seen{
                    (event->response_type & 0x80) != 0,
                    QRect(configure->x, configure->y, configure->width, configure->height)};
                if (mapped_) {
                    afterMap_.append(seen);
                } else {
                    beforeMap_ = seen;
                }
            }
        }
        return false;
    }

    bool Mapped() const { return mapped_; }
    const std::optional<Configured>& BeforeMap() const { return beforeMap_; }
    const QList<Configured>& AfterMap() const { return afterMap_; }

private:
    xcb_window_t window_ = XCB_WINDOW_NONE;
    bool mapped_ = false;
    std::optional<Configured> beforeMap_;
    QList<Configured> afterMap_;
};

QString Described(const Configured& seen) {
    return QString("%1 %2,%3 %4x%5")
        .arg(seen.FromWindowManager ? "window manager" : "server")
        .arg(seen.Geometry.x())
        .arg(seen.Geometry.y())
        .arg(seen.Geometry.width())
        .arg(seen.Geometry.height());
}

#endif

} // namespace

class TestFrames : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheWholeWindow();
    void startUpAppearsWhereItStays();
    void undoneMaximiseShowsTheWholeWindow();
    void helpWindowsKeepTheirOuterSize_data();
    void helpWindowsKeepTheirOuterSize();
};

void TestFrames::startUpShowsTheWholeWindow() {
    auto window = StartedWindow();
    Settle(*window);
    ShowNotice(*window);
    SaveScreenshot(*window, QString("start-up-%1").arg(QGuiApplication::platformName()));
    CheckOuterSize(*window, PixelSize(OpenedWidth, OpenedHeight));
    CheckNothingCut(*window);
}

// Under an X11 window manager the window maps at its final size and place: neither the
// server nor the window manager reports a resize or a move of it after its MapNotify.
void TestFrames::startUpAppearsWhereItStays() {
#ifndef WENDOVA_TEST_XCB
    QSKIP("built without libxcb");
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("the frame's events are X11's");
    }
    ConfigureWatch watch;
    auto window = std::make_unique<MainWindow>(DecimalPointLocale);
    // The native window exists before the start-up sizes it: its events from the first.
    watch.Watch(static_cast<xcb_window_t>(window->winId()));
    window->Start();
    Settle(*window);
    QVERIFY(watch.Mapped());
    QVERIFY(watch.BeforeMap().has_value());
    qInfo() << "before the map:" << Described(*watch.BeforeMap());
    for (const Configured& seen : watch.AfterMap()) {
        qInfo() << "after the map:" << Described(seen);
    }
    const QRect client = window->geometry();
    QCOMPARE(watch.BeforeMap()->Geometry.size(), client.size());
    for (const Configured& seen : watch.AfterMap()) {
        QCOMPARE(seen.Geometry.size(), client.size());
        if (seen.FromWindowManager) {
            QCOMPARE(seen.Geometry.topLeft(), client.topLeft());
        }
    }
    // Centred by its outer size, as the start-up leaves it: 100 twips larger than the
    // centred size, to the right and below.
    const QRect screen = window->screen()->geometry();
    const QSize centred =
        MainWindow::CentredSize().expandedTo(MainWindow::LayoutSize() + FrameOf(*window));
    QCOMPARE(window->frameGeometry().topLeft(),
             screen.topLeft() + QPoint((screen.width() - centred.width()) / 2,
                                       (screen.height() - centred.height()) / 2));
    CheckOuterSize(*window, PixelSize(OpenedWidth, OpenedHeight));
#endif
}

void TestFrames::undoneMaximiseShowsTheWholeWindow() {
    auto window = StartedWindow();
    Settle(*window);
    ShowNotice(*window);
    window->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), Patience);
    Settle(*window);
    const QSize expected =
        MainWindow::CentredSize().expandedTo(MainWindow::LayoutSize() + FrameOf(*window));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // openbox draws a maximised window without side borders and puts them back as it
        // restores it; the size may be set while the frame it was fitted to is the
        // borderless one. The client area still holds the layout (checked below).
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(window->frameGeometry().width() - expected.width()) <=
                                         FrameOf(*window).width() &&
                                     window->frameGeometry().height() == expected.height(),
                                 Patience);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry().size(), expected, Patience);
        CheckOuterSize(*window, MainWindow::CentredSize());
    }
    SaveScreenshot(*window, QString("after-maximise-%1").arg(QGuiApplication::platformName()));
    QVERIFY(window->width() >= MainWindow::LayoutSize().width());
    QVERIFY(window->height() >= MainWindow::LayoutSize().height());
    CheckNothingCut(*window);
}

void TestFrames::helpWindowsKeepTheirOuterSize_data() {
    QTest::addColumn<HelpWindowId>("id");
    QTest::newRow("About1") << HelpWindowId::OneLayer;
    QTest::newRow("About2") << HelpWindowId::Multilayer;
}

void TestFrames::helpWindowsKeepTheirOuterSize() {
    QFETCH(HelpWindowId, id);
    auto main = StartedWindow();
    Settle(*main);
    HelpWindows help(main.get());
    help.Show(id);
    HelpWindow* window = help.Open(id);
    Settle(*window);
    const HelpLayout& layout = HelpLayoutOf(id);
    SaveScreenshot(*window, QString("%1-%2").arg(layout.Name, QGuiApplication::platformName()));
    const QSize asked = PixelSize(layout.Width, layout.Height);
    const QSize outer = window->frameGeometry().size();
    // Never smaller than asked; larger only where the text would be cut.
    QVERIFY(outer.width() >= asked.width() && outer.height() >= asked.height());
    for (QWidget* part : window->findChildren<QWidget*>()) {
        QVERIFY(window->rect().contains(part->geometry()));
    }
    if (outer != asked) {
        const int lowest = std::ranges::max(window->findChildren<QWidget*>(), {},
                                            [](QWidget* w) { return w->geometry().bottom(); })
                               ->geometry()
                               .bottom();
        QVERIFY2(window->height() - lowest <= 10,
                 qPrintable(QString("outer %1x%2 grown beyond the text, which ends at %3")
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(lowest)));
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Centred by its outer size (a Wayland client does not place its windows).
        // The move goes through the window manager: wait for it to be done.
        const QPoint centre = window->screen()->geometry().center();
        QTRY_VERIFY2_WITH_TIMEOUT(
            std::abs(window->frameGeometry().center().x() - centre.x()) <= 1 &&
                std::abs(window->frameGeometry().center().y() - centre.y()) <= 1,
            qPrintable(Placement(*window)), Patience);
    }
}

QTEST_MAIN(TestFrames)
#include "test_frames.moc"
