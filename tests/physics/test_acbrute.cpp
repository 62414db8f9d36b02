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
    void farTurnsByMoments_data();
    void farTurnsByMoments();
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

void TestAcBrute::farTurnsByMoments_data() {
    // Turns coupled through their moments beyond `near` wire radii against every filament
    // pair: a long close-wound layer (its mirror halves too) and a deep layered block.
    QTest::addColumn<bool>("layered");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("near");
    QTest::newRow("layer of 60 at 1, beyond 6 radii") << false << 1.0 << 6.0;
    QTest::newRow("layer of 60 at 3, beyond 8 radii") << false << 3.0 << 8.0;
    QTest::newRow("6 layers of 4 at 1, beyond 6 radii") << true << 1.0 << 6.0;
    QTest::newRow("6 layers of 4 at 2.5, beyond 6 radii") << true << 2.5 << 6.0;
}

void TestAcBrute::farTurnsByMoments() {
    QFETCH(bool, layered);
    QFETCH(double, q);
    QFETCH(double, near);
    std::vector<brute::Turn> turns;
    if (layered) {
        for (int layer = 0; layer < 6; ++layer) {
            for (int i = 0; i < 4; ++i) {
                turns.push_back(
                    {(10 + layer * 2 * 0.866) * WireRadius, (2 * i + (layer % 2)) * WireRadius});
            }
        }
    } else {
        for (int i = 0; i < 60; ++i) {
            turns.push_back({40 * WireRadius, (i - 29.5) * 2 * WireRadius});
        }
    }
    const double cells = 2;
    const brute::Winding every(turns, WireRadius, cells, WireRadius / q, !layered);
    const brute::Winding moments(turns, WireRadius, cells, WireRadius / q, !layered,
                                 near * WireRadius);
    const double a = Ratio(every, q);
    const double b = Ratio(moments, q);
    // The part the proximity effect adds is held to 0.1 %.
    QVERIFY2(std::abs((b - 1) / (a - 1) - 1) <= 1e-3,
             qPrintable(QString("%1 against %2").arg(b, 0, 'g', 8).arg(a, 0, 'g', 8)));
}

QTEST_APPLESS_MAIN(TestAcBrute)
#include "test_acbrute.moc"
