// SPDX-License-Identifier: MIT
// Coil details: every figure a coil builder asks for after the formula's answer, from
// the real winding of that answer.
//
// Methods (each with its source in the header that implements it):
// - inductance of the real winding: one layer, the helix of round wire as wound (Neumann's
//   integral with the wire's geometric mean distance, helix.h); several layers, coaxial
//   loops between the layers and each layer's own turns as its helix (winding.h); at low
//   frequency;
// - self-capacitance: one layer, Medhurst's measurements as fitted by Knight; several
//   layers, the layered winding's energy method with Massarini and Kazimierczuk's
//   turn-to-turn cell, grade-1 enamel (capacitance.h);
// - one impedance for every figure at a frequency: Z = (R_ac + jωL) in parallel with C.
//   The self-resonance is where Im Z = 0; near it the lumped model is an approximation
//   of the winding's distributed behaviour. The resonance is never placed above the
//   frequency at which the wire is half a wavelength long: where the lumped estimate is
//   higher, the impedance takes the capacitance that resonates at that bound;
// - DC resistance: copper at 20 °C, 0.017 Ω·mm²/m, over the wire length of the placed
//   turns; AC resistance: Dowell's factor where its assumptions hold, elsewhere the range
//   between it and the round-wire Bessel solution, the lower used (losses.h);
// - reactance Im Z (negative above the resonance), effective inductance Im Z / ω and
//   Q = Im Z / Re Z, the last two below the resonance only.
#pragma once

#include "physics/figure.h"
#include "physics/losses.h"
#include "physics/winding.h"

#include <complex>
#include <limits>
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
    // What the impedance needs besides the figures above: the capacitance it puts in
    // parallel (the self-capacitance, raised where that keeps the resonance at the
    // half-wave bound; 0 when none is estimated).
    double WireDiameter = 0;
    LossGeometry Loss;
    double ImpedanceCapacitance = 0;
};

// The details of a coil at `frequency` hertz; a frequency of 0 or less picks the default
// (1 MHz, or a tenth of the self-resonance when that is lower). `formulaInductance` is
// the calculation's own figure, henries; `answerResistance` the DC resistance of the
// calculation's wire, ohms (NaN when it has none): where the placed turns give another
// figure, the DC resistance says so and gives both.
CoilDetails Details(const CoilWinding& winding, double formulaInductance, double frequency,
                    double answerResistance = std::numeric_limits<double>::quiet_NaN());

// The frequency the details use when none is given: 1 MHz, or a tenth of the
// self-resonance (of the half-wave bound when there is no resonance) when that is lower.
double DefaultFrequency(const CoilDetails& details);

// Impedance of the coil at `frequency`: R_ac + jωL in parallel with
// ImpedanceCapacitance, R_ac the AC resistance the details use.
std::complex<double> Impedance(const CoilDetails& details, double frequency);

// The frequency-dependent figures of `details` (AC resistance and its range, reactance,
// effective inductance, Q) moved to another frequency.
void SetFrequency(CoilDetails& details, double frequency);

} // namespace wendova::physics
