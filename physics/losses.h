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

// Ratio of AC to DC resistance of round wire in a layered winding by the Bessel-function
// solution of a round conductor (J. A. Ferreira, "Improved analytical modeling of
// conductive losses in magnetic components", IEEE Trans. Power Electronics 9(1), 1994):
// the wire's own skin effect (Rayleigh's exact solution, SkinEffectRatio) plus the
// proximity loss of the same wire in a uniform transverse field equal to the layer's
// field at its centre, averaged over m layers, H² = (I/p)²·(4m² − 1)/12:
//   F = Re[(z/2)·J0/J1] − γ·τ2·π²·(d/p)²·(4m² − 1)/12,
//   τ2 = Re[(J2/J0)·conj(e^(3πi/4)·J1/J0)], z = (1 − i)·q, γ = √2·q, q = radius/depth
// (τ2 is Ferreira's (ber₂·ber′ + bei₂·bei′)/(ber² + bei²) at γ). The porosity enters as
// the exact low-frequency loss of a round wire in a uniform field requires,
// π²/4·(d/p)², in place of Ferreira's 2π·η². Holds while each wire sees the layer's field
// undisturbed by its neighbours: turns well apart; close-wound turns at large
// d/depth shield each other and the figure reads high.
double RoundWireFactor(double radiusOverSkinDepth, double diameterOverPitch, double layers);

// −γ·τ2 of RoundWireFactor: the proximity loss of a round wire in a uniform transverse
// field; q⁴/2·… at low frequency (γ⁴/16), γ/√2 at high frequency.
double ProximityTerm(double radiusOverSkinDepth);

} // namespace wendova::physics
