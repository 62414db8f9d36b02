// SPDX-License-Identifier: MIT
#include "physics/acresistance.h"

#include "physics/loops.h"
#include "physics/losses.h"
#include "physics/wirerow.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

namespace wendova::physics {

namespace {

// The domain the tests hold the figure in.
constexpr double MaxRadiusOverDepth = 30;
// Far beyond the domain every part of the loss is at its surface-current limit and grows
// in proportion to radius/skin depth: the figure is worked here and scaled from it.
constexpr double SurfaceLimitDepth = 1000;
constexpr double MaxPitchOverDiameter = 10;
constexpr double MinLengthOverDiameter = 0.1;
constexpr double MaxLengthOverDiameter = 10;
constexpr double MinTurns = 2;
constexpr double MaxTurns = 1000;
constexpr double MaxLayers = 30;
// Several layers: the fitted law holds the brute force within 5 % up to radius/depth 3.
// Above it the figure is flagged: the law reads high, the more so the deeper the winding
// against its length (10 layers of 2: 12 % at 4, 27 % at 6, 2.5 times at 30), because the
// touching wires of the layers keep the field out of the section's inside more and more;
// for long shallow windings it reads low (4 layers of 100: 8.7 % at 4).
constexpr double MaxLayeredDepth = 3.05;
// Thick wire on a small core: turns closer than ThickPitch wire diameters, of a radius
// under ThickRadius wire radii, in a winding longer than ThickShape diameters read high
// above radius/depth ThickDepth (against the brute force, touching turns of 4 wire radii:
// 24 of them 5 % high at radius/depth 4 to 6, 40 of them 3 % at 2.5 and 6 % at 4; 6 such
// turns, or 40 of 8 wire radii, within 2 %): the straight row's picture of the layer
// leaves out the bend of turns this tight, which the field of a long winding brings out.
constexpr double ThickRadius = 6;
// Close turns (closer than ThickPitch wire diameters) may be off either way above
// radius/depth CloseTurnsDepth, against the brute force: 40 touching turns on 20 wire radii
// 2.7 % low at 6, 4.7 % at 8, 6.6 % at 10, 17 % at 30; 24 on 12 19 % low at 20; 10 on 21
// 5.5 % low at 30; 20 on 21 3.5 % high at 20 and 5.5 % at 30; 30 and 40 on 40 within 0.6 %
// at 10. Turns 1.5 to 4 diameters apart hold within 0.4 % up to 30 and are not flagged.
constexpr double CloseTurnsDepth = 6.05;
// Above the law's domain the figure is worked from the current in each wire
// (physics/wiresection.h: within 2.8 % of the brute force for 2 to 1,000 turns in one layer
// and 2 to 30 layers of 2 to 20, of 8 to 500 wire radii, at radius/depth 0.5 to 30), on
// turns of at least SectionRadius wire radii: one layer of close turns above CloseTurnsDepth,
// one layer whose radial end field spreads over more than MaxSpread turns above
// WideSpreadDepth, up to OneLayerSectionTurns turns (a row, worked by the fast Fourier
// transform: 1,000 turns within the details' time); several layers above MaxLayeredDepth up
// to LayeredSectionTurns wires (from 24 wires a lattice, worked by the two-dimensional
// transform; 200 turns with a part turn, two sections, within the details' time). The knots are
// where it is worked; between them ln(factor) is the cubic in ln(radius/depth) through the two
// knots either side (within 0.4 % of working it there, tests/physics; linear interpolation was 0.7
// % off for long rows). From RoundedTurns whole turns in one layer, one turn more changes the
// section's figure by under 0.9 % (40 to 59 touching turns of 12 to 60 wire radii at radius/depth 6
// to 30, less with more turns), and the nearest whole number of turns is worked.
constexpr int OneLayerSectionTurns = 1000;
constexpr int LayeredSectionTurns = 200;
constexpr double SectionRadius = 8;
constexpr int RoundedTurns = 40;
constexpr double OneLayerKnots[] = {1.5, 2.1, 3, 4, 5.5, 7.5, 10.5, 15, 21, 30};
constexpr double LayeredKnots[] = {3, 4.5, 7, 11, 18, 30};
constexpr double ThickShape = 3;
constexpr double ThickPitch = 1.5;
constexpr double ThickDepth = 2;

// A layer of loops: `Count` whole turns `Pitch` apart from `Start`, and a part turn of
// current `Fraction` at the next place.
struct Layer {
    double Radius = 0;
    double Start = 0;
    double Pitch = 0;
    int Count = 0;
    double Fraction = 0;
};

constexpr double GaussNodes[2] = {0.3399810435848563, 0.8611363115940526};
constexpr double GaussWeights[2] = {0.6521451548625461, 0.3478548451374538};

// ∫ f(t) dt from `lo` to `hi` by four-point Gauss–Legendre on panels doubling in width
// away from `near`, the first `first` wide.
template <class F> Field Integral(const F& f, double lo, double hi, double near, double first) {
    Field sum;
    const auto panel = [&](double a, double b) {
        const double mid = (a + b) / 2;
        const double half = (b - a) / 2;
        for (int i = 0; i < 2; ++i) {
            for (const double t : {mid - half * GaussNodes[i], mid + half * GaussNodes[i]}) {
                const Field v = f(t);
                sum.Radial += half * GaussWeights[i] * v.Radial;
                sum.Axial += half * GaussWeights[i] * v.Axial;
            }
        }
    };
    // Panels walk away from the near point on each side it has.
    const double centre = std::clamp(near, lo, hi);
    for (int side = -1; side <= 1; side += 2) {
        const double end = side < 0 ? lo : hi;
        double from = centre;
        for (double w = first; std::abs(end - from) > 1e-12; w *= 2) {
            const double to = side < 0 ? std::max(end, from - w) : std::min(end, from + w);
            panel(std::min(from, to), std::max(from, to));
            from = to;
        }
    }
    return sum;
}

// Σ f(j) for j = first … last, as the midpoint integral with its Euler–Maclaurin end
// correction −(f′(b) − f′(a))/24.
template <class F> Field SmoothSum(const F& f, int first, int last, double near, double width) {
    if (last < first) {
        return {};
    }
    const double a = first - 0.5;
    const double b = last + 0.5;
    Field s = Integral(f, a, b, near, width);
    const double h = 0.25;
    const Field fa0 = f(a - h), fa1 = f(a + h), fb0 = f(b - h), fb1 = f(b + h);
    s.Radial -= ((fb1.Radial - fb0.Radial) - (fa1.Radial - fa0.Radial)) / (2 * h) / 24;
    s.Axial -= ((fb1.Axial - fb0.Axial) - (fa1.Axial - fa0.Axial)) / (2 * h) / 24;
    return s;
}

// Turns next to the point summed one by one, within this many pitches.
constexpr int NearTurns = 8;

// Field at (r, z) of the layer's loops, leaving out loop `skip` (−1 for none).
Field LayerField(const Layer& l, double r, double z, int skip) {
    const auto at = [&](double t) { return LoopField(l.Radius, r, z - l.Start - t * l.Pitch); };
    const double centre = (z - l.Start) / l.Pitch;
    const double apart = std::abs(l.Radius - r) / l.Pitch;
    Field sum;
    const auto add = [&sum](const Field& f, double weight) {
        sum.Radial += weight * f.Radial;
        sum.Axial += weight * f.Axial;
    };
    if (apart < 2) {
        const int lo = std::max(0, static_cast<int>(std::ceil(centre - NearTurns)));
        const int hi = std::min(l.Count - 1, static_cast<int>(std::floor(centre + NearTurns)));
        for (int j = lo; j <= hi; ++j) {
            if (j != skip) {
                add(at(j), 1);
            }
        }
        if (hi < lo) {
            add(SmoothSum(at, 0, l.Count - 1, centre, NearTurns), 1);
        } else {
            add(SmoothSum(at, 0, lo - 1, lo, NearTurns / 2.0), 1);
            add(SmoothSum(at, hi + 1, l.Count - 1, hi, NearTurns / 2.0), 1);
        }
    } else {
        add(SmoothSum(at, 0, l.Count - 1, centre, std::max(1.0, apart / 2)), 1);
    }
    if (l.Fraction > 0 && skip != l.Count) {
        add(at(l.Count), l.Fraction);
    }
    return sum;
}

// Layers next to a turn's own summed one by one.
constexpr int NearLayers = 3;

// Sample places along 0 … count − 1 and their weights for Σ g(j): every place within
// `edge` of the ends; between, places whose step doubles every `edge` places up to
// count / `parts` (the sum there is smooth), weighted by the trapezoid rule.
std::vector<std::pair<int, double>> Samples(int count, int edge, int parts) {
    std::vector<int> at;
    int step = 1;
    int taken = 0;
    for (int j = 0; 2 * j <= count - 1; j += step) {
        at.push_back(j);
        at.push_back(count - 1 - j);
        if (++taken >= edge) {
            taken = 0;
            step = std::min(2 * step, std::max(1, count / parts));
        }
    }
    if (count > 1) {
        at.push_back(count / 2);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<std::pair<int, double>> samples;
    for (size_t i = 0; i < at.size(); ++i) {
        const double before = i > 0 ? (at[i] - at[i - 1]) / 2.0 : 0.5;
        const double after = i + 1 < at.size() ? (at[i + 1] - at[i]) / 2.0 : 0.5;
        samples.push_back({at[i], before + after});
    }
    return samples;
}

// The radial field near a layer's ends crosses the layer: the endless row, which forces it
// through the wires, overstates its loss (tenfold for touching wires at radius/depth 4) and
// the lone wire misses the crowding between neighbours. The loss is taken as the lone
// wire's times (row / lone)^w, the weight w growing with the turns the radial field spreads
// over (Spread): where few turns carry it, the flux goes round them (w below 0 for two or
// three turns, whose one neighbour shields part of the field); where many do, it must
// cross the row between touching wires. w is fitted to the brute force of one-layer
// windings (the rows of tests/physics/data/ac_resistance_brute.tsv, 2 to 200 turns, k 1
// to 100), linear in ln k between these knots and constant beyond them; the w that fits
// each brute-force coil alone is the same within ±0.03 from radius/depth 2.5 to 12 (within
// ±0.07 for two turns and where the radial field's loss is small).
struct WeightKnot {
    double Spread;
    double Weight;
};
constexpr WeightKnot AcrossWeights[] = {{1, -0.385}, {1.5, -0.24}, {2, -0.05},  {3, 0.125},
                                        {4, 0.215},  {5, 0.34},    {8, 0.455},  {10.5, 0.55},
                                        {15, 0.625}, {30, 0.73},   {60, 0.815}, {100, 0.87}};

// The weight is held at the last knot's beyond it; the brute force's coils reach a spread
// of 216 (600 touching turns on 400 wire radii, 2.3 % low at radius/depth 2.5, 300 on 300
// 1.7 % low at 3.8). Beyond this spread the figure, which may then read low, says so.
constexpr double MaxSpread = 220;
constexpr double WideSpreadDepth = 1.5;

// The turns the radial field near a layer's end spreads over: it leaves the winding within
// about a turn radius of the end, so k = min(turn radius / pitch, turns / 2), growing
// slowly (by SpreadGrowth per e-fold) where the winding is longer still.
constexpr double SpreadGrowth = 0.2;

double Spread(double radiusOverPitch, double halfTurns) {
    return std::min(radiusOverPitch, halfTurns) *
           (1 + SpreadGrowth * std::log(std::max(1.0, halfTurns / radiusOverPitch)));
}

double AcrossWeight(double spread) {
    const auto& w = AcrossWeights;
    if (spread <= w[0].Spread) {
        return w[0].Weight;
    }
    for (size_t i = 1; i < std::size(w); ++i) {
        if (spread <= w[i].Spread) {
            const double t =
                std::log(spread / w[i - 1].Spread) / std::log(w[i].Spread / w[i - 1].Spread);
            return w[i - 1].Weight + t * (w[i].Weight - w[i - 1].Weight);
        }
    }
    return std::end(w)[-1].Weight;
}

// Several layers: each wire touches up to six others (hexagonal nesting), and whether a
// field component is shielded (like the row's field along its wires) or forced between
// touching wires (like the field across the row) depends on the shape of the winding's
// section: a field along its long side runs along rows of wires and is shielded, a field
// along its short side must cross them. The loss of each component is taken as
// lone · exp(s·Ka′·ln(along/lone) + (1 − s)·c·ln(across/lone)), where s is the share the
// field runs along rows: x^P/(1 + x^P) for the axial field, with x the section's axial
// over its radial extent (turns a layer over 0.866 × layers) times X0, and the rest for the
// radial field; c is the weight Kc for the axial field and the one-layer weight w(k) of
// the turns a layer for the radial field at the layers' ends. Ka′ = Ka + Ki·(m − 2)/m +
// Kq·ln(q/2) (q the radius/depth held to 1 … Top) is above 1: the wires of the
// neighbouring layers shield beyond the row, the more so the more of the m layers have
// layers on both sides and the higher the frequency. The seven constants were fitted to
// the layered rows of the committed brute-force table; against its 47 rows up to
// radius/depth 3 (2 to 30 layers of 2 to 40 turns, cores 8 to 40 wire radii across) they
// hold within 3.9 %, and a fit to 37 of them put the 10 it left out (3 layers of 16, 4 of
// 20, 4 of 5, 20 of 3, 11 of 40) within 3.6 %. Above radius/depth 3 the law may be off
// either way (MaxLayeredDepth).
struct LayeredShape {
    double Ka;
    double Kc;
    double P;
    double X0;
    double Ki;
    double Kq;
    double Top; // the radius/depth above which Ka′ no longer grows
};
constexpr LayeredShape Layered = {1.2025, 0.8869, 1.0814, 1.4603, 0.5759, 0.6777, 3.103};

// The share of the axial field that runs along rows of wires, for a section `shape` times
// as long along the axis as it is deep.
double AlongShare(double shape) {
    const double x = std::pow(Layered.X0 * shape, Layered.P);
    return x / (1 + x);
}

// The exponent of the along ratio in `layers` layers at radius/depth `q`.
double AlongExponent(double layers, double q) {
    return Layered.Ka + Layered.Ki * (layers - 2) / layers +
           Layered.Kq * std::log(std::clamp(q, 1.0, Layered.Top) / 2);
}

double LayeredLoss(const RowLosses& row, double alongShare, double alongExponent,
                   double crossWeight) {
    if (row.Lone <= 0) {
        return 0;
    }
    const double s = alongShare;
    return row.Lone * std::exp(s * alongExponent * std::log(row.Along / row.Lone) +
                               (1 - s) * crossWeight * std::log(row.Across / row.Lone));
}

// Σ over sampled turns of length × (π·d·H)² along and across the layers, and Σ length.
struct FieldSums {
    double Axial = 0;
    double Radial = 0;
    double Length = 0;
    double Neighbours = 0;
};

// How much of the endless row's neighbour loss a turn with `before` and `after` turns
// beside it in its layer has: the neighbours' field gradient goes as 1/m², so each side's
// Σ 1/m² over 2ζ(2) = π²/3.
double NeighbourShare(int before, int after) {
    const auto side = [](int count) {
        double s = 0;
        for (int m = 1; m <= std::min(count, 50); ++m) {
            s += 1.0 / (m * m);
        }
        return count > 50 ? Pi * Pi / 6 : s;
    };
    return (side(before) + side(after)) / (Pi * Pi / 3);
}

void AddTurn(const std::vector<Layer>& layers, int layer, int turn, double weight,
             double wireRadius, FieldSums& sums) {
    const Layer& own = layers[layer];
    const double r = own.Radius;
    const double z = own.Start + turn * own.Pitch;
    Field h;
    const auto add = [&h](const Field& f, double times) {
        h.Radial += times * f.Radial;
        h.Axial += times * f.Axial;
    };
    const int count = static_cast<int>(layers.size());
    // Layers of the same turns (all but a partial last one) more than NearLayers away are
    // taken in blocks a quarter of their distance wide, each as its middle layer (the
    // midpoint rule in the layer index: their field changes smoothly from layer to layer).
    const int uniform = layers.back().Count == layers.front().Count ? count : count - 1;
    for (int m = 0; m < count;) {
        const int apart = std::abs(m - layer);
        const int width =
            m >= uniform || apart <= NearLayers
                ? 1
                : std::min(std::max(1, apart / 4), (m < layer ? layer - NearLayers : uniform) - m);
        if (width <= 1) {
            add(LayerField(layers[m], r, z, m == layer ? turn : -1), 1);
            ++m;
            continue;
        }
        Layer block = layers[m];
        const double middle = m + (width - 1) / 2.0;
        block.Radius = layers[0].Radius + middle * (layers[1].Radius - layers[0].Radius);
        block.Start = (layers[0].Start + layers[1].Start) / 2;
        add(LayerField(block, r, z, -1), width);
        m += width;
    }
    h.Axial += LoopBendField(r, wireRadius);
    const double scale = Pi * 2 * wireRadius;
    const double length = weight * r;
    sums.Axial += length * scale * scale * h.Axial * h.Axial;
    sums.Radial += length * scale * scale * h.Radial * h.Radial;
    sums.Length += length;
    sums.Neighbours += length * NeighbourShare(turn, own.Count - 1 - turn);
}

FieldSums SumFields(const std::vector<Layer>& layers, double wireRadius) {
    FieldSums sums;
    for (const auto& [layer, layerWeight] : Samples(static_cast<int>(layers.size()), 2, 4)) {
        const Layer& l = layers[layer];
        for (const auto& [turn, turnWeight] :
             Samples(l.Count, l.Count > 64 ? 4 : 8, l.Count > 64 ? 4 : 6)) {
            AddTurn(layers, layer, turn, layerWeight * turnWeight, wireRadius, sums);
        }
        if (l.Fraction > 0) {
            AddTurn(layers, layer, l.Count, layerWeight * l.Fraction, wireRadius, sums);
        }
    }
    return sums;
}

} // namespace

WindingResistance::WindingResistance(const OneLayerWinding& w) {
    refusal_ = Refusal(w);
    if (!refusal_.empty()) {
        return;
    }
    wireRadius_ = w.WireDiameter / 2;
    pitchOverDiameter_ = std::max(1.0, w.Pitch / w.WireDiameter);
    Layer layer;
    layer.Radius = MeanTurnRadius(w);
    layer.Pitch = w.Pitch;
    layer.Count = static_cast<int>(std::floor(w.Turns));
    layer.Fraction = w.Turns - layer.Count;
    if (layer.Count < 1) {
        layer.Count = 1;
        layer.Fraction = 0;
    }
    const FieldSums sums = SumFields({layer}, wireRadius_);
    axial_ = sums.Axial / sums.Length;
    radial_ = sums.Radial / sums.Length;
    neighbours_ = sums.Neighbours / sums.Length;
    const double shape = w.Turns * w.Pitch / (2 * layer.Radius);
    const double spread = Spread(layer.Radius / w.Pitch, w.Turns / 2);
    acrossWeight_ = AcrossWeight(spread);
    wideSpread_ = spread > MaxSpread;
    closeTurns_ = w.Pitch < ThickPitch * w.WireDiameter;
    tightBend_ = closeTurns_ && layer.Radius < ThickRadius * wireRadius_ && shape > ThickShape;
    if ((closeTurns_ || wideSpread_) && w.Turns >= MinTurns &&
        std::ceil(w.Turns) <= OneLayerSectionTurns && layer.Radius >= SectionRadius * wireRadius_) {
        std::vector<SectionTurn> turns;
        for (int k = 0; k < layer.Count; ++k) {
            turns.push_back({k * w.Pitch / wireRadius_, layer.Radius / wireRadius_});
        }
        const SectionTurn partial{layer.Count * w.Pitch / wireRadius_, layer.Radius / wireRadius_};
        double fraction = layer.Fraction;
        if (layer.Count >= RoundedTurns && fraction > 0) {
            if (fraction >= 0.5) {
                turns.push_back(partial);
            }
            fraction = 0;
        }
        SolveSection(turns, partial, fraction, OneLayerKnots,
                     wideSpread_ ? WideSpreadDepth : CloseTurnsDepth);
    }
    if (w.Turns < MinTurns || w.Turns > MaxTurns) {
        outside_ = Reason(WordId::PhysicsAcTurnsOneLayer);
    } else if (w.Pitch < w.WireDiameter || w.Pitch > MaxPitchOverDiameter * w.WireDiameter) {
        outside_ = Reason(WordId::PhysicsAcPitch);
    } else if (shape < MinLengthOverDiameter || shape > MaxLengthOverDiameter) {
        outside_ = Reason(WordId::PhysicsAcLength);
    }
}

WindingResistance::WindingResistance(const MultilayerWinding& w) {
    refusal_ = Refusal(w);
    if (!refusal_.empty()) {
        return;
    }
    wireRadius_ = w.WireDiameter / 2;
    pitchOverDiameter_ = 1;
    const TurnLattice lattice = LoopLattice(w);
    if (lattice.FullLayers + (lattice.LastTurns >= 1 ? 1 : 0) > MaxLayers) {
        DeepWinding(lattice);
        return;
    }
    std::vector<Layer> layers;
    const auto add = [&](int count, double fraction) {
        Layer l;
        const int index = static_cast<int>(layers.size());
        l.Radius = lattice.InnerRadius + index * lattice.LayerPitch;
        l.Start = index % 2 != 0 ? lattice.TurnPitch / 2 : 0;
        l.Pitch = lattice.TurnPitch;
        l.Count = count;
        l.Fraction = fraction;
        layers.push_back(l);
    };
    for (int k = 0; k < static_cast<int>(lattice.FullLayers); ++k) {
        add(static_cast<int>(std::lround(lattice.TurnsPerLayer)), 0);
    }
    if (lattice.LastTurns >= 1) {
        add(static_cast<int>(lattice.LastTurns), lattice.LastFraction);
    } else if (lattice.LastFraction > 0 && !layers.empty()) {
        layers.back().Fraction = 0; // a part turn alone: too little to count
    }
    layers_ = static_cast<double>(layers.size());
    if (layers.empty()) {
        refusal_ = Reason(WordId::PhysicsNoWholeTurn);
        return;
    }
    sectionShape_ = lattice.TurnsPerLayer / (LayerPitchInWires * layers_);
    const double meanRadius = lattice.InnerRadius + (layers_ - 1) * lattice.LayerPitch / 2;
    const double spread = Spread(meanRadius / lattice.TurnPitch, lattice.TurnsPerLayer / 2);
    acrossWeight_ = AcrossWeight(spread);
    wideSpread_ = spread > MaxSpread;
    const FieldSums sums = SumFields(layers, wireRadius_);
    axial_ = sums.Axial / sums.Length;
    radial_ = sums.Radial / sums.Length;
    neighbours_ = sums.Neighbours / sums.Length;
    const double length = lattice.TurnsPerLayer * lattice.TurnPitch;
    const double diameter = 2 * (lattice.InnerRadius + (layers_ - 1) * lattice.LayerPitch / 2);
    const double shape = length / diameter;
    multilayerShielding_ = layers_ > 1;
    int wires = 0;
    for (const Layer& l : layers) {
        wires += l.Count + (l.Fraction > 0 ? 1 : 0);
    }
    if (layers_ > 1 && wires <= LayeredSectionTurns &&
        lattice.InnerRadius >= SectionRadius * wireRadius_) {
        std::vector<SectionTurn> turns;
        for (const Layer& l : layers) {
            for (int k = 0; k < l.Count; ++k) {
                turns.push_back({(l.Start + k * l.Pitch) / wireRadius_, l.Radius / wireRadius_});
            }
        }
        const Layer& last = layers.back();
        const SectionTurn partial{(last.Start + last.Count * last.Pitch) / wireRadius_,
                                  last.Radius / wireRadius_};
        SolveSection(turns, partial, last.Fraction, LayeredKnots, MaxLayeredDepth);
    }
    if (layers_ > MaxLayers) {
        outside_ = Reason(WordId::PhysicsAcLayers);
    } else if (w.Turns < MinTurns || w.Turns > MaxTurns * MaxLayers) {
        outside_ = Reason(WordId::PhysicsAcTurnsLayered);
    } else if (shape < MinLengthOverDiameter || shape > MaxLengthOverDiameter) {
        outside_ = Reason(WordId::PhysicsAcLength);
    }
}

// Beyond the layers the field sums are held for, the one-dimensional field of a deep
// layered winding (Dowell's): layer k from the outside sits in the field of the k − ½
// current sheets outside it, (k − ½)·I/p, so that the mean of (π·d·H/I)² over m layers is
// π²·(d/p)²·(4m² − 1)/12; the radial field of the ends is left out. The work does not grow
// with the layers, and the figure is marked outside its domain.
void WindingResistance::DeepWinding(const TurnLattice& lattice) {
    layers_ = lattice.FullLayers + (lattice.LastTurns >= 1 ? 1 : 0);
    sectionShape_ = lattice.TurnsPerLayer / (LayerPitchInWires * layers_);
    const double porosity = 2 * wireRadius_ / lattice.TurnPitch;
    axial_ = Pi * Pi * porosity * porosity * (4 * layers_ * layers_ - 1) / 12;
    radial_ = 0;
    neighbours_ = 1;
    multilayerShielding_ = true;
    outside_ = Reason(WordId::PhysicsAcLayers);
}

double WindingResistance::LawFactor(double q) const {
    const double worked = std::min(q, SurfaceLimitDepth);
    const RowLosses row = RowLossesOf(worked, pitchOverDiameter_);
    const double lone = row.Lone;
    const double skin = row.Skin;
    double fields = 0;
    if (layers_ > 1) {
        const double along = AlongShare(sectionShape_);
        const double exponent = AlongExponent(layers_, q);
        fields = LayeredLoss(row, along, exponent, Layered.Kc) * axial_ +
                 LayeredLoss(row, 1 - along, exponent, acrossWeight_) * radial_;
    } else {
        const double across = lone > 0 ? lone * std::pow(row.Across / lone, acrossWeight_) : 0;
        fields = row.Along * axial_ + across * radial_;
    }
    return (skin + neighbours_ * (row.Current - skin) + fields) * (q > worked ? q / worked : 1);
}

void WindingResistance::SolveSection(std::vector<SectionTurn> turns, SectionTurn partial,
                                     double fraction, std::span<const double> depths, double from) {
    std::vector<double> knots;
    for (const double q : depths) {
        if (knots.empty() || std::max(q, from) > knots.back()) {
            knots.push_back(std::max(q, from));
        }
    }
    const WireSection fewer(turns);
    std::vector<double> factors = fewer.Factors(knots);
    if (fraction > 0) {
        turns.push_back(partial);
        const WireSection more(turns);
        const std::vector<double> moreFactors = more.Factors(knots);
        const double fewerWeight = (1 - fraction) * fewer.Length();
        const double moreWeight = fraction * more.Length();
        for (size_t i = 0; i < knots.size(); ++i) {
            factors[i] = (fewerWeight * factors[i] + moreWeight * moreFactors[i]) /
                         (fewerWeight + moreWeight);
        }
    }
    for (size_t i = 0; i < knots.size(); ++i) {
        sectionKnots_.push_back({knots[i], std::log(factors[i])});
    }
}

Figure WindingResistance::Factor(double frequency) const {
    if (!refusal_.empty()) {
        return NotEstimated(refusal_);
    }
    if (!(frequency >= 0) || !std::isfinite(frequency)) {
        return NotEstimated(WordId::PhysicsAcNoFrequency);
    }
    const double q = frequency > 0 ? wireRadius_ / SkinDepth(frequency) : 0;
    if (!std::isfinite(q)) {
        return NotEstimated(WordId::PhysicsAcNoSkinDepth);
    }
    // The first knot is where the law's domain ends.
    const bool section = !sectionKnots_.empty() && q > sectionKnots_.front().first;
    double factor = 0;
    if (section) {
        // ln(factor) in ln q by the cubic through the two knots either side (three knots at
        // the ends); beyond the last, at the surface-current limit, in proportion to q.
        const auto& k = sectionKnots_;
        double logFactor = k.back().second + std::log(q / k.back().first);
        const auto above =
            std::find_if(k.begin() + 1, k.end(), [q](const auto& knot) { return q <= knot.first; });
        if (above != k.end()) {
            const auto i = static_cast<size_t>(above - k.begin());
            const size_t first = i >= 2 ? i - 2 : 0;
            const size_t last = std::min(k.size() - 1, i + 1);
            logFactor = 0;
            for (size_t j = first; j <= last; ++j) {
                double weight = 1;
                for (size_t m = first; m <= last; ++m) {
                    if (m != j) {
                        weight *= std::log(q / k[m].first) / std::log(k[j].first / k[m].first);
                    }
                }
                logFactor += weight * k[j].second;
            }
        }
        factor = std::exp(logFactor);
    } else {
        factor = LawFactor(q);
    }
    Reasons why = outside_;
    if (wideSpread_ && q > WideSpreadDepth && !section) {
        why = JoinNotes(why, Reason(WordId::PhysicsAcWideSpread));
    }
    if (tightBend_ && q > ThickDepth) {
        why = JoinNotes(why, Reason(WordId::PhysicsAcTightBend));
    }
    if (closeTurns_ && q > CloseTurnsDepth && !section) {
        why = JoinNotes(why, Reason(WordId::PhysicsAcCloseTurnsDepth));
    }
    if (multilayerShielding_ && q > MaxLayeredDepth && !section) {
        why = JoinNotes(why, Reason(WordId::PhysicsAcLayeredDepth));
    }
    if (q > MaxRadiusOverDepth) {
        why = JoinNotes(why, Reason(WordId::PhysicsAcThickWire));
    }
    if (why.empty()) {
        return Within(factor);
    }
    // The first reason says whose it is; the reasons carry no arguments of their own.
    why.front() = Phrase{WordId::PhysicsAcResistance, {WordArg::Words(why.front().Id)}};
    return Outside(factor, why);
}

} // namespace wendova::physics
