// SPDX-License-Identifier: MIT
// Self-capacitance of one-layer coils against Medhurst's measured table (R. G. Medhurst,
// Wireless Engineer 24, February and March 1947: H in pF per cm of diameter against
// length / diameter); of multilayer coils against hand values and against the energy of
// the winding summed turn by turn.
#include "physics/capacitance.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

using namespace wendova::physics;

namespace {

// The layered winding's capacitance summed turn by turn: every turn placed in its layer
// (layers wound back and forth, each nesting in the grooves of the one below), at the
// potential of its place along the wire (the voltage running evenly along it), and every
// touching pair of turns in neighbouring layers one cell of C_tt per metre of their mean
// turn length. C = 2W/V² = Σ_touching C_tt·l_t·(Δturns/N)². Whole turns only.
double TurnByTurnCapacitance(long turns, long perLayer, double core, double wire) {
    struct Turn {
        long Layer;
        double Z;    // along the axis, in wire diameters
        long OnWire; // turns before it along the wire
    };
    std::vector<Turn> placed;
    for (long i = 0; i < turns; ++i) {
        const long layer = i / perLayer;
        const long slot = i % perLayer;
        const long along = layer % 2 == 0 ? slot : perLayer - 1 - slot; // wound back
        placed.push_back({layer, along + (layer % 2 != 0 ? 0.5 : 0.0), i});
    }
    const double cell = TurnToTurnCapacitance(wire, EnamelThickness(wire), 3.5);
    const auto radius = [&](long layer) { return (core + wire) / 2 + layer * 0.866 * wire; };
    double sum = 0;
    for (const Turn& a : placed) {
        for (const Turn& b : placed) {
            if (b.Layer == a.Layer + 1 && std::abs(b.Z - a.Z) == 0.5) {
                const double steps = double(b.OnWire - a.OnWire) / double(turns);
                sum +=
                    cell * std::numbers::pi * (radius(a.Layer) + radius(b.Layer)) * steps * steps;
            }
        }
    }
    return sum;
}

} // namespace

class TestCapacitance : public QObject {
    Q_OBJECT

private slots:
    void fitAgainstMedhurst_data();
    void fitAgainstMedhurst();
    void coilAgainstMedhurst_data();
    void coilAgainstMedhurst();
    void outsideTheTable();
    void multilayerLayerModel_data();
    void multilayerLayerModel();
    void multilayerAgainstTurnByTurn_data();
    void multilayerAgainstTurnByTurn();
    void enamelOfGradeOne();
};

void TestCapacitance::fitAgainstMedhurst_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("h");
    const double rows[][2] = {{0.1, 0.96}, {0.2, 0.70}, {0.3, 0.60}, {0.5, 0.50}, {0.8, 0.46},
                              {1, 0.46},   {2, 0.50},   {3, 0.61},   {4, 0.72},   {5, 0.81},
                              {7, 1.01},   {10, 1.32},  {20, 2.36},  {30, 3.4},   {50, 5.8}};
    for (const auto& row : rows) {
        QTest::addRow("l/D = %g", row[0]) << row[0] << row[1];
    }
}

void TestCapacitance::fitAgainstMedhurst() {
    // The closed-form fit that extrapolates beyond the table stays within 8 % of it.
    QFETCH(double, ratio);
    QFETCH(double, h);
    QVERIFY2(std::abs(MedhurstFactor(ratio) / h - 1) <= 0.08,
             qPrintable(QString::number(MedhurstFactor(ratio))));
}

void TestCapacitance::coilAgainstMedhurst_data() {
    // Coils whose l/D falls on or between rows of the table: C = H · D(cm) / cos²ψ pF.
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("lowH");
    QTest::addColumn<double>("highH");
    // D = 10 mm through the wire centres (core 9.5 mm, wire 0.5 mm).
    QTest::newRow("l/D = 1") << 20.0 << 0.0005 << 0.46 << 0.46;
    QTest::newRow("l/D = 4") << 40.0 << 0.001 << 0.72 << 0.72;
    QTest::newRow("l/D = 0.25") << 5.0 << 0.0005 << 0.64 << 0.64;
    QTest::newRow("l/D = 2.75, between 2.5 and 3") << 55.0 << 0.0005 << 0.56 << 0.61;
}

void TestCapacitance::coilAgainstMedhurst() {
    QFETCH(double, turns);
    QFETCH(double, pitch);
    QFETCH(double, lowH);
    QFETCH(double, highH);
    const Figure c = SelfCapacitance(OneLayerWinding{turns, 0.0095, 0.0005, pitch});
    const double tanPsi = pitch / (3.14159265358979 * 0.010);
    const double picofarads = c.Value * 1e12 / (1 + tanPsi * tanPsi);
    QCOMPARE(c.State, Validity::Within);
    QVERIFY2(picofarads >= lowH - 1e-9 && picofarads <= highH + 1e-9,
             qPrintable(QString::number(picofarads, 'g', 8)));
}

void TestCapacitance::outsideTheTable() {
    const Figure flat = SelfCapacitance(OneLayerWinding{2, 0.0095, 0.0005, 0.0002});
    QCOMPARE(flat.State, Validity::Outside);
    QVERIFY(flat.Value > 0 && !flat.Note.empty());
    QCOMPARE(SelfCapacitance(OneLayerWinding{1200, 0.0095, 0.0005, 0.0005}).State,
             Validity::Outside);
}

void TestCapacitance::multilayerLayerModel_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("picofarads");
    // 0.5 mm wire on a 10 mm core, 40 turns a layer. By hand: enamel 0.012 mm,
    // ln(Do/d) = ln(0.524/0.5) = 0.046884, θ* = arccos(1 − 0.046884/3.5) = 0.16389,
    // C_tt = ε0·(3.5·0.16389/0.046884 + cot(0.081945) − cot(π/12)) = 183.094 pF/m;
    // layers at radii 5.25 mm + k·0.433 mm, l_t = π·(R_k + R_k+1).
    // Two layers: (4/3)·(2·40·C_tt·l_t)·1/4 = 167.700 pF.
    QTest::newRow("2 layers of 40") << 80.0 << 167.700;
    // 40 + 40 + 20: (8/3)·C_tt·(l_t0·40³ + l_t1·20³)/100² = 121.806 pF.
    QTest::newRow("2 layers of 40 + 20") << 100.0 << 121.806;
    // 11 layers of 40: (4/3)·Σ C_layer,k / 11² = 75.198 pF.
    QTest::newRow("11 layers of 40") << 440.0 << 75.198;
}

void TestCapacitance::multilayerLayerModel() {
    QFETCH(double, turns);
    QFETCH(double, picofarads);
    const Figure c = SelfCapacitance(MultilayerWinding{turns, 40, 0.01, 0.02, 0.0005});
    QCOMPARE(c.State, Validity::Within);
    QVERIFY2(std::abs(c.Value * 1e12 / picofarads - 1) <= 2e-5,
             qPrintable(QString::number(c.Value * 1e12, 'g', 8)));
}

void TestCapacitance::multilayerAgainstTurnByTurn_data() {
    QTest::addColumn<long>("turns");
    QTest::addColumn<long>("perLayer");
    QTest::addColumn<double>("wire");
    QTest::newRow("2 layers of 200") << 400L << 200L << 0.0005;
    QTest::newRow("3 layers of 150 + 70") << 520L << 150L << 0.0003;
    QTest::newRow("8 layers of 120") << 960L << 120L << 0.001;
    QTest::newRow("12 layers of 300 + 299") << 3899L << 300L << 0.0002;
}

// The closed form sums each layer pair's turn voltages as a continuous run; turn by
// turn, the sum of squares differs from its integral by terms of relative size 1/n.
void TestCapacitance::multilayerAgainstTurnByTurn() {
    QFETCH(long, turns);
    QFETCH(long, perLayer);
    QFETCH(double, wire);
    const double core = 0.01;
    const Figure closed =
        SelfCapacitance(MultilayerWinding{double(turns), double(perLayer), core, 0.02, wire});
    const double summed = TurnByTurnCapacitance(turns, perLayer, core, wire);
    QCOMPARE(closed.State, Validity::Within);
    QVERIFY2(std::abs(closed.Value / summed - 1) <= 1.5 / double(perLayer),
             qPrintable(QString("%1 pF closed, %2 pF turn by turn")
                            .arg(closed.Value * 1e12, 0, 'g', 7)
                            .arg(summed * 1e12, 0, 'g', 7)));
}

void TestCapacitance::enamelOfGradeOne() {
    // Half the grade-1 minimum increase of IEC 60317-0-1 at the table's diameters, and a
    // winding of one layer takes Medhurst's one-layer figure at a pitch of one wire.
    QVERIFY(std::abs(EnamelThickness(0.0001) / 4e-6 - 1) <= 1e-9);
    QVERIFY(std::abs(EnamelThickness(0.0005) / 12e-6 - 1) <= 1e-9);
    QVERIFY(std::abs(EnamelThickness(0.001) / 17e-6 - 1) <= 1e-9);
    const Figure one = SelfCapacitance(MultilayerWinding{30, 40, 0.01, 0.02, 0.0005});
    QCOMPARE(one.Value, SelfCapacitance(OneLayerWinding{30, 0.01, 0.0005, 0.0005}).Value);
}

QTEST_GUILESS_MAIN(TestCapacitance)
#include "test_capacitance.moc"
