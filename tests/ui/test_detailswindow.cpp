// SPDX-License-Identifier: MIT
// The coil details window as a user reaches it: from a result panel's menu and from
// Ctrl+D, worked out without holding up the window, recomputed as a frequency is typed,
// its plot drawn at the screen's own resolution.
#include "tests/ui/shrunk.h"
#include "tests/ui/windowdriver.h"

#include "control/detailstable.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBrowser>

#include <cmath>
#include <complex>
#include <numbers>

using namespace wendova;
using namespace wendova::testing;

namespace {

constexpr int Ratio = 2;

// Rows of the details table, top to bottom: the formula's and the real winding's
// inductance, the deviation, the self-capacitance, the self-resonance, the wire's
// half-wave frequency, the DC resistance, the AC resistance, the reactance, the effective
// inductance and Q.
constexpr int CapacitanceRow = 3;
constexpr int DcRow = 6;
constexpr int AcRow = 7;
constexpr int ReactanceRow = 8;
constexpr int QRow = 10;
constexpr int Rows = 11;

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
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("the window does not become active");
    }
    QTest::keyClick(Find<QLineEdit>(window, "IndNAlt"), Qt::Key_D, Qt::ControlModifier);
    return DetailsOf(window).Open(ActivePanel(StateOf(window)));
}

bool WaitReady(DetailsWindow* details) {
    if (DetailsProbe::Figures(*details)) {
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
    void refusesFrequenciesAtTheField_data();
    void refusesFrequenciesAtTheField();
    void typedWhileWorkingKeepsItsUnit();
    void capacitanceInPicofarads();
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
    DetailsWindow* opened = DetailsOf(*window).Open(PanelId::Left);
    QVERIFY(opened != nullptr && opened->isVisible());
    QCOMPARE(opened->windowTitle(), QStringLiteral("Details: 10 µH, core 10 mm, wire 0.5 mm"));
    QVERIFY(!opened->isModal());
    details->trigger();
    QCOMPARE(DetailsOf(*window).Open(PanelId::Left), opened);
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
    DetailsWindow* opened = DetailsOf(*window).Open(PanelId::Middle);
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->windowTitle(),
             QStringLiteral("Details: 10 µH, core 10 mm, wire 0.5 mm, interval 00.1 mm"));
    QVERIFY(DetailsOf(*window).Open(PanelId::Left) == nullptr);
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
    QVERIFY(!DetailsProbe::Figures(*opened).has_value());
    QCOMPARE(Cell(opened, 1, 1), QStringLiteral("not estimated"));
    QVERIFY(WaitReady(opened));
    QVERIFY(DetailsProbe::Figures(*opened)->ExactInductance.Estimated());
    QVERIFY(DetailsProbe::Figures(*opened)->Turns > 1500);
}

// State: the typical answer's details at their default 1 MHz.
// Action: type 7 MHz, then choose kHz. Expected: AC resistance, reactance and Q follow.
void TestDetailsWindow::recomputesAsAFrequencyIsTyped() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 1e6);
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    QCOMPARE(field->text(), QStringLiteral("1"));
    const QString before = Cell(opened, AcRow, 1);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    const physics::CoilDetails& d = *DetailsProbe::Figures(*opened);
    QCOMPARE(d.Frequency, 7e6);
    QVERIFY(Cell(opened, AcRow, 1) != before);
    QVERIFY(Cell(opened, AcRow, 0).contains(QStringLiteral("7 MHz")));
    // Q of the impedance the plot draws: Im Z / Re Z.
    const std::complex<double> z = physics::Impedance(d, 7e6);
    QVERIFY(std::abs(d.Q.Value / (z.imag() / z.real()) - 1) < 1e-12);
    opened->findChild<QComboBox*>()->setCurrentIndex(0);
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 7e3);
    QVERIFY(Cell(opened, QRow, 0).contains(QStringLiteral("7 kHz")));
}

// State: the typical answer's details at 1 MHz. Action: a text control refuses, typed
// over the frequency. Expected: the field turns red and says why under it, naming the
// frequency the figures stay at; the figures stay; an accepted frequency clears it all.
void TestDetailsWindow::refusesFrequenciesAtTheField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("blank") << ""
                           << "no frequency given";
    QTest::newRow("zero") << "0"
                          << "zero or negative";
    QTest::newRow("negative") << "-5"
                              << "zero or negative";
    QTest::newRow("letters") << "abc"
                             << "not a number";
    QTest::newRow("1e302 MHz") << "1e302"
                               << "above 10 GHz";
    QTest::newRow("20 GHz") << "20000"
                            << "above 10 GHz";
    QTest::newRow("0.5 Hz") << "0.0000005"
                            << "below 1 Hz";
}

void TestDetailsWindow::refusesFrequenciesAtTheField() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    auto* why = opened->findChild<QLabel*>(QStringLiteral("DetailsFrequencyReason"));
    const QColor normal = field->palette().color(QPalette::Base);
    QVERIFY(why->text().isEmpty());
    const QString figures = opened->TableText();
    // Pasted over the whole text, as one edit.
    QGuiApplication::clipboard()->setText(typed);
    field->selectAll();
    QTest::keyClick(field, typed.isEmpty() ? Qt::Key_Backspace : Qt::Key_V,
                    typed.isEmpty() ? Qt::NoModifier : Qt::ControlModifier);
    QCOMPARE(field->text(), typed);
    QCOMPARE(why->text(),
             QStringLiteral("Frequency refused: %1. The figures are for 1 MHz.").arg(reason));
    QVERIFY(field->palette().color(QPalette::Base) != normal);
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 1e6);
    QCOMPARE(opened->TableText(), figures);
    QVERIFY(Cell(opened, QRow, 0).endsWith(QStringLiteral("at 1 MHz")));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));
    QVERIFY(why->text().isEmpty());
    QCOMPARE(field->palette().color(QPalette::Base), normal);
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 3e6);
    QVERIFY(Cell(opened, ReactanceRow, 0).endsWith(QStringLiteral("at 3 MHz")));
}

// A coil whose default frequency is below 1 MHz (1 mH on a 10 mm core resonates near
// 4 MHz). Untouched, the field gets that default in kHz. Opened again, the window shows
// MHz and the user types 2 before the figures arrive: 2 MHz it is, the unit the user saw;
// the window never switches it to kHz under the typing.
void TestDetailsWindow::typedWhileWorkingKeepsItsUnit() {
    const auto window = ActiveWindow();
    Type(*window, "IndNAlt", "1000");
    Type(*window, "Dnucleo", "10");
    Type(*window, "Dfio", "0.1");
    PressReturn(*window, "IndNAlt");
    DetailsWindow* untouched = OpenNewest(*window);
    QVERIFY(WaitReady(untouched));
    QVERIFY(DetailsProbe::Figures(*untouched)->SelfResonance.Value < 1e7);
    const auto unitOf = [](DetailsWindow* details) {
        return details->findChild<QComboBox*>(QStringLiteral("DetailsFrequencyUnit"));
    };
    const auto fieldOf = [](DetailsWindow* details) {
        return details->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    };
    QCOMPARE(unitOf(untouched)->currentText(), QStringLiteral("kHz"));
    const double shown = fieldOf(untouched)->text().toDouble() * 1e3;
    QVERIFY(std::abs(DetailsProbe::Figures(*untouched)->Frequency / shown - 1) < 1e-12);
    // A new window may take the closed one's address: the closed one is known gone.
    const QPointer<DetailsWindow> closed = untouched;
    untouched->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(opened != nullptr);
    QVERIFY(!DetailsProbe::Figures(*opened).has_value());
    QCOMPARE(unitOf(opened)->currentText(), QStringLiteral("MHz"));
    QTest::keyClicks(fieldOf(opened), QStringLiteral("2"));
    QVERIFY(WaitReady(opened));
    QCOMPARE(unitOf(opened)->currentText(), QStringLiteral("MHz"));
    QCOMPARE(fieldOf(opened)->text(), QStringLiteral("2"));
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 2e6);
}

// Builders think in picofarads: 0.5 pF, not 500 fF.
void TestDetailsWindow::capacitanceInPicofarads() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QCOMPARE(Cell(opened, CapacitanceRow, 0), QStringLiteral("Self-capacitance"));
    const double farads = DetailsProbe::Figures(*opened)->SelfCapacitance.Value;
    QVERIFY(farads < 1e-12);
    QCOMPARE(Cell(opened, CapacitanceRow, 1),
             QString::fromStdString(PlainNumberText(farads * 1e12, '.', 4)) + " pF");
}

void TestDetailsWindow::followsTheLocaleDecimalMark() {
    const auto window = WindowWithTypicalAnswer(DecimalCommaLocale);
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QCOMPARE(Cell(opened, DcRow, 1), QStringLiteral("158,5 mΩ"));
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2,5"));
    QCOMPARE(DetailsProbe::Figures(*opened)->Frequency, 2.5e6);
}

void TestDetailsWindow::copiesTheWholeTable() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    QTest::mouseClick(opened->findChild<QPushButton*>(), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), Rows + 1);
    QCOMPARE(lines.front(), opened->windowTitle());
    QCOMPARE(lines.at(1), QStringLiteral("Inductance, formula\t10 µH"));
    QVERIFY(
        lines.at(DcRow + 1).startsWith(QStringLiteral("DC resistance (copper, 20 °C)\t158.5 mΩ")));
    QVERIFY(lines.at(QRow + 1).startsWith(QStringLiteral("Q at 1 MHz\t")));
}

void TestDetailsWindow::methodsLinkOpensTheHelp() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    auto* line = opened->findChild<QLabel*>(QStringLiteral("DetailsMethods"));
    QVERIFY(line->text().contains(QStringLiteral("full-wave")));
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
    const double resonance = DetailsProbe::Figures(*opened)->SelfResonance.Value;
    QVERIFY(std::abs(DetailsProbe::PeakFrequency(*DetailsProbe::Plot(*opened)) / resonance - 1) <
            0.01);
    const auto span = *DetailsProbe::Span(*DetailsProbe::Plot(*opened));
    QCOMPARE(span.first, 1e5);
    QVERIFY(span.second > resonance);
}

// At ratio 2 the plot shrinks back to the ratio-1 picture but is not that picture
// stretched: lines and text are drawn at the finer pixels.
void TestDetailsWindow::plotDrawnAtRatioTwoNotStretched() {
    const auto window = WindowWithTypicalAnswer();
    DetailsWindow* opened = OpenNewest(*window);
    QVERIFY(WaitReady(opened));
    ImpedancePlot* plot = DetailsProbe::Plot(*opened);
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
