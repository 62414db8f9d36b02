// SPDX-License-Identifier: MIT
// Coil details: every figure a coil builder asks for after the formula's answer, from
// the real winding of that answer.
//
// Methods (each with its source in the header that implements it):
// - inductance of the real winding: coaxial loops of round wire, Maxwell's mutual
//   inductance for every pair and μ0·R·(ln(8R/ρ) − 7/4) for each turn (winding.h,
//   latticesum.h), at low frequency;
// - self-capacitance: Medhurst's measurements as fitted by Knight, one layer only
//   (capacitance.h);
// - self-resonance: the lumped estimate 1/(2π·√(L·C)) from the two above, within range
//   while the wire is shorter than half a wavelength there (beyond, the winding
//   resonates as a transmission line, lower than the lumped estimate);
// - DC resistance: copper at 20 °C, 0.017 Ω·mm²/m, over the wire length of the placed
//   turns; AC resistance: Dowell's skin and proximity factor of a layered winding, never
//   below the exact skin effect of the round wire alone (losses.h);
// - Q = 2π·f·L / R_ac, not given at or above the self-resonance.
#pragma once

#include "physics/figure.h"
#include "physics/losses.h"
#include "physics/winding.h"

#include <complex>
#include <variant>

namespace wendova::physics {

using CoilWinding = std::variant<OneLayerWinding, MultilayerWinding>;

struct CoilDetails {
    double Turns = 0;
    Figure FormulaInductance;
    Figure ExactInductance;
    // (formula − exact) / exact, in percent: positive when the formula reads high.
    Figure FormulaDeviationPercent;
    Figure SelfCapacitance;
    Figure SelfResonance;
    Figure DcResistance;
    // The frequency at which the wire is half a wavelength long: no resonance of the
    // winding lies above it.
    Figure SelfResonanceBound;
    double Frequency = 0;
    // The AC resistance the impedance uses, and the range the published methods give
    // where they disagree (Low == High where they agree).
    Figure AcResistance;
    Figure AcResistanceLow;
    Figure AcResistanceHigh;
    // Im Z of the impedance below, signed: negative (capacitive) above the resonance.
    Figure Reactance;
    // Im Z / ω below the resonance.
    Figure EffectiveInductance;
    // Im Z / Re Z below the resonance; not given at or above it.
    Figure Q;
    // What the impedance needs besides the figures above.
    double WireDiameter = 0;
    LossGeometry Loss;
};

// The details of a coil at `frequency` hertz; a frequency of 0 or less picks the default
// (1 MHz, or a tenth of the self-resonance when that is lower). `formulaInductance` is
// the calculation's own figure, henries.
CoilDetails Details(const CoilWinding& winding, double formulaInductance, double frequency);

// The frequency the details use when none is given.
double DefaultFrequency(const Figure& selfResonance);

// Impedance of the coil at `frequency`: R_ac + jωL in parallel with the
// self-capacitance when that is estimated.
std::complex<double> Impedance(const CoilDetails& details, double frequency);

// The AC resistance, reactance and Q of `details` moved to another frequency.
void SetFrequency(CoilDetails& details, double frequency);

} // namespace wendova::physics
