// SPDX-License-Identifier: MIT
// The low-frequency inductance of a helix of round wire: the conductor of a one-layer
// coil as it is wound, half turns and the axial run of the current included.
//
// Neumann's double integral over the wire's axis, with the wire's own part by its
// geometric mean distance g = ρ·e^(−1/4) (ρ the wire radius) added under the root:
//   L = μ0/4π ∬ t(φ)·t(φ') / √(|r(φ) − r(φ')|² + g²) dφ dφ'.
// The same g gives Kirchhoff's thin ring, μ0·R·(ln(8R/ρ) − 7/4), and the straight wire,
// μ0·l/2π·(ln(2l/ρ) − 3/4), to first order in ρ (tests/physics holds both).
//
// On a helix of uniform pitch, r(φ) = (R cos φ, R sin φ, c·φ), c = pitch/2π, the
// integrand depends on u = φ − φ' only, so that with T = 2π × turns
//   L = μ0/4π ∫_{−T}^{T} (T − |u|)·(R² cos u + c²) / √(2R²(1 − cos u) + c²u² + g²) du.
// Written as u = 2πn + θ (θ within half a turn), the sum over n at each θ is taken term by
// term for the turns near u = 0 and by its Euler–Maclaurin integral (in closed form)
// beyond; θ is integrated by Gauss–Legendre on panels that narrow towards θ = 0, where
// the wire's own part and the neighbouring turns peak. The cost does not grow with the
// turn count.
#pragma once

namespace wendova::physics {

// Inductance of `turns` turns (a fraction of a turn as that fraction of the helix) of
// wire of radius `wireRadius` wound at `radius` (axis to wire centre) with `pitch` metres
// a turn, henries. The model holds while the wire is thin beside the turn radius and
// the turns do not overlap (pitch at least the wire diameter).
double HelixInductance(double radius, double pitch, double wireRadius, double turns);

} // namespace wendova::physics
