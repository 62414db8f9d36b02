// SPDX-License-Identifier: MIT
// The filament brute force of the AC resistance (filamentbrute.h) against Rayleigh's exact
// solution for a lone round wire, its low-frequency limit, and its mid-plane reduction
// against the whole winding solved without it.
#include "filamentbrute.h"
#include "physics/losses.h"

#include <QtTest>

#include <cmath>

using namespace wendova;

namespace {

constexpr double WireRadius = 0.5e-3;

double FrequencyFor(double q) {
    const double depth = WireRadius / q;
    return physics::CopperResistivity / (physics::Pi * physics::Mu0 * depth * depth);
}

double Ratio(const brute::Winding& w, double q) {
    return w.Resistance(FrequencyFor(q)) / w.DcResistance();
}

} // namespace

class TestAcBrute : public QObject {
    Q_OBJECT

private slots:
    void loneRingIsRayleigh_data();
    void loneRingIsRayleigh();
    void lowFrequencyIsDc();
    void mirrorHalvesAgree();
};

void TestAcBrute::loneRingIsRayleigh_data() {
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("cells");
    QTest::addColumn<double>("tolerance");
    // A ring of radius 1,000 wire radii is a straight wire to a part in a million.
    QTest::newRow("radius / depth 0.5") << 0.5 << 6.0 << 0.004;
    QTest::newRow("radius / depth 1") << 1.0 << 6.0 << 0.004;
    QTest::newRow("radius / depth 2") << 2.0 << 6.0 << 0.004;
    QTest::newRow("radius / depth 3") << 3.0 << 6.0 << 0.004;
    QTest::newRow("radius / depth 4") << 4.0 << 6.0 << 0.004;
    // The surface-current regime, on the graded grid: within 1 %.
    QTest::newRow("radius / depth 8") << 8.0 << 4.0 << 0.01;
}

void TestAcBrute::loneRingIsRayleigh() {
    QFETCH(double, q);
    QFETCH(double, cells);
    QFETCH(double, tolerance);
    const brute::Winding ring({{1000 * WireRadius, 0}}, WireRadius, cells, WireRadius / q);
    const double ratio = Ratio(ring, q);
    const double exact = physics::SkinEffectRatio(q);
    QVERIFY2(std::abs(ratio / exact - 1) <= tolerance,
             qPrintable(QString("%1 against %2").arg(ratio, 0, 'f', 5).arg(exact, 0, 'f', 5)));
}

void TestAcBrute::lowFrequencyIsDc() {
    // Ten close-wound turns at radius/depth 0.02: the ratio is 1 within q⁴-small terms.
    std::vector<brute::Turn> turns;
    for (int i = 0; i < 10; ++i) {
        turns.push_back({20 * WireRadius, (i - 4.5) * 2 * WireRadius});
    }
    const brute::Winding coil(turns, WireRadius, 3, WireRadius);
    const double ratio = Ratio(coil, 0.02);
    QVERIFY2(std::abs(ratio - 1) <= 1e-5, qPrintable(QString::number(ratio, 'g', 10)));
}

void TestAcBrute::mirrorHalvesAgree() {
    // Five turns two diameters apart, one on the mid-plane: solving the upper half with the
    // mirror's currents equal gives what solving every filament gives.
    std::vector<brute::Turn> turns;
    for (int i = 0; i < 5; ++i) {
        turns.push_back({12 * WireRadius, (i - 2) * 4 * WireRadius});
    }
    const brute::Winding half(turns, WireRadius, 3, WireRadius / 3, true);
    const brute::Winding whole(turns, WireRadius, 3, WireRadius / 3, false);
    QVERIFY(half.Unknowns() < whole.Unknowns() * 0.6);
    for (double q : {0.7, 3.0}) {
        const double a = Ratio(half, q);
        const double b = Ratio(whole, q);
        QVERIFY2(std::abs(a / b - 1) <= 1e-7,
                 qPrintable(QString("%1 against %2").arg(a, 0, 'g', 10).arg(b, 0, 'g', 10)));
    }
}

QTEST_APPLESS_MAIN(TestAcBrute)
#include "test_acbrute.moc"
