// SPDX-License-Identifier: MIT
// Eddy-current losses of round wires standing in a row: the two-dimensional problem of an
// endless row of parallel round wires, centre to centre `pitch` apart, each carrying the
// same current, in a uniform field along or across the row. It stands for the close
// neighbours of a turn in a layer, which shield one another from the field and put a
// non-uniform field on each other's section.
//
// Method: cylindrical harmonics (multipoles) with lattice sums. Outside each wire the
// vector potential is Σ (α_l r^l + β_l r^−l)·cos or sin(lθ); inside, I_l(kr) with
// k = (1 + j)/δ, and matching A and ∂A/∂r at the surface gives each harmonic's reflection
// β_l = α_l·a^2l·(2l·I_l(ka)/(ka·I_l−1(ka)) − 1) (the isolated cylinder of Rayleigh 1886
// and of Ferreira 1994 in the first harmonic). The other wires' outgoing harmonics are
// re-expanded about one wire with the sums Σ_m≠0 m^−s = 2ζ(s) (even s), every wire being
// alike, and the small linear system for the incoming α_l is solved directly. The loss of
// each harmonic is the Poynting flux through the surface, (q²/2)·Re[j·u·u′*] in units of
// the DC loss, u = α + β, u′ = l(α − β) at r = a (lengths in wire radii). Exact for the
// endless straight row; the harmonics are taken to where they change the loss by less than
// 0.1 %: 6 for wires more than a diameter apart, 16 for wires that touch (up to
// radius/depth 30).
#pragma once

#include <complex>
#include <vector>

namespace wendova::physics {

struct RowLosses {
    // Rayleigh's skin effect of the wire alone, Re[(ka/2)·I0(ka)/I1(ka)] (SkinEffectRatio).
    double Skin = 1;
    // Ferreira's proximity term of the wire alone per (π·d·H/I)², the closed form the
    // tests hold it to.
    double Lone = 0;
    // Loss of a wire in the row carrying its current, over its DC loss: Rayleigh's skin
    // effect plus the loss from the neighbours' non-uniform field (1 when alone).
    double Current = 1;
    // Extra loss in a uniform field H along the row, over the DC loss, per (π·d·H/I)²:
    // Ferreira's −γ·τ2 for a lone wire, less where the neighbours shield.
    double Along = 0;
    // The same for a uniform field across the row.
    double Across = 0;
};

// The row's losses at `radiusOverSkinDepth`, wires `pitchOverDiameter` (≥ 1) diameters
// apart.
RowLosses RowLossesOf(double radiusOverSkinDepth, double pitchOverDiameter);

// Reflection of each harmonic l = 1 … `orders` at the surface of a round wire at
// radius/skin depth `q`: β_l/α_l with lengths in wire radii; in place of order 0, the
// wire's own skin effect (ka/2)·I0(ka)/I1(ka), whose real part is Rayleigh's ratio.
std::vector<std::complex<double>> HarmonicReflections(double q, int orders);

} // namespace wendova::physics
