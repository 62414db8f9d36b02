// SPDX-License-Identifier: MIT
// The inductance of the real winding against sums and corrections worked independently
// here: the plain pair sum over every turn (elliptic integrals of the standard library,
// tests/reference/referencemodel.h) and Rosa's round-wire correction of Nagaoka's current sheet
// in Grover's form.
#include "physics/latticesum.h"
#include "physics/winding.h"
#include "tests/physics/englishnote.h"
#include "tests/reference/referencemodel.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace wendova::physics;
namespace reference = wendova::reference;

namespace {

struct PlacedTurn {
    double Radius;
    double Z;
    double Weight;
};

// Every turn where the winding puts it: layers 0.866 wires apart, odd layers half a wire
// along, the last layer partial, a fractional turn after its whole turns.
std::vector<PlacedTurn> PlaceTurns(const MultilayerWinding& w) {
    std::vector<PlacedTurn> turns;
    const double d = w.WireDiameter;
    const long perLayer = std::lround(w.TurnsPerLayer);
    double left = w.Turns;
    for (long layer = 0; left > 0; ++layer) {
        const double radius = (w.CoreDiameter + d) / 2 + layer * 0.866 * d;
        const double shift = layer % 2 != 0 ? d / 2 : 0;
        for (long k = 0; k < perLayer && left > 0; ++k) {
            turns.push_back({radius, k * d + shift, std::min(1.0, left)});
            left -= 1;
        }
    }
    return turns;
}

std::vector<PlacedTurn> PlaceTurns(const OneLayerWinding& w) {
    std::vector<PlacedTurn> turns;
    const double radius = (w.CoreDiameter + w.WireDiameter) / 2;
    for (long k = 0; k < std::ceil(w.Turns); ++k) {
        turns.push_back({radius, k * w.Pitch, std::min(1.0, w.Turns - k)});
    }
    return turns;
}

// Σ over every pair of turns (each pair once, doubled) plus every turn's own loop.
double PairSum(const std::vector<PlacedTurn>& turns, double wireRadius) {
    double sum = 0;
    for (size_t p = 0; p < turns.size(); ++p) {
        const PlacedTurn& a = turns[p];
        sum += a.Weight * a.Weight * reference::LoopSelfInductance(a.Radius, wireRadius);
        for (size_t q = p + 1; q < turns.size(); ++q) {
            const PlacedTurn& b = turns[q];
            sum += 2 * a.Weight * b.Weight *
                   reference::CoaxialMutualInductance(a.Radius, b.Radius, a.Z - b.Z);
        }
    }
    return sum;
}

// Grover's form of Rosa's correction from a current sheet to one layer of N round
// turns of diameter d at pitch p: ΔL = μ0·a·N·(G + H), G = 5/4 − ln(2p/d),
// H = ln 2π − 3/2 − ln N/(6N) − 0.33084/N − 1/(120N³) + 1/(504N⁵).
double RosaGrover(double radius, double turns, double pitch, double wire) {
    const double n = turns;
    const double g = 1.25 - std::log(2 * pitch / wire);
    const double h = std::log(2 * reference::ExactPi) - 1.5 - std::log(n) / (6 * n) - 0.33084 / n -
                     1 / (120 * n * n * n) + 1 / (504 * std::pow(n, 5));
    return reference::ExactMu0 * radius * n * (g + h);
}

// One layer as coaxial loops: the lattice that multilayer windings use between their
// layers (the one-layer winding itself is the helix, tests/physics/test_helix.cpp).
double OneLayerLoops(const OneLayerWinding& w) {
    TurnLattice lattice;
    lattice.InnerRadius = (w.CoreDiameter + w.WireDiameter) / 2;
    lattice.TurnPitch = w.Pitch;
    lattice.WireRadius = w.WireDiameter / 2;
    lattice.LastTurns = std::floor(w.Turns);
    lattice.LastFraction = w.Turns - lattice.LastTurns;
    return LatticeInductance(lattice);
}

} // namespace

class TestInductance : public QObject {
    Q_OBJECT

private slots:
    void multilayerAgainstPairSum_data();
    void multilayerAgainstPairSum();
    void oneLayerAgainstLoopSum_data();
    void oneLayerAgainstLoopSum();
    void oneLayerIsSheetLessRosaGrover_data();
    void oneLayerIsSheetLessRosaGrover();
    void layerQuadratureAgainstLayerByLayer_data();
    void layerQuadratureAgainstLayerByLayer();
    void rangeFlags();
};

void TestInductance::multilayerAgainstPairSum_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    // Windings the multilayer calculations produce, in metres.
    QTest::newRow("440 turns, 11 layers of 40 (0.5 mm wire, 10 mm core)")
        << 440.0 << 40.0 << 0.010 << 0.0005;
    QTest::newRow("141 turns, 3 layers of 40 + 21") << 141.0 << 40.0 << 0.010 << 0.0005;
    QTest::newRow("20.5 turns, one layer of 20 + a half turn") << 20.5 << 20.0 << 0.005 << 0.0005;
    QTest::newRow("3000 one-turn layers on a 0.1 mm core") << 3000.0 << 1.0 << 0.0001 << 0.0002;
    QTest::newRow("3000 turns, 60 layers of 50") << 3000.0 << 50.0 << 0.002 << 0.0003;
    QTest::newRow("2999.5 turns, 99 layers of 30 + 29.5") << 2999.5 << 30.0 << 0.004 << 0.0005;
}

void TestInductance::multilayerAgainstPairSum() {
    QFETCH(double, turns);
    QFETCH(double, perLayer);
    QFETCH(double, core);
    QFETCH(double, wire);
    const MultilayerWinding w{turns, perLayer, core, perLayer * wire, wire};
    QVERIFY(ExactInductance(w).Estimated());
    const double lattice = LatticeInductance(LoopLattice(w));
    const double pairs = PairSum(PlaceTurns(w), wire / 2);
    QVERIFY2(std::abs(lattice / pairs - 1) <= 0.003,
             qPrintable(QString("%1 against %2").arg(lattice, 0, 'g', 10).arg(pairs, 0, 'g', 10)));
}

void TestInductance::oneLayerAgainstLoopSum_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("pitch");
    QTest::newRow("10 µH answer with 0.025 mm interval") << 53.5 << 0.010 << 0.0005 << 0.000525;
    QTest::newRow("pitch 1.5 wires") << 40.0 << 0.010 << 0.0005 << 0.00075;
    QTest::newRow("pitch 3 wires, thick wire on a thin core") << 12.0 << 0.004 << 0.001 << 0.003;
    QTest::newRow("5.3 turns typed, 8 mm long") << 5.3 << 0.005 << 0.0005 << 0.008 / 5.3;
    QTest::newRow("2000 turns of fine wire") << 2000.0 << 0.020 << 0.0001 << 0.000105;
}

void TestInductance::oneLayerAgainstLoopSum() {
    QFETCH(double, turns);
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, pitch);
    const OneLayerWinding w{turns, core, wire, pitch};
    const double loops = PairSum(PlaceTurns(w), wire / 2);
    const double lattice = OneLayerLoops(w);
    QVERIFY2(std::abs(lattice / loops - 1) <= 0.005,
             qPrintable(QString("%1 against %2").arg(lattice).arg(loops)));
}

void TestInductance::oneLayerIsSheetLessRosaGrover_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("pitchInWires");
    for (double n : {20.0, 200.0, 5000.0}) {
        for (double p : {1.0, 1.2, 2.0}) {
            QTest::addRow("%g turns, pitch %g wires", n, p) << n << p;
        }
    }
}

void TestInductance::oneLayerIsSheetLessRosaGrover() {
    // A thin wire on a wide core, where Rosa's correction (made for pitch ≪ radius) holds;
    // 5000 turns lie beyond the direct sum, so this checks the quadrature of the runs.
    QFETCH(double, turns);
    QFETCH(double, pitchInWires);
    const double wire = 0.0001;
    const double pitch = pitchInWires * wire;
    const double radius = 0.010;
    const OneLayerWinding w{turns, 2 * radius - wire, wire, pitch};
    const double expected = reference::CurrentSheetInductance(turns, radius, turns * pitch) -
                            RosaGrover(radius, turns, pitch, wire);
    const double exact = OneLayerLoops(w);
    QVERIFY2(std::abs(exact / expected - 1) <= 2e-5,
             qPrintable(QString("%1 against %2").arg(exact, 0, 'g', 10).arg(expected, 0, 'g', 10)));
}

void TestInductance::layerQuadratureAgainstLayerByLayer_data() {
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("lastTurns");
    QTest::addColumn<double>("innerRadius");
    QTest::newRow("400 layers of 3 + 2.5, radius 0.6 wire") << 400.0 << 3.0 << 2.0 << 0.0003;
    QTest::newRow("201 layers of 500, on a wide core") << 201.0 << 500.0 << 0.0 << 0.02;
    QTest::newRow("1000 one-turn layers") << 1000.0 << 1.0 << 0.0 << 0.001;
}

void TestInductance::layerQuadratureAgainstLayerByLayer() {
    QFETCH(double, layers);
    QFETCH(double, perLayer);
    QFETCH(double, lastTurns);
    QFETCH(double, innerRadius);
    const double wire = 0.0005;
    const TurnLattice lattice{innerRadius, 0.866 * wire, wire, wire / 2, layers,
                              perLayer,    lastTurns,    0.5,  true};
    const double fast = LatticeInductance(lattice);
    const double slow = LatticeInductanceLayerByLayer(lattice);
    QVERIFY2(std::abs(fast / slow - 1) <= 1e-4,
             qPrintable(QString("%1 against %2").arg(fast, 0, 'g', 10).arg(slow, 0, 'g', 10)));
}

void TestInductance::rangeFlags() {
    QCOMPARE(ExactInductance(OneLayerWinding{10, 0.01, 0.001, 0.0009}).State, Validity::Outside);
    QCOMPARE(ExactInductance(OneLayerWinding{10, 0.001, 0.002, 0.002}).State, Validity::Outside);
    QCOMPARE(ExactInductance(OneLayerWinding{10, 0.01, 0.001, 0.001}).State, Validity::Within);
    const Figure none = ExactInductance(OneLayerWinding{0, 0.01, 0.001, 0.001});
    QCOMPARE(none.State, Validity::NotEstimated);
    QCOMPARE(QString::fromStdString(EnglishNote(none.Note)), QString("no turns"));
    QCOMPARE(ExactInductance(MultilayerWinding{10, 0, 0.01, 0.01, 0.001}).State,
             Validity::NotEstimated);
}

QTEST_GUILESS_MAIN(TestInductance)
#include "test_inductance.moc"
