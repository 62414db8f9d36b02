// SPDX-License-Identifier: MIT
// The self-resonance of a free one-layer coil from the helical wire's integral equation:
// against converged NEC-2 models of the same wire (an independent method-of-moments solver
// with short segments), against measured coils, and against checks of its parts: the
// static kernel's quadrature against the helix inductance, the straight wire against NEC-2,
// exact scaling, fractional turns, and convergence in the basis.
#include "physics/helix.h"
#include "physics/resonance.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace wendova::physics;

namespace {

QString Against(double model, double reference) {
    return QString("%1 against %2 (%3 %)")
        .arg(model, 0, 'g', 8)
        .arg(reference, 0, 'g', 8)
        .arg((model / reference - 1) * 100, 0, 'f', 3);
}

// Millimetres in, metres out: mean diameter to radius, wire diameter to radius.
double Radius(double diameterMm) {
    return diameterMm / 2e3;
}

} // namespace

class TestResonance : public QObject {
    Q_OBJECT

private slots:
    void againstNec_data();
    void againstNec();
    void againstMeasuredCoils_data();
    void againstMeasuredCoils();
    void straightWireAgainstNec();
    void staticKernelIsTheHelixInductance_data();
    void staticKernelIsTheHelixInductance();
    void scalesWithSize();
    void fractionalTurnsLieBetween_data();
    void fractionalTurnsLieBetween();
    void convergedInTheBasis_data();
    void convergedInTheBasis();
    void refusesWhatItCannotModel();
};

void TestResonance::againstNec_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("diameter"); // mean, mm
    QTest::addColumn<double>("pitch");    // mm
    QTest::addColumn<double>("wire");     // mm
    QTest::addColumn<double>("nec");      // Hz
    // Every row of the committed table: nec2c, extended thin-wire kernel, perfect conductor
    // in free space, fed on the middle segment, resonance where the reactance there crosses
    // zero from below, segments refined until it holds to 0.2 %. The command above each
    // row in the table regenerates it.
    QFile table(QStringLiteral(WENDOVA_NEC_TABLE));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        QVERIFY2(cells.size() >= 5, qPrintable(line));
        QTest::addRow("%s turns, D %s mm, pitch %s mm, wire %s mm", qPrintable(cells[0]),
                      qPrintable(cells[1]), qPrintable(cells[2]), qPrintable(cells[3]))
            << cells[0].toDouble() << cells[1].toDouble() << cells[2].toDouble()
            << cells[3].toDouble() << cells[4].toDouble();
        ++rows;
    }
    // The table spans 1.5 to 200 turns, pitch 1.1 to 20 wires, length/diameter 0.1 to 30.
    QVERIFY(rows >= 12);
}

void TestResonance::againstNec() {
    QFETCH(double, turns);
    QFETCH(double, diameter);
    QFETCH(double, pitch);
    QFETCH(double, wire);
    QFETCH(double, nec);
    const double model = HelixSelfResonance(Radius(diameter), pitch / 1e3, Radius(wire), turns);
    std::printf("  %-50s model %.6g MHz, NEC-2 %.6g MHz, %+.3f %%\n", QTest::currentDataTag(),
                model / 1e6, nec / 1e6, (model / nec - 1) * 100);
    QVERIFY2(std::abs(model / nec - 1) <= 0.02, qPrintable(Against(model, nec)));
}

void TestResonance::againstMeasuredCoils_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("pitch"); // mm
    QTest::addColumn<double>("measured");
    // A. Pettit (KK4VB): 3.561 m of 1.83 mm (#13 AWG) wire wound 37.1 mm mean diameter and
    // stretched; parallel resonance across the ends with an AIM4170 analyser, reported by
    // D. W. Knight, "Solenoid self-resonance measurements by Alex Pettit, KK4VB"
    // (g3ynh.info/zdocs/magnetics/appendix/kk4vb_srf.html). Turns from the wire length,
    // √(wire² − length²)/(π·diameter). The coil at 62.2 mm sat close-wound on a polyethylene
    // rod, which lowers it some 12 %; it is left out.
    QTest::newRow("158.8 mm long, on a polyethylene rod") << 30.5222 << 5.2028 << 57.4e6;
    QTest::newRow("323.9 mm long, hung free") << 30.426 << 10.6455 << 67.8e6;
}

void TestResonance::againstMeasuredCoils() {
    QFETCH(double, turns);
    QFETCH(double, pitch);
    QFETCH(double, measured);
    const double model = HelixSelfResonance(Radius(37.1), pitch / 1e3, Radius(1.83), turns);
    QVERIFY2(std::abs(model / measured - 1) <= 0.05, qPrintable(Against(model, measured)));
}

void TestResonance::straightWireAgainstNec() {
    // A helix of no radius is a straight centre-fed wire: 1 m long, 1 mm radius. nec2c with
    // `GW 1 401 0 0 -0.5 0 0 0.5 0.001`, EK, fed on segment 201: 143.30 MHz (143.29 to
    // 143.34 MHz from 51 to 401 segments).
    const double model = HelixSelfResonance(0, 0.1, 0.001, 10);
    QVERIFY2(std::abs(model / 143.30e6 - 1) <= 0.005, qPrintable(Against(model, 143.30e6)));
}

void TestResonance::staticKernelIsTheHelixInductance_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("wire");
    QTest::addColumn<double>("turns");
    // Metres. Thin wires, so that the reduced kernel's offset on the other turns is below
    // the tolerance.
    QTest::newRow("2.5 turns") << 0.01 << 0.005 << 5e-5 << 2.5;
    QTest::newRow("half a turn") << 0.01 << 0.005 << 5e-5 << 0.5;
    QTest::newRow("30.5 turns") << 0.01 << 0.005 << 5e-5 << 30.5;
    QTest::newRow("300 turns, sum over turns by its integral") << 0.02 << 0.002 << 2e-5 << 300.0;
    QTest::newRow("3000 turns") << 0.05 << 0.02 << 1e-4 << 3000.0;
    QTest::newRow("nearly straight, 20 turns") << 0.001 << 0.01 << 5e-5 << 20.0;
}

void TestResonance::staticKernelIsTheHelixInductance() {
    QFETCH(double, radius);
    QFETCH(double, pitch);
    QFETCH(double, wire);
    QFETCH(double, turns);
    // A uniform current through the static vector-potential quadrature is Neumann's
    // integral with the wire's own part at its surface (mean distance ρ): the helix
    // inductance with its geometric mean distance ρ·e^(−1/4) set to ρ.
    const double model = ReducedKernelInductance(radius, pitch, wire, turns);
    const double helix = HelixInductance(radius, pitch, wire * std::exp(0.25), turns);
    QVERIFY2(std::abs(model / helix - 1) <= 1e-4, qPrintable(Against(model, helix)));
}

void TestResonance::scalesWithSize() {
    // Free space has no length of its own: every length × s is the frequency / s.
    const double base = HelixSelfResonance(0.0186, 0.0052, 0.000915, 30.5);
    for (double s : {1e-3, 7.0, 1e3}) {
        const double scaled = HelixSelfResonance(0.0186 * s, 0.0052 * s, 0.000915 * s, 30.5);
        QVERIFY2(std::abs(scaled * s / base - 1) <= 1e-9, qPrintable(Against(scaled * s, base)));
    }
}

void TestResonance::fractionalTurnsLieBetween_data() {
    QTest::addColumn<double>("turns");
    QTest::newRow("3 to 4 turns") << 3.0;
    QTest::newRow("20 to 21 turns") << 20.0;
    QTest::newRow("150 to 151 turns, sum over turns by its integral") << 150.0;
}

void TestResonance::fractionalTurnsLieBetween() {
    QFETCH(double, turns);
    // More wire at the same radius and pitch resonates lower, a quarter turn at a time, and
    // by no more than twice the wire's own lengthening.
    double last = HelixSelfResonance(0.01, 0.0025, 0.0005, turns);
    for (double more : {0.25, 0.5, 0.75, 1.0}) {
        const double f = HelixSelfResonance(0.01, 0.0025, 0.0005, turns + more);
        const double floor = last * (1 - 2 * 0.25 / (turns + more - 0.25));
        QVERIFY2(f < last && f > floor, qPrintable(Against(f, last)));
        last = f;
    }
}

void TestResonance::convergedInTheBasis_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("pitch");
    // Millimetres, 1 mm wire: the corners where the sines converge slowest.
    QTest::newRow("10 turns, pitch 2.5 wires, length/diameter 0.1") << 10.0 << 250.0 << 2.5;
    QTest::newRow("200 turns, pitch 2.5 wires, length/diameter 30") << 200.0 << 16.67 << 2.5;
    QTest::newRow("1.5 turns, pitch 2.5 wires, length/diameter 0.1") << 1.5 << 37.5 << 2.5;
}

void TestResonance::convergedInTheBasis() {
    QFETCH(double, turns);
    QFETCH(double, diameter);
    QFETCH(double, pitch);
    const auto at = [&](BasisCount count) {
        return HelixResonance(Radius(diameter), pitch / 1e3, 0.0005, turns, count).Frequency;
    };
    const double chosen = at({});
    const double more = at({12, 4});
    QVERIFY2(std::abs(chosen / more - 1) <= 0.003, qPrintable(Against(chosen, more)));
}

void TestResonance::refusesWhatItCannotModel() {
    QVERIFY(std::isnan(HelixSelfResonance(0.01, 0.0025, 0.0005, 0)));
    QVERIFY(std::isnan(HelixSelfResonance(0.01, 0.0009, 0.0005, 10)));
    QVERIFY(std::isnan(HelixSelfResonance(-0.01, 0.0025, 0.0005, 10)));
    QVERIFY(HelixResonance(0.01, 0.0025, 0.0005, 10).WithinDomain);
    QVERIFY(!HelixResonance(0.01, 0.0025, 0.0005, 1000).WithinDomain);
    QVERIFY(!HelixResonance(0.01, 0.001, 0.0005, 10).WithinDomain);
}

QTEST_GUILESS_MAIN(TestResonance)
#include "test_resonance.moc"
