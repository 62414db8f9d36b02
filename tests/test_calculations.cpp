// SPDX-License-Identifier: MIT
// The four calculations, from typed values to the report's text and styles, and the
// numbers of their results.
#include "calc/numbers.h"
#include "control/calculate.h"
#include "testing/reportparts.h"

#include <QtTest>

#include <cmath>

using namespace wendova;

namespace {

struct Input {
    CalcMode Mode;
    QString First; // the inductance, turns or depth field
    int Unit;      // the unit list's index, for an inductance
    QString Core;
    QString Wire;
    QString Fourth; // the interval, coil length or core length field
};

// The fields read as the Calculate command reads them, calculated and reported.
Outcome<Answer> Run(const Input& in, char mark = '.') {
    CalcState state;
    state.Mode = in.Mode;
    state.Mark = mark == ',' ? DecimalMark::Comma : DecimalMark::Point;
    const FieldTexts texts{in.First.toStdString(), in.Core.toStdString(), in.Wire.toStdString(),
                           in.Fourth.toStdString()};
    if (!ReadFields(state, texts, in.Unit)) {
        return {};
    }
    const Catalogue english;
    return Calculate(state, texts, Voice{&english, ReportMark(state.Mark)});
}

// The answer items after the answer's heading, a red item marked with a leading "!".
QStringList AnswerLines(const Report& report) {
    QStringList items;
    for (const ReportItem& item : AnswerItems(report)) {
        const QString text = QString::fromStdString(item.Text).replace("\r\n", " / ");
        items << (item.Style == ItemStyle::Warning ? "!" + text : text);
    }
    return items;
}

using Ids = QList<MessageId>;

Ids Messages(const Outcome<Answer>& outcome) {
    return Ids(outcome.Messages.begin(), outcome.Messages.end());
}

// A digit followed by zeros: a field's way of writing a huge number.
QString Power(int digit, int zeros) {
    return QString::number(digit) + QString(zeros, QLatin1Char('0'));
}

const QString uH = QString::fromUtf8(" \xC2\xB5H");

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(MessageId)

class TestCalculations : public QObject {
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void refusals_data();
    void refusals();
    void questionBlocks_data();
    void questionBlocks();
    void decimalComma();
    void oneLayerTurns_data();
    void oneLayerTurns();
    void oneLayerInductance_data();
    void oneLayerInductance();
    void multilayerInductance_data();
    void multilayerInductance();
    void multilayerTurns_data();
    void multilayerTurns();
};

void TestCalculations::reports_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<Ids>("messages");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("notice");

    QTest::newRow("one layer: 100 nH, five passes")
        << Input{CalcMode::OneLayerTurns, "100", 3, "5", "1", "0.7"} << Ids{}
        << QStringList{"Turns = 6", "Form factor = 1.85",
                       "Coil Lenght = 1 cm / Wire Lenght = 11.3 cm / Wire Resistance = 2.45 "
                       "miliOhms"}
        << false;
    QTest::newRow("one layer: the typical 10 uH, form factor in red")
        << Input{CalcMode::OneLayerTurns, "10", 2, "10", "0.5", "0"} << Ids{}
        << QStringList{"Turns = 55.5", "!Form factor = 2.8",
                       "Coil Lenght = 2.8 cm / Wire Lenght = 1.85 meters / Wire Resistance = 158.5 "
                       "miliOhms"}
        << true;
    QTest::newRow("one layer: half turn, 13 whole turns in the length")
        << Input{CalcMode::OneLayerTurns, "1.5", 2, "10", "0.5", "0"} << Ids{}
        << QStringList{"Turns = 12.5", "Form factor = 0.6",
                       "Coil Lenght = 6.5 mm / Wire Lenght = 41.25 cm / Wire Resistance = 35.7 "
                       "miliOhms"}
        << false;
    QTest::newRow("one layer: form factor rounding to 2 is in range")
        << Input{CalcMode::OneLayerTurns, "6.8", 2, "10", "0.5", "0"} << Ids{}
        << QStringList{"Turns = 40", "Form factor = 2",
                       "Coil Lenght = 2 cm / Wire Lenght = 1.3 meters / Wire Resistance = 114.25 "
                       "miliOhms"}
        << false;
    QTest::newRow("one layer: zero inductance, two empty lines")
        << Input{CalcMode::OneLayerTurns, "0.0", 2, "10", "0.5", "0"} << Ids{}
        << QStringList{"Turns = 0", "", ""} << false;
    QTest::newRow("one layer: 1 nH on 50 mm rounds to no turns")
        << Input{CalcMode::OneLayerTurns, "1", 3, "50", "0.5", "0"} << Ids{}
        << QStringList{"Turns = 0", "", ""} << false;

    QTest::newRow("one layer L: 20 turns over 10 mm")
        << Input{CalcMode::OneLayerInductance, "20", 2, "10", "0.5", "10"} << Ids{}
        << QStringList{"Inductance = 2.95" + uH} << false;
    QTest::newRow("one layer L: over 11 mm, no advice")
        << Input{CalcMode::OneLayerInductance, "20", 2, "10", "0.5", "11"} << Ids{}
        << QStringList{"Inductance = 2.75" + uH} << false;
    QTest::newRow("one layer L: long coil advised, nanohenries")
        << Input{CalcMode::OneLayerInductance, "10", 2, "5", "0.5", "8"}
        << Ids{MessageId::CoilTooLong} << QStringList{"Inductance = 285.45 nH"} << false;
    QTest::newRow("one layer L: fractional turns")
        << Input{CalcMode::OneLayerInductance, "5.5", 2, "10", "0.5", "2.75"} << Ids{}
        << QStringList{"Inductance = 449.5 nH"} << false;
    QTest::newRow("one layer L: 0.0 turns is advised and 0 pH")
        << Input{CalcMode::OneLayerInductance, "0.0", 2, "10", "0.5", "5"}
        << Ids{MessageId::CoilTooLong} << QStringList{"Inductance = 0 pH"} << false;

    QTest::newRow("multilayer L: 5 mm deep, 440 turns")
        << Input{CalcMode::MultilayerInductance, "5", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Inductance = 1.3 mH", "Guessed turns = 440"} << false;
    QTest::newRow("multilayer L: one wire deep is one layer")
        << Input{CalcMode::MultilayerInductance, "0.5", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Inductance = 6.85" + uH, "Guessed turns = 40"} << false;
    QTest::newRow("multilayer L: one and a half wires deep is one layer")
        << Input{CalcMode::MultilayerInductance, "0.75", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Inductance = 7.05" + uH, "Guessed turns = 40"} << false;
    QTest::newRow("multilayer L: 6 per layer, 11 layers")
        << Input{CalcMode::MultilayerInductance, "3", 2, "8", "0.3", "2"} << Ids{}
        << QStringList{"Inductance = 51.55" + uH, "Guessed turns = 66"} << false;
    QTest::newRow("multilayer L: 0.3 / 0.1 is just below 3")
        << Input{CalcMode::MultilayerInductance, "5", 2, "10", "1", "3"} << Ids{}
        << QStringList{"Inductance = 1.45" + uH, "Guessed turns = 10"} << false;
    QTest::newRow("multilayer L: core equal to the wire is one turn a layer")
        << Input{CalcMode::MultilayerInductance, "0.5", 2, "10", "0.5", "0.5"} << Ids{}
        << QStringList{"Inductance = 22 nH", "Guessed turns = 1"} << false;

    QTest::newRow("multilayer N: 100 uH, 3 layers and 21 turns")
        << Input{CalcMode::MultilayerTurns, "100", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Total turns = 141", "(3 layers of 40 turns + 21 turns)",
                       "Coil depth = 1.85 mm / Wire lenght = 5.25 meters",
                       "Wire resistance = 455.1 miliOhms"}
        << false;
    QTest::newRow("multilayer N: two full layers end in )")
        << Input{CalcMode::MultilayerTurns, "29", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Total turns = 80", "(2 layers of 40 turns)",
                       "Coil depth = 0.95 mm / Wire lenght = 2.75 meters",
                       "Wire resistance = 237.9 miliOhms"}
        << false;
    QTest::newRow("multilayer N: alternation ends with the mean")
        << Input{CalcMode::MultilayerTurns, "10", 2, "10", "0.5", "5"} << Ids{}
        << QStringList{"Total turns = 30", "(3 layers of 10 turns)",
                       "Coil depth = 1.35 mm / Wire lenght = 1.05 meters",
                       "Wire resistance = 92.75 miliOhms"}
        << false;
    QTest::newRow("multilayer N: one layer plus half a turn is one wire deep")
        << Input{CalcMode::MultilayerTurns, "1", 2, "5", "0.5", "10"} << Ids{}
        << QStringList{"Total turns = 20.5", "(1 layer of 20 turns + 0.5 turns)",
                       "Coil depth = 0.5 mm / Wire lenght = 35.4 cm",
                       "Wire resistance = 30.65 miliOhms"}
        << false;
    QTest::newRow("multilayer N: fewer turns than a layer")
        << Input{CalcMode::MultilayerTurns, "50", 3, "10", "0.5", "20"} << Ids{}
        << QStringList{"Total turns = 3.5", "(1 layer of 3.5 turns)",
                       "Coil depth = 0.5 mm / Wire lenght = 11.55 cm",
                       "Wire resistance = 10 miliOhms"}
        << false;
    QTest::newRow("multilayer N: a single turn")
        << Input{CalcMode::MultilayerTurns, "4", 3, "10", "0.5", "20"} << Ids{}
        << QStringList{"Total turns = 1", "(1 layer of 1 turn)",
                       "Coil depth = 0.5 mm / Wire lenght = 3.3 cm",
                       "Wire resistance = 2.85 miliOhms"}
        << false;
    QTest::newRow("multilayer N: zero inductance, three empty lines")
        << Input{CalcMode::MultilayerTurns, "0.0", 2, "10", "0.5", "20"} << Ids{}
        << QStringList{"Total turns = 0", "", "", ""} << false;
}

void TestCalculations::reports() {
    QFETCH(Input, input);
    QFETCH(Ids, messages);
    QFETCH(QStringList, answer);
    QFETCH(bool, notice);
    const Outcome<Answer> outcome = Run(input);
    QCOMPARE(Messages(outcome), messages);
    QVERIFY(outcome.Value.has_value());
    QCOMPARE(AnswerLines(outcome.Value->Printed), answer);
    QCOMPARE(outcome.Value->Printed.ShowFormFactorNotice, notice);
}

void TestCalculations::refusals_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<MessageId>("message");

    QTest::newRow("one layer L: 9 mm is just too short for 20 turns of 0.5")
        << Input{CalcMode::OneLayerInductance, "20", 2, "10", "0.5", "9"}
        << MessageId::CoilTooShort;
    QTest::newRow("one layer L: 10 turns of 0.5 over 4 mm")
        << Input{CalcMode::OneLayerInductance, "10", 2, "10", "0.5", "4"}
        << MessageId::CoilTooShort;
    QTest::newRow("one layer L: no turns over no length")
        << Input{CalcMode::OneLayerInductance, "0.0", 2, "10", "0.5", "0.0"}
        << MessageId::TurnsAndLengthZero;
    QTest::newRow("one layer: a 100 m pitch never settles")
        << Input{CalcMode::OneLayerTurns, "9999", 0, "0.001", ".008", "99999"}
        << MessageId::OneLayerDiverges;
    QTest::newRow("one layer: an inductance beyond double range")
        << Input{CalcMode::OneLayerTurns, Power(1, 400), 0, "10", "0.5", "0"}
        << MessageId::OneLayerDiverges;
    QTest::newRow("one layer L: finite, but not once rounded to 0.05 H")
        << Input{CalcMode::OneLayerInductance,
                 Power(1, 100),
                 2,
                 Power(2, 115),
                 ".008",
                 Power(8, 97)}
        << MessageId::OutOfRange;
    QTest::newRow("multilayer L: core shorter than the wire")
        << Input{CalcMode::MultilayerInductance, "5", 2, "10", "2", "1"}
        << MessageId::WireThickerThanCore;
    QTest::newRow("multilayer L: no core and no depth")
        << Input{CalcMode::MultilayerInductance, "0.0", 2, "0.0", "0.5", "20"}
        << MessageId::CoreAndDepthZero;
    QTest::newRow("multilayer L: a core beyond double range")
        << Input{CalcMode::MultilayerInductance, "5", 2, Power(1, 400), "0.5", "20"}
        << MessageId::OutOfRange;
    QTest::newRow("multilayer N: core shorter than the wire")
        << Input{CalcMode::MultilayerTurns, "10", 2, "10", "2", "1"}
        << MessageId::WireThickerThanCore;
    QTest::newRow("multilayer N: no core")
        << Input{CalcMode::MultilayerTurns, "10", 2, "0.0", "0.5", "20"}
        << MessageId::MultilayerCoreZero;
    QTest::newRow("multilayer N: over a thousand passes")
        << Input{CalcMode::MultilayerTurns, "1000000", 0, "0.0001", ".008", "5000"}
        << MessageId::MultilayerDiverges;
}

void TestCalculations::refusals() {
    QFETCH(Input, input);
    QFETCH(MessageId, message);
    const Outcome<Answer> outcome = Run(input);
    QCOMPARE(Messages(outcome), Ids{message});
    QVERIFY(!outcome.Value.has_value());
}

void TestCalculations::questionBlocks_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("question");
    QTest::newRow("one layer N") << Input{CalcMode::OneLayerTurns, "10", 2, "10", "0.5", "0"}
                                 << "Inductance = 10" + uH +
                                        "\r\nCore diameter = 10 mm\r\nWire diameter = 0.5 "
                                        "mm\r\nInterval between turns = 0 mm\r\n ";
    QTest::newRow("one layer L, no space after the equals")
        << Input{CalcMode::OneLayerInductance, "20", 2, "10", "0.5", "10"}
        << "Turns = 20\r\nCore diameter = 10 mm\r\nWire diameter = 0.5 mm\r\nCoil Lenght =10 "
           "mm\r\n ";
    QTest::newRow("multilayer L, no space after the equals")
        << Input{CalcMode::MultilayerInductance, "5", 2, "10", "0.5", "20"}
        << "Coil Depth = 5 mm\r\nCore diameter = 10 mm\r\nWire diameter = 0.5 mm\r\nCore Lenght "
           "=20 mm\r\n ";
    QTest::newRow("multilayer N, texts quoted as typed")
        << Input{CalcMode::MultilayerTurns, "100", 2, "10.", ".5", "020"}
        << "Inductance = 100" + uH +
               "\r\nCore diameter = 10. mm\r\nWire diameter = .5 mm\r\nCore Lenght = 020 mm\r\n ";
}

void TestCalculations::questionBlocks() {
    QFETCH(Input, input);
    QFETCH(QString, question);
    const Outcome<Answer> outcome = Run(input);
    QVERIFY(outcome.Value.has_value());
    const Report& report = outcome.Value->Printed;
    QCOMPARE(QString::fromStdString(report.Items[0].Text), QString("QUESTION:"));
    QCOMPARE(report.Items[0].Style, ItemStyle::Heading);
    QCOMPARE(QString::fromStdString(report.Items[1].Text), question);
    QCOMPARE(report.Items[2].Style, ItemStyle::Heading);
    QVERIFY(QString::fromStdString(report.StoredText())
                .startsWith("QUESTION:\r\n" + question + "\r\nANSWER:\r\n"));
}

void TestCalculations::decimalComma() {
    const Outcome<Answer> multilayer =
        Run({CalcMode::MultilayerTurns, "100", 2, "10", "0.5", "20"}, ',');
    QCOMPARE(AnswerLines(multilayer.Value->Printed).mid(2),
             (QStringList{"Coil depth = 1,85 mm / Wire lenght = 5,25 meters",
                          "Wire resistance = 455,1 miliOhms"}));
    const Outcome<Answer> millihenries =
        Run({CalcMode::MultilayerInductance, "5", 2, "10", "0.5", "20"}, ',');
    QCOMPARE(AnswerLines(millihenries.Value->Printed).first(), QString("Inductance = 1,3 mH"));
}

// The results in SI units, against values worked by hand from the formulas, with the
// working beside each row: lengths, resistances and inductances to five significant
// digits, counts exactly. Wire resistance is 0.017 ohm mm²/m × length / (π (d/2)²);
// a turn's wire is π × (core + wire) long.

namespace {

constexpr double Micro = 1e-6;
constexpr double Milli = 1e-3;

// Equal to five significant digits, the precision the rows are worked to.
bool Near(double actual, double expected) {
    return std::abs(actual - expected) <= 5e-5 * std::abs(expected);
}

// The double of the current row's column `name`.
#define FETCHED(name) (*static_cast<double*>(QTest::qData(#name, ::qMetaTypeId<double>())))

#define COMPARE_NEAR(actual, expected)                                                             \
    QVERIFY2(                                                                                      \
        Near(actual, expected),                                                                    \
        qPrintable(QString("%1 is not %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))

} // namespace

void TestCalculations::oneLayerTurns_data() {
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("formFactor");
    QTest::addColumn<double>("coilLength");
    QTest::addColumn<double>("wireLength");
    QTest::addColumn<double>("resistance");
    // Pitch 1.7 mm: 6 × 1.7 = 10.2 mm long; wire π × 6 mm × 6 = 113.10 mm;
    // 0.017 × 0.11310 / (π × 0.25) = 2.4480 mohm. The form factor is the iteration's last
    // length over the turn diameter: N² = L / (μ0 r S(r / 1.05 N p)) settles near
    // N = 6.2, 1.05 × 6.2 × 1.7 / 6 = 1.85, as the report rounds it.
    QTest::newRow("100 nH, 6 turns of 1 mm wire 0.7 mm apart")
        << 0.1 * Micro << 5 * Milli << 1 * Milli << 0.7 * Milli << 6.0 << 1.85 << 10.2 * Milli
        << 0.11310 << 2.4480 * Milli;
    // 56 whole turns of 0.5 mm: 28 mm; wire π × 10.5 mm × 55.5 = 1.8308 m;
    // 0.017 × 1.8308 / (π × 0.0625) = 158.51 mohm; N settles near 55.8,
    // 1.05 × 55.8 × 0.5 / 10.5 = 2.79, 2.8 as the report rounds it.
    QTest::newRow("10 uH, 55.5 turns, 56 in the length")
        << 10 * Micro << 10 * Milli << 0.5 * Milli << 0.0 << 55.5 << 2.8 << 28 * Milli << 1.8308
        << 158.51 * Milli;
}

void TestCalculations::oneLayerTurns() {
    QFETCH(double, inductance);
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, spacing);
    const Outcome<OneLayerCoil> outcome = FindOneLayerTurns(
        {.Inductance = inductance, .CoreDiameter = core, .WireDiameter = wire, .Spacing = spacing});
    QVERIFY(outcome.Messages.empty());
    QVERIFY(outcome.Value.has_value());
    const OneLayerCoil& coil = *outcome.Value;
    QTEST(coil.Turns, "turns");
    QCOMPARE(RoundToHalfTenth(coil.FormFactor), FETCHED(formFactor));
    COMPARE_NEAR(coil.CoilLength, FETCHED(coilLength));
    COMPARE_NEAR(coil.WireLength, FETCHED(wireLength));
    COMPARE_NEAR(coil.Resistance, FETCHED(resistance));
    COMPARE_NEAR(coil.Pitch, wire + spacing);
    QCOMPARE(coil.Inductance, inductance);
    QCOMPARE(coil.CoreDiameter, core);
    QCOMPARE(coil.WireDiameter, wire);
}

void TestCalculations::oneLayerInductance_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("advised");
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("wireLength");
    // r = 5.25 mm, F = 5.25 / 10 = 0.525; S(F) = ln(1 + 0.525π) + 1 / (2.3 + 1.6/F +
    // 0.44/F²) = 0.97431 + 0.14401 = 1.1183; L = 4π·10⁻⁷ × 400 × 0.00525 × 1.1183 =
    // 2.9512 µH. Wire π × 10.5 mm × 20 = 0.65973 m.
    QTest::newRow("20 turns over 10 mm")
        << 20.0 << 10 * Milli << 0.5 * Milli << 10 * Milli << false << 2.9512 * Micro << 0.65973;
    // r = 2.75 mm, F = 0.34375; S(F) = 0.73233 + 0.093649 = 0.82598;
    // L = 4π·10⁻⁷ × 100 × 0.00275 × 0.82598 = 0.28544 µH. Wire π × 5.5 mm × 10 = 0.17279 m.
    QTest::newRow("10 turns over 8 mm, advised")
        << 10.0 << 5 * Milli << 0.5 * Milli << 8 * Milli << true << 0.28544 * Micro << 0.17279;
}

void TestCalculations::oneLayerInductance() {
    QFETCH(double, turns);
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, length);
    QFETCH(bool, advised);
    const Outcome<OneLayerCoil> outcome = FindOneLayerInductance(
        {.Turns = turns, .CoreDiameter = core, .WireDiameter = wire, .CoilLength = length});
    QCOMPARE(outcome.Messages.size(), advised ? 1u : 0u);
    QVERIFY(outcome.Value.has_value());
    const OneLayerCoil& coil = *outcome.Value;
    COMPARE_NEAR(coil.Inductance, FETCHED(inductance));
    COMPARE_NEAR(coil.WireLength, FETCHED(wireLength));
    COMPARE_NEAR(coil.Pitch, length / turns);
    QCOMPARE(coil.CoilLength, length);
    QCOMPARE(coil.Turns, turns);
}

void TestCalculations::multilayerInductance_data() {
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("inductance");
    // In cm: D = 1, A = 0.5, C = 2; 2 / 0.05 = 40 a layer, 0.5 / (0.866 × 0.05) = 11.5:
    // 11 layers. α = C/(D+A) = 1.3333, r = A/(D+A) = 0.33333; X = π² (α + 1.3r + 0.1) /
    // ((20α + 30r + 10)(100α + 107r + 7)) × log10(100 + 7(1+r)/(2α+3r)) = 0.0045107;
    // L = 0.0045107 × 440² × 1.5 = 1309.9 µH.
    QTest::newRow("5 mm deep, 11 layers of 40")
        << 5 * Milli << 10 * Milli << 0.5 * Milli << 20 * Milli << 40.0 << 11.0 << 440.0
        << 1.3099 * Milli;
    // C = 0.3, d = 0.1: 2 a layer (0.3 / 0.1 just below 3); 0.5 / 0.0866 = 5.77: 5
    // layers. α = 0.2, r = 0.33333: X = 0.0097595; L = 0.0097595 × 10² × 1.5 = 1.4639 µH.
    QTest::newRow("0.3 / 0.1 is just below 3: 5 layers of 2")
        << 5 * Milli << 10 * Milli << 1 * Milli << 3 * Milli << 2.0 << 5.0 << 10.0
        << 1.4639 * Micro;
    // A = 0.05, D + A = 1.05: α = 1.9048, r = 0.047619; X = 0.0040826;
    // L = 0.0040826 × 40² × 1.05 = 6.8588 µH.
    QTest::newRow("one wire deep is one layer")
        << 0.5 * Milli << 10 * Milli << 0.5 * Milli << 20 * Milli << 40.0 << 1.0 << 40.0
        << 6.8588 * Micro;
}

void TestCalculations::multilayerInductance() {
    QFETCH(double, depth);
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, length);
    const Outcome<MultilayerCoil> outcome = FindMultilayerInductance(
        {.Depth = depth, .CoreDiameter = core, .WireDiameter = wire, .CoreLength = length});
    QVERIFY(outcome.Messages.empty());
    QVERIFY(outcome.Value.has_value());
    const MultilayerCoil& coil = *outcome.Value;
    QTEST(coil.TurnsPerLayer, "perLayer");
    QTEST(coil.Layers, "layers");
    QTEST(coil.Turns, "turns");
    COMPARE_NEAR(coil.Inductance, FETCHED(inductance));
    QCOMPARE(coil.Depth, depth);
    QCOMPARE(coil.CoreLength, length);
}

void TestCalculations::multilayerTurns_data() {
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("wireLength");
    QTest::addColumn<double>("resistance");
    // 20 / 0.5 = 40 a layer; 141 = 3 × 40 + 21. Depth: one wire, two more layers at
    // 0.866 wire, one wire for the partial layer: 0.5 + 2 × 0.433 + 0.5 = 1.866 mm. Wire
    // π × (10 + 1.866) mm × 141 = 5.2562 m; 0.017 × 5.2562 / (π × 0.0625) = 455.08 mohm.
    QTest::newRow("100 uH, 3 layers of 40 and 21 more")
        << 100 * Micro << 10 * Milli << 0.5 * Milli << 20 * Milli << 141.0 << 40.0 << 3.0 << 21.0
        << 1.866 * Milli << 5.2562 << 455.08 * Milli;
    // 10 a layer, 30 = 3 full layers: 0.5 + 2 × 0.433 = 1.366 mm; wire
    // π × 11.366 mm × 30 = 1.0712 m; 0.017 × 1.0712 / (π × 0.0625) = 92.747 mohm.
    QTest::newRow("10 uH, alternating estimates, 3 full layers")
        << 10 * Micro << 10 * Milli << 0.5 * Milli << 5 * Milli << 30.0 << 10.0 << 3.0 << 0.0
        << 1.366 * Milli << 1.0712 << 92.747 * Milli;
    // 20 a layer and half a turn more, one wire deep: wire π × 5.5 mm × 20.5 = 0.35421 m;
    // 0.017 × 0.35421 / (π × 0.0625) = 30.668 mohm.
    QTest::newRow("1 uH, one layer and half a turn is one wire deep")
        << 1 * Micro << 5 * Milli << 0.5 * Milli << 10 * Milli << 20.5 << 20.0 << 1.0 << 0.5
        << 0.5 * Milli << 0.35421 << 30.668 * Milli;
}

void TestCalculations::multilayerTurns() {
    QFETCH(double, inductance);
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, length);
    const Outcome<MultilayerCoil> outcome = FindMultilayerTurns({.Inductance = inductance,
                                                                 .CoreDiameter = core,
                                                                 .WireDiameter = wire,
                                                                 .CoreLength = length});
    QVERIFY(outcome.Messages.empty());
    QVERIFY(outcome.Value.has_value());
    const MultilayerCoil& coil = *outcome.Value;
    QTEST(coil.Turns, "turns");
    QTEST(coil.TurnsPerLayer, "perLayer");
    QTEST(coil.Layers, "layers");
    QTEST(coil.TurnsLeft, "left");
    COMPARE_NEAR(coil.Depth, FETCHED(depth));
    COMPARE_NEAR(coil.WireLength, FETCHED(wireLength));
    COMPARE_NEAR(coil.Resistance, FETCHED(resistance));
    QCOMPARE(coil.Inductance, inductance);
}

QTEST_GUILESS_MAIN(TestCalculations)
#include "test_calculations.moc"
