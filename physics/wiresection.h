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
// harmonics fall off fast enough for the straight picture. The loss of each harmonic is the
// Poynting flux through the wire's surface, each turn's loss counting by its length.
//
// Held against the filament brute force (tests/physics): within 2.8 % for 2 to 1,000 turns
// in one layer (up to 100 above radius/depth 3.8, as far as the brute force reaches) and 2
// to 30 layers of 2 to 20 turns, turn radii 8 to 500 wire radii, at radius/depth 0.5 to 30;
// within 0.7 % for 80 to 500 turns in 4 to 20 layers at 4 to 10. On turns of under 8 wire
// radii the straight picture's error of the second order shows (24 and 40 touching turns of
// 4 wire radii, 4 to 5 % high at 4 to 6; 16 of 6 wire radii 5.6 % low at 30), and the
// caller keeps such windings to its fitted law. A row of turns (one layer) is solved by the
// fast Fourier transform, layers on a lattice by the transform in two dimensions, their work
// growing as n·log n; any other section pair by pair, its work growing as the square of the
// turns, so the caller uses that only for small sections.
#pragma once

#include <complex>
#include <cstdint>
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

    // The field one turn puts at another, and the outgoing harmonics it re-expands, for
    // turn `from` about turn `to`: adds the line currents' harmonics and the loops' field
    // beyond them to `driven` (2·MaxOrder + 2 values: ζ^l, ζ̄^l, axial, radial) and leaves
    // the powers of the place in `powers`.
    void Pair(const SectionTurn& to, const SectionTurn& from, Coupling& coupling, Complex* powers,
              Complex* driven) const;
    // What the solver keeps from one radius/depth to the next, so that its large vectors
    // are allocated once: its Krylov basis, the row's transforms, the right-hand side, the
    // guess and the solution.
    struct Room {
        std::vector<Complex> Basis;
        std::vector<Complex> Scratch;
        std::vector<Complex> Driven;
        std::vector<Complex> Guess;
        std::vector<Complex> Solution;
    };
    // Works radius/depth q from the last solution `incoming` of `orders` harmonics (empty
    // for none), and leaves this one's there.
    double Solve(double q, std::vector<Complex>& incoming, int& orders, Room& room) const;
    // y = (1 − T·ρ)·x, T re-expanding the other turns' outgoing harmonics about each
    // centre, 2·orders values a turn; pair by pair.
    void ApplyPairs(const Complex* x, Complex* y, const std::vector<Complex>& rho,
                    int orders) const;
    // The same along a row, by the fast Fourier transform, worked in `scratch`: x and y hold
    // the incoming ζ^l only, order by order over the turns (the ζ̄^l are the mirror's).
    void ApplyRow(const Complex* x, Complex* y, const std::vector<Complex>& rho, int orders,
                  std::vector<Complex>& scratch) const;
    // The same over a lattice of layers, by the two-dimensional fast Fourier transform,
    // worked in `scratch`; x and y as for the pairs.
    void ApplyLattice(const Complex* x, Complex* y, const std::vector<Complex>& rho, int orders,
                      std::vector<Complex>& scratch) const;
    // Builds the lattice's kernels and the driven field if the turns lie in layers of a
    // lattice (see lattice_), with what the other turns put on each turn in `driven` (as
    // Pair adds it, turn by turn); false, and nothing built, if they do not.
    bool BuildLattice(std::vector<Complex>& driven);

    std::vector<SectionTurn> turns_;
    // The turns are one row: equal radii, equally spaced along the axis. What one turn does
    // to another then depends only on how many places apart they are, and the sum over the
    // turns is a convolution, worked by the fast Fourier transform: the work grows as
    // n·log n, not n², and a row of a thousand turns is solved in the details' time.
    bool row_ = false;
    // Row: the kernels' spectra over places apart Δ = to − from (Δ mod the transform's
    // size): the re-expansion's D^−s for s = 2 … 2·MaxOrder at (s − 2)·size, then the ring
    // dipole's CE and CF.
    std::vector<Complex> kernels_;
    // Row, and lattice along the axis: the transform's twiddles (wiresection.cpp).
    std::vector<Complex> twiddles_;
    // The turns lie in layers on a lattice: rows of equal radii, the rows' radii equally
    // spaced, each row's turns a common step apart along the axis and the rows' starts on a
    // grid of that step or half of it (the layers of a winding, nested or not). The
    // straight-wire re-expansion then depends only on how many places apart two turns are
    // along the axis and across the layers, and its sum over the turns is a two-dimensional
    // convolution; the ring dipole depends on the two layers' radii as well, and is a
    // convolution along the axis for each pair of layers. Cells: place u along the axis (in
    // grid steps) and layer m, at m·latticeU_ + u; transforms of latticeU_ × latticeM_.
    bool lattice_ = false;
    size_t latticeU_ = 0;
    size_t latticeM_ = 0;
    size_t layers_ = 0;
    // Every turn on a cell with u + m even: the spectra then repeat on shifting both
    // frequencies by half, and only half of them are multiplied.
    bool checkerboard_ = false;
    // Each turn's cell.
    std::vector<size_t> cellOf_;
    // Checkerboard: e^(−2πjf/latticeU_) at bin j of a transform of half the size along the
    // axis, f the frequency that bin holds.
    std::vector<Complex> halfShift_;
    // The transforms' twiddles across the layers.
    std::vector<Complex> twiddlesAcross_;
    // Lattice: the re-expansion's D^−s (s = 2 … 2·MaxOrder) and then conj(D)^−s, spectra
    // over the cells, at (k · latticeU_ · latticeM_).
    std::vector<Complex> latticeKernels_;
    // Lattice: the ring dipole's CE, CF, DE, DF from layer b to layer a, spectra along the
    // axis, at ((a · layers_ + b) · 4 + c) · latticeU_.
    std::vector<Complex> dipoleKernels_;
    // The turns lie symmetric about the section's middle across the axis (turn i and
    // n − 1 − i mirror images).
    bool mirror_ = false;
    // Incoming harmonics the currents put on each turn, ζ^l then ζ̄^l, l = 1 … MaxOrder.
    std::vector<Complex> driven_;
    // Not a row: pairEntry_[to · turns + from] is where the pair's coupling and powers are
    // (unused where to = from), pairs alike in their rows sharing one.
    std::vector<uint32_t> pairEntry_;
    std::vector<Coupling> couplings_;
    // D^−s for s = 0 … 2·MaxOrder, D the place of turn `from` about turn `to`'s centre, at
    // entry · (2·MaxOrder + 1) + s.
    std::vector<Complex> powers_;
};

} // namespace wendova::physics
