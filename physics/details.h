// SPDX-License-Identifier: MIT
// Coil details: every figure a coil builder asks for after the formula's answer, from
// the real winding of that answer.
//
// Methods (each with its source in the header that implements it):
// - inductance of the real winding: one layer, the helix of round wire as wound (Neumann's
//   integral with the wire's geometric mean distance, helix.h); several layers, coaxial
//   loops between the layers and each layer's own turns as its helix (winding.h); at low
//   frequency;
// - self-resonance: one layer, the first resonance of the free helical wire from a
//   full-wave thin-wire model (resonance.h); several layers, the inductance in parallel
//   with the layered winding's energy-method capacitance (capacitance.h);
// - one impedance for every figure at a frequency. One layer: D. W. Knight's
//   transmission-line form ("The self-resonance and self-capacitance of solenoid coils",
//   2016), the coil as a line shorted at its far end whose quarter-wave frequency is the
//   self-resonance: Z = Zs·tanh(γ)/γ, Zs = R_ac + jωL, γ² = Zs·jωC_line,
//   C_line = 1/(16·f_r²·L), which for a lossless wire is jωL·tan(x)/x, x = (π/2)·f/f_r.
//   Several layers: (R_ac + jωL) in parallel with the energy-method capacitance. The
//   self-resonance shown is where Im Z = 0;
// - self-capacitance: one layer, the apparent parallel capacitance well below the
//   resonance that the line implies, C_line/3 = 1/(48·f_r²·L) (what adds to a tuning
//   capacitor); several layers, the energy-method capacitance;
// - DC resistance: copper at 20 °C, 0.017 Ω·mm²/m, over the wire length of the placed
//   turns; AC resistance: skin and proximity effect of the winding's own current
//   distribution (acresistance.h);
// - reactance Im Z (negative above the resonance), effective inductance Im Z / ω and
//   Q = Im Z / Re Z, the last two below the resonance only;
// - the frequency at which the wire is half a wavelength long, as a reference only: a
//   stretched coil resonates well above it.
#pragma once

#include "physics/acresistance.h"
#include "physics/figure.h"
#include "physics/winding.h"

#include <complex>
#include <limits>
#include <optional>
#include <variant>

namespace wendova::physics {

using CoilWinding = std::variant<OneLayerWinding, MultilayerWinding>;

// How the impedance joins the winding's inductance, resistance and capacitance.
enum class ImpedanceForm {
    // A line shorted at its far end, its whole capacitance ImpedanceCapacitance.
    Line,
    // (R + jωL) in parallel with ImpedanceCapacitance.
    Lumped,
};

struct CoilDetails {
    double Turns = 0;
    Figure FormulaInductance;
    Figure ExactInductance;
    // (formula − exact) / exact, in percent: positive when the formula reads high.
    Figure FormulaDeviationPercent;
    // The apparent parallel capacitance well below the resonance.
    Figure SelfCapacitance;
    Figure SelfResonance;
    Figure DcResistance;
    // The frequency at which the wire is half a wavelength long: a reference, not a bound.
    Figure HalfWaveFrequency;
    double Frequency = 0;
    Figure AcResistance;
    // Im Z of the impedance below, signed: negative (capacitive) above the resonance.
    Figure Reactance;
    // Im Z / ω below the resonance.
    Figure EffectiveInductance;
    // Im Z / Re Z below the resonance; not given at or above it.
    Figure Q;
    // What the impedance needs besides the figures above.
    ImpedanceForm Form = ImpedanceForm::Lumped;
    double ImpedanceCapacitance = 0;
    std::optional<WindingResistance> Losses;
};

// The details of a coil at `frequency` hertz; a frequency of 0 or less picks the default
// (1 MHz, or a tenth of the self-resonance when that is lower). `formulaInductance` is
// the calculation's own figure, henries; `answerResistance` the DC resistance of the
// calculation's wire, ohms (NaN when it has none): where the placed turns give another
// figure, the DC resistance says so and gives both.
CoilDetails Details(const CoilWinding& winding, double formulaInductance, double frequency,
                    double answerResistance = std::numeric_limits<double>::quiet_NaN());

// The frequency the details use when none is given: 1 MHz, or a tenth of the
// self-resonance when that is lower.
double DefaultFrequency(const CoilDetails& details);

// Impedance of the coil at `frequency` by the details' form, R_ac the AC resistance the
// details use at that frequency.
std::complex<double> Impedance(const CoilDetails& details, double frequency);

// The frequency-dependent figures of `details` (AC resistance, reactance, effective
// inductance, Q) moved to another frequency.
void SetFrequency(CoilDetails& details, double frequency);

} // namespace wendova::physics
