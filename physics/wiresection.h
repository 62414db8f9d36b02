// SPDX-License-Identifier: MIT
// The AC resistance of a small winding from the current in each of its wires: the
// winding's section (every turn where it crosses one half-plane through the axis) as a
// block of round wires, each wire's field as cylindrical harmonics.
//
// Method. Outside each wire the vector potential is its own current's logarithm plus
// Σ (α_l·ζ^l + β_l·ζ^−l) in both senses of rotation (ζ the place about the wire's centre,
// in wire radii); inside, the modified Bessel functions I_l(kr), k = (1 + j)/δ, so each
// harmonic's outgoing part is its incoming part times the wire's reflection (Rayleigh 1886
// for the current, Ferreira 1994 for the first harmonic; physics/wirerow.h). Every other
// wire's outgoing harmonics are re-expanded about a wire's centre (the addition theorem of
// two-dimensional multipoles), and the system for the incoming harmonics of all wires is
// solved by GMRES (Saad and Schultz 1986). The wires are rings, not straight: what the
// straight picture leaves out is taken from the coaxial loops themselves. The field each
// turn's current puts at another is the loop's (elliptic integrals), the two-dimensional
// line current's being replaced; each turn's own bend puts I/(4πR)·(ln(8R/a) − 1.25) on
// it (LoopBendField, physics/loops.h); and the first harmonics of a turn's eddy currents,
// which act far across the section, couple through the loop field's derivatives in the
// place of the source (a ring dipole), not the two-dimensional dipole's. The higher
// harmonics fall off fast enough for the straight picture. The loss of each harmonic is the Poynting flux
// through the wire's surface, each turn's loss counting by its length.
//
// Held against the filament brute force (tests/physics): within 2.8 % for 2 to 100 turns in
// one layer and 2 to 30 layers of 2 to 20 turns, turn radii 8 to 100 wire radii, at
// radius/skin depth 1 to 30. On turns of under 6 wire radii the straight picture's error of
// the second order shows (24 and 40 touching turns of 4 wire radii, 4 to 5 % high at 4 to
// 6), and the caller keeps such windings to its fitted law. The work grows as the square
// of the turns, so the caller uses it only for small sections.
#pragma once

#include <complex>
#include <vector>

namespace wendova::physics {

// One turn where it crosses the section, lengths in wire radii: along the axis and from
// the axis.
struct SectionTurn {
    double Z = 0;
    double Radius = 0;
};

class WireSection {
public:
    // The geometry is worked out once.
    explicit WireSection(std::vector<SectionTurn> turns);

    // Ratio of the winding's AC to its DC resistance at radius/skin depth `q` (> 0).
    double Factor(double q) const;
    // The same at each radius/depth, worked in turn, each from the last one's currents.
    std::vector<double> Factors(const std::vector<double>& depths) const;

    // Σ of the turns' radii: what the DC resistance goes with.
    double Length() const;

    // The harmonics each wire carries: enough for touching wires at radius/depth 30.
    static constexpr int MaxOrder = 16;

private:
    using Complex = std::complex<double>;
    // How turn `from` acts on turn `to`.
    struct Coupling {
        // The first harmonics through the ring dipole: per unit outgoing ζ̄^−1 (E) and
        // ζ^−1 (F) of `from`, the incoming ζ (C) and ζ̄ (D) at `to`.
        Complex CE, CF, DE, DF;
        // The highest k + l that matters at this distance.
        int Reach = 2 * MaxOrder;
    };

    // Works radius/depth q from the last solution `incoming` of `orders` harmonics (empty
    // for none), and leaves this one's there.
    double Solve(double q, std::vector<Complex>& incoming, int& orders) const;

    std::vector<SectionTurn> turns_;
    // The turns lie symmetric about the section's middle across the axis (turn i and
    // n − 1 − i mirror images).
    bool mirror_ = false;
    // Incoming harmonics the currents put on each turn, ζ^l then ζ̄^l, l = 1 … MaxOrder.
    std::vector<Complex> driven_;
    // couplings_[to · turns + from]; unused where to = from.
    std::vector<Coupling> couplings_;
    // D^−s for s = 0 … 2·MaxOrder, D the place of turn `from` about turn `to`'s centre, at
    // (to · turns + from) · (2·MaxOrder + 1) + s.
    std::vector<Complex> powers_;
};

} // namespace wendova::physics
