// SPDX-License-Identifier: MIT
// Wire resistance: the skin-effect ratio against the published table of the exact
// (Bessel) solution and against Kelvin's ber/bei series worked here in real arithmetic.
#include "physics/losses.h"
#include "roundwire.h"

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
    void proximityTermLimits();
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

QTEST_GUILESS_MAIN(TestLosses)
#include "test_losses.moc"
