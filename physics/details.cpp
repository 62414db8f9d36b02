// SPDX-License-Identifier: MIT
#include "physics/details.h"

#include "physics/capacitance.h"
#include "physics/loops.h"
#include "physics/losses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wendova::physics {

namespace {

constexpr double PreferredFrequency = 1e6;
// Above this fraction of the self-resonance the lumped model is flagged as approximate.
constexpr double NearResonance = 0.5;

const char* const CapacitiveNote = "above the self-resonance the coil is capacitive";
const char* const LumpedNote =
    "near the self-resonance the lumped model (R + jωL) ∥ C is an approximation";

struct Common {
    Figure Inductance;
    Figure Capacitance;
    double WireLength;
    double WireDiameter;
    double Turns;
    LossGeometry Loss;
    bool Layered;
};

LossGeometry LossGeometryOf(const OneLayerWinding& w) {
    return {.WireDiameter = w.WireDiameter,
            .Pitch = w.Pitch,
            .Layers = 1,
            .Length = w.Turns * w.Pitch,
            .MeanDiameter = w.CoreDiameter + w.WireDiameter};
}

LossGeometry LossGeometryOf(const MultilayerWinding& w) {
    const double layers = w.TurnsPerLayer > 0 ? std::ceil(w.Turns / w.TurnsPerLayer) : 1;
    const double depth = ((layers - 1) * LayerPitchInWires + 1) * w.WireDiameter;
    return {.WireDiameter = w.WireDiameter,
            .Pitch = w.WireDiameter,
            .Layers = std::max(layers, 1.0),
            .Length = w.CoreLength,
            .MeanDiameter = w.CoreDiameter + depth};
}

bool Layered(const OneLayerWinding&) {
    return false;
}

bool Layered(const MultilayerWinding& w) {
    return w.Turns > w.TurnsPerLayer;
}

template <class W> Common Work(const W& w) {
    return {physics::ExactInductance(w),
            physics::SelfCapacitance(w),
            WireLength(w),
            w.WireDiameter,
            w.Turns,
            LossGeometryOf(w),
            Layered(w)};
}

Figure Deviation(const Figure& formula, const Figure& exact) {
    if (!formula.Estimated()) {
        return NotEstimated(formula.Note);
    }
    if (!exact.Estimated() || !(exact.Value > 0)) {
        return NotEstimated(exact.Estimated() ? "no inductance for this winding" : exact.Note);
    }
    return Derived((formula.Value / exact.Value - 1) * 100, exact);
}

std::string Ohms(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.4g Ω", value);
    return text;
}

Figure DcFigure(const Common& c, double answerResistance) {
    if (!c.Inductance.Estimated()) {
        return NotEstimated(c.Inductance.Note);
    }
    Figure dc = Within(DcResistance(c.WireLength, c.WireDiameter));
    // The answer prints four digits: a smaller difference is its rounding.
    if (std::isfinite(answerResistance) && std::abs(dc.Value / answerResistance - 1) > 5e-4) {
        dc.Note = c.Layered ? "the calculation's wire, every turn at the winding's mean "
                              "diameter, gives " +
                                  Ohms(answerResistance) +
                                  "; the turns as placed, each layer at its own diameter, "
                                  "give " +
                                  Ohms(dc.Value)
                            : "the calculation's wire gives " + Ohms(answerResistance) +
                                  "; the turns as placed give " + Ohms(dc.Value);
    }
    return dc;
}

double UsedResistance(const CoilDetails& d, double frequency) {
    return AcResistances(d.DcResistance.Value, d.Loss, frequency).Used.Value;
}

// Im Z changes sign where 1 − ω²LC − R(f)²·C/L does; it falls with the frequency (R
// grows with it). Bisection in the logarithm of the frequency below the undamped
// resonance; 0 when the coil is too lossy to resonate.
double ZeroPhase(const CoilDetails& d, double inductance, double capacitance) {
    const auto excess = [&](double f) {
        const double omega = 2 * Pi * f;
        const double r = UsedResistance(d, f);
        return 1 - omega * omega * inductance * capacitance - r * r * capacitance / inductance;
    };
    double hi = 1 / (2 * Pi * std::sqrt(inductance * capacitance));
    double lo = hi / 2;
    while (excess(lo) <= 0) {
        lo /= 2;
        if (lo < hi * 1e-9) {
            return 0;
        }
    }
    for (int i = 0; i < 60 && hi / lo > 1 + 1e-13; ++i) {
        const double mid = std::sqrt(lo * hi);
        (excess(mid) > 0 ? lo : hi) = mid;
    }
    return std::sqrt(lo * hi);
}

Figure HalfWaveBound(double wireLength) {
    if (!(wireLength > 0) || !std::isfinite(wireLength)) {
        return NotEstimated("no wire");
    }
    return Within(LightSpeed / (2 * wireLength));
}

// The self-resonance of the impedance, never above the half-wave bound: where the lumped
// estimate lies above it, the impedance's capacitance is raised to resonate there.
void Resonance(CoilDetails& d, const Figure& capacitance) {
    const Figure& l = d.ExactInductance;
    if (!l.Estimated() || !capacitance.Estimated() || !d.DcResistance.Estimated()) {
        d.SelfResonance =
            NotEstimated(JoinNotes(l.Estimated() ? std::string() : l.Note, capacitance.Note));
        return;
    }
    d.ImpedanceCapacitance = capacitance.Value;
    const double lumped = ZeroPhase(d, l.Value, capacitance.Value);
    const double bound = d.SelfResonanceBound.Value;
    if (!(lumped > 0)) {
        // R²·C/L above 1: the capacitance shunts the resistance before the inductance
        // counts. The undamped 1/(2π√(LC)) is where the resonance would lie.
        const double undamped = 1 / (2 * Pi * std::sqrt(l.Value * capacitance.Value));
        d.SelfResonance = Caveat(Derived(std::min(undamped, bound), l, capacitance),
                                 "the wire's resistance damps the resonance away: the coil is "
                                 "not inductive at any frequency");
        return;
    }
    if (!(lumped > bound)) {
        d.SelfResonance = Derived(lumped, l, capacitance);
        return;
    }
    d.ImpedanceCapacitance = 1 / ((2 * Pi * bound) * (2 * Pi * bound) * l.Value);
    const double placed = ZeroPhase(d, l.Value, d.ImpedanceCapacitance);
    char lumpedText[40];
    std::snprintf(lumpedText, sizeof lumpedText, "%.4g Hz", lumped);
    d.SelfResonance = Caveat(Derived(placed, l, capacitance),
                             std::string("the lumped estimate, ") + lumpedText +
                                 ", lies above the frequency at which the wire is half a "
                                 "wavelength long: the coil resonates at or below this bound");
}

// A figure whose value overflowed is not given: at an extreme frequency, or of a winding
// too large to work with in double precision.
Figure Finite(Figure f, const char* why = "no finite figure at this frequency") {
    if (f.Estimated() && !std::isfinite(f.Value)) {
        return NotEstimated(why);
    }
    return f;
}

constexpr const char* TooLargeNote = "no finite figure for a winding this large";

} // namespace

double DefaultFrequency(const CoilDetails& d) {
    const Figure& top = d.SelfResonance.Estimated() ? d.SelfResonance : d.SelfResonanceBound;
    if (top.Estimated() && top.Value / 10 < PreferredFrequency) {
        return top.Value / 10;
    }
    return PreferredFrequency;
}

CoilDetails Details(const CoilWinding& winding, double formulaInductance, double frequency,
                    double answerResistance) {
    const Common c = std::visit([](const auto& w) { return Work(w); }, winding);
    CoilDetails d;
    d.Turns = c.Turns;
    d.WireDiameter = c.WireDiameter;
    d.Loss = c.Loss;
    d.FormulaInductance = std::isfinite(formulaInductance)
                              ? Within(formulaInductance)
                              : NotEstimated("the formula gave no finite inductance");
    d.ExactInductance = Finite(c.Inductance, TooLargeNote);
    d.FormulaDeviationPercent = Finite(Deviation(d.FormulaInductance, d.ExactInductance), TooLargeNote);
    d.SelfCapacitance = Finite(c.Capacitance, TooLargeNote);
    d.DcResistance = Finite(DcFigure(c, answerResistance), TooLargeNote);
    d.SelfResonanceBound = d.ExactInductance.Estimated() ? HalfWaveBound(c.WireLength)
                                                         : NotEstimated(d.ExactInductance.Note);
    Resonance(d, d.SelfCapacitance);
    SetFrequency(d, frequency > 0 ? frequency : DefaultFrequency(d));
    return d;
}

namespace {

// Reactance, effective inductance and Q from the impedance at the details' frequency.
void ImpedanceFigures(CoilDetails& d) {
    const std::complex<double> z = Impedance(d, d.Frequency);
    const double omega = 2 * Pi * d.Frequency;
    Figure basis = Derived(0, d.ExactInductance, d.AcResistance);
    if (d.ImpedanceCapacitance > 0) {
        basis = Derived(0, basis, d.SelfCapacitance);
    }
    d.Reactance = Derived(z.imag(), basis);
    d.EffectiveInductance = Derived(z.imag() / omega, basis);
    d.Q = Derived(z.imag() / z.real(), basis);
    if (!d.SelfResonance.Estimated()) {
        const std::string why = "no self-resonance estimate for this winding: holds only well "
                                "below the resonance";
        d.EffectiveInductance = Caveat(d.EffectiveInductance, why);
        d.Q = Caveat(d.Q, why);
        d.Reactance = Caveat(d.Reactance, why);
    } else if (d.Frequency >= d.SelfResonance.Value) {
        d.EffectiveInductance = NotEstimated("at or above the self-resonance");
        d.Q = NotEstimated("at or above the self-resonance");
        d.Reactance = Caveat(Caveat(d.Reactance, CapacitiveNote), LumpedNote);
    } else if (!(z.imag() > 0)) {
        const char* const why = "the coil is not inductive at this frequency: its capacitance "
                                "carries more current than its inductance";
        d.EffectiveInductance = NotEstimated(why);
        d.Q = NotEstimated(why);
        d.Reactance = Caveat(d.Reactance, why);
    } else if (d.Frequency >= NearResonance * d.SelfResonance.Value) {
        d.EffectiveInductance = Caveat(d.EffectiveInductance, LumpedNote);
        d.Q = Caveat(d.Q, LumpedNote);
        d.Reactance = Caveat(d.Reactance, LumpedNote);
    }
}

} // namespace

void SetFrequency(CoilDetails& d, double frequency) {
    d.Frequency = frequency;
    if (!d.DcResistance.Estimated()) {
        d.AcResistance = d.AcResistanceLow = d.AcResistanceHigh = NotEstimated(d.DcResistance.Note);
        d.Reactance = d.EffectiveInductance = d.Q = NotEstimated(d.DcResistance.Note);
        return;
    }
    const AcResistanceFigures r = AcResistances(d.DcResistance.Value, d.Loss, frequency);
    d.AcResistance = Finite(r.Used);
    d.AcResistanceLow = Finite(r.Low);
    d.AcResistanceHigh = Finite(r.High);
    ImpedanceFigures(d);
    d.Reactance = Finite(d.Reactance);
    d.EffectiveInductance = Finite(d.EffectiveInductance);
    d.Q = Finite(d.Q);
}

std::complex<double> Impedance(const CoilDetails& d, double frequency) {
    const double omega = 2 * Pi * frequency;
    const std::complex<double> series(UsedResistance(d, frequency),
                                      omega * d.ExactInductance.Value);
    const std::complex<double> shunt(0, omega * d.ImpedanceCapacitance);
    return series / (1.0 + series * shunt);
}

} // namespace wendova::physics
