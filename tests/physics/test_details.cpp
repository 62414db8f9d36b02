// SPDX-License-Identifier: MIT
// The details record by consistency: the table's figures from the one impedance the plot
// draws, the resonance where Im Z changes sign, not bound by the wire's half-wave
// frequency, the impedance's low-frequency limit and a tuning capacitor across it, the
// default frequency below the resonance, every caveat kept, the answer's DC resistance
// named, and figures that are not estimated.
#include "physics/details.h"
#include "tests/physics/englishnote.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace wendova::physics;

namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;

// The typical request: 10 µH on a 10 mm core of 0.5 mm wire, no interval: 55.5 turns.
OneLayerWinding Typical() {
    return {55.5, 0.010, 0.0005, 0.0005};
}

// Every figure and its note, for the checks that no figure is infinite or NaN.
std::vector<const Figure*> AllFigures(const CoilDetails& d) {
    return {&d.FormulaInductance,
            &d.ExactInductance,
            &d.FormulaDeviationPercent,
            &d.SelfCapacitance,
            &d.SelfResonance,
            &d.DcResistance,
            &d.HalfWaveFrequency,
            &d.AcResistance,
            &d.Reactance,
            &d.EffectiveInductance,
            &d.Q};
}

// The 1000 H answer on a 99.999 mm core of 0.008 mm wire, 99.999 mm long: 121,099 turns,
// 9 layers of 12,499 turns and 8,608 more, 38 km of wire.
MultilayerWinding LongestWire() {
    return {121099, 12499, 0.099999, 0.099999, 8e-6};
}

} // namespace

Q_DECLARE_METATYPE(wendova::physics::OneLayerWinding)
Q_DECLARE_METATYPE(wendova::physics::MultilayerWinding)

class TestDetails : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheImpedance_data();
    void tableIsTheImpedance();
    void impedancePeaksAtSelfResonance();
    void defaultFrequency();
    void capacitiveAtAndAboveResonance();
    void deviationFromBothInductances();
    void multilayerResonance_data();
    void multilayerResonance();
    void measuredCoils_data();
    void measuredCoils();
    void seriesImpedanceWellBelowResonance_data();
    void seriesImpedanceWellBelowResonance();
    void tuningCapacitorAcrossTheCoil_data();
    void tuningCapacitorAcrossTheCoil();
    void everyCaveatKept();
    void dcResistanceOfTheAnswer();
    void finiteAtEveryFrequency();
    void finiteForAWindingTooLarge();
    void emptyWinding();
};

void TestDetails::tableIsTheImpedance_data() {
    QTest::addColumn<double>("fraction");
    // Frequencies as fractions of the self-resonance, the last two near it.
    for (double f : {1e-4, 0.01, 0.1, 0.5, 0.9, 0.99}) {
        QTest::addRow("%g of the resonance", f) << f;
    }
}

void TestDetails::tableIsTheImpedance() {
    // The figures of the table are those of the impedance the plot draws, at the same
    // frequency: reactance Im Z, effective inductance Im Z / ω, Q = Im Z / Re Z.
    QFETCH(double, fraction);
    CoilDetails d = Details(Typical(), 10e-6, 0);
    const double f = fraction * d.SelfResonance.Value;
    SetFrequency(d, f);
    const std::complex<double> z = Impedance(d, f);
    QCOMPARE(d.Frequency, f);
    QVERIFY(std::abs(d.Reactance.Value / z.imag() - 1) <= 1e-12);
    QVERIFY(std::abs(d.EffectiveInductance.Value / (z.imag() / (TwoPi * f)) - 1) <= 1e-12);
    QVERIFY(std::abs(d.Q.Value / (z.imag() / z.real()) - 1) <= 1e-12);
    QVERIFY(std::abs(d.AcResistance.Value / (d.DcResistance.Value * d.Losses->Factor(f).Value) -
                     1) <= 1e-12);
    QCOMPARE(d.Q.Tolerance, d.AcResistance.Tolerance);
    // Near the resonance the capacitance matters: Q falls below ωL/R, and the note says
    // the line model is an approximation there.
    const double series = TwoPi * f * d.ExactInductance.Value / d.AcResistance.Value;
    if (fraction >= 0.5) {
        QVERIFY(d.Q.Value < series);
        QVERIFY(EnglishNote(d.Q.Note).find("line model") != std::string::npos);
    } else {
        QVERIFY(std::abs(d.Q.Value / series - 1) <= 0.02);
    }
}

void TestDetails::impedancePeaksAtSelfResonance() {
    const CoilDetails d = Details(Typical(), 10e-6, 0);
    const double resonance = d.SelfResonance.Value;
    QVERIFY(resonance > 1e6 && resonance < 1e9);
    // Im Z changes sign there.
    QVERIFY(Impedance(d, resonance * 0.999).imag() > 0);
    QVERIFY(Impedance(d, resonance * 1.001).imag() < 0);
    double peakAt = 0;
    double peak = 0;
    for (double f = resonance / 2; f < resonance * 2; f *= 1.0001) {
        const double magnitude = std::abs(Impedance(d, f));
        if (magnitude > peak) {
            peak = magnitude;
            peakAt = f;
        }
    }
    QVERIFY2(std::abs(peakAt / resonance - 1) <= 0.001,
             qPrintable(QString("%1 against %2").arg(peakAt).arg(resonance)));
    // Far below resonance the impedance is the series R + jωL.
    const std::complex<double> low = Impedance(d, 1e3);
    QVERIFY(std::abs(low.imag() / (TwoPi * 1e3 * d.ExactInductance.Value) - 1) <= 1e-6);
}

void TestDetails::defaultFrequency() {
    const CoilDetails d = Details(Typical(), 10e-6, 0);
    QCOMPARE(d.Frequency, 1e6);
    // 2000 turns on a 50 mm core resonate far below 10 MHz: a tenth of the resonance.
    const CoilDetails big = Details(OneLayerWinding{2000, 0.05, 0.0002, 0.0002}, 0.01, 0);
    QVERIFY(big.SelfResonance.Value < 1e7);
    QCOMPARE(big.Frequency, big.SelfResonance.Value / 10);
}

void TestDetails::capacitiveAtAndAboveResonance() {
    CoilDetails d = Details(Typical(), 10e-6, 0);
    SetFrequency(d, d.SelfResonance.Value * 1.01);
    QCOMPARE(d.Q.State, Validity::NotEstimated);
    QCOMPARE(d.EffectiveInductance.State, Validity::NotEstimated);
    QVERIFY(!d.Q.Note.empty());
    QVERIFY(d.AcResistance.Estimated());
    // The reactance is given, negative, and marked capacitive.
    QVERIFY(d.Reactance.Value < 0);
    QVERIFY(EnglishNote(d.Reactance.Note).find("capacitive") != std::string::npos);
    SetFrequency(d, d.SelfResonance.Value * 0.5);
    QVERIFY(d.Q.Estimated());
    QVERIFY(d.Reactance.Value > 0);
}

void TestDetails::deviationFromBothInductances() {
    const CoilDetails d = Details(Typical(), 10.2e-6, 0);
    const double expected = (10.2e-6 / d.ExactInductance.Value - 1) * 100;
    QVERIFY(std::abs(d.FormulaDeviationPercent.Value - expected) <= 1e-9);
    QCOMPARE(d.Turns, 55.5);
    const CoilDetails overflowed = Details(Typical(), std::numeric_limits<double>::infinity(), 0);
    QCOMPARE(overflowed.FormulaInductance.State, Validity::NotEstimated);
    QCOMPARE(overflowed.FormulaDeviationPercent.State, Validity::NotEstimated);
    QCOMPARE(overflowed.ExactInductance.State, Validity::Within);
}

void TestDetails::multilayerResonance_data() {
    QTest::addColumn<MultilayerWinding>("winding");
    QTest::addColumn<bool>("inductive");
    QTest::newRow("440 turns, 11 layers of 40")
        << MultilayerWinding{440, 40, 0.01, 0.02, 0.0005} << true;
    QTest::newRow("141 turns, 3 layers of 40 + 21")
        << MultilayerWinding{141, 40, 0.01, 0.02, 0.0005} << true;
    // 12.9 MΩ of wire against √(L/C) = 0.1 MΩ: the capacitance shunts the wire's
    // resistance before the inductance counts, and the resonance is damped away.
    QTest::newRow("38 km of 0.008 mm wire") << LongestWire() << false;
}

void TestDetails::multilayerResonance() {
    // Layered windings have a self-capacitance, a resonance and a default frequency below
    // the resonance.
    QFETCH(MultilayerWinding, winding);
    QFETCH(bool, inductive);
    const CoilDetails d = Details(winding, 1e-3, 0);
    QCOMPARE(d.ExactInductance.State, Validity::Within);
    QCOMPARE(d.SelfCapacitance.State, Validity::Within);
    QVERIFY(d.SelfCapacitance.Value > 1e-12 && d.SelfCapacitance.Value < 1e-6);
    QVERIFY(d.SelfResonance.Estimated());
    QVERIFY(d.Frequency < d.SelfResonance.Value);
    QCOMPARE(d.Q.Estimated(), inductive);
    QCOMPARE(d.SelfResonance.State == Validity::Within, inductive);
}

void TestDetails::measuredCoils_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("measured");
    QTest::addColumn<bool>("closeWound");
    // A. Pettit's stretched coil: one 3.561 m wire of 1.83 mm, 37.1 mm mean diameter,
    // resonance of the free coil found by loose coupling (D. W. Knight, "Solenoid
    // self-resonance measurements", g3ynh.info). The wire is half a wavelength at
    // 42.1 MHz; the stretched coils resonate well above it.
    QTest::newRow("stretched to 158.8 mm") << 0.1588 << 57.4e6 << false;
    QTest::newRow("stretched to 323.9 mm") << 0.3239 << 67.8e6 << false;
    // Close-wound on a polyethylene rod, 1.1 wire diameters a turn: the rod and the
    // closeness lower the real resonance, 37.0 MHz against the bare wire's 42.0 MHz; the
    // figure says so and stays within the 15 % it states.
    QTest::newRow("close-wound, 62.2 mm") << 0.0622 << 37.0e6 << true;
}

void TestDetails::measuredCoils() {
    QFETCH(double, length);
    QFETCH(double, measured);
    const double wire = 3.561;
    const double diameter = 0.0371;
    // Turns from the wire's length: each turn a helix turn of √((πD)² + p²), p = l / N.
    const double turns =
        std::sqrt((wire * wire - length * length) / (TwoPi * TwoPi / 4 * diameter * diameter));
    const OneLayerWinding w{turns, diameter - 0.00183, 0.00183, length / turns};
    QFETCH(bool, closeWound);
    const CoilDetails d = Details(w, 1e-5, 0);
    QCOMPARE(d.SelfResonance.State, Validity::Within);
    QCOMPARE(EnglishNote(d.SelfResonance.Note).find("close-wound") != std::string::npos,
             closeWound);
    const double above = d.SelfResonance.Value / measured - 1;
    QVERIFY2(closeWound ? above >= 0 && above <= 0.15 : std::abs(above) <= 0.05,
             qPrintable(QString::number(d.SelfResonance.Value)));
    if (!closeWound) {
        QVERIFY(d.SelfResonance.Value > 1.3 * d.HalfWaveFrequency.Value);
    }
    QVERIFY(Impedance(d, d.SelfResonance.Value * 0.999).imag() > 0);
    QVERIFY(Impedance(d, d.SelfResonance.Value * 1.001).imag() < 0);
}

void TestDetails::seriesImpedanceWellBelowResonance_data() {
    QTest::addColumn<OneLayerWinding>("winding");
    QTest::newRow("typical 10 µH") << Typical();
    QTest::newRow("10 turns spaced 3 wires on 20 mm") << OneLayerWinding{10, 0.02, 0.001, 0.003};
    QTest::newRow("200 turns of 0.2 mm on 30 mm") << OneLayerWinding{200, 0.03, 0.0002, 0.0002};
}

void TestDetails::seriesImpedanceWellBelowResonance() {
    // At a tenth of the resonance and below, the impedance is R_ac + jωL within 1 %: its
    // self-capacitance adds x²/3 = (π/20)²/3 to the reactance there.
    QFETCH(OneLayerWinding, winding);
    const CoilDetails d = Details(winding, 1e-5, 0);
    for (const double fraction : {1e-3, 0.03, 0.1}) {
        const double f = fraction * d.SelfResonance.Value;
        const std::complex<double> series(d.DcResistance.Value * d.Losses->Factor(f).Value,
                                          TwoPi * f * d.ExactInductance.Value);
        const double off = std::abs(Impedance(d, f) / series - 1.0);
        QVERIFY2(off <= 0.01, qPrintable(QString("%1 at %2").arg(off).arg(fraction)));
    }
}

void TestDetails::tuningCapacitorAcrossTheCoil_data() {
    QTest::addColumn<double>("tuning");
    // Picofarads across the typical coil (about half a picofarad of its own): from where
    // the pair resonates near a quarter of the self-resonance up to a large one.
    for (const double pf : {10.0, 100.0, 1000.0}) {
        QTest::addRow("%g pF", pf) << pf * 1e-12;
    }
}

void TestDetails::tuningCapacitorAcrossTheCoil() {
    // A tuning capacitor resonates with the coil, by its impedance, where
    // 1/(2π√(L·(C_t + C_self))) puts it, within 1 % below a third of the self-resonance.
    QFETCH(double, tuning);
    const CoilDetails d = Details(Typical(), 10e-6, 0);
    const double l = d.ExactInductance.Value;
    const double expected = 1 / (TwoPi * std::sqrt(l * (tuning + d.SelfCapacitance.Value)));
    QVERIFY(expected < d.SelfResonance.Value / 3);
    // Im of the admittance 1/Z + jωC_t changes sign at the tuned resonance.
    const auto susceptance = [&](double f) {
        return (1.0 / Impedance(d, f)).imag() + TwoPi * f * tuning;
    };
    double lo = expected / 2;
    double hi = expected * 2;
    QVERIFY(susceptance(lo) < 0 && susceptance(hi) > 0);
    for (int i = 0; i < 100; ++i) {
        const double mid = std::sqrt(lo * hi);
        (susceptance(mid) < 0 ? lo : hi) = mid;
    }
    QVERIFY2(std::abs(lo / expected - 1) <= 0.01,
             qPrintable(QString("%1 against %2").arg(lo).arg(expected)));
}

void TestDetails::everyCaveatKept() {
    // The typical coil at 300 kHz and at 1 MHz (its touching turns 3.8 skin depths thick) is
    // within every method's range, its AC resistance and Q with the accuracy their tests
    // hold; at 0.7 of the resonance its wire is more than 30 skin depths thick, beyond the
    // AC resistance's range, and Q says so and that the line model is approximate there.
    CoilDetails d = Details(Typical(), 10e-6, 3e5);
    for (const double hertz : {3e5, 1e6}) {
        SetFrequency(d, hertz);
        QCOMPARE(d.AcResistance.State, Validity::Within);
        QCOMPARE(d.Q.State, Validity::Within);
        QCOMPARE(d.AcResistance.Tolerance, 0.03);
        QCOMPARE(d.Q.Tolerance, 0.03);
    }
    SetFrequency(d, 0.7 * d.SelfResonance.Value);
    QCOMPARE(d.AcResistance.State, Validity::Outside);
    QCOMPARE(d.AcResistance.Tolerance, 0.0);
    QVERIFY2(EnglishNote(d.AcResistance.Note).find("30 skin depths") != std::string::npos,
             EnglishNote(d.AcResistance.Note).c_str());
    QCOMPARE(d.Q.State, Validity::Outside);
    QVERIFY2(EnglishNote(d.Q.Note).find(EnglishNote(d.AcResistance.Note)) != std::string::npos,
             EnglishNote(d.Q.Note).c_str());
    QVERIFY2(EnglishNote(d.Q.Note).find("near the self-resonance") != std::string::npos,
             EnglishNote(d.Q.Note).c_str());
    // Joined notes keep both and do not repeat one.
    const Reasons a = Reason(wendova::WordId::PhysicsNoWire);
    const Reasons b = Reason(wendova::WordId::PhysicsNoTurns);
    QCOMPARE(EnglishNote(JoinNotes(a, b)), std::string("no wire; no turns"));
    QVERIFY(JoinNotes(a, a) == a);
    QVERIFY(JoinNotes(JoinNotes(a, b), JoinNotes(b, a)) == JoinNotes(a, b));
    const Figure both = Derived(1, Outside(1, a), Outside(1, b));
    QCOMPARE(EnglishNote(both.Note), std::string("no wire; no turns"));
}

void TestDetails::dcResistanceOfTheAnswer() {
    // 141 turns (3 layers of 40 + 21): the answer's 0.4551 Ω runs every turn at the mean
    // diameter; the placed turns give 0.4458 Ω. Both are named, the placed one is used.
    const MultilayerWinding w{141, 40, 0.01, 0.02, 0.0005};
    const CoilDetails d = Details(w, 1e-4, 0, 0.4551);
    QVERIFY(std::abs(d.DcResistance.Value - 0.445802) <= 1e-6);
    QCOMPARE(d.DcResistance.State, Validity::Within);
    QVERIFY2(EnglishNote(d.DcResistance.Note).find("0.4551 Ω") != std::string::npos,
             EnglishNote(d.DcResistance.Note).c_str());
    QVERIFY2(EnglishNote(d.DcResistance.Note).find("0.4458 Ω") != std::string::npos,
             EnglishNote(d.DcResistance.Note).c_str());
    // The same figure as the answer's (within its four digits): no remark.
    const CoilDetails same = Details(w, 1e-4, 0, 0.4458);
    QVERIFY(same.DcResistance.Note.empty());
    QVERIFY(Details(w, 1e-4, 0).DcResistance.Note.empty());
}

void TestDetails::finiteAtEveryFrequency() {
    for (double f : {1e-300, 1.0, 1e10, 1e200, 1e308}) {
        CoilDetails d = Details(Typical(), 10e-6, f);
        for (const Figure* figure : AllFigures(d)) {
            QVERIFY2(!figure->Estimated() || std::isfinite(figure->Value),
                     qPrintable(QString("%1 Hz: %2").arg(f).arg(figure->Value)));
        }
    }
}

// 12.5 turns on a 100 mm core spread over a length of 1e140 mm, as one layer with the
// inductance found from its dimensions may be typed, far beyond the range the resonance is
// held in. Every figure is finite or not given, and the default frequency is a frequency.
void TestDetails::finiteForAWindingTooLarge() {
    const double pitch = 1e137 / 12.5;
    const CoilDetails d = Details(OneLayerWinding{12.5, 0.1, 0.00332, pitch}, 1e-9, 0);
    for (const Figure* figure : AllFigures(d)) {
        QVERIFY2(!figure->Estimated() || std::isfinite(figure->Value),
                 qPrintable(QString::number(figure->Value)));
    }
    QVERIFY(d.SelfCapacitance.State != Validity::Within);
    QVERIFY(d.Frequency > 0 && std::isfinite(d.Frequency));
}

void TestDetails::emptyWinding() {
    const CoilDetails d = Details(OneLayerWinding{0, 0.01, 0.0005, 0.0005}, 0, 0);
    for (const Figure* f : {&d.ExactInductance, &d.FormulaDeviationPercent, &d.SelfCapacitance,
                            &d.SelfResonance, &d.DcResistance, &d.AcResistance, &d.Q, &d.Reactance,
                            &d.EffectiveInductance, &d.HalfWaveFrequency}) {
        QCOMPARE(f->State, Validity::NotEstimated);
        QVERIFY(!f->Note.empty());
    }
}

QTEST_GUILESS_MAIN(TestDetails)
#include "test_details.moc"
