// SPDX-License-Identifier: MIT
// The first self-resonance of a free one-layer coil, from Maxwell's equations for its wire:
// the coil as a helical wire antenna, both ends open, fed at the middle of the wire, resonant
// where the reactance there crosses zero from below (the first series resonance of the
// centre-fed wire, which is the parallel resonance seen across the winding's ends). No
// lumped capacitance enters, and nothing holds it below the wire's half-wave frequency:
// long coils resonate well above it, short ones below (D. W. Knight, "The self-resonance
// and self-capacitance of solenoid coils", 2016, for the physics and the measurements).
//
// The method of moments (R. F. Harrington, "Field Computation by Moment Methods", 1968) on
// the thin-wire electric-field integral equation in mixed-potential form, perfect conductor
// in free space, with the reduced kernel G = e^(−jkR)/R, R = √(|r(s) − r(s')|² + a²) (a the
// wire radius: the current on the wire's surface seen from its axis). Galerkin's method with
// entire-domain sines f_m = sin(mπs/L) along the wire (s from 0 to L; odd m only, the
// symmetric currents a source at the middle drives):
//   Z_mn = jωμ0/4π ∬ t·t' f_m f_n G ds ds' − j/(4πωε0) ∬ f_m' f_n' G ds ds',
// with a delta-gap source, Z_in = 1/(Vᵀ Z⁻¹ V), V_m = f_m(L/2). The sines are the low orders
// 1, 3, … and a few orders near 2N (N turns), whose period is one turn: on short coils the
// current ripples turn by turn.
//
// On a helix r(φ) = (R cos φ, R sin φ, cφ) the kernel and t·t' = (R² cos u + c²)/(R² + c²)
// depend on u = φ − φ' only, so each double integral is one integral over the lag of the
// kernel times the overlap of the two sines, which is in closed form. Written as
// u = 2πn ± θ, the phase θ is integrated by Gauss–Legendre panels narrowing towards θ = 0
// (where the wire's own part and the neighbouring turns peak) for the static part 1/R, and by
// a few wide panels for the smooth rest (e^(−jkR) − 1)/R, which is all that is worked again
// at each frequency. Turns far from the point are summed by their Euler–Maclaurin integral,
// so the cost does not grow with the turn count. The frequency search fits an open line's
// reactance, −Z·cot(πf/2F), through the last two points.
//
// Where it holds: a thin wire (radius well below the turn radius and the wavelength) whose
// current is uniform around its section, which asks for a pitch of at least about 2.5 wire
// diameters (the proximity of close-wound turns is not in it). It agrees with converged
// NEC-2 models (nec2c, extended thin-wire kernel, fed at the middle segment) within 0.5 %
// from 1.5 to 200 turns, pitch 2.5 to 20 wire diameters and length/diameter 0.1 to 30
// (tests/physics/test_resonance.cpp), reading slightly high. Enamel, formers and leads are not
// in it: a coil close-wound on a former resonates lower than this.
//
// Cost: the static part once, then six to eight frequencies; from one turn to thousands of
// turns it stays within tens of milliseconds.
#pragma once

#include "physics/figure.h"
#include "physics/helixwire.h"

#include <complex>
#include <string>

namespace wendova::physics {

struct SelfResonance {
    double Frequency;  // hertz; NaN where the model gives none
    int Basis;         // sine functions used
    bool WithinDomain; // within the range held against NEC-2 (above), thin wire
};

// Self-resonance of `turns` turns of wire of radius `wireRadius` wound at `radius` (axis to
// wire centre) with `pitch` metres a turn. NaN for no turns, a negative radius, or a pitch
// below the wire diameter; outside the domain above the figure is given but flagged (more
// turns are the same model, not held against NEC-2; closer turns lack their proximity). The
// default BasisCount (physics/helixwire.h), 14 sines at most, holds the resonance within
// about 0.2 % of the basis's own limit; 6 low and 4 per-turn orders hold it within 0.5 %.
SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             BasisCount count = {});

// Why a coil lies beyond the range the model was held against NEC-2 in (above: turns,
// pitch up to 20 wire diameters, length/diameter, a wire at most a tenth of the turn
// radius); empty within it. Turns closer than 2.5 wire diameters are its near limit, which
// CloseWound tells apart.
Reasons BeyondHeldRange(double radius, double pitch, double wireRadius, double turns);
bool CloseWound(double pitch, double wireRadius);
double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns);

// The input impedance at the middle of the wire at `frequency`, ohms.
std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius, double turns,
                                       double frequency, BasisCount count = {});

} // namespace wendova::physics
