// SPDX-License-Identifier: MIT
// Resistance of the winding's copper: at DC, and at a frequency with the skin effect of
// a round wire.
#pragma once

#include "physics/figure.h"

namespace wendova::physics {

// Resistance of `length` metres of round wire `wireDiameter` across, copper at 20 °C
// with the reports' resistivity (0.017 Ω·mm²/m).
double DcResistance(double length, double wireDiameter);

// Skin depth of copper at the reports' resistivity, metres: √(ρ / (π·f·μ0)).
double SkinDepth(double frequency);

// Exact ratio of AC to DC resistance of an isolated straight round wire (Rayleigh's
// solution of the diffusion equation in a cylinder): Re[(z/2)·J0(z)/J1(z)] with
// z = (1 − i)·(radius / skin depth). J0 and J1 are summed from their power series in
// long double up to radius/depth 30; beyond, the asymptotic expansion
// q/2 + 1/4 + 3/(32·q) (q = radius/depth) is used, within 1e-5 of the series there.
double SkinEffectRatio(double radiusOverSkinDepth);

} // namespace wendova::physics
