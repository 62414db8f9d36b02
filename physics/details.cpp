// SPDX-License-Identifier: MIT
#include "physics/details.h"

#include "physics/capacitance.h"
#include "physics/loops.h"
#include "physics/losses.h"
#include "physics/resonance.h"

#include <algorithm>
#include <cmath>

namespace wendova::physics {

namespace {

constexpr double PreferredFrequency = 1e6;
// Above this fraction of the self-resonance the impedance's model is flagged as
// approximate.
constexpr double NearResonance = 0.5;
// Below this fraction of the self-resonance the capacitance's caveats do not reach the
// figures of the impedance.
constexpr double CapacitanceCounts = 0.1;

// Pettit's coil close-wound on a polyethylene rod (1.1 wire diameters a turn) resonated
// 12 % below the model (tests/physics/test_details.cpp): PhysicsCloseWound says so.

// What the winding gives the details besides the inductance: its capacitance and
// resonance, the impedance's form, its wire and its losses.
struct Common {
    Figure Inductance;
    Figure Capacitance;
    // The resonance of the lossless winding, before the wire's resistance moves it; not
    // estimated where the impedance takes the capacitance alone.
    Figure LosslessResonance;
    ImpedanceForm Form;
    double WireLength;
    double WireDiameter;
    double Turns;
    WindingResistance Losses;
    bool Layered;
};

// One layer: the full-wave resonance of the helical wire, and the line's capacitance
// that resonates there; where the full-wave model declines (overlapping turns), Medhurst's
// capacitance taken as the line's apparent one.
Common Work(const OneLayerWinding& w) {
    const Figure l = physics::ExactInductance(w);
    Common c{l,
             NotEstimated(l.Note),
             NotEstimated(l.Note),
             ImpedanceForm::Line,
             WireLength(w),
             w.WireDiameter,
             w.Turns,
             WindingResistance(w),
             false};
    if (!l.Estimated() || !(l.Value > 0)) {
        return c;
    }
    const double radius = MeanTurnRadius(w);
    const double wireRadius = w.WireDiameter / 2;
    const SelfResonance full = HelixResonance(radius, w.Pitch, wireRadius, w.Turns);
    if (std::isfinite(full.Frequency) && full.Frequency > 0) {
        c.LosslessResonance = Derived(full.Frequency, l);
        if (const Reasons why = BeyondHeldRange(radius, w.Pitch, wireRadius, w.Turns);
            !why.empty()) {
            c.LosslessResonance = Caveat(c.LosslessResonance, why);
        } else if (CloseWound(w.Pitch, wireRadius)) {
            c.LosslessResonance.Note = Reason(WordId::PhysicsCloseWound);
        }
    } else {
        const Figure medhurst = SelfCapacitance(w);
        c.LosslessResonance =
            medhurst.Estimated()
                ? Caveat(Derived(1 / std::sqrt(48 * l.Value * medhurst.Value), l, medhurst),
                         w.Pitch < w.WireDiameter ? WordId::PhysicsOverlapMedhurst
                                                  : WordId::PhysicsNoFullWave)
                : NotEstimated(medhurst.Note);
    }
    if (c.LosslessResonance.Estimated()) {
        const double fr2 = c.LosslessResonance.Value * c.LosslessResonance.Value;
        c.Capacitance = Derived(1 / (48 * fr2 * l.Value), c.LosslessResonance);
    }
    return c;
}

// Several layers: the energy-method capacitance in parallel with the inductance. Turns
// that fill no more than one layer are a one-layer coil, close-wound.
Common Work(const MultilayerWinding& w) {
    if (!(w.Turns > w.TurnsPerLayer)) {
        return Work(OneLayerWinding{.Turns = w.Turns,
                                    .CoreDiameter = w.CoreDiameter,
                                    .WireDiameter = w.WireDiameter,
                                    .Pitch = w.WireDiameter});
    }
    return {physics::ExactInductance(w),
            physics::SelfCapacitance(w),
            NotEstimated(WordId::PhysicsLumpedTakesCapacitance),
            ImpedanceForm::Lumped,
            WireLength(w),
            w.WireDiameter,
            w.Turns,
            WindingResistance(w),
            true};
}

Figure Deviation(const Figure& formula, const Figure& exact) {
    if (!formula.Estimated()) {
        return NotEstimated(formula.Note);
    }
    if (!exact.Estimated() || !(exact.Value > 0)) {
        return NotEstimated(exact.Estimated() ? Reason(WordId::PhysicsNoInductance) : exact.Note);
    }
    return Derived((formula.Value / exact.Value - 1) * 100, exact);
}

Figure DcFigure(const Common& c, double answerResistance) {
    if (!c.Inductance.Estimated()) {
        return NotEstimated(c.Inductance.Note);
    }
    Figure dc = Within(DcResistance(c.WireLength, c.WireDiameter));
    // The answer prints four digits: a smaller difference is its rounding.
    if (std::isfinite(answerResistance) && std::abs(dc.Value / answerResistance - 1) > 5e-4) {
        dc.Note = Reason(c.Layered ? WordId::PhysicsDcLayered : WordId::PhysicsDcOneLayer,
                         {WordArg::Number(answerResistance, NumberStyle::Significant, 4),
                          WordArg::Number(dc.Value, NumberStyle::Significant, 4)});
    }
    return dc;
}

double UsedResistance(const CoilDetails& d, double frequency) {
    return d.DcResistance.Value * d.Losses->Factor(frequency).Value;
}

// The undamped resonance of the impedance: the line's quarter wave, or 1/(2π√(LC)).
double UndampedResonance(const CoilDetails& d) {
    const double lc = d.ExactInductance.Value * d.ImpedanceCapacitance;
    return d.Form == ImpedanceForm::Line ? 1 / (4 * std::sqrt(lc)) : 1 / (2 * Pi * std::sqrt(lc));
}

// Where Im Z changes sign from inductive to capacitive: at or just below the undamped
// resonance (the wire's resistance moves it down), found by bisection in the logarithm
// of the frequency; 0 when the coil is too lossy to be inductive below it.
double ZeroPhase(const CoilDetails& d) {
    const auto inductive = [&](double f) { return Impedance(d, f).imag() > 0; };
    const double undamped = UndampedResonance(d);
    double hi = undamped * (1 + 1e-9);
    while (inductive(hi) && hi < undamped * 4) {
        hi *= 1.25;
    }
    double lo = undamped / 2;
    while (!inductive(lo)) {
        lo /= 2;
        if (lo < undamped * 1e-9) {
            return 0;
        }
    }
    for (int i = 0; i < 60 && hi / lo > 1 + 1e-13; ++i) {
        const double mid = std::sqrt(lo * hi);
        (inductive(mid) ? lo : hi) = mid;
    }
    return std::sqrt(lo * hi);
}

Figure HalfWave(double wireLength) {
    if (!(wireLength > 0) || !std::isfinite(wireLength)) {
        return NotEstimated(WordId::PhysicsNoWire);
    }
    return Within(LightSpeed / (2 * wireLength));
}

// The self-resonance of the impedance: where its reactance changes sign.
void Resonance(CoilDetails& d, const Common& c) {
    const Figure& l = d.ExactInductance;
    const Figure& source = d.Form == ImpedanceForm::Line ? c.LosslessResonance : c.Capacitance;
    if (!l.Estimated() || !d.SelfCapacitance.Estimated() || !d.DcResistance.Estimated()) {
        d.SelfResonance =
            NotEstimated(JoinNotes(l.Estimated() ? Reasons() : l.Note, d.SelfCapacitance.Note));
        return;
    }
    d.ImpedanceCapacitance =
        d.Form == ImpedanceForm::Line ? 3 * d.SelfCapacitance.Value : d.SelfCapacitance.Value;
    const double placed = ZeroPhase(d);
    if (!(placed > 0)) {
        // R²·C/L above 1: the capacitance shunts the resistance before the inductance
        // counts. The undamped resonance is where it would lie.
        d.SelfResonance =
            Caveat(Derived(UndampedResonance(d), l, source), WordId::PhysicsDampedAway);
        return;
    }
    d.SelfResonance = Derived(placed, l, source);
    if (source.State == Validity::Within) {
        d.SelfResonance.Note = source.Note;
    }
}

// A figure whose value overflowed is not given: at an extreme frequency, or of a winding
// too large to work with in double precision.
Figure Finite(Figure f, WordId why = WordId::PhysicsNotFiniteHere) {
    if (f.Estimated() && !std::isfinite(f.Value)) {
        return NotEstimated(why);
    }
    return f;
}

constexpr WordId TooLargeNote = WordId::PhysicsTooLarge;

} // namespace

double DefaultFrequency(const CoilDetails& d) {
    if (d.SelfResonance.Estimated() && d.SelfResonance.Value / 10 < PreferredFrequency) {
        return d.SelfResonance.Value / 10;
    }
    return PreferredFrequency;
}

CoilDetails Details(const CoilWinding& winding, double formulaInductance, double frequency,
                    double answerResistance) {
    const Common c = std::visit([](const auto& w) { return Work(w); }, winding);
    CoilDetails d;
    d.Turns = c.Turns;
    d.Form = c.Form;
    d.Losses = c.Losses;
    d.FormulaInductance = std::isfinite(formulaInductance)
                              ? Within(formulaInductance)
                              : NotEstimated(WordId::PhysicsFormulaNotFinite);
    d.ExactInductance = Finite(c.Inductance, TooLargeNote);
    d.FormulaDeviationPercent =
        Finite(Deviation(d.FormulaInductance, d.ExactInductance), TooLargeNote);
    d.SelfCapacitance = Finite(c.Capacitance, TooLargeNote);
    if (d.SelfCapacitance.State == Validity::Within) {
        d.SelfCapacitance.Note = Reason(WordId::PhysicsApparentCapacitance);
    }
    d.DcResistance = Finite(DcFigure(c, answerResistance), TooLargeNote);
    d.HalfWaveFrequency = d.ExactInductance.Estimated() ? HalfWave(c.WireLength)
                                                        : NotEstimated(d.ExactInductance.Note);
    Resonance(d, c);
    SetFrequency(d, frequency > 0 ? frequency : DefaultFrequency(d));
    return d;
}

namespace {

// Reactance, effective inductance and Q from the impedance at the details' frequency.
void ImpedanceFigures(CoilDetails& d) {
    const std::complex<double> z = Impedance(d, d.Frequency);
    const double omega = 2 * Pi * d.Frequency;
    Figure basis = Derived(0, d.ExactInductance, d.AcResistance);
    // Well below the resonance the capacitance moves Z by less than 1 %, and an error in
    // it by a fraction of that: its caveats count from a tenth of the resonance on.
    const bool capacitanceCounts =
        !d.SelfResonance.Estimated() || d.Frequency >= CapacitanceCounts * d.SelfResonance.Value;
    if (d.ImpedanceCapacitance > 0 && capacitanceCounts) {
        basis = Derived(0, basis, d.SelfCapacitance);
    }
    d.Reactance = Derived(z.imag(), basis);
    d.EffectiveInductance = Derived(z.imag() / omega, basis);
    d.Q = Toleranced(Derived(z.imag() / z.real(), basis), d.AcResistance.Tolerance);
    const WordId nearNote =
        d.Form == ImpedanceForm::Line ? WordId::PhysicsNearLine : WordId::PhysicsNearLumped;
    if (!d.SelfResonance.Estimated()) {
        const WordId why = WordId::PhysicsNoResonanceEstimate;
        d.EffectiveInductance = Caveat(d.EffectiveInductance, why);
        d.Q = Caveat(d.Q, why);
        d.Reactance = Caveat(d.Reactance, why);
    } else if (d.Frequency >= d.SelfResonance.Value) {
        d.EffectiveInductance = NotEstimated(WordId::PhysicsAtResonance);
        d.Q = NotEstimated(WordId::PhysicsAtResonance);
        d.Reactance = Caveat(Caveat(d.Reactance, WordId::PhysicsCapacitive), nearNote);
    } else if (!(z.imag() > 0)) {
        const WordId why = WordId::PhysicsNotInductive;
        d.EffectiveInductance = NotEstimated(why);
        d.Q = NotEstimated(why);
        d.Reactance = Caveat(d.Reactance, why);
    } else if (d.Frequency >= NearResonance * d.SelfResonance.Value) {
        d.EffectiveInductance = Caveat(d.EffectiveInductance, nearNote);
        d.Q = Caveat(d.Q, nearNote);
        d.Reactance = Caveat(d.Reactance, nearNote);
    }
}

} // namespace

void SetFrequency(CoilDetails& d, double frequency) {
    d.Frequency = frequency;
    if (!d.DcResistance.Estimated() || !d.Losses) {
        d.AcResistance = NotEstimated(d.DcResistance.Note);
        d.Reactance = d.EffectiveInductance = d.Q = NotEstimated(d.DcResistance.Note);
        return;
    }
    const Figure factor = d.Losses->Factor(frequency);
    Figure ohms = factor.Estimated() ? factor : NotEstimated(factor.Note);
    ohms.Value = d.DcResistance.Value * factor.Value;
    d.AcResistance = Finite(
        Toleranced(ohms, factor.State == Validity::Within ? d.Losses->AccuracyPercent() / 100 : 0));
    ImpedanceFigures(d);
    d.Reactance = Finite(d.Reactance);
    d.EffectiveInductance = Finite(d.EffectiveInductance);
    d.Q = Finite(d.Q);
}

namespace {

// tanh(γ)/γ, even in γ: its series where γ is small, where the quotient loses digits.
std::complex<double> LineFactor(std::complex<double> gamma2) {
    if (std::abs(gamma2) < 1e-8) {
        return 1.0 - gamma2 / 3.0;
    }
    const std::complex<double> gamma = std::sqrt(gamma2);
    return std::tanh(gamma) / gamma;
}

} // namespace

std::complex<double> Impedance(const CoilDetails& d, double frequency) {
    const double omega = 2 * Pi * frequency;
    const std::complex<double> series(UsedResistance(d, frequency),
                                      omega * d.ExactInductance.Value);
    const std::complex<double> shunt(0, omega * d.ImpedanceCapacitance);
    if (d.Form == ImpedanceForm::Line) {
        return series * LineFactor(series * shunt);
    }
    return series / (1.0 + series * shunt);
}

} // namespace wendova::physics
