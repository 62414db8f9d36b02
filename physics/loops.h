// SPDX-License-Identifier: MIT
// physics/: what a coil of round wire does beyond the formulas of calc/: the inductance
// of the real winding, its self-capacitance and self-resonance, its losses and its Q.
// Standard library only, SI units throughout (metres, henries, farads, ohms, hertz).
//
// This file: the two building blocks of every inductance sum, for coaxial circular
// loops of round wire at low frequency (current spread evenly over the wire).
#pragma once

namespace wendova::physics {

inline constexpr double Pi = 3.141592653589793238;
// Permeability of free space as defined before 2019, henries per metre.
inline constexpr double Mu0 = 4e-7 * Pi;
// Permittivity of free space, farads per metre.
inline constexpr double Epsilon0 = 8.8541878128e-12;
// Speed of light in vacuum, metres per second.
inline constexpr double LightSpeed = 299792458.0;

// Maxwell's mutual inductance of two coaxial circles of radii a and b whose planes are
// `axialGap` apart: μ0·√(ab)·[(2/k − k)·K(k) − (2/k)·E(k)], k² = 4ab / ((a+b)² + z²).
// Worked by the arithmetic-geometric mean in a form without cancellation
// ((1 − k²/2)·K − E = K·Σ 2ⁿ⁻¹·cₙ², n ≥ 1), so that loops far apart (k → 0) keep full
// precision. Undefined for two coinciding circles.
double LoopMutual(double a, double b, double axialGap);

// Self-inductance of a circular loop of round wire, loop radius R, wire radius ρ, for a
// current spread evenly over the wire: μ0·R·(ln(8R/ρ) − 7/4) (Kirchhoff's thin-ring
// result, as given by Rosa and Grover). Good to a few parts in a thousand while ρ is at
// most a quarter of R.
double LoopSelf(double loopRadius, double wireRadius);

// The field a circular loop of round wire puts at the centre of its own section from its
// bend, along the axis, amperes per metre for one ampere: I/(4πR)·(ln(8R/ρ) − c), loop
// radius R, wire radius ρ. Lamb's vortex ring of uniform core has c = 1/4; the loss of a
// lone ring in the AC brute force (R/ρ 10 to 30, radius/skin depth 1 to 3) fits c = 1.1 to
// 1.35, the bend also shifting the DC current inwards, and 1.25 is taken.
double LoopBendField(double loopRadius, double wireRadius);

struct Field {
    double Radial = 0;
    double Axial = 0;
};

// Field of a circular loop of radius `a` carrying one ampere at the point `r` from the axis
// and `z` from the loop's plane, amperes per metre (complete elliptic integrals by the
// arithmetic-geometric mean).
Field LoopField(double a, double r, double z);

} // namespace wendova::physics
