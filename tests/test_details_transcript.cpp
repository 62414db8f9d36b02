// SPDX-License-Identifier: MIT
// The details golden transcript held against the reports printed in it and against
// figures worked by hand: the formula's inductance is the report's, the DC resistance is
// copper over the placed turns' wire and agrees with the report's resistance, and Q, the
// reactance, the effective inductance, the self-resonance, the wire's half-wave frequency and the
// deviation follow from the other printed figures.
#include "testing/reportparts.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>

namespace {

constexpr double Resistivity = 0.017e-6; // copper at 20 °C, Ω·m
constexpr double LayerPitch = 0.866;     // wire diameters between layer centres

// One "> details" block of the transcript with the report of its panel.
struct Block {
    QString Command;
    QStringList Report;
    QStringList Answer; // the report's lines after its bold answer heading
    std::map<QString, QString> Figures;
};

// A panel's printed lines without their style marks ("B|" bold, "P|" plain, "R|" red).
QStringList Texts(const QStringList& printed) {
    QStringList texts;
    for (const QString& line : printed) {
        texts << line.mid(2);
    }
    return texts;
}

// The printed lines after the bold answer heading.
QStringList AnswerOf(const QStringList& printed) {
    const auto heading =
        wendova::AnswerHeading(printed, [](const QString& line) { return line.startsWith("B|"); });
    return heading == printed.end()
               ? QStringList()
               : Texts(printed.mid(std::distance(printed.begin(), heading) + 1));
}

QStringList TranscriptLines() {
    QFile file(QStringLiteral(WENDOVA_DETAILS_TRANSCRIPT));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the details transcript");
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

std::vector<Block> Blocks() {
    std::map<QString, QStringList> reports;
    std::vector<Block> blocks;
    QString printing;
    for (const QString& line : TranscriptLines()) {
        static const QRegularExpression panel(QStringLiteral("^panel (Resulta\\d) white$"));
        if (const auto m = panel.match(line); m.hasMatch()) {
            printing = m.captured(1);
            reports[printing].clear();
        } else if (line == QLatin1String("end")) {
            printing.clear();
        } else if (!printing.isEmpty()) {
            reports[printing].append(line);
        } else if (line.startsWith(QLatin1String("> details "))) {
            const QStringList& printed = reports[line.mid(10).section(QLatin1Char(' '), 0, 0)];
            blocks.push_back({line.mid(10), Texts(printed), AnswerOf(printed), {}});
        } else if (line.startsWith(QLatin1String("detail ")) && !blocks.empty()) {
            const qsizetype colon = line.indexOf(QLatin1String(": "));
            blocks.back().Figures[line.mid(7, colon - 7)] = line.mid(colon + 2);
        }
    }
    return blocks;
}

// The value of a report line "NAME = NUMBER UNIT" with its rounding: half of the last
// printed digit, in the same unit.
struct Quoted {
    double Value = 0;
    double Rounding = 0;
};

Quoted QuotedValue(const QStringList& report, const QString& name) {
    static const std::map<QString, double> units{
        {QStringLiteral("H"), 1},      {QStringLiteral("mH"), 1e-3},
        {QStringLiteral("µH"), 1e-6},  {QStringLiteral("nH"), 1e-9},
        {QStringLiteral("Ohms"), 1},   {QStringLiteral("miliOhms"), 1e-3},
        {QStringLiteral("meters"), 1}, {QStringLiteral("mm"), 1}};
    const QRegularExpression pattern(QRegularExpression::escape(name) +
                                     QStringLiteral(" = ([0-9.]+) (\\S+)$"));
    for (const QString& line : report) {
        if (const auto m = pattern.match(line); m.hasMatch()) {
            const QString number = m.captured(1);
            const qsizetype point = number.indexOf(QLatin1Char('.'));
            const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
            const double unit = units.at(m.captured(2));
            return {number.toDouble() * unit, 0.5 * std::pow(10.0, -decimals) * unit};
        }
    }
    return {std::nan(""), 0};
}

double Number(const Block& block, const char* name) {
    const QString text =
        block.Figures.at(QString::fromLatin1(name)).section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

bool Multilayer(const Block& block) {
    return block.Report.join(QLatin1Char('\n')).contains(QLatin1String("Core Lenght"));
}

// The wire of the placed turns, metres: one circle through the wire's centre a turn,
// layers 0.866 wire diameters apart outwards from the core.
double PlacedWire(const Block& block) {
    const double core = QuotedValue(block.Report, QStringLiteral("Core diameter")).Value;
    const double wire = QuotedValue(block.Report, QStringLiteral("Wire diameter")).Value;
    double turns = Number(block, "turns");
    if (!Multilayer(block)) {
        return turns * std::numbers::pi * (core + wire) / 1000;
    }
    const double length = block.Report.filter(QLatin1String("Core Lenght"))
                              .front()
                              .section(QLatin1Char('='), 1)
                              .remove(QLatin1String("mm"))
                              .trimmed()
                              .toDouble();
    const double perLayer = std::floor(length / wire + 1e-9);
    double metres = 0;
    for (int layer = 0; turns > 0; ++layer) {
        const double here = std::min(turns, perLayer);
        metres += here * std::numbers::pi * (core + wire + 2 * layer * LayerPitch * wire) / 1000;
        turns -= here;
    }
    return metres;
}

double Relative(double a, double b) {
    return std::abs(a - b) / std::abs(b);
}

} // namespace

class TestDetailsTranscript : public QObject {
    Q_OBJECT
private slots:
    void figuresAgreeWithReportAndHand_data();
    void figuresAgreeWithReportAndHand();
    void everyModeHasDetails();
};

void TestDetailsTranscript::figuresAgreeWithReportAndHand_data() {
    QTest::addColumn<int>("index");
    const std::vector<Block> blocks = Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].Figures.count(QStringLiteral("turns"))) {
            QTest::addRow("%d: details %s", int(i), qPrintable(blocks[i].Command)) << int(i);
        }
    }
}

void TestDetailsTranscript::figuresAgreeWithReportAndHand() {
    QFETCH(int, index);
    const Block block = Blocks().at(index);
    // The formula's inductance is the answer's, or the wanted one, within the rounding.
    Quoted formula = QuotedValue(block.Answer, QStringLiteral("Inductance"));
    if (std::isnan(formula.Value)) {
        formula = QuotedValue(block.Report, QStringLiteral("Inductance"));
    }
    const double lFormula = Number(block, "inductance_formula_H");
    QVERIFY2(std::abs(lFormula - formula.Value) <= formula.Rounding * (1 + 1e-9),
             qPrintable(block.Figures.at(QStringLiteral("inductance_formula_H"))));
    // DC resistance: copper over the placed turns by hand, and within 3 % of the report's
    // (whose wire runs at the mean diameter of the winding).
    const double wire = QuotedValue(block.Report, QStringLiteral("Wire diameter")).Value / 1000;
    const double byHand = Resistivity * PlacedWire(block) / (std::numbers::pi * wire * wire / 4);
    const double rDc = Number(block, "dc_resistance_ohm");
    QVERIFY2(Relative(rDc, byHand) < 1e-5, qPrintable(QString::number(byHand)));
    for (const char* name : {"Wire Resistance", "Wire resistance"}) {
        const Quoted reported = QuotedValue(block.Report, QString::fromLatin1(name));
        if (!std::isnan(reported.Value)) {
            QVERIFY(Relative(rDc, reported.Value) < 0.03);
            if (!Multilayer(block)) {
                QVERIFY(std::abs(rDc - reported.Value) <= reported.Rounding);
            }
        }
    }
    // Q, the reactance, the effective inductance, the self-resonance and the deviation
    // from the figures printed beside them. Several layers: Z = (R_ac + jωL) ∥ C. One layer:
    // a line shorted at its far end whose capacitance, 3·C, puts C in parallel well below
    // its quarter-wave resonance: Z = Zs·tanh(γ)/γ, γ² = Zs·jω·3C.
    const double lExact = Number(block, "inductance_exact_H");
    const double f = Number(block, "frequency_Hz");
    const double c = Number(block, "self_capacitance_F");
    const double rAc = Number(block, "ac_resistance_ohm");
    const double omega = 2 * std::numbers::pi * f;
    const std::complex<double> series(rAc, omega * lExact);
    const bool line = !Multilayer(block);
    const std::complex<double> gamma = std::sqrt(series * std::complex<double>(0, omega * 3 * c));
    const std::complex<double> z =
        line ? series * std::tanh(gamma) / gamma
             : series / (1.0 + series * std::complex<double>(0, omega * c));
    const double q = Number(block, "q");
    QVERIFY(std::isfinite(q));
    QVERIFY2(Relative(q, z.imag() / z.real()) < 2e-5, qPrintable(QString::number(q)));
    QVERIFY(Relative(Number(block, "reactance_ohm"), z.imag()) < 2e-5);
    QVERIFY(Relative(Number(block, "effective_inductance_H"), z.imag() / omega) < 2e-5);
    // Six printed digits of each inductance leave the deviation 1e-3 points of play.
    QVERIFY(std::abs(Number(block, "formula_deviation_percent") - (lFormula / lExact - 1) * 100) <
            1e-3);
    // The resonance is where Im Z = 0: the undamped resonance (the line's quarter wave, or
    // 1/(2π√(LC))) lowered by the losses. The wire's half-wave frequency, c / (2 × wire),
    // stands beside it as a reference.
    const double undamped = line ? 1 / (4 * std::sqrt(lExact * 3 * c))
                                 : 1 / (2 * std::numbers::pi * std::sqrt(lExact * c));
    const double srf = Number(block, "self_resonance_Hz");
    QVERIFY(srf <= undamped * (1 + 2e-5) && srf > 0.9 * undamped);
    QVERIFY(Relative(Number(block, "half_wave_Hz"), 299792458.0 / (2 * PlacedWire(block))) < 1e-5);
    if (!block.Command.contains(QLatin1Char(' '))) {
        QCOMPARE(f, std::min(1e6, srf / 10));
    }
    QVERIFY(Relative(lExact, lFormula) < 0.15);
}

void TestDetailsTranscript::everyModeHasDetails() {
    QSet<QString> firstLines;
    int empty = 0;
    for (const Block& block : Blocks()) {
        if (block.Figures.count(QStringLiteral("turns"))) {
            firstLines.insert(block.Report.value(1).section(QLatin1Char('='), 0, 0));
            QCOMPARE(block.Figures.size(), std::size_t(13));
        } else {
            QCOMPARE(block.Figures.at(QStringLiteral("none")), QStringLiteral("empty panel"));
            ++empty;
        }
    }
    // Inductance (two modes), Turns and Coil Depth head the four questions; the two
    // inductance modes differ in their fourth line.
    QCOMPARE(firstLines.size(), 3);
    QVERIFY(empty >= 1);
}

QTEST_GUILESS_MAIN(TestDetailsTranscript)
#include "test_details_transcript.moc"
