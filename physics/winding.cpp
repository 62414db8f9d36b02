// SPDX-License-Identifier: MIT
#include "physics/winding.h"

#include "physics/helix.h"
#include "physics/latticesum.h"
#include "physics/loops.h"

#include <cmath>

namespace wendova::physics {

namespace {

// The thin-loop self term μ0·R·(ln(8R/ρ) − 7/4) holds while ρ ≤ R/4.
constexpr double ThinWireLimit = 0.25;

bool Finite(double x) {
    return std::isfinite(x);
}

// The layer's turns as a helix less the same turns as loops: what winding the layer as
// it is wound adds to the loop lattice (its half turn, the axial run of its current).
double HelixLessLoops(const TurnLattice& l, double radius, double turns) {
    TurnLattice layer;
    layer.InnerRadius = radius;
    layer.TurnPitch = l.TurnPitch;
    layer.WireRadius = l.WireRadius;
    layer.LastTurns = std::floor(turns);
    layer.LastFraction = turns - layer.LastTurns;
    return HelixInductance(radius, l.TurnPitch, l.WireRadius, turns) - LatticeInductance(layer);
}

// Σ over the full layers of HelixLessLoops: one by one for the first layers, then by
// Gauss–Legendre in the layer index on panels growing eightfold (the correction changes
// smoothly, as the logarithm of the radius), the midpoint rule's end terms being
// negligible beside it.
double FullLayerCorrections(const TurnLattice& l) {
    const auto at = [&l](double layer) {
        return HelixLessLoops(l, l.InnerRadius + layer * l.LayerPitch, l.TurnsPerLayer);
    };
    constexpr double Direct = 8;
    double sum = 0;
    for (double k = 0; k < std::min(l.FullLayers, Direct); ++k) {
        sum += at(k);
    }
    constexpr double Nodes[2] = {0.3399810435848563, 0.8611363115940526};
    constexpr double Weights[2] = {0.6521451548625461, 0.3478548451374538};
    for (double lo = Direct - 0.5; lo < l.FullLayers - 0.5;) {
        const double hi = std::min(8 * (lo + 0.5) - 0.5, l.FullLayers - 0.5);
        const double mid = (lo + hi) / 2;
        const double half = (hi - lo) / 2;
        for (int i = 0; i < 2; ++i) {
            sum += half * Weights[i] * (at(mid - half * Nodes[i]) + at(mid + half * Nodes[i]));
        }
        lo = hi;
    }
    return sum;
}

// Mutual inductance of two parallel filaments `distance` apart, of lengths a ≥ b level at
// one end (Grover): μ0/4π·[F(a) + F(b) − F(a − b) − F(0)], F(x) = x·asinh(x/D) − √(x² + D²).
double ParallelRuns(double a, double b, double distance) {
    const auto f = [distance](double x) {
        return x * std::asinh(x / distance) - std::hypot(x, distance);
    };
    return Mu0 / (4 * Pi) * (f(a) + f(b) - f(a - b) + distance);
}

// Σ over the odd layers j below `count` of g(j): one by one up to a thousand, then half
// the midpoint integral of the smooth g (odd layers are every other one).
template <class G> double OddLayerSum(const G& g, double count) {
    constexpr double Direct = 1000;
    double sum = 0;
    double j = 1;
    for (; j < count && j < Direct; j += 2) {
        sum += g(j);
    }
    if (j < count) {
        const double last = count - 1 - std::fmod(count - 1 - j, 2);
        constexpr double Nodes[2] = {0.3399810435848563, 0.8611363115940526};
        constexpr double Weights[2] = {0.6521451548625461, 0.3478548451374538};
        for (double lo = j - 1; lo < last + 1;) {
            const double hi = std::min(2 * lo, last + 1);
            const double mid = (lo + hi) / 2;
            const double half = (hi - lo) / 2;
            for (int i = 0; i < 2; ++i) {
                sum +=
                    half / 2 * Weights[i] * (g(mid - half * Nodes[i]) + g(mid + half * Nodes[i]));
            }
            lo = hi;
        }
    }
    return sum;
}

} // namespace

TurnLattice LoopLattice(const MultilayerWinding& w) {
    TurnLattice lattice;
    lattice.InnerRadius = (w.CoreDiameter + w.WireDiameter) / 2;
    lattice.LayerPitch = LayerPitchInWires * w.WireDiameter;
    lattice.TurnPitch = w.WireDiameter;
    lattice.WireRadius = w.WireDiameter / 2;
    lattice.TurnsPerLayer = w.TurnsPerLayer;
    lattice.FullLayers = std::floor(w.Turns / w.TurnsPerLayer);
    const double rest = w.Turns - lattice.FullLayers * w.TurnsPerLayer;
    lattice.LastTurns = std::floor(rest);
    lattice.LastFraction = rest - lattice.LastTurns;
    lattice.OddLayersShifted = true;
    return lattice;
}

double LayerRunsMutual(const MultilayerWinding& w, bool woundBack) {
    if (!Refusal(w).empty()) {
        return 0;
    }
    const TurnLattice l = LoopLattice(w);
    const double full = l.TurnsPerLayer * l.TurnPitch;
    const double partial = (l.LastTurns + l.LastFraction) * l.TurnPitch;
    const auto radius = [&l](double layer) { return l.InnerRadius + layer * l.LayerPitch; };
    const auto pair = [&](double outer) { return ParallelRuns(full, full, radius(outer)); };
    const double m = l.FullLayers;
    // Full layers i < j: M depends on the outer layer j only. Wound back, the signs
    // (−1)^(i+j) over i < j sum to −1 for odd j and 0 for even j; wound one way, to j.
    double sum = 0;
    if (woundBack) {
        sum = -2 * OddLayerSum(pair, m);
    } else {
        for (double j = 1; j < m; ++j) {
            sum += 2 * j * pair(j);
        }
    }
    if (partial > 0 && m > 0) {
        // The partial layer (index m) against every full one: wound back, the signs
        // (−1)^(i+m) sum to −1 for odd m and 0 for even m; wound one way, to m.
        const double each = ParallelRuns(full, partial, radius(m));
        const double signs = woundBack ? (std::fmod(m, 2) == 1 ? -1.0 : 0.0) : m;
        sum += 2 * signs * each;
    }
    return sum;
}

namespace {

double MultilayerHelixInductance(const TurnLattice& l) {
    double henries = LatticeInductance(l) + FullLayerCorrections(l);
    const double lastTurns = l.LastTurns + l.LastFraction;
    if (lastTurns > 0) {
        henries += HelixLessLoops(l, l.InnerRadius + l.FullLayers * l.LayerPitch, lastTurns);
    }
    return henries;
}

Reasons ThinWireNote(double wireRadius, double turnRadius) {
    if (wireRadius <= ThinWireLimit * turnRadius) {
        return {};
    }
    return Reason(WordId::PhysicsThinWire);
}

} // namespace

Reasons Refusal(const OneLayerWinding& w) {
    if (!Finite(w.Turns) || !Finite(w.CoreDiameter) || !Finite(w.WireDiameter) ||
        !Finite(w.Pitch)) {
        return Reason(WordId::PhysicsNotFinite);
    }
    if (w.Turns <= 0) {
        return Reason(WordId::PhysicsNoTurns);
    }
    if (w.WireDiameter <= 0 || w.CoreDiameter < 0 || w.Pitch <= 0) {
        return Reason(WordId::PhysicsNoWireCoreOrPitch);
    }
    return {};
}

Reasons Refusal(const MultilayerWinding& w) {
    if (!Finite(w.Turns) || !Finite(w.TurnsPerLayer) || !Finite(w.CoreDiameter) ||
        !Finite(w.CoreLength) || !Finite(w.WireDiameter)) {
        return Reason(WordId::PhysicsNotFinite);
    }
    if (w.Turns <= 0) {
        return Reason(WordId::PhysicsNoTurns);
    }
    if (w.TurnsPerLayer < 1 || w.WireDiameter <= 0 || w.CoreDiameter < 0) {
        return Reason(WordId::PhysicsNoWireCoreOrTurnsPerLayer);
    }
    return {};
}

Figure ExactInductance(const OneLayerWinding& w) {
    if (Reasons why = Refusal(w); !why.empty()) {
        return NotEstimated(why);
    }
    const double henries = HelixInductance(MeanTurnRadius(w), w.Pitch, w.WireDiameter / 2, w.Turns);
    if (w.Pitch < w.WireDiameter) {
        return Outside(henries, WordId::PhysicsTurnsOverlap);
    }
    if (Reasons why = ThinWireNote(w.WireDiameter / 2, MeanTurnRadius(w)); !why.empty()) {
        return Outside(henries, std::move(why));
    }
    return Within(henries);
}

Figure ExactInductance(const MultilayerWinding& w) {
    if (Reasons why = Refusal(w); !why.empty()) {
        return NotEstimated(why);
    }
    const TurnLattice lattice = LoopLattice(w);
    const double henries = MultilayerHelixInductance(lattice) + LayerRunsMutual(w, true);
    if (Reasons why = ThinWireNote(lattice.WireRadius, lattice.InnerRadius); !why.empty()) {
        return Outside(henries, std::move(why));
    }
    return Within(henries);
}

double MeanTurnRadius(const OneLayerWinding& w) {
    return (w.CoreDiameter + w.WireDiameter) / 2;
}

double WireLength(const OneLayerWinding& w) {
    return 2 * Pi * MeanTurnRadius(w) * w.Turns;
}

double WireLength(const MultilayerWinding& w) {
    const TurnLattice l = LoopLattice(w);
    const double layers = l.FullLayers;
    const double fullLength =
        l.TurnsPerLayer * (layers * l.InnerRadius + l.LayerPitch * layers * (layers - 1) / 2);
    const double lastLength =
        (l.LastTurns + l.LastFraction) * (l.InnerRadius + layers * l.LayerPitch);
    return 2 * Pi * (fullLength + lastLength);
}

} // namespace wendova::physics
