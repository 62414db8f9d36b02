// SPDX-License-Identifier: MIT
// The coil details as control/ hands them out: the frequency read from what the user
// types (the window's field and the replay driver share the reading), a details request
// from a panel through the controller to the screen, the replay's reply, and the
// impedance curve the window plots.
#include "control/controller.h"
#include "control/detailsrequest.h"
#include "control/detailstable.h"
#include "control/frequency.h"
#include "testing/invariants.h"
#include "testing/recordingplatform.h"

#include <QtTest>

#include <optional>
#include <set>

using namespace wendova;

Q_DECLARE_METATYPE(FrequencyUnit)
Q_DECLARE_METATYPE(std::optional<FrequencyRefusal>)

namespace {

// The typical request answered on the left panel.
struct Answered {
    RecordingPlatform Screen;
    Controller Calculator{Screen};

    Answered() {
        Calculator.SelectStartMode();
        Calculator.FillUnitList();
        Calculator.DetectDecimalMark({U'.', U','});
        Screen.PasteText(FieldId::First, "10");
        Screen.PasteText(FieldId::CoreDiameter, "10");
        Screen.PasteText(FieldId::WireDiameter, "0.5");
        if (!Calculator.Calculate()) {
            qFatal("the typical request gives no answer");
        }
    }
};

} // namespace

class TestDetailsRequest : public QObject {
    Q_OBJECT
private slots:
    void readsFrequencies_data();
    void readsFrequencies();
    void everyRefusalHasItsOwnReason();
    void panelRequestReachesTheScreen();
    void replayRefusesWhatTheWindowRefuses_data();
    void replayRefusesWhatTheWindowRefuses();
    void replyCheckCatchesNonFiniteFigures();
    void curveSpansTheFrequencyAndTheResonance();
    void engineeringUnits_data();
    void engineeringUnits();
    void tableAsTheWindowsShowIt();
    void shownOnAPanel();
};

void TestDetailsRequest::readsFrequencies_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("mark");
    QTest::addColumn<FrequencyUnit>("unit");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<std::optional<FrequencyRefusal>>("refusal");
    const auto mega = FrequencyUnit::MegaHertz;
    const auto kilo = FrequencyUnit::KiloHertz;
    const auto hertz = FrequencyUnit::Hertz;
    const std::optional<FrequencyRefusal> accepted;
    const auto refused = [](FrequencyRefusal r) { return std::optional(r); };
    // Accepted, each read exactly as the decimal it is.
    QTest::newRow("7 MHz") << "7" << '.' << mega << 7e6 << accepted;
    QTest::newRow("spaces around, plus sign") << " +640 " << '.' << kilo << 640e3 << accepted;
    QTest::newRow("0.1 kHz is 100 Hz, not 100.00000000000001")
        << "0.1" << '.' << kilo << 100.0 << accepted;
    QTest::newRow("comma under a comma locale") << "2,5" << ',' << mega << 2.5e6 << accepted;
    QTest::newRow("point under a comma locale") << "2.5" << ',' << mega << 2.5e6 << accepted;
    QTest::newRow("exponent") << "2.5e5" << '.' << hertz << 2.5e5 << accepted;
    QTest::newRow("exponent, capital, signed") << "1E+3" << '.' << kilo << 1e6 << accepted;
    QTest::newRow("negative exponent") << "7000e-3" << '.' << mega << 7e6 << accepted;
    QTest::newRow("leading zeros, no whole part") << "000.050" << '.' << mega << 5e4 << accepted;
    QTest::newRow("lowest: 1 Hz") << "0.001" << '.' << kilo << 1.0 << accepted;
    QTest::newRow("highest: 10 GHz") << "10000" << '.' << mega << 1e10 << accepted;
    // Refused.
    QTest::newRow("empty") << "" << '.' << mega << 0.0 << refused(FrequencyRefusal::Blank);
    QTest::newRow("spaces") << "  " << '.' << mega << 0.0 << refused(FrequencyRefusal::Blank);
    for (const char* text : {"abc", ".", "1.2.3", "1e", "1e+", "--5", "inf", "nan", "0x10", "5 MHz",
                             "1 000", "7\xc2\xa0"}) {
        QTest::addRow("not a number: %s", text) << QString::fromUtf8(text) << '.' << mega << 0.0
                                                << refused(FrequencyRefusal::NotANumber);
    }
    QTest::newRow("comma under a point locale")
        << "2,5" << '.' << mega << 0.0 << refused(FrequencyRefusal::NotANumber);
    for (const char* text : {"0", "0.000", "-0", "-5", "-1e6"}) {
        QTest::addRow("zero or negative: %s", text)
            << text << '.' << mega << 0.0 << refused(FrequencyRefusal::NotPositive);
    }
    QTest::newRow("below 1 Hz") << "0.5" << '.' << hertz << 0.0
                                << refused(FrequencyRefusal::TooLow);
    QTest::newRow("just below 1 Hz")
        << "0.000999" << '.' << kilo << 0.0 << refused(FrequencyRefusal::TooLow);
    QTest::newRow("tiny exponent")
        << "1e-99999999999" << '.' << hertz << 0.0 << refused(FrequencyRefusal::TooLow);
    QTest::newRow("just above 10 GHz")
        << "10000.001" << '.' << mega << 0.0 << refused(FrequencyRefusal::TooHigh);
    QTest::newRow("1e302 MHz") << "1e302" << '.' << mega << 0.0
                               << refused(FrequencyRefusal::TooHigh);
    QTest::newRow("1e308 Hz") << "1e308" << '.' << hertz << 0.0
                              << refused(FrequencyRefusal::TooHigh);
    QTest::newRow("huge exponent")
        << "1e99999999999999999999" << '.' << hertz << 0.0 << refused(FrequencyRefusal::TooHigh);
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << '.' << hertz << 0.0
                               << refused(FrequencyRefusal::TooHigh);
}

void TestDetailsRequest::readsFrequencies() {
    QFETCH(QString, text);
    QFETCH(char, mark);
    QFETCH(FrequencyUnit, unit);
    QFETCH(double, hertz);
    QFETCH(std::optional<FrequencyRefusal>, refusal);
    const FrequencyReading reading = ReadFrequency(text.toStdString(), mark, unit);
    QVERIFY(reading.Refusal == refusal);
    QCOMPARE(reading.Hertz, hertz);
    QCOMPARE(reading.Accepted(), !refusal.has_value());
}

void TestDetailsRequest::everyRefusalHasItsOwnReason() {
    std::set<std::string> reasons;
    for (FrequencyRefusal refusal :
         {FrequencyRefusal::Blank, FrequencyRefusal::NotANumber, FrequencyRefusal::NotPositive,
          FrequencyRefusal::TooLow, FrequencyRefusal::TooHigh}) {
        const std::string reason = RefusalText(refusal);
        QVERIFY(!reason.empty() && reason.find('\n') == std::string::npos);
        reasons.insert(reason);
    }
    QCOMPARE(reasons.size(), std::size_t(5));
    QCOMPARE(RefusalText(FrequencyRefusal::TooHigh), std::string("above 10 GHz"));
}

// State: the typical answer on the left panel. Action: the panels' "Coil details…" and
// Ctrl+D. Expected: the screen is asked for the left panel's details only.
void TestDetailsRequest::panelRequestReachesTheScreen() {
    Answered window;
    window.Calculator.ShowDetails(PanelId::Middle);
    QVERIFY(window.Screen.DetailsShown().empty());
    window.Calculator.ShowDetails(PanelId::Left);
    window.Calculator.ShowNewestDetails();
    QVERIFY(window.Screen.DetailsShown() == std::vector<PanelId>(2, PanelId::Left));
    const std::optional<DetailsRequest> request =
        DetailsRequestOn(window.Calculator.State(), PanelId::Left);
    QVERIFY(request.has_value());
    QCOMPARE(request->Question, std::string("10 µH, core 10 mm, wire 0.5 mm"));
    QCOMPARE(request->Mark, '.');
    QVERIFY(std::holds_alternative<OneLayerCoil>(request->Coil));
    // Before any answer, Ctrl+D asks for nothing.
    RecordingPlatform screen;
    Controller fresh(screen);
    fresh.SelectStartMode();
    fresh.ShowNewestDetails();
    QVERIFY(screen.DetailsShown().empty());
}

void TestDetailsRequest::replayRefusesWhatTheWindowRefuses_data() {
    QTest::addColumn<QString>("hertz");
    QTest::addColumn<QString>("reply");
    QTest::newRow("blank") << ""
                           << "details refused: no frequency given";
    QTest::newRow("letters") << "abc"
                             << "details refused: not a number";
    QTest::newRow("zero") << "0"
                          << "details refused: zero or negative";
    QTest::newRow("negative") << "-5"
                              << "details refused: zero or negative";
    QTest::newRow("0.5 Hz") << "0.5"
                            << "details refused: below 1 Hz";
    QTest::newRow("1e308 Hz") << "1e308"
                              << "details refused: above 10 GHz";
    QTest::newRow("1e302 Hz") << "1e302"
                              << "details refused: above 10 GHz";
}

void TestDetailsRequest::replayRefusesWhatTheWindowRefuses() {
    QFETCH(QString, hertz);
    QFETCH(QString, reply);
    Answered window;
    const std::vector<std::string> lines =
        DetailsReply(window.Calculator.State(), PanelId::Left, hertz.toStdString());
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(lines.front()), reply);
    QCOMPARE(CheckDetailsReply(lines), std::string());
}

// The check the fuzzer runs after each details command fires on what it is there for.
void TestDetailsRequest::replyCheckCatchesNonFiniteFigures() {
    Answered window;
    std::vector<std::string> lines =
        DetailsReply(window.Calculator.State(), PanelId::Left, std::string("10000000000"));
    QVERIFY(lines.size() >= 10);
    QCOMPARE(CheckDetailsReply(lines), std::string());
    for (const char* broken : {"detail ac_resistance_ohm: inf", "detail q: nan (outside: x)",
                               "detail ac_resistance_range_ohm: 1..-inf",
                               "detail q:", "details refused: above 10 GHz"}) {
        std::vector<std::string> faulty = lines;
        faulty.back() = broken;
        QVERIFY2(!CheckDetailsReply(faulty).empty(), broken);
    }
    QVERIFY(!CheckDetailsReply({}).empty());
}

// From a decade below the frequency to one and a half times the self-resonance (short of
// the winding's next resonances), every point a
// positive |Z|, rising with frequency below the resonance (the inductance's reactance).
void TestDetailsRequest::curveSpansTheFrequencyAndTheResonance() {
    Answered window;
    const DetailsRequest request = *DetailsRequestOn(window.Calculator.State(), PanelId::Left);
    physics::CoilDetails details = WorkOutDetails(request);
    MoveDetails(details, 2e6);
    QCOMPARE(details.Frequency, 2e6);
    const std::vector<ImpedancePoint> curve = ImpedanceCurve(details, 50);
    QCOMPARE(curve.size(), std::size_t(50));
    QCOMPARE(curve.front().Hertz, 2e5);
    QVERIFY(std::abs(curve.back().Hertz / (1.5 * details.SelfResonance.Value) - 1) < 1e-12);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        QVERIFY(curve[i].Ohms > 0);
        if (curve[i].Hertz < details.SelfResonance.Value * 0.9) {
            QVERIFY(curve[i].Ohms > curve[i - 1].Ohms);
        }
    }
    QVERIFY(ImpedanceCurve(details, 1).empty());
}

void TestDetailsRequest::engineeringUnits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("shown");
    QTest::newRow("microhenries") << 1.00375e-5 << '.' << "10.04 µH";
    QTest::newRow("comma mark") << 1.00375e-5 << ',' << "10,04 µH";
    QTest::newRow("rounds up into the next prefix") << 999.96 << '.' << "1 kH";
    QTest::newRow("just below it") << 999.94 << '.' << "999.9 H";
    QTest::newRow("negative, with a minus sign") << -63.08e3 << '.' << "−63.08 kH";
    QTest::newRow("zero has no prefix") << 0.0 << '.' << "0 H";
    QTest::newRow("below femto stays femto") << 2e-18 << '.' << "0.002 fH";
    QTest::newRow("not a number is a dash") << std::nan("") << '.' << "—";
}

void TestDetailsRequest::engineeringUnits() {
    QFETCH(double, value);
    QFETCH(char, mark);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(EngineeringText(value, "H", mark)), shown);
}

// Figures made by hand, so that each cell can be read off: the frequency in every name
// that depends on it, values in engineering units, the accuracy the tests hold a figure
// to and the numbers of a note in the user's mark, the reasons joined, a figure not
// estimated, a capacitive reactance.
void TestDetailsRequest::tableAsTheWindowsShowIt() {
    physics::CoilDetails d;
    d.Frequency = 7e6;
    d.FormulaInductance = physics::Within(10e-6);
    d.ExactInductance = physics::Within(10.0375e-6);
    d.FormulaDeviationPercent = physics::Within(-0.373);
    d.SelfCapacitance = physics::Within(0.60414e-12);
    d.SelfResonance = physics::Within(64.63e6);
    d.HalfWaveFrequency = physics::Within(81.88e6);
    d.DcResistance = physics::Within(0.158508);
    d.AcResistance = physics::Toleranced(
        physics::Outside(
            2.5, physics::Reasons{{WordId::PhysicsAcResistance,
                                   {WordArg::Words(WordId::PhysicsAcThickWire)}},
                                  {WordId::PhysicsDcOneLayer,
                                   {WordArg::Number(0.4551, NumberStyle::Significant, 4),
                                    WordArg::Number(2.5e-5, NumberStyle::Significant, 4)}}}),
        0.025);
    d.Reactance = physics::Within(-12.5);
    d.EffectiveInductance = physics::NotEstimated(WordId::PhysicsAtResonance);
    d.Q = physics::Toleranced(physics::Within(163.74), 0.03);
    const Catalogue english;
    const auto rows = DetailsTable(d, Voice{&english, ','});
    const auto row = [&rows](std::size_t i) {
        return QStringList{QString::fromStdString(rows[i].Figure),
                           QString::fromStdString(rows[i].Value),
                           QString::fromStdString(rows[i].Note)};
    };
    QCOMPARE(row(0), (QStringList{"Inductance, formula", "10 µH", ""}));
    QCOMPARE(row(2), (QStringList{"Deviation of the formula", "−0,373 %", ""}));
    QCOMPARE(row(3), (QStringList{"Self-capacitance", "0,6041 pF", ""}));
    QCOMPARE(row(6), (QStringList{"DC resistance (copper, 20 °C)", "158,5 mΩ", ""}));
    QCOMPARE(row(5), (QStringList{"Half-wave frequency of the wire", "81,88 MHz", ""}));
    QCOMPARE(row(6), (QStringList{"DC resistance (copper, 20 °C)", "158,5 mΩ", ""}));
    QCOMPARE(row(7),
             (QStringList{"AC resistance at 7 MHz", "2,5 Ω ±2,5 %",
                          "outside its range: AC resistance: wire radius above 30 skin depths; "
                          "the calculation's wire gives 0,4551 Ω; the turns as placed give "
                          "2,5e-05 Ω"}));
    QVERIFY(rows[7].Outside);
    QCOMPARE(row(8), (QStringList{"Reactance at 7 MHz", "−12,5 Ω, capacitive", ""}));
    QCOMPARE(row(9), (QStringList{"Effective inductance at 7 MHz", "not estimated",
                                  "at or above the self-resonance"}));
    QVERIFY(!rows[9].Outside);
    QCOMPARE(row(10), (QStringList{"Q at 7 MHz", "164 ±3 %", ""}));
}

// What a window shows for a panel: nothing without an answer, the refusal of a refused
// frequency and no rows, else the table at the frequency named in its rows.
void TestDetailsRequest::shownOnAPanel() {
    Answered window;
    const CalcState& state = window.Calculator.State();
    QVERIFY(DetailsShownOn(state, PanelId::Middle, std::nullopt).Rows.empty());
    QVERIFY(!DetailsShownOn(state, PanelId::Middle, std::nullopt).Refused);
    const DetailsShown refused = DetailsShownOn(state, PanelId::Left, std::string("abc"));
    QCOMPARE(refused.Refused, std::optional(FrequencyRefusal::NotANumber));
    QVERIFY(refused.Rows.empty());
    const DetailsShown shown = DetailsShownOn(state, PanelId::Left, std::string("7e6"));
    QCOMPARE(shown.Rows.size(), DetailsRowCount);
    QCOMPARE(shown.Rows[1].Value, std::string("10.04 µH"));
    QCOMPARE(shown.Rows.back().Figure, std::string("Q at 7 MHz"));
}

QTEST_GUILESS_MAIN(TestDetailsRequest)
#include "test_details_request.moc"
