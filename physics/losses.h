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

// How the turns of a winding stand for the proximity effect.
struct LossGeometry {
    double WireDiameter = 0;
    // Centre-to-centre distance of neighbouring turns in a layer, metres.
    double Pitch = 0;
    // Layers of turns; a partial last layer counts as a whole one.
    double Layers = 1;
    // Length of the winding along its axis and its mean diameter, metres.
    double Length = 0;
    double MeanDiameter = 0;
};

// Dowell's factor of AC to DC resistance of a winding of `layers` layers (P. L. Dowell,
// "Effects of eddy currents in transformer windings", Proc. IEE 113(8), 1966): skin and
// proximity effect of each layer in the one-dimensional field of a layered winding,
//   F = Δ·[(sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ)
//          + (2(m² − 1)/3)·(sinh Δ − sin Δ)/(cosh Δ + cos Δ)],
// with round wire taken as the square of equal area and spread over the pitch:
//   Δ = (π/4)^(3/4) · (d/δ) · √(d/p).
double DowellFactor(double delta, double layers);

// Dowell's Δ for round wire of diameter `wireDiameter` at `pitch`, at `frequency`.
double DowellDelta(double wireDiameter, double pitch, double frequency);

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

// The AC resistance the impedance uses and the range of the two methods.
struct AcResistanceFigures {
    Figure Used;
    Figure Low;
    Figure High;
};

// AC resistance of the winding at `frequency` by Dowell's factor (AcResistance below)
// where its assumptions hold: a winding at least as long as its mean diameter, turns at
// most two wire diameters apart, and Δ at most 2 (beyond, Dowell's equal-area square
// overstates the round wire's proximity loss). Elsewhere the range between Dowell's
// figure and RoundWireFactor's, and the impedance uses the lower: with turns far apart
// the round-wire solution is the valid one and reads lower; close-wound at large Δ it
// ignores the neighbours' shielding and reads higher than Dowell.
AcResistanceFigures AcResistances(double dcResistance, const LossGeometry& winding,
                                  double frequency);

// AC resistance of the winding at `frequency`: its DC resistance times Dowell's factor,
// and never below the exact skin effect of the same wire alone. Dowell's field is
// parallel to the layers, which holds for a winding at least as long as its mean
// diameter with turns at most two wire diameters apart; outside that the figure is
// flagged.
Figure AcResistance(double dcResistance, const LossGeometry& winding, double frequency);

} // namespace wendova::physics
