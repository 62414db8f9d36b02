// SPDX-License-Identifier: MIT
// The coil details window as a user reaches it: from a result panel's menu and from
// Ctrl+D, worked out without holding up the window, recomputed as a frequency is typed,
// its plot drawn at the screen's own resolution.
#include "tests/ui/shrunk.h"
#include "tests/ui/windowdriver.h"

#include "control/panels.h"
#include "ui/detailswindow.h"
#include "ui/impedanceplot.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBrowser>

#include <cmath>
#include <numbers>

using namespace wendova;
using namespace wendova::testing;

namespace {

constexpr int Ratio = 2;

std::unique_ptr<MainWindow> WindowWithTypicalAnswer(const QLocale& locale = DecimalPointLocale) {
    auto window = ActiveWindow(locale);
    TypeTypicalRequest(*window);
    PressReturn(*window, "IndNAlt");
    return window;
}

// The actions of a panel's right-click menu, by their text without the shortcut mark.
std::map<QString, QAction*> MenuOf(ResultPanel* panel) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            panel->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(panel, &event);
    std::map<QString, QAction*> actions;
    const QList<QMenu*> menus = panel->findChildren<QMenu*>();
    if (menus.isEmpty()) {
        return actions;
    }
    for (QAction* action : menus.back()->actions()) {
        actions[action->text().remove(QLatin1Char('&'))] = action;
    }
    menus.back()->close();
    return actions;
}

// Ctrl+D, as the user presses it in the window.
DetailsWindow* OpenNewest(MainWindow& window) {
    window.activateWindow();
    QTest::keyClick(Find<QLineEdit>(window, "IndNAlt"), Qt::Key_D, Qt::ControlModifier);
    return window.Details().Open(ActivePanel(window.State()));
}

bool WaitReady(DetailsWindow* details) {
    if (details->Details()) {
        return true;
    }
    QSignalSpy ready(details, &DetailsWindow::Ready);
    return ready.wait(10000);
}

QString Cell(DetailsWindow* details, int row, int column) {
    return details->findChild<QTableWidget*>()->item(row, column)->text();
}

QImage Drawn(QWidget* widget, int ratio) {
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

QImage Shrunk(const QImage& image) {
    return testing::Shrunk(image, Ratio);
}

// Pixels whose colours differ clearly, per mille.
int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) >
                48) {
                ++count;
            }
        }
    }
    return int(1000LL * count / (a.width() * a.height()));
}

} // namespace

class TestDetailsWindow : public QObject {
    Q_OBJECT
private slots:
    void opensFromThePanelMenu();
    void ctrlDOpensTheNewestAnswer();
    void workedOutOffTheWindowThread();
    void recomputesAsAFrequencyIsTyped();
    void followsTheLocaleDecimalMark();
    void copiesTheWholeTable();
    void methodsLinkOpensTheHelp();
    void plotPeaksAtTheSelfResonance();
    void plotDrawnAtRatioTwoNotStretched();
};

// State: an answer on the left panel, the others empty.
// Action: the panels' menus; "Coil details…" on the left one, twice.
// Expected: the item beside Copy, disabled on an empty panel; one window, titled with
// the question.
void TestDetailsWindow::opensFromThePanelMenu() {
    const auto window = WindowWithTypicalAnswer();
    const auto empty = MenuOf(Panel(*window, 2));
    QVERIFY(empty.count(QStringLiteral("Coil details…")));
    QVERIFY(!empty.at(QStringLiteral("Coil details…"))->isEnabled());
    const auto menu = MenuOf(Panel(*window, 1));
    QVERIFY(menu.count(QStringLiteral("Copy")));
    QAction* details = menu.at(QStringLiteral("Coil details…"));
    QVERIFY(details->isEnabled());
    details->trigger();
    DetailsWindow* opened = window->Details().Open(PanelId::Left);
    QVERIFY(opened != nullptr && opened->isVisible());
    QCOMPARE(opened->windowTitle(), QStringLiteral("Details: 10 µH, core 10 mm, wire 0.5 mm"));
    QVERIFY(!opened->isModal());
    details->trigger();
    QCOMPARE(window->Details().Open(PanelId::Left), opened);
    QCOMPARE(window->findChildren<DetailsWindow*>().size(), 1);
}

// State: two answers, the newest on the middle panel. Action: Ctrl+D.
// Expected: the middle panel's details; before any answer, nothing.
void TestDetailsWindow::ctrlDOpensTheNewestAnswer() {
    const auto window = ActiveWindow();
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(window->findChildren<DetailsWindow*>().isEmpty());
    TypeTypicalRequest(*window);
    PressReturn(*window, "IndNAlt");
    Type(*window, "EspComp", "0.1");
    PressReturn(*window, "EspComp");
    QTest::keyClick(Find<QLineEdit>(*window, "IndNAlt"), Qt::Key_D, Qt::ControlModifier);
    DetailsWindow* opened = window->Details().Open(PanelId::Middle);
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->windowTitle(),
             QStringLiteral("Details: 10 µH, core 10 mm, wire 0.5 mm, interval 00.1 mm"));
    QVERIFY(window->Details().Open(PanelId::Left) == nullptr);
}

// The window opens at once and gets its figures later from the event loop: opening it
// does not wait for the exact inductance, even of a winding of thousands of turns.
void TestDetailsWindow::workedOutOffTheWindowThread() {
    const auto window = ActiveWindow();
    QTest::mouseClick(Find<QRadioButton>(*window, "Option4"), Qt::LeftButton);
    Type(*window, "IndNAlt", "9999");
    Type(*window, "Dnucleo", "10");
    Type(*window, "Dfio", "0.1");
    Type(*window, "EspComp", "20");
    PressReturn(*window, "IndNAlt");
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(opened != nullptr);
    QVERIFY(!opened->Details().has_value());
    QCOMPARE(Cell(opened, 1, 1), QStringLiteral("not estimated"));
    QVERIFY(WaitReady(opened));
    QVERIFY(opened->Details()->ExactInductance.Estimated());
    QVERIFY(opened->Details()->Turns > 1500);
}

// State: the typical answer's details at their default 1 MHz.
// Action: type 7 MHz, then choose kHz. Expected: AC resistance, reactance and Q follow.
void TestDetailsWindow::recomputesAsAFrequencyIsTyped() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QCOMPARE(opened->Details()->Frequency, 1e6);
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    QCOMPARE(field->text(), QStringLiteral("1"));
    const QString before = Cell(opened, 6, 1);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    const physics::CoilDetails& d = *opened->Details();
    QCOMPARE(d.Frequency, 7e6);
    QVERIFY(Cell(opened, 6, 1) != before);
    QVERIFY(Cell(opened, 6, 0).contains(QStringLiteral("7 MHz")));
    const double q = 2 * std::numbers::pi * 7e6 * d.ExactInductance.Value / d.AcResistance.Value;
    QVERIFY(std::abs(d.Q.Value / q - 1) < 1e-12);
    opened->findChild<QComboBox*>()->setCurrentIndex(0);
    QCOMPARE(opened->Details()->Frequency, 7e3);
    QVERIFY(Cell(opened, 8, 0).contains(QStringLiteral("7 kHz")));
}

void TestDetailsWindow::followsTheLocaleDecimalMark() {
    const auto window = WindowWithTypicalAnswer(DecimalCommaLocale);
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QCOMPARE(Cell(opened, 5, 1), QStringLiteral("158,5 mΩ"));
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2,5"));
    QCOMPARE(opened->Details()->Frequency, 2.5e6);
}

void TestDetailsWindow::copiesTheWholeTable() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QTest::mouseClick(opened->findChild<QPushButton*>(), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.front(), opened->windowTitle());
    QCOMPARE(lines.at(1), QStringLiteral("Inductance, formula\t10 µH"));
    QVERIFY(lines.at(6).startsWith(QStringLiteral("DC resistance (copper, 20 °C)\t158.5 mΩ")));
    QVERIFY(lines.at(9).startsWith(QStringLiteral("Q at 1 MHz\t")));
}

void TestDetailsWindow::methodsLinkOpensTheHelp() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    auto* line = opened->findChild<QLabel*>(QStringLiteral("DetailsMethods"));
    QVERIFY(line->text().contains(QStringLiteral("Dowell")));
    emit line->linkActivated(QStringLiteral("methods"));
    auto* help = opened->findChild<QTextBrowser*>(QStringLiteral("DetailsMethodsHelp"));
    QVERIFY(help != nullptr && help->isVisible());
    QVERIFY(help->toPlainText().contains(QStringLiteral("Medhurst")));
}

// |Z| of L and R in parallel with C peaks where L and C resonate.
void TestDetailsWindow::plotPeaksAtTheSelfResonance() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    const double resonance = opened->Details()->SelfResonance.Value;
    QVERIFY(std::abs(opened->Plot()->PeakFrequency() / resonance - 1) < 0.01);
    const auto span = *opened->Plot()->Span();
    QCOMPARE(span.first, 1e5);
    QVERIFY(span.second > resonance);
}

// At ratio 2 the plot shrinks back to the ratio-1 picture but is not that picture
// stretched: lines and text are drawn at the finer pixels.
void TestDetailsWindow::plotDrawnAtRatioTwoNotStretched() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    ImpedancePlot* plot = opened->Plot();
    const QImage dense = Drawn(plot, Ratio);
    const QImage plain = Drawn(plot, 1);
    QCOMPARE(dense.size(), plain.size() * Ratio);
    // Text is hinted afresh at each ratio and lines land on other pixel rows: some 50 pixels
    // in 1000 differ (a picture of another coil or shifted by a few pixels, 150 and more).
    QVERIFY(Differing(Shrunk(dense), plain) <= 80);
    QVERIFY(Differing(dense, plain.scaled(dense.size(), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation)) >= 30);
    QVERIFY(Differing(dense, plain.scaled(dense.size(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation)) >= 30);
}

QTEST_MAIN(TestDetailsWindow)
#include "test_detailswindow.moc"
