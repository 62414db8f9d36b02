// SPDX-License-Identifier: MIT
// What a user takes away from the window and how the keyboard and assistive
// technology reach it: copying reports, the tab order and the controls' names.
#include "tests/ui/windowdriver.h"

#include "layout/controltable.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace wendova;
using namespace wendova::testing;

namespace {

const QString Untouched = QStringLiteral("clipboard before the copy");

// The stored text as the clipboard should hold it: one "\n" per CR LF.
QString ClipboardForm(const std::string& stored) {
    return QString::fromStdString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Calculates the typical request with `inductance` typed into IndNAlt; returns the
// report's stored text.
std::string Calculate(const MainWindow& window, const QString& inductance) {
    Find<QLineEdit>(window, "IndNAlt")->clear();
    Type(window, "IndNAlt", inductance);
    if (Find<QLineEdit>(window, "Dnucleo")->text().isEmpty()) {
        Type(window, "Dnucleo", "10");
        Type(window, "Dfio", "0.5");
    }
    PressReturn(window, "IndNAlt");
    return StateOf(window).LastReport;
}

// Right-clicks a panel: the menu it opens.
QMenu* OpenPanelMenu(const MainWindow& window, int number) {
    ResultPanel* panel = Panel(window, number);
    const QPoint at(40, 40);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Copy, then the coil details of the panel's answer; after a separator, the language.
    if (menu == nullptr || menu->actions().size() != 4 ||
        menu->actions().at(1)->text() != QStringLiteral("Coil &details…") ||
        menu->actions().back()->menu() == nullptr) {
        qFatal("no menu of Copy and Coil details… on Resulta%d", number);
    }
    return menu;
}

// Chooses the menu's Copy with the mouse, as the user would.
void ChooseCopy(QMenu* menu) {
    QAction* copy = menu->actions().front();
    QCOMPARE(copy->text(), QString("&Copy"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
}

bool CopyEnabled(const MainWindow& window, int number) {
    QMenu* menu = OpenPanelMenu(window, number);
    const bool enabled = menu->actions().front()->isEnabled();
    menu->close();
    return enabled;
}

void PressCopyKeys(QWidget* focused) {
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
}

// What assistive technology is told. Qt on Linux tells the current item as the name of
// a list that takes no typing; other platforms tell the list's own name.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    if (kind == QAccessible::Name && qobject_cast<QComboBox*>(widget) != nullptr) {
        return widget->accessibleName();
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(kind);
}

QStringList FocusStops(const MainWindow& window, Qt::KeyboardModifiers modifiers, int count) {
    QStringList stops;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab, modifiers);
        stops.append(window.focusWidget()->objectName());
    }
    return stops;
}

// `stops` in turn from the one after `from`, ending with `from`.
QStringList Around(const QStringList& stops, const QString& from) {
    const qsizetype at = stops.indexOf(from);
    return stops.mid(at + 1) + stops.mid(0, at + 1);
}

void ChooseOptions(const MainWindow& window, const QStringList& options) {
    for (const QString& option : options) {
        QTest::mouseClick(Find<QRadioButton>(window, option.toUtf8().constData()), Qt::LeftButton,
                          {}, QPoint(6, 8));
    }
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void copyGivesTheReportAsPrinted_data();
    void copyGivesTheReportAsPrinted();
    void nothingToCopyLeavesTheClipboard();
    void tabVisitsTheControlsInOrder_data();
    void tabVisitsTheControlsInOrder();
    void arrowsChooseWithinAPairOfOptions();
    void controlsAreNamedForAssistiveTechnology_data();
    void controlsAreNamedForAssistiveTechnology();
    void everyControlHasAName();
    void panelsGiveTheirTextToAssistiveTechnology();
};

void TestAccess::copyGivesTheReportAsPrinted_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("report");
    // After two reports: the first re-printed on grey Resulta1, the second on Resulta2.
    QTest::newRow("menu of the active panel") << "menu" << 2 << "" << 2;
    QTest::newRow("menu of the grey panel") << "menu" << 1 << "" << 1;
    QTest::newRow("Ctrl+C in a field") << "keys" << 0 << "IndNAlt" << 2;
    // The fields refuse the clipboard keys as typed characters.
    QTest::newRow("Ctrl+C over a field's selected text")
        << "keys over a selection" << 0 << "Dfio" << 2;
    QTest::newRow("Ctrl+C on the unit list") << "keys" << 0 << "Combo1" << 2;
    QTest::newRow("Ctrl+C on Calculate") << "keys" << 0 << "Command1" << 2;
}

void TestAccess::copyGivesTheReportAsPrinted() {
    QFETCH(QString, how);
    QFETCH(int, panel);
    QFETCH(QString, focused);
    QFETCH(int, report);
    const auto window = ActiveWindow();
    const std::string reports[] = {Calculate(*window, "10"), Calculate(*window, "20")};
    QGuiApplication::clipboard()->setText(Untouched);
    if (how == "menu") {
        ChooseCopy(OpenPanelMenu(*window, panel));
    } else {
        QWidget* target = Find(*window, focused.toUtf8().constData());
        target->setFocus();
        if (how == "keys over a selection") {
            qobject_cast<QLineEdit*>(target)->selectAll();
        }
        PressCopyKeys(target);
    }
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, ClipboardForm(reports[report - 1]));
    QVERIFY(copied.startsWith("QUESTION:\nInductance = " + QString::number(report * 10)));
    QVERIFY(copied.contains("\nANSWER:\n") && !copied.contains('\r'));
    QCOMPARE(copied.count('\n') + 1, int(LinesOf(*Panel(*window, report)).size()));
}

void TestAccess::nothingToCopyLeavesTheClipboard() {
    const auto window = ActiveWindow();
    QGuiApplication::clipboard()->setText(Untouched);
    // Start-up: three empty panels.
    QMenu* menu = OpenPanelMenu(*window, 1);
    QVERIFY(!menu->actions().front()->isEnabled());
    ChooseCopy(menu);
    menu->close();
    PressCopyKeys(window->focusWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), Untouched);
    // The first report re-prints the empty stored text on Resulta3.
    Calculate(*window, "10");
    QVERIFY(!CopyEnabled(*window, 3));
    QVERIFY(CopyEnabled(*window, 1));
    // A mode change empties the panels and forgets the report.
    ChooseOptions(*window, {"Option1"});
    PressCopyKeys(window->focusWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), Untouched);
}

void TestAccess::tabVisitsTheControlsInOrder_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("stops");
    // Each pair of options is one stop, at its selected option. The unit list shows
    // only when the inductance is typed.
    QTest::newRow("start-up") << QStringList{}
                              << QStringList{"Option2", "Option3", "IndNAlt",  "Dnucleo", "Dfio",
                                             "EspComp", "Combo1",  "Command1", "Command2"};
    QTest::newRow("several layers, find L")
        << QStringList{"Option1", "Option4"}
        << QStringList{"Option1", "Option4", "IndNAlt",  "Dnucleo",
                       "Dfio",    "EspComp", "Command1", "Command2"};
}

// State: the mode of the row, focus in IndNAlt. Action: Tab around the window, then
// Shift+Tab around it. Expected: the stops in order, and in reverse.
void TestAccess::tabVisitsTheControlsInOrder() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, stops);
    const auto window = ActiveWindow();
    ChooseOptions(*window, options);
    QCOMPARE(window->focusWidget()->objectName(), QString("IndNAlt"));
    const int count = int(stops.size());
    QCOMPARE(FocusStops(*window, Qt::NoModifier, count), Around(stops, "IndNAlt"));
    const QStringList reversed(stops.rbegin(), stops.rend());
    QCOMPARE(FocusStops(*window, Qt::ShiftModifier, count), Around(reversed, "IndNAlt"));
}

// State: start-up, one layer from inductance, focus in IndNAlt. Action: Shift+Tab back to the
// mode pair, an arrow to its other option, Tab to the layer pair, an arrow there.
// Expected: each arrow chooses, and the focus stays with the chosen option.
void TestAccess::arrowsChooseWithinAPairOfOptions() {
    const auto window = ActiveWindow();
    QCOMPARE(FocusStops(*window, Qt::ShiftModifier, 2), (QStringList{"Option3", "Option2"}));
    QTest::keyClick(window->focusWidget(), Qt::Key_Up);
    QCOMPARE(StateOf(*window).Mode, CalcMode::OneLayerInductance);
    QCOMPARE(FocusStops(*window, Qt::NoModifier, 1), QStringList{"Option3"});
    QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    QCOMPARE(StateOf(*window).Mode, CalcMode::MultilayerInductance);
    QCOMPARE(window->focusWidget()->objectName(), QString("Option4"));
    QVERIFY(Find<QRadioButton>(*window, "Option1")->isChecked());
    QCOMPARE(FocusStops(*window, Qt::NoModifier, 1), QStringList{"IndNAlt"});
}

void TestAccess::controlsAreNamedForAssistiveTechnology_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const QStringList startUp;
    const QStringList severalFindL{"Option1", "Option4"};
    QTest::newRow("option") << startUp << "Option1"
                            << "Find 'L' based in dimensions";
    QTest::newRow("first field") << startUp << "IndNAlt"
                                 << "Inductance";
    QTest::newRow("second field") << startUp << "Dnucleo"
                                  << "Core diameter";
    QTest::newRow("third field") << startUp << "Dfio"
                                 << "Wire diameter";
    QTest::newRow("fourth field") << startUp << "EspComp"
                                  << "Interval between turns";
    QTest::newRow("unit list") << startUp << "Combo1"
                               << "Inductance unit";
    QTest::newRow("Calculate") << startUp << "Command1"
                               << "Calculate";
    QTest::newRow("About") << startUp << "Command2"
                           << "About I";
    QTest::newRow("result panel") << startUp << "Resulta2"
                                  << "Result 2";
    QTest::newRow("diagram") << startUp << "Image1"
                             << "Diagram of a one-layer coil";
    QTest::newRow("first field, new mode") << severalFindL << "IndNAlt"
                                           << "Coil Depth";
    QTest::newRow("fourth field, new mode") << severalFindL << "EspComp"
                                            << "Core Lenght";
    QTest::newRow("About, new mode") << severalFindL << "Command2"
                                     << "About II";
}

void TestAccess::controlsAreNamedForAssistiveTechnology() {
    QFETCH(QStringList, options);
    QFETCH(QString, control);
    QFETCH(QString, name);
    const auto window = StartedWindow();
    ChooseOptions(*window, options);
    QCOMPARE(AccessibleText(Find(*window, control.toUtf8().constData()), QAccessible::Name), name);
}

void TestAccess::everyControlHasAName() {
    const auto window = StartedWindow();
    for (const ControlRow& row : MainWindowControls()) {
        QVERIFY2(!AccessibleText(Find(*window, row.Name), QAccessible::Name).trimmed().isEmpty(),
                 row.Name);
    }
}

void TestAccess::panelsGiveTheirTextToAssistiveTechnology() {
    const auto window = StartedWindow();
    const std::string first = Calculate(*window, "10");
    Calculate(*window, "20");
    QCOMPARE(AccessibleText(Panel(*window, 1), QAccessible::Description), ClipboardForm(first));
    QCOMPARE(AccessibleText(Panel(*window, 2), QAccessible::Description),
             ClipboardForm(StateOf(*window).LastReport));
    ChooseOptions(*window, {"Option4"});
    QCOMPARE(AccessibleText(Panel(*window, 2), QAccessible::Description), QString());
}

QTEST_MAIN(TestAccess)
#include "test_access.moc"
