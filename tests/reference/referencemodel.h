// SPDX-License-Identifier: MIT
// The reference inductance models: the plain, unshortened sums that the accuracy tests
// hold Wendova's formulas against and that the faster lattice sum of physics/ is
// checked by. A twin for the tests, never linked into the program.
//
// Two models, in SI units (metres, henries), with the exact permeability 4π·10⁻⁷:
// - a uniform current sheet on a cylinder, from Nagaoka's coefficient;
// - a winding of round wire as a lattice of coaxial circular filaments: Maxwell's
//   mutual inductance summed over every pair of turns, plus each turn's own
//   self-inductance as a loop of round wire carrying a uniform (low-frequency) current.
// Elliptic integrals from the standard library (std::comp_ellint_1/2), kept apart from
// the AGM evaluation the winding sums use, so that each checks the other.
#pragma once

namespace wendova::reference {

inline constexpr double ExactPi = 3.141592653589793238;
inline constexpr double ExactMu0 = 4e-7 * ExactPi;

// Nagaoka's coefficient of a current sheet with the given diameter / length ratio.
double NagaokaCoefficient(double diameterOverLength);

// Inductance of a current sheet of `turns` turns on a cylinder of the given radius and
// length: MU0 · π · radius² · turns² / length times Nagaoka's coefficient.
double CurrentSheetInductance(double turns, double radius, double length);

// Maxwell's mutual inductance of two coaxial circles of radii a and b whose planes are
// `axialGap` apart.
double CoaxialMutualInductance(double a, double b, double axialGap);

// Self-inductance of a circular loop of round wire, loop radius R, wire radius rho,
// current spread evenly over the wire: MU0 · R · (ln(8R/rho) − 7/4).
double LoopSelfInductance(double loopRadius, double wireRadius);

// A winding of round wire filling a rectangular section: `layers` layers of
// `turnsPerLayer` turns, wound from the core diameter outwards to a depth `depth` over
// the axial length `length`. Each turn sits at the centre of its cell of the section;
// its wire is as thick as the narrower side of the cell (touching wires).
struct Winding {
    double CoreDiameter;
    double Depth;
    double Length;
    int Layers;
    int TurnsPerLayer;
};

// The winding's inductance as the sum over all pairs of turns of their mutual
// inductance plus every turn's self-inductance. Turns of one regular lattice are summed
// by their axial offsets, so the work grows as layers² × turns per layer.
double FilamentSumInductance(const Winding& w);

// The same sum taken pair by pair, without the lattice shortcut (slow; for checking).
double FilamentSumPairwise(const Winding& w);

} // namespace wendova::reference
