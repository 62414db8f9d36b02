// SPDX-License-Identifier: MIT
// The inductance of the winding as it is wound: the one-dimensional helix integral against
// the plain two-dimensional Neumann integral of the same conductor (helixbrute.h), against
// Kirchhoff's ring and the straight wire, and the multilayer winding (loops between the
// layers, each layer a helix) against the brute-force integral of its helical layers.
#include "helixbrute.h"
#include "physics/helix.h"
#include "physics/latticesum.h"
#include "physics/winding.h"

#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace wendova::physics;
namespace brute = wendova::brute;

namespace {

QString Against(double fast, double slow) {
    return QString("%1 against %2 (%3 %)")
        .arg(fast, 0, 'g', 10)
        .arg(slow, 0, 'g', 10)
        .arg((fast / slow - 1) * 100, 0, 'f', 5);
}

// The layers of a multilayer winding as helical pieces: layer l at its radius, odd layers
// half a wire along, all wound the same way, the phase running on from one layer to the
// next.
std::vector<brute::HelixPiece> Layers(const MultilayerWinding& w) {
    std::vector<brute::HelixPiece> pieces;
    const double d = w.WireDiameter;
    const double rise = d / (2 * brute::Pi);
    double left = w.Turns;
    double phase = 0;
    for (int layer = 0; left > 0; ++layer) {
        const double turns = std::min(left, w.TurnsPerLayer);
        const double radius = (w.CoreDiameter + d) / 2 + layer * LayerPitchInWires * d;
        const double shift = layer % 2 != 0 ? d / 2 : 0;
        pieces.push_back({radius, shift - d / 2, rise, phase, 2 * brute::Pi * turns});
        phase += 2 * brute::Pi * turns;
        left -= turns;
    }
    return pieces;
}

} // namespace

class TestHelix : public QObject {
    Q_OBJECT

private slots:
    void againstNeumannDoubleIntegral_data();
    void againstNeumannDoubleIntegral();
    void kirchhoffRing();
    void straightWire();
    void manyTurnsApproachLoops_data();
    void manyTurnsApproachLoops();
    void multilayerAgainstHelicalLayers_data();
    void multilayerAgainstHelicalLayers();
};

void TestHelix::againstNeumannDoubleIntegral_data() {
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("turns");
    // Millimetres: the coils of the window's answers and the corners of the method.
    QTest::newRow("2.5 turns, 2 mm wire, 6 mm pitch, 40 mm core") << 40.0 << 2.0 << 6.0 << 2.5;
    QTest::newRow("20.5 turns, 1.2 mm wire, 2 mm pitch, 15 mm core") << 15.0 << 1.2 << 2.0 << 20.5;
    QTest::newRow("2 turns close-wound, 0.5 mm wire, 10 mm core") << 10.0 << 0.5 << 0.5 << 2.0;
    QTest::newRow("half a turn, 1 mm wire, 20 mm core") << 20.0 << 1.0 << 2.0 << 0.5;
    QTest::newRow("3.5 turns short and wide, 60 mm core") << 60.0 << 1.0 << 1.2 << 3.5;
    QTest::newRow("10 turns spaced 3 wires") << 20.0 << 1.0 << 3.0 << 10.0;
    QTest::newRow("55.5 turns close-wound (10 µH answer)") << 10.0 << 0.5 << 0.5 << 55.5;
    QTest::newRow("120.5 turns close-wound, 40 mm core") << 40.0 << 0.3 << 0.3 << 120.5;
    QTest::newRow("2000 turns, long and thin, 3 mm core") << 3.0 << 0.8 << 1.0 << 2000.0;
}

void TestHelix::againstNeumannDoubleIntegral() {
    QFETCH(double, core);
    QFETCH(double, wire);
    QFETCH(double, pitch);
    QFETCH(double, turns);
    const double radius = (core + wire) / 2e3;
    const double fast = HelixInductance(radius, pitch / 1e3, wire / 2e3, turns);
    const double slow =
        brute::NeumannInductance(brute::OneLayer(radius, pitch / 1e3, turns), wire / 2e3, true);
    std::printf("  helix %-50s %.7g H, brute force %.7g H, %+.5f %%\n", QTest::currentDataTag(),
                fast, slow, (fast / slow - 1) * 100);
    QVERIFY2(std::abs(fast / slow - 1) <= 5e-4, qPrintable(Against(fast, slow)));
}

void TestHelix::kirchhoffRing() {
    // One closed turn: a helix of one turn and no pitch. Kirchhoff's ring holds to first
    // order in ρ/R; at ρ/R = 1/10,000 the terms left are parts in a million.
    const double radius = 0.05;
    const double wire = 5e-6;
    const double ring = brute::Mu0 * radius * (std::log(8 * radius / wire) - 1.75);
    const double helix = HelixInductance(radius, 1e-12, wire, 1.0);
    QVERIFY2(std::abs(helix / ring - 1) <= 1e-5, qPrintable(Against(helix, ring)));
}

void TestHelix::straightWire() {
    // A helix of vanishing radius is a straight wire of length turns × pitch:
    // μ0·l/2π·(ln(2l/ρ) − 3/4), to first order in ρ/l.
    const double wire = 1e-6;
    const double length = 0.5;
    const double straight =
        brute::Mu0 * length / (2 * brute::Pi) * (std::log(2 * length / wire) - 0.75);
    for (double turns : {3.0, 1000.5}) {
        const double helix = HelixInductance(1e-12, length / turns, wire, turns);
        QVERIFY2(std::abs(helix / straight - 1) <= 1e-5, qPrintable(Against(helix, straight)));
    }
}

void TestHelix::manyTurnsApproachLoops_data() {
    QTest::addColumn<double>("turns");
    for (double n : {1e3, 1e5, 1e7}) {
        QTest::addRow("%g turns", n) << n;
    }
}

void TestHelix::manyTurnsApproachLoops() {
    // Whole turns at a pitch far below the radius: the helix's axial current and its
    // helical phase change the inductance by parts in a million, so the helix must meet
    // the loop lattice (held against the pair sum in test_inductance) over every count,
    // where the sum over turns runs through its Euler–Maclaurin tail.
    QFETCH(double, turns);
    const double radius = 0.05;
    const double wire = 1e-5;
    TurnLattice loops;
    loops.InnerRadius = radius;
    loops.TurnPitch = wire;
    loops.WireRadius = wire / 2;
    loops.LastTurns = turns;
    const double lattice = LatticeInductance(loops);
    const double helix = HelixInductance(radius, wire, wire / 2, turns);
    QVERIFY2(std::abs(helix / lattice - 1) <= 5e-5, qPrintable(Against(helix, lattice)));
}

void TestHelix::multilayerAgainstHelicalLayers_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("wire");
    // Metres. The partial layer, where there is one, is wound forwards (an even layer).
    QTest::newRow("2 layers of 10, 0.5 mm wire, 10 mm core") << 20.0 << 10.0 << 0.010 << 0.0005;
    QTest::newRow("3 layers of 12 + a half turn") << 36.5 << 12.0 << 0.010 << 0.0005;
    QTest::newRow("4 layers of 8, 1 mm wire, 4 mm core") << 32.0 << 8.0 << 0.004 << 0.001;
    QTest::newRow("2 layers of 20 + 7.5, 0.3 mm wire, 12 mm core")
        << 47.5 << 20.0 << 0.012 << 0.0003;
}

void TestHelix::multilayerAgainstHelicalLayers() {
    QFETCH(double, turns);
    QFETCH(double, perLayer);
    QFETCH(double, core);
    QFETCH(double, wire);
    // The brute force winds every layer the same way (helices of one hand can nest in each
    // other's grooves all round; wound back at 0.866 wire diameters they would cross), so
    // the layers' axial runs are taken all one way here.
    const MultilayerWinding w{turns, perLayer, core, perLayer * wire, wire};
    const double fast =
        ExactInductance(w).Value - LayerRunsMutual(w, true) + LayerRunsMutual(w, false);
    const double slow = brute::NeumannInductance(Layers(w), wire / 2);
    std::printf("  multilayer %-45s %.7g H, brute force %.7g H, %+.5f %%\n",
                QTest::currentDataTag(), fast, slow, (fast / slow - 1) * 100);
    QVERIFY2(std::abs(fast / slow - 1) <= 1e-3, qPrintable(Against(fast, slow)));
}

QTEST_GUILESS_MAIN(TestHelix)
#include "test_helix.moc"
