// SPDX-License-Identifier: MIT
// Wire resistance: the skin-effect ratio against the published table of the exact
// (Bessel) solution and against Kelvin's ber/bei series worked here in real arithmetic.
#include "physics/losses.h"

#include <QtTest>

#include <cmath>

using namespace wendova::physics;

namespace {

// ber, bei and their derivatives by their power series (x = √2 · radius / skin depth).
struct Kelvin {
    double Ber = 0;
    double Bei = 0;
    double BerPrime = 0;
    double BeiPrime = 0;
};

Kelvin KelvinSeries(double x) {
    Kelvin k;
    const long double h = x / 2.0L;
    for (int n = 0; n < 120; ++n) {
        // Term (x/2)^(2n) / (n!)², with the sign pattern of ber + i·bei = Σ (i·x²/4)^n/(n!)².
        long double term = 1;
        for (int i = 1; i <= n; ++i) {
            term *= h * h / i / i;
        }
        const int phase = n % 4;
        const long double re = phase == 0 ? term : phase == 2 ? -term : 0;
        const long double im = phase == 1 ? term : phase == 3 ? -term : 0;
        k.Ber += static_cast<double>(re);
        k.Bei += static_cast<double>(im);
        if (n > 0) {
            const long double d = term * 2 * n / x;
            k.BerPrime += static_cast<double>(phase == 0 ? d : phase == 2 ? -d : 0);
            k.BeiPrime += static_cast<double>(phase == 1 ? d : phase == 3 ? -d : 0);
        }
    }
    return k;
}

// R/R0 = (x/2)·(ber·bei′ − bei·ber′) / (ber′² + bei′²).
double KelvinRatio(double x) {
    const Kelvin k = KelvinSeries(x);
    return x / 2 * (k.Ber * k.BeiPrime - k.Bei * k.BerPrime) /
           (k.BerPrime * k.BerPrime + k.BeiPrime * k.BeiPrime);
}

} // namespace

class TestLosses : public QObject {
    Q_OBJECT

private slots:
    void skinEffectPublished_data();
    void skinEffectPublished();
    void skinEffectAgainstKelvinSeries_data();
    void skinEffectAgainstKelvinSeries();
    void seriesMeetsAsymptote();
    void dcResistanceOfOneMetre();
    void skinDepthOfCopper();
    void dowellFactor_data();
    void dowellFactor();
    void acResistanceRange();
    void proximityTermLimits();
    void acResistanceRangeEdges_data();
    void acResistanceRangeEdges();
};

void TestLosses::skinEffectPublished_data() {
    // Terman, Radio Engineers' Handbook, ratio of AC to DC resistance of an isolated round
    // wire against x = √2 · radius / skin depth, four figures.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("ratio");
    QTest::newRow("x = 1") << 1.0 << 1.005;
    QTest::newRow("x = 2") << 2.0 << 1.078;
    QTest::newRow("x = 3") << 3.0 << 1.318;
    QTest::newRow("x = 4") << 4.0 << 1.678;
    QTest::newRow("x = 5") << 5.0 << 2.043;
    QTest::newRow("x = 10") << 10.0 << 3.799;
}

void TestLosses::skinEffectPublished() {
    QFETCH(double, x);
    QFETCH(double, ratio);
    const double computed = SkinEffectRatio(x / std::sqrt(2.0));
    QVERIFY2(std::abs(computed - ratio) <= 0.0006, qPrintable(QString::number(computed, 'f', 5)));
}

void TestLosses::skinEffectAgainstKelvinSeries_data() {
    QTest::addColumn<double>("q");
    for (double q : {0.1, 0.7, 2.0, 5.0, 12.0, 20.0}) {
        QTest::addRow("radius / depth %g", q) << q;
    }
}

void TestLosses::skinEffectAgainstKelvinSeries() {
    QFETCH(double, q);
    const double kelvin = KelvinRatio(q * std::sqrt(2.0));
    QVERIFY2(
        std::abs(SkinEffectRatio(q) / kelvin - 1) <= 1e-9,
        qPrintable(
            QString("%1 against %2").arg(SkinEffectRatio(q), 0, 'g', 12).arg(kelvin, 0, 'g', 12)));
}

void TestLosses::seriesMeetsAsymptote() {
    // The two sides of the switch from series to asymptote agree: no step in R_ac.
    const double below = SkinEffectRatio(29.999999);
    const double above = SkinEffectRatio(30.000001);
    QVERIFY2(std::abs(above / below - 1) <= 1e-6,
             qPrintable(QString("%1 %2").arg(below).arg(above)));
    // Far out, the ratio approaches the surface-layer limit radius / (2 · depth).
    QVERIFY(std::abs(SkinEffectRatio(1000) / 500 - 1) <= 1e-3);
}

void TestLosses::dcResistanceOfOneMetre() {
    // 1 m of 1 mm copper at 0.017 Ω·mm²/m: 0.017 / 0.785398 = 0.0216451 Ω.
    QVERIFY(std::abs(DcResistance(1, 0.001) - 0.0216451) <= 1e-7);
}

void TestLosses::skinDepthOfCopper() {
    // √(ρ/(π·f·μ0)) at 1 MHz with ρ = 1.7e-8 Ω·m: 65.62 µm.
    QVERIFY(std::abs(SkinDepth(1e6) - 65.62e-6) <= 0.01e-6);
}

void TestLosses::dowellFactor_data() {
    // Worked by hand from the hyperbolic and circular functions at Δ = 1 (sinh 2 = 3.62686,
    // sin 2 = 0.909297, cosh 2 = 3.762196, cos 2 = −0.416147, sinh 1 = 1.175201,
    // sin 1 = 0.841471, cosh 1 = 1.543081, cos 1 = 0.540302), and Dowell's two limits:
    // 1 + (5m² − 1)·Δ⁴/45 at small Δ, Δ·(2m² + 1)/3 at large Δ.
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("one layer, delta 1") << 1.0 << 1.0 << 1.08564 << 1e-4;
    QTest::newRow("two layers, delta 1") << 1.0 << 2.0 << 1.40601 << 1e-4;
    QTest::newRow("one layer, small delta") << 0.2 << 1.0 << 1 + 4 * 0.0016 / 45 << 1e-6;
    QTest::newRow("five layers, small delta") << 0.2 << 5.0 << 1 + 124 * 0.0016 / 45 << 1e-5;
    QTest::newRow("just below the series")
        << 0.0499 << 3.0 << 1 + 44 * std::pow(0.0499, 4) / 45 << 1e-9;
    QTest::newRow("just above the series")
        << 0.0501 << 3.0 << 1 + 44 * std::pow(0.0501, 4) / 45 << 1e-9;
    QTest::newRow("one layer, large delta") << 30.0 << 1.0 << 30.0 << 1e-6;
    QTest::newRow("four layers, large delta") << 30.0 << 4.0 << 30.0 * 33 / 3 << 1e-6;
    QTest::newRow("three layers, delta 10") << 10.0 << 3.0 << 10.0 * 19 / 3 << 1e-3;
}

void TestLosses::dowellFactor() {
    QFETCH(double, delta);
    QFETCH(double, layers);
    QFETCH(double, factor);
    QFETCH(double, tolerance);
    const double computed = DowellFactor(delta, layers);
    QVERIFY2(std::abs(computed / factor - 1) <= tolerance,
             qPrintable(QString("%1 against %2").arg(computed, 0, 'g', 9).arg(factor, 0, 'g', 9)));
}

void TestLosses::acResistanceRange() {
    // 1 mm wire at 1 MHz, close wound on a long one-layer coil: Δ = 0.8346·15.24 = 12.72.
    const LossGeometry closeLong{
        .WireDiameter = 0.001, .Pitch = 0.001, .Layers = 1, .Length = 0.05, .MeanDiameter = 0.02};
    const Figure close = AcResistance(1, closeLong, 1e6);
    QCOMPARE(close.State, Validity::Within);
    QVERIFY2(std::abs(close.Value / 12.72 - 1) <= 2e-3, qPrintable(QString::number(close.Value)));
    // The isolated wire's skin effect alone is smaller: proximity adds loss.
    QVERIFY(close.Value > SkinEffectRatio(0.0005 / SkinDepth(1e6)));

    LossGeometry shortCoil = closeLong;
    shortCoil.Length = 0.01;
    QCOMPARE(AcResistance(1, shortCoil, 1e6).State, Validity::Outside);

    // Turns far apart: outside Dowell's range, and never below the wire alone.
    LossGeometry sparse = closeLong;
    sparse.Pitch = 0.05;
    const Figure wide = AcResistance(1, sparse, 1e6);
    QCOMPARE(wide.State, Validity::Outside);
    QVERIFY(!wide.Note.empty());
    QVERIFY(wide.Value >= SkinEffectRatio(0.0005 / SkinDepth(1e6)) * (1 - 1e-12));
}

void TestLosses::proximityTermLimits() {
    // Low frequency: the eddy currents of a round wire in a uniform field, γ⁴/16
    // (γ = √2·q); at q = 1 and 2 Ferreira's −γ·τ2 from ber₂, bei₂, ber′, bei′ summed by
    // hand from their series: 0.224410 and 1.477233; high frequency: γ/√2 = q.
    QVERIFY(std::abs(ProximityTerm(0.01) / (4e-8 / 16) - 1) <= 1e-6);
    QVERIFY(std::abs(ProximityTerm(1) - 0.224410) <= 1e-6);
    QVERIFY(std::abs(ProximityTerm(2) - 1.477233) <= 1e-6);
    // Either side of the switch to the large-argument form (|z| = √2·q = 1000): the term
    // grows by Δq there, with no step.
    QVERIFY(std::abs(ProximityTerm(707.2) - ProximityTerm(707.0) - 0.2) <= 1e-3);
    QVERIFY(std::abs(ProximityTerm(1e6) / 1e6 - 1) <= 1e-5);
}

void TestLosses::acResistanceRangeEdges_data() {
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("pitchInWires");
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Hand values: Dowell's F at Δ = (π/4)^¾·2q·√(d/p) and the round-wire factor
    // skin + (−γτ2)·π²(d/p)²(4m² − 1)/12 from the Kelvin-function series.
    // q = 1, turns 3 wires apart: Δ = 0.963356, Dowell 1.074132; skin 1.020492 +
    // 0.224410·π²/9/4 = 1.082016.
    QTest::newRow("spaced turns: Dowell low, round wire high")
        << 1.0 << 3.0 << 1.0 << 1.074132 << 1.082016;
    // q = 2, close-wound, 4 layers: Δ = 3.337163 beyond 2: Dowell 39.62179; round wire
    // 1.264643 + 1.477233·π²·63/12 = 77.80812.
    QTest::newRow("4 layers at large Δ: Dowell low, round wire high")
        << 2.0 << 1.0 << 4.0 << 39.62179 << 77.80812;
    // q = 1, close-wound, one layer: Δ = 1.668581, within Dowell's range: 1.534504 alone.
    QTest::newRow("close-wound, Δ within Dowell's range")
        << 1.0 << 1.0 << 1.0 << 1.534504 << 1.534504;
}

void TestLosses::acResistanceRangeEdges() {
    QFETCH(double, q);
    QFETCH(double, pitchInWires);
    QFETCH(double, layers);
    QFETCH(double, low);
    QFETCH(double, high);
    const double f = 1e6;
    const double wire = 2 * q * SkinDepth(f);
    const LossGeometry w{.WireDiameter = wire,
                         .Pitch = pitchInWires * wire,
                         .Layers = layers,
                         .Length = 1,
                         .MeanDiameter = 0.01};
    const AcResistanceFigures r = AcResistances(2, w, f);
    QVERIFY2(std::abs(r.Low.Value / (2 * low) - 1) <= 2e-6,
             qPrintable(QString::number(r.Low.Value)));
    QVERIFY2(std::abs(r.High.Value / (2 * high) - 1) <= 2e-6,
             qPrintable(QString::number(r.High.Value)));
    // The impedance takes the lower; a range is flagged and says why.
    QCOMPARE(r.Used.Value, r.Low.Value);
    QCOMPARE(r.Used.State == Validity::Within, low == high);
    QCOMPARE(r.Used.Note.empty(), low == high);
}

QTEST_GUILESS_MAIN(TestLosses)
#include "test_losses.moc"
