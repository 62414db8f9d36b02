// SPDX-License-Identifier: MIT
// The reference model against published values and independent checks, then the two
// formulas of the program against the reference model.
#include "calc/numbers.h"
#include "calc/onelayer.h"
#include "tests/accuracy/accuracytable.h"
#include "tests/reference/referencemodel.h"

#include <QtTest>

#include <cmath>

using namespace wendova;
using namespace wendova::reference;
using wendova::accuracy::MultilayerCase;

namespace {

// Mutual inductance of two coaxial circles by Neumann's integral, worked by the
// trapezoidal rule, which converges fast for a smooth periodic integrand.
double NeumannMutual(double a, double b, double h) {
    const int steps = 200000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double phi = 2 * ExactPi * i / steps;
        sum += std::cos(phi) / std::sqrt(a * a + b * b + h * h - 2 * a * b * std::cos(phi));
    }
    return ExactMu0 * a * b / 2 * (sum * 2 * ExactPi / steps);
}

// Rosa's correction from a current sheet to one layer of touching round turns (wire as
// thick as the pitch): MU0 · a · N · (G + B), G = 5/4 − ln 2, B by Grover's series.
double RosaCorrection(double radius, int turns) {
    const double n = turns;
    const double g = 1.25 - std::log(2.0);
    const double b = std::log(2 * ExactPi) - 1.5 - std::log(n) / (6 * n) - 0.33084 / n;
    return ExactMu0 * radius * n * (g + b);
}

} // namespace

class TestAccuracy : public QObject {
    Q_OBJECT

private slots:
    void nagaokaPublished_data();
    void nagaokaPublished();
    void currentSheetPublished();
    void nagaokaLimits_data();
    void nagaokaLimits();
    void mutualAgainstNeumann_data();
    void mutualAgainstNeumann();
    void latticeSumEqualsPairwiseSum_data();
    void latticeSumEqualsPairwiseSum();
    void oneLayerOfRoundWireIsSheetLessRosa_data();
    void oneLayerOfRoundWireIsSheetLessRosa();
    void brooksCoil();
    void oneLayerFormulaJustAboveSheet_data();
    void oneLayerFormulaJustAboveSheet();
    void multilayerFormulaWithinMeasuredBounds_data();
    void multilayerFormulaWithinMeasuredBounds();
    void multilayerWorstWindings_data();
    void multilayerWorstWindings();
};

void TestAccuracy::nagaokaPublished_data() {
    QTest::addColumn<double>("diameterOverLength");
    QTest::addColumn<double>("published");
    QTest::newRow("diameter = length") << 1.0 << 0.6884;
    QTest::newRow("diameter = 2 x length") << 2.0 << 0.5255;
}

void TestAccuracy::nagaokaPublished() {
    QFETCH(double, diameterOverLength);
    QFETCH(double, published);
    // Four published digits: the coefficient rounds to the published value.
    QVERIFY2(std::abs(NagaokaCoefficient(diameterOverLength) - published) <= 0.00005,
             qPrintable(QString::number(NagaokaCoefficient(diameterOverLength), 'f', 7)));
}

void TestAccuracy::currentSheetPublished() {
    // 20 turns, 20 mm in diameter, 20 mm long: 5.4356 µH.
    const double microhenries = CurrentSheetInductance(20, 0.010, 0.020) * 1e6;
    QVERIFY2(std::abs(microhenries - 5.4356) <= 0.00005,
             qPrintable(QString::number(microhenries, 'f', 7)));
}

void TestAccuracy::nagaokaLimits_data() {
    // Asymptotes: a long sheet, 1 − 4x/(3π) + x²/8 (x = diameter / length); a short wide
    // band of width l ≪ radius a, L = MU0 · N² · a · (ln(8a/l) − 1/2).
    QTest::addColumn<double>("diameterOverLength");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    for (double x : {1e-3, 3e-3, 1e-2}) {
        QTest::addRow("long, D/l = %g", x) << x << 1 - 4 * x / (3 * ExactPi) + x * x / 8 << 1e-9;
    }
    for (double x : {1e3, 1e4}) {
        QTest::addRow("short, D/l = %g", x)
            << x << 2 / (ExactPi * x) * (std::log(4 * x) - 0.5) << 1e-5;
    }
}

void TestAccuracy::nagaokaLimits() {
    QFETCH(double, diameterOverLength);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double k = NagaokaCoefficient(diameterOverLength);
    QVERIFY2(std::abs(k / expected - 1) <= tolerance,
             qPrintable(QString("%1 against %2").arg(k, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

void TestAccuracy::mutualAgainstNeumann_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("gap");
    QTest::newRow("neighbours on one layer") << 0.01 << 0.01 << 0.0005;
    QTest::newRow("neighbours in adjacent layers") << 0.005 << 0.0055 << 0.0;
    QTest::newRow("equal loops a radius apart") << 0.01 << 0.01 << 0.01;
    QTest::newRow("small loop far off a large one") << 0.002 << 0.025 << 0.05;
    QTest::newRow("far apart on the axis") << 0.001 << 0.0015 << 0.05;
}

void TestAccuracy::mutualAgainstNeumann() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, gap);
    const double maxwell = CoaxialMutualInductance(a, b, gap);
    const double neumann = NeumannMutual(a, b, gap);
    QVERIFY(maxwell > 0);
    QVERIFY2(std::abs(maxwell / neumann - 1) <= 1e-9,
             qPrintable(QString("%1 against %2").arg(maxwell).arg(neumann)));
    QCOMPARE(CoaxialMutualInductance(b, a, gap), maxwell);
}

void TestAccuracy::latticeSumEqualsPairwiseSum_data() {
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("perLayer");
    QTest::newRow("one layer") << 0.010 << 0.0005 << 0.010 << 1 << 20;
    QTest::newRow("one turn a layer") << 0.004 << 0.006 << 0.0005 << 12 << 1;
    QTest::newRow("5 layers of 9") << 0.008 << 0.003 << 0.0045 << 5 << 9;
}

void TestAccuracy::latticeSumEqualsPairwiseSum() {
    QFETCH(double, core);
    QFETCH(double, depth);
    QFETCH(double, length);
    QFETCH(int, layers);
    QFETCH(int, perLayer);
    const Winding w{core, depth, length, layers, perLayer};
    const double lattice = FilamentSumInductance(w);
    QVERIFY(lattice > 0);
    QVERIFY(std::abs(lattice / FilamentSumPairwise(w) - 1) <= 1e-12);
}

void TestAccuracy::oneLayerOfRoundWireIsSheetLessRosa_data() {
    QTest::addColumn<int>("turns");
    for (int n : {20, 200, 1000}) {
        QTest::addRow("%d turns", n) << n;
    }
}

void TestAccuracy::oneLayerOfRoundWireIsSheetLessRosa() {
    // One layer of touching 0.1 mm turns of radius 10 mm: the filament sum must equal the
    // sheet of the same length less Rosa's round-wire correction.
    QFETCH(int, turns);
    const double radius = 0.010;
    const double pitch = 0.0001;
    const double length = turns * pitch;
    const Winding w{2 * radius - pitch, pitch, length, 1, turns};
    const double sheet = CurrentSheetInductance(turns, radius, length);
    const double expected = sheet - RosaCorrection(radius, turns);
    QVERIFY2(std::abs(FilamentSumInductance(w) / expected - 1) <= 1e-5,
             qPrintable(QString("%1 against %2").arg(FilamentSumInductance(w)).arg(expected)));
}

void TestAccuracy::brooksCoil() {
    // The Brooks coil: core diameter 2c, depth c, length c; 0.025491 · c · N² µH with c
    // in centimetres, for an evenly spread current. 30 × 30 touching turns, c = 1 cm.
    const Winding w{0.02, 0.01, 0.01, 30, 30};
    const double microhenries = FilamentSumInductance(w) * 1e6;
    QVERIFY2(std::abs(microhenries / (0.025491 * 900 * 900) - 1) <= 2e-4,
             qPrintable(QString::number(microhenries)));
}

void TestAccuracy::oneLayerFormulaJustAboveSheet_data() {
    QTest::addColumn<double>("from");
    for (double from = 0.001; from < 1000; from *= 10) {
        QTest::addRow("diameter/length %g to %g", from, from * 10) << from;
    }
}

void TestAccuracy::oneLayerFormulaJustAboveSheet() {
    // Never below the exact sheet, never more than 0.1 % above it.
    QFETCH(double, from);
    for (double ratio : accuracy::LogSweep(from, from * 10, 200)) {
        const double deviation = accuracy::OneLayerDeviation(ratio);
        QVERIFY2(deviation >= 0 && deviation <= 0.001,
                 qPrintable(QString("%1 % at %2").arg(deviation * 100).arg(ratio)));
    }
}

void TestAccuracy::multilayerFormulaWithinMeasuredBounds_data() {
    // Measured on the grid of realistic windings (see the README), each bound widened by
    // half a percentage point. Rows by core length / mean diameter.
    QTest::addColumn<double>("lengthFrom");
    QTest::addColumn<double>("lengthTo");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("whole grid") << 0.0 << 1e9 << -8.9 << 33.2;
    QTest::newRow("length under 0.25 mean diameter") << 0.0 << 0.25 << -8.9 << 3.8;
    QTest::newRow("0.25 to 1 mean diameter") << 0.25 << 1.0 << -2.7 << 5.5;
    QTest::newRow("1 to 4 mean diameters") << 1.0 << 4.0 << -0.2 << 23.4;
    QTest::newRow("4 mean diameters and over") << 4.0 << 1e9 << 1.2 << 33.2;
}

void TestAccuracy::multilayerFormulaWithinMeasuredBounds() {
    QFETCH(double, lengthFrom);
    QFETCH(double, lengthTo);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const accuracy::ShapeRegion region{"", lengthFrom, lengthTo, 0, 1};
    int count = 0;
    for (const MultilayerCase& c : accuracy::RealisticWindings()) {
        if (!accuracy::InRegion(c, region)) {
            continue;
        }
        const double percent = accuracy::MultilayerDeviation(c, accuracy::ReferenceTurns) * 100;
        QVERIFY2(percent >= lowest && percent <= highest,
                 qPrintable(QString("%1 % at core %2 mm, depth %3 mm, length %4 mm")
                                .arg(percent)
                                .arg(c.CoreDia)
                                .arg(c.Depth)
                                .arg(c.CoreLength)));
        ++count;
    }
    QVERIFY(count >= 10);
}

void TestAccuracy::multilayerWorstWindings_data() {
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // The two extremes of the grid, named in the README, and the formula at its best, each
    // with about 200, 400 and 800 turns: the deviation belongs to the shape, not to the
    // wire, within a few tenths of a percent.
    QTest::newRow("long and deep on a 2 mm core") << 2.0 << 5.0 << 50.0 << 31.9 << 33.3;
    QTest::newRow("short and deep on a 2 mm core") << 2.0 << 20.0 << 2.0 << -8.9 << -7.8;
    QTest::newRow("thin layer, length = mean diameter") << 50.0 << 0.5 << 50.0 << 0.0 << 1.0;
}

void TestAccuracy::multilayerWorstWindings() {
    QFETCH(double, core);
    QFETCH(double, depth);
    QFETCH(double, length);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    for (int turns : {200, 400, 800}) {
        const double percent = accuracy::MultilayerDeviation({core, depth, length}, turns) * 100;
        QVERIFY2(percent >= lowest && percent <= highest,
                 qPrintable(QString("%1 % with about %2 turns").arg(percent).arg(turns)));
    }
}

QTEST_GUILESS_MAIN(TestAccuracy)
#include "test_accuracy.moc"
