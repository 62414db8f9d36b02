// SPDX-License-Identifier: MIT
// The Calculate command's checks, a mode change, the result panels and the catalogue of
// messages, on the recording screen.
#include "control/calculate.h"
#include "control/coildetails.h"
#include "control/controller.h"
#include "control/messages.h"
#include "control/modes.h"
#include "control/panels.h"
#include "testing/recordingplatform.h"
#include "testing/reportparts.h"

#include <QtTest>

using namespace wendova;

// Qt Test suite that drives a Controller through a RecordingPlatform screen and then reads back
// what the screen recorded. Window starts a controller the way the program does, then pastes texts
// into the four fields and presses Calculate. Tests compare the shown messages, the focused field,
// field texts, flattened panel lines and the CalcState the controller keeps. Data-driven slots
// pair a _data slot that adds rows with a slot of the same name that fetches them. These metatype
// declarations let FieldId, ControlId and Shown travel in those rows.
Q_DECLARE_METATYPE(FieldId)
Q_DECLARE_METATYPE(ControlId)

// The messages a press showed, in order.
using Shown = QList<Message>;
// Without this declaration QTest::addColumn<Shown> and QFETCH could not carry a list of messages
// as row data.
Q_DECLARE_METATYPE(Shown)

namespace {

// A window just started under a decimal-point locale, or a decimal-comma one.
struct Window {
    // Screen is declared before Calculator, so it is built first and is alive when the controller
    // takes a reference to it.
    RecordingPlatform Screen;
    Controller Calculator{Screen};

    // The start steps run in this order: mode, unit list, then decimal mark. The default false
    // gives the point-locale pair, and true gives the comma pair.
    explicit Window(bool decimalComma = false) {
        Calculator.SelectStartMode();
        Calculator.FillUnitList();
        Calculator.DetectDecimalMark(decimalComma ? LocaleMarks{U',', U'.'}
                                                  : LocaleMarks{U'.', U','});
    }

    // The controller is only told about options that are not already checked. Selecting the option
    // in force therefore never reaches SelectOption.
    void Select(ControlId option) {
        if (!Screen.IsOptionChecked(option)) {
            Calculator.SelectOption(option);
        }
    }

    // Pasting always goes in the order first, core, wire, fourth, and every field is overwritten,
    // including with empty texts.
    void Fill(const char* first, const char* core, const char* wire, const char* fourth) {
        Screen.PasteText(FieldId::First, first);
        Screen.PasteText(FieldId::CoreDiameter, core);
        Screen.PasteText(FieldId::WireDiameter, wire);
        Screen.PasteText(FieldId::Fourth, fourth);
    }

    // The mode of the two options, the four fields pasted, then Calculate.
    bool CalculateWith(ControlId solveFor, ControlId layers, const QStringList& fields) {
        Select(solveFor);
        Select(layers);
        Fill(qPrintable(fields[0]), qPrintable(fields[1]), qPrintable(fields[2]),
             qPrintable(fields[3]));
        return Calculator.Calculate();
    }

    // The recorded messages are copied into a QList so QCOMPARE can set them against a Shown row
    // value.
    Shown Messages() const { return Shown(Screen.Messages().begin(), Screen.Messages().end()); }

    QStringList Lines(PanelId panel) const {
        QStringList lines;
        for (const PrintedLine& line : Screen.Panel(panel).Lines) {
            // Red wins over bold, so a red bold line still reads "R|". The heading "QUESTION:" in
            // bold becomes "B|QUESTION:".
            const char* style = line.Colour == colour::Red ? "R|" : line.Bold ? "B|" : "P|";
            lines << style + QString::fromStdString(line.Text);
        }
        return lines;
    }

    QString Field(FieldId field) const { return QString::fromStdString(Screen.FieldText(field)); }
};

// The expected messages for a press whose calculation runs.
const Shown None;

// The answer part of a panel's lines as Window::Lines writes them, from its bold
// heading on.
QStringList AnswerOf(const QStringList& lines) {
    // The predicate offers every "B|" line to AnswerHeading. Its position from the start is then
    // handed to mid, so the result runs to the end of the panel.
    const auto heading =
        AnswerHeading(lines, [](const QString& line) { return line.startsWith("B|"); });
    return lines.mid(std::distance(lines.begin(), heading));
}
// One-message lists compared whole against the recorded messages.
const Shown Blank{{MessageId::BlankField}};
const Shown Zero{{MessageId::ZeroField}};
const Shown Wire{{MessageId::NoSuchWire}};
const Shown TooLarge{{MessageId::OutOfRange}};

} // namespace

// Each private slot runs as a test function. A slot ending in _data only fills rows for the slot
// named without it.
class TestControl : public QObject {
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void spacesAroundGiveTheSameAnswer();
    void readInductance();
    void rotation();
    void refusalChangesNothing();
    void formFactorNotice();
    void modeChangeKeepsTextsAndClearsPanels();
    void decimalCommaReports();
    void helpFollowsLayerKind();
    void panelsKeepTheCoilsTheyShow();
    void answersAsWindingsAndShortQuestions_data();
    void answersAsWindingsAndShortQuestions();
    void shortQuestionsGoWithTheirPanels();
    void everyMessageHasItsWords();
};

// The field checks of a press, in their order, on texts typed or pasted (or typed while
// the locale decides no mark): what is around a number is dropped, anything else in it
// refuses the calculation and names the field by its role in the mode.
void TestControl::checks_data() {
    // One row per press. Every row starts from a new Window in the point locale.
    QTest::addColumn<ControlId>("solveFor");
    QTest::addColumn<ControlId>("layers");
    QTest::addColumn<QStringList>("fields"); // first, core, wire, fourth
    QTest::addColumn<Shown>("message");      // none when the calculation runs
    QTest::addColumn<FieldId>("focus");
    QTest::addColumn<QString>("fourthAfter");
    const auto I = FieldId::First;
    const auto FindL = ControlId::FindInductanceOption;
    const auto FindN = ControlId::FindTurnsOption;
    const auto One = ControlId::OneLayerOption;
    const auto Many = ControlId::MultilayerOption;
    // 32767 nines is far beyond the largest double, which has 309 digits before its point.
    const QString nines(32767, '9');
    // Builds the NotANumber message naming the role the offending field plays in the row's mode.
    const auto foreign = [](FieldRole role) { return Shown{{MessageId::NotANumber, role}}; };
    // Blank and zero, and what a refusal leaves in the fourth field.
    QTest::newRow("all empty: blank, wire first")
        << FindN << One << QStringList{"", "", "", ""} << Blank << FieldId::WireDiameter << "";
    // The wire field is checked first, so a zero wire is reported even though the first and core
    // fields are blank.
    QTest::newRow("wire zero") << FindN << One << QStringList{"", "", "0", ""} << Zero
                               << FieldId::WireDiameter << "";
    // A lone mark counts as blank. The fourth field keeps its "0" because only the core is
    // refused.
    QTest::newRow("core lone point is blank") << FindN << One << QStringList{"", ".", "0.5", "0"}
                                              << Blank << FieldId::CoreDiameter << "0";
    QTest::newRow("core zero") << FindN << One << QStringList{"", "0", "0.5", "0"} << Zero
                               << FieldId::CoreDiameter << "0";
    // The fourth field is checked before the first: its blank is reported although the first field
    // is empty too.
    QTest::newRow("fourth lone comma is blank")
        << FindN << One << QStringList{"", "10", "0.5", ","} << Blank << FieldId::Fourth << ",";
    // In multilayer find-turns a refused zero is also cleared from the fourth field. The next row,
    // one-layer find-inductance, leaves "0" there.
    QTest::newRow("multilayer fourth zero is emptied")
        << FindN << Many << QStringList{"", "10", "0.5", "0"} << Zero << FieldId::Fourth << "";
    QTest::newRow("one layer L fourth zero kept")
        << FindL << One << QStringList{"", "10", "0.5", "0"} << Zero << FieldId::Fourth << "0";
    // In one-layer find-turns the fourth field is the interval, where zero passes and the
    // calculation runs.
    QTest::newRow("interval zero is valid")
        << FindN << One << QStringList{"10", "10", "0.5", "0"} << None << I << "0";
    QTest::newRow("first blank") << FindN << One << QStringList{"", "10", "0.5", "0"} << Blank << I
                                 << "0";
    QTest::newRow("first zero") << FindN << One << QStringList{"0", "10", "0.5", "0"} << Zero << I
                                << "0";
    // The zero check goes by the trimmed text: "0" is refused while "0.0" passes.
    QTest::newRow("0.0 is not zero")
        << FindN << One << QStringList{"0.0", "10", "0.5", "0"} << None << I << "0";
    // Tab and space are dropped before the check, so "\t0 " is a zero core.
    QTest::newRow("zero after trimming") << FindN << One << QStringList{"10", "\t0 ", "0.5", "0"}
                                         << Zero << FieldId::CoreDiameter << "0";
    QTest::newRow("lone mark after trimming")
        << FindN << One << QStringList{" , ", "10", "0.5", "0"} << Blank << I << "0";
    // The thinnest wire, checked after the fields are filled.
    QTest::newRow("thin wire after the other checks")
        << FindN << One << QStringList{"", "10", ".007", "0"} << Blank << I << "0";
    // .008 is the thinnest wire accepted. With every field filled, .007 is refused with NoSuchWire
    // on the wire. The row above, with a blank first field, shows blank reported first.
    QTest::newRow("wire below .008") << FindN << One << QStringList{"10", "10", ".007", "0"} << Wire
                                     << FieldId::WireDiameter << "0";
    QTest::newRow("wire of .008") << FindN << One << QStringList{"10", "10", ".008", "0"} << None
                                  << I << "0";
    // Characters that are not part of a number, one row for each role a field plays.
    QTest::newRow("space inside the core")
        << FindN << One << QStringList{"10", "1 000", "0.5", "0"}
        << foreign(FieldRole::CoreDiameter) << FieldId::CoreDiameter << "0";
    QTest::newRow("letter O in the inductance")
        << FindN << One << QStringList{"1O", "10", "0.5", "0"} << foreign(FieldRole::Inductance)
        << I << "0";
    // Digits from other scripts are not read as a number.
    QTest::newRow("Arabic-Indic digits in the wire")
        << FindN << One << QStringList{"10", "10", "\u0660\u066B\u0665", "0"}
        << foreign(FieldRole::WireDiameter) << FieldId::WireDiameter << "0";
    QTest::newRow("emoji in the interval")
        << FindN << One << QStringList{"10", "10", "0.5", "\U0001F600"}
        << foreign(FieldRole::TurnInterval) << FieldId::Fourth << "\U0001F600";
    // The first field's role follows the mode: Inductance when solving for turns, Turns for
    // one-layer inductance, CoilDepth for multilayer inductance. The fourth field is TurnInterval,
    // CoilLength or CoreLength in the same three modes.
    QTest::newRow("turns with a sign") << FindL << One << QStringList{"-5", "10", "0.5", "10"}
                                       << foreign(FieldRole::Turns) << I << "10";
    // Signs and exponents are foreign characters here, not number syntax.
    QTest::newRow("coil length with an exponent")
        << FindL << One << QStringList{"5", "10", "0.5", "1e3"} << foreign(FieldRole::CoilLength)
        << FieldId::Fourth << "1e3";
    QTest::newRow("coil depth with letters")
        << FindL << Many << QStringList{"abc", "10", "0.5", "10"} << foreign(FieldRole::CoilDepth)
        << I << "10";
    QTest::newRow("core length with a micro sign")
        << FindN << Many << QStringList{"10", "10", "0.5", "5\u00B5"}
        << foreign(FieldRole::CoreLength) << FieldId::Fourth << "5\u00B5";
    // With all three foreign, the wire is named, so field order decides which refusal is shown.
    QTest::newRow("field order holds: wire before core")
        << FindN << One << QStringList{"x", "y", "z", "0"} << foreign(FieldRole::WireDiameter)
        << FieldId::WireDiameter << "0";
    // A no-break space alone is trimmed to blank. The wire's blank is reported before the first
    // field's "x" because the wire comes first.
    QTest::newRow("blank before a later field's characters")
        << FindN << One << QStringList{"x", "10", "\u00A0", "0"} << Blank << FieldId::WireDiameter
        << "0";
    // Numbers too large to calculate with, refused before any calculation.
    QTest::newRow("all four beyond double range")
        << FindN << One << QStringList{nines, nines, nines, nines} << TooLarge
        << FieldId::WireDiameter << nines;
    // The range check names the core and leaves the fourth field's "20" untouched.
    QTest::newRow("core beyond double range, multilayer")
        << FindL << Many << QStringList{"5", nines, "0.5", "20"} << TooLarge
        << FieldId::CoreDiameter << "20";
    QTest::newRow("inductance beyond double range")
        << FindN << One << QStringList{nines, "10", "0.5", "0"} << TooLarge << I << "0";
    // A calculation's own refusal.
    QTest::newRow("calculation refusal focuses the first field")
        << FindL << One << QStringList{"10", "10", "0.5", "4"} << Shown{{MessageId::CoilTooShort}}
        << I << "4";
}

// A new Window per row means no panel or mode carries over between rows. The final
// calculation-refusal row shows CoilTooShort with focus on the first field.
void TestControl::checks() {
    QFETCH(ControlId, solveFor);
    QFETCH(ControlId, layers);
    QFETCH(QStringList, fields);
    QFETCH(Shown, message);
    QFETCH(FieldId, focus);
    QFETCH(QString, fourthAfter);
    Window w;
    const bool printed = w.CalculateWith(solveFor, layers, fields);
    QCOMPARE(w.Messages(), message);
    // A press prints a report exactly when it shows no message.
    QCOMPARE(printed, message.isEmpty());
    QCOMPARE(w.Screen.Focus(), focus);
    // The fourth field's text after the press shows which refusals empty it.
    QCOMPARE(w.Field(FieldId::Fourth), fourthAfter);
}

// A number with spaces or format characters around it gives the answer of the plain
// number; the question block quotes the field as it stands.
void TestControl::spacesAroundGiveTheSameAnswer() {
    // The reference window gets the same numbers with nothing around them.
    Window plain;
    plain.Fill("10", "10", "0.5", "0");
    QVERIFY(plain.Calculator.Calculate());
    Window spaced;
    // The literal is split because a hex escape would swallow the following digits 1 and 0. The
    // first field gets a leading format character, the core a leading space and the wire a
    // trailing tab.
    spaced.Fill("\xE2\x80\x8F"
                "10",
                " 10", "0.5\t", "0");
    QVERIFY(spaced.Calculator.Calculate());
    const QStringList expected = plain.Lines(PanelId::Left);
    const QStringList answer = spaced.Lines(PanelId::Left);
    // Without this, two empty answers would compare equal and pass.
    QVERIFY(!AnswerOf(answer).isEmpty());
    QCOMPARE(AnswerOf(answer), AnswerOf(expected));
    QVERIFY(answer.contains("P|Turns = 55.5"));
    // The question block keeps the format character and the core's leading space, which gives two
    // spaces after "=".
    QVERIFY(answer.contains(QString::fromUtf8("P|Inductance = \u200F10 \u00B5H")));
    QVERIFY(answer.contains("P|Core diameter =  10 mm"));
}

void TestControl::readInductance() {
    CalcState state;
    // The third argument picks the unit: 1 scales by 1e-3, so "10" gives 0.01; 3 scales by 1e-9.
    // The label keeps the typed text with its unit.
    QCOMPARE(ReadInductance(state, "10", 1), 0.01);
    QCOMPARE(QString::fromStdString(state.InductanceLabel), QString("10 mH"));
    // "2,5" is read as 2.5 from a default CalcState, and the label keeps the comma as typed.
    QCOMPARE(ReadInductance(state, "2,5", 3), 2.5e-9);
    QCOMPARE(QString::fromStdString(state.InductanceLabel), QString("2,5 nH"));
}

void TestControl::rotation() {
    // The start mode solves for turns in one layer, so these four fields give 55.5 turns.
    Window w;
    w.Fill("10", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    QCOMPARE(ActivePanel(w.Calculator.State()), PanelId::Left);
    QCOMPARE(w.Screen.Panel(PanelId::Left).Background, colour::White);
    QCOMPARE(w.Lines(PanelId::Left).mid(0, 2),
             (QStringList{"B|QUESTION:", QString::fromUtf8("P|Inductance = 10 µH")}));
    QCOMPARE(w.Lines(PanelId::Left).at(8), QString("R|Form factor = 2.8"));
    // The previous panel of the first report is the right one, given the empty stored text.
    QCOMPARE(w.Lines(PanelId::Right), QStringList{"P|"});
    // Kept to compare with the grey reprint after the next report.
    const QString first = QString::fromStdString(w.Calculator.State().LastReport);

    // Interval 0.7 mm with a 1 mm wire, for a coil different from the first.
    w.Fill("100", "5", "1", "0.7");
    QVERIFY(w.Calculator.Calculate());
    QCOMPARE(ActivePanel(w.Calculator.State()), PanelId::Middle);
    QCOMPARE(w.Screen.Panel(PanelId::Left).Background, colour::Grey);
    QCOMPARE(w.Screen.Panel(PanelId::Middle).Background, colour::White);
    // Re-printed as one plain text: no bold heading, no red line.
    QStringList plain;
    // The stored report uses "\r\n" between lines, and each reprinted line comes back plain.
    for (const QString& line : first.split("\r\n")) {
        plain << "P|" + line;
    }
    QCOMPARE(w.Lines(PanelId::Left), plain);

    // Third and fourth presses with unchanged fields go right, then back to left.
    QVERIFY(w.Calculator.Calculate());
    QCOMPARE(ActivePanel(w.Calculator.State()), PanelId::Right);
    QVERIFY(w.Calculator.Calculate());
    QCOMPARE(ActivePanel(w.Calculator.State()), PanelId::Left);
    // After four reports the rotation is back on the left with PanelIndex 1.
    QCOMPARE(w.Calculator.State().PanelIndex, 1);
    QCOMPARE(w.Screen.Panel(PanelId::Right).Background, colour::Grey);
    // The new report on the left gets its bold heading again, not the plain reprint.
    QCOMPARE(w.Lines(PanelId::Left).first(), QString("B|QUESTION:"));
}

void TestControl::refusalChangesNothing() {
    Window w;
    w.Fill("10", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    const CalcState before = w.Calculator.State();
    const QStringList panel = w.Lines(PanelId::Left);
    // Only the wire changes, to a width below .008, so the press is refused.
    w.Screen.PasteText(FieldId::WireDiameter, ".007");
    QVERIFY(!w.Calculator.Calculate());
    QCOMPARE(w.Calculator.State().PanelIndex, before.PanelIndex);
    QCOMPARE(w.Calculator.State().LastReport, before.LastReport);
    QCOMPARE(w.Lines(PanelId::Left), panel);
    // The notice from the accepted report stays after the refusal.
    QVERIFY(w.Screen.IsVisible(ControlId::FormFactorNotice));
}

void TestControl::formFactorNotice() {
    Window w;
    w.Fill("10", "10", "0.5", "0");
    // A one-layer report in start mode shows the notice.
    w.Calculator.Calculate();
    QVERIFY(w.Screen.IsVisible(ControlId::FormFactorNotice));
    // A mode change empties the panels but leaves the notice.
    w.Select(ControlId::MultilayerOption);
    QVERIFY(w.Screen.IsVisible(ControlId::FormFactorNotice));
    QVERIFY(w.Lines(PanelId::Left).isEmpty());
    // The next report of any mode hides it.
    w.Fill("100", "10", "0.5", "20");
    QVERIFY(w.Calculator.Calculate());
    QVERIFY(!w.Screen.IsVisible(ControlId::FormFactorNotice));
    // A click on the notice shows its message and changes nothing else.
    const std::string report = w.Calculator.State().LastReport;
    // Clicking the notice adds one message and leaves the stored report as it was.
    w.Calculator.ShowFormFactorHelp();
    QCOMPARE(w.Screen.Messages().back(), Message{MessageId::FormFactorHelp});
    QCOMPARE(w.Calculator.State().LastReport, report);
}

void TestControl::modeChangeKeepsTextsAndClearsPanels() {
    Window w;
    w.Fill("10", "10", "0.5", "0");
    // Two reports fill the left and middle panels before the mode change.
    w.Calculator.Calculate();
    w.Calculator.Calculate();
    w.Select(ControlId::MultilayerOption);
    // The mode change resets the rotation and forgets the stored report.
    QCOMPARE(w.Calculator.State().PanelIndex, 0);
    QVERIFY(w.Calculator.State().LastReport.empty());
    for (PanelId panel : AllPanels) {
        QVERIFY(w.Lines(panel).isEmpty());
        QCOMPARE(w.Screen.Panel(panel).Background, colour::Grey);
    }
    QCOMPARE(w.Field(FieldId::First), QString("10"));
    QCOMPARE(w.Field(FieldId::CoreDiameter), QString("10"));
    QCOMPARE(w.Field(FieldId::WireDiameter), QString("0.5"));
    // The fourth field, which held "0", comes back empty while the other three keep their texts.
    QCOMPARE(w.Field(FieldId::Fourth), QString(""));
    // The first report after the change goes to the left panel again.
    w.Screen.PasteText(FieldId::Fourth, "20");
    QVERIFY(w.Calculator.Calculate());
    QCOMPARE(ActivePanel(w.Calculator.State()), PanelId::Left);
}

void TestControl::decimalCommaReports() {
    // The comma locale sets the controller's mark to Comma.
    Window w(true);
    QCOMPARE(w.Calculator.State().Mark, DecimalMark::Comma);
    w.Fill("10", "10", "0,5", "0");
    QVERIFY(w.Calculator.Calculate());
    const QStringList lines = w.Lines(PanelId::Left);
    // Every number in the report uses the comma, including ones not typed, such as turns and wire
    // length.
    QCOMPARE(lines.at(3), QString("P|Wire diameter = 0,5 mm"));
    QCOMPARE(lines.at(7), QString("P|Turns = 55,5"));
    QCOMPARE(lines.at(8), QString("R|Form factor = 2,8"));
    QCOMPARE(lines.at(10), QString("P|Wire Lenght = 1,85 meters"));
}

void TestControl::helpFollowsLayerKind() {
    Window w;
    // The help window follows the layer kind in force at each call: one layer first, then
    // multilayer.
    w.Calculator.ShowHelp();
    w.Select(ControlId::MultilayerOption);
    w.Calculator.ShowHelp();
    QCOMPARE(w.Screen.HelpShown(),
             (std::vector<HelpWindowId>{HelpWindowId::OneLayer, HelpWindowId::Multilayer}));
}

void TestControl::panelsKeepTheCoilsTheyShow() {
    Window w;
    w.Fill("10", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    w.Fill("100", "5", "1", "0.7");
    QVERIFY(w.Calculator.Calculate());
    const CalcState& state = w.Calculator.State();
    // CoilOn gives an optional result. Each panel here holds a one-layer coil.
    const auto* first = std::get_if<OneLayerCoil>(&*CoilOn(state, PanelId::Left));
    const auto* second = std::get_if<OneLayerCoil>(&*CoilOn(state, PanelId::Middle));
    QVERIFY(first != nullptr && second != nullptr);
    QCOMPARE(first->Turns, 55.5);
    // Values are stored in SI units: the 10 mm core becomes 0.01.
    QCOMPARE(first->CoreDiameter, 0.01);
    QCOMPARE(second->Inductance, 100e-6);
    // Pitch is wire plus interval: 1 mm + 0.7 mm = 0.0017 m.
    QCOMPARE(second->Pitch, 0.001 + 0.0007);
    // Two reports leave the right panel without a coil.
    QVERIFY(!CoilOn(state, PanelId::Right).has_value());
    // A refused press keeps them; a mode change forgets them with the reports.
    w.Screen.PasteText(FieldId::WireDiameter, ".007");
    QVERIFY(!w.Calculator.Calculate());
    // state is a reference, so it reads the live state after the refused press.
    QVERIFY(CoilOn(state, PanelId::Middle).has_value());
    w.Select(ControlId::MultilayerOption);
    for (PanelId panel : AllPanels) {
        QVERIFY(!CoilOn(state, panel).has_value());
    }
    w.Fill("100", "10", "0.5", "20");
    QVERIFY(w.Calculator.Calculate());
    // After the mode change the first multilayer report lands on the left again.
    const auto* winding = std::get_if<MultilayerCoil>(&*CoilOn(state, PanelId::Left));
    QVERIFY(winding != nullptr);
    QCOMPARE(winding->Turns, 141.0);
}

// Each mode's answer as the winding that the coil details work on, and the question in
// short that a details window is titled with.
void TestControl::answersAsWindingsAndShortQuestions_data() {
    QTest::addColumn<QList<ControlId>>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("question");
    // A one-layer winding gives its pitch in metres; a multilayer one gives turns a layer.
    QTest::addColumn<double>("pitchOrPerLayer"); // metres, or turns a layer
    QTest::addColumn<double>("turns");
    // With no interval the pitch is the 0.5 mm wire, 0.0005 m.
    QTest::newRow("one layer, turns of 10 µH")
        << QList<ControlId>{} << QStringList{"10", "10", "0.5", "0"}
        << "10 µH, core 10 mm, wire 0.5 mm" << 0.0005 << 55.5;
    // Pitch 0.5 + 0.25 mm = 0.00075 m. A turns value of 0 skips the turns check for this row.
    QTest::newRow("one layer, with an interval")
        << QList<ControlId>{} << QStringList{"10", "10", "0.5", "0.25"}
        << "10 µH, core 10 mm, wire 0.5 mm, interval 0.25 mm" << 0.00075 << 0.0;
    // 12 mm spread over 20 turns gives a 0.6 mm pitch, 0.0006 m.
    QTest::newRow("one layer, inductance of 20 turns")
        << QList<ControlId>{ControlId::FindInductanceOption} << QStringList{"20", "10", "0.5", "12"}
        << "20 turns, core 10 mm, wire 0.5 mm, length 12 mm" << 0.0006 << 20.0;
    // Turns a layer is core length over wire, 20 / 0.5 = 40.
    QTest::newRow("multilayer, inductance of 5 mm depth")
        << QList<ControlId>{ControlId::MultilayerOption, ControlId::FindInductanceOption}
        << QStringList{"5", "10", "0.5", "20"}
        << "depth 5 mm, core 10 mm, wire 0.5 mm, core length 20 mm" << 40.0 << 440.0;
    QTest::newRow("multilayer, turns of 100 µH")
        << QList<ControlId>{ControlId::MultilayerOption} << QStringList{"100", "10", "0.5", "20"}
        << "100 µH, core 10 mm, wire 0.5 mm, core length 20 mm" << 40.0 << 141.0;
}

void TestControl::answersAsWindingsAndShortQuestions() {
    QFETCH(QList<ControlId>, options);
    QFETCH(QStringList, fields);
    QFETCH(QString, question);
    QFETCH(double, pitchOrPerLayer);
    QFETCH(double, turns);
    Window w;
    // An empty list keeps the start mode, one layer solving for turns.
    for (ControlId option : options) {
        w.Select(option);
    }
    // The byte arrays are held in a named array so the pointers passed to Fill stay valid for the
    // call.
    const QByteArray texts[] = {fields[0].toUtf8(), fields[1].toUtf8(), fields[2].toUtf8(),
                                fields[3].toUtf8()};
    w.Fill(texts[0], texts[1], texts[2], texts[3]);
    QVERIFY(w.Calculator.Calculate());
    const CalcState& state = w.Calculator.State();
    QCOMPARE(QString::fromStdString(QuestionOn(state, PanelId::Left)), question);
    const CoilResult& coil = *CoilOn(state, PanelId::Left);
    const physics::CoilWinding winding = WindingOf(coil);
    if (const auto* one = std::get_if<physics::OneLayerWinding>(&winding)) {
        QCOMPARE(one->Pitch, pitchOrPerLayer);
        QCOMPARE(one->WireDiameter, 0.0005);
        QCOMPARE(one->CoreDiameter, 0.01);
        // A turns value of 0 in the row means the turns are not compared.
        QVERIFY(turns == 0 || one->Turns == turns);
    } else {
        const auto& several = std::get<physics::MultilayerWinding>(winding);
        QCOMPARE(several.TurnsPerLayer, pitchOrPerLayer);
        QCOMPARE(several.Turns, turns);
        QCOMPARE(several.CoreLength, 0.02);
    }
    // Whatever kind of coil is in the panel, the formula inductance matches the result's own
    // Inductance.
    QCOMPARE(FormulaInductanceOf(coil),
             std::visit([](const auto& c) { return c.Inductance; }, coil));
}

// The short question follows its answer round the panels and goes with it.
void TestControl::shortQuestionsGoWithTheirPanels() {
    Window w;
    w.Fill("10", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    w.Fill("20", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    const CalcState& state = w.Calculator.State();
    // Each panel keeps the short question of the report it shows.
    QCOMPARE(QuestionOn(state, PanelId::Left), std::string("10 µH, core 10 mm, wire 0.5 mm"));
    QCOMPARE(QuestionOn(state, PanelId::Middle), std::string("20 µH, core 10 mm, wire 0.5 mm"));
    QVERIFY(QuestionOn(state, PanelId::Right).empty());
    w.Fill("30", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    w.Fill("40", "10", "0.5", "0");
    QVERIFY(w.Calculator.Calculate());
    // The fourth report takes the left panel and replaces the first question there.
    QCOMPARE(QuestionOn(state, PanelId::Left), std::string("40 µH, core 10 mm, wire 0.5 mm"));
    // A mode change empties every panel's short question along with its report.
    w.Select(ControlId::MultilayerOption);
    for (PanelId panel : AllPanels) {
        QVERIFY(QuestionOn(state, panel).empty());
    }
}

// Every message a calculation or a check can hand back has its words, and no two share
// them; so has every role a refused field is named by.
void TestControl::everyMessageHasItsWords() {
    QSet<QString> seen;
    // FormFactorHelp is the last id (calc/messageid.h).
    for (int id = 0; id <= int(MessageId::FormFactorHelp); ++id) {
        const QString text = QString::fromStdString(TextOf({MessageId(id)}, Catalogue()));
        QVERIFY2(!text.isEmpty(), qPrintable(QString("message %1 has no text").arg(id)));
        QVERIFY2(!seen.contains(text), qPrintable("shared text: " + text));
        seen.insert(text);
    }
    const std::string plain = TextOf({MessageId::NotANumber}, Catalogue());
    // The message's own words run from " holds" to its end. Each named variant must end with them.
    const std::string own = plain.substr(plain.find(" holds"));
    // The roles run from 0 to CoreLength, and each gives its own NotANumber text.
    for (int role = 0; role <= int(FieldRole::CoreLength); ++role) {
        const std::string named = TextOf({MessageId::NotANumber, FieldRole(role)}, Catalogue());
        // "The " and the role's words before the message's own.
        QVERIFY2(named.size() > own.size() + 4, qPrintable(QString::fromStdString(named)));
        QVERIFY(named.starts_with("The "));
        QVERIFY(named.ends_with(own));
        // Named texts must differ from every plain message and from each other.
        QVERIFY2(!seen.contains(QString::fromStdString(named)), named.c_str());
        seen.insert(QString::fromStdString(named));
    }
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestControl)
#include "test_control.moc"
