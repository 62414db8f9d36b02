// SPDX-License-Identifier: MIT
// The slow twin of physics/helix.h: Neumann's double integral over a conductor made of
// helical pieces, taken as a plain two-dimensional quadrature of positions and tangents
// worked from the parametrisation itself (no reduction to the phase difference).
//
// Each piece is r(s) = (R cos s, R sin s, z0 + rise·(s − start)) for s from start to
// start + span; the wire's own part is the geometric mean distance g = ρ·e^(−1/4) added
// under the root where both points lie on one piece within half a turn of each other
// (elsewhere the conductors are at least a wire diameter apart and meet as filaments). Both
// integrals are split where the integrand peaks (a point of one piece passing close to another) and
// graded towards the peaks; panels are eight-point Gauss–Legendre.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace wendova::brute {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double Mu0 = 4e-7 * Pi;

struct HelixPiece {
    double Radius = 0;
    double Z0 = 0;
    double Rise = 0; // metres a radian; negative for a layer wound back along the axis
    double Start = 0;
    double Span = 0;
    double End() const { return Start + Span; }
};

struct Point {
    double X, Y, Z, Tx, Ty, Tz;
};

inline Point At(const HelixPiece& p, double s) {
    const double c = std::cos(s);
    const double n = std::sin(s);
    return {p.Radius * c,  p.Radius * n, p.Z0 + p.Rise * (s - p.Start),
            -p.Radius * n, p.Radius * c, p.Rise};
}

inline double Distance2(const Point& a, const Point& b) {
    const double dx = a.X - b.X;
    const double dy = a.Y - b.Y;
    const double dz = a.Z - b.Z;
    return dx * dx + dy * dy + dz * dz;
}

inline constexpr double Nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                    0.9602898564975363};
inline constexpr double Weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                      0.1012285362903763};

template <class F> double Gauss(const F& f, double a, double b) {
    const double mid = (a + b) / 2;
    const double half = (b - a) / 2;
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        sum += Weights[i] * (f(mid - half * Nodes[i]) + f(mid + half * Nodes[i]));
    }
    return sum * half;
}

// ∫ f over [a, b] on panels doubling in width away from each end, the first `wa` wide
// at a and `wb` wide at b (no grading where the width reaches the middle).
template <class F> double Graded(const F& f, double a, double b, double wa, double wb) {
    if (!(b > a)) {
        return 0;
    }
    const double mid = (a + b) / 2;
    std::vector<double> edges{a, b};
    for (double w = wa; a + w < mid; w *= 2) {
        edges.push_back(a + w);
    }
    for (double w = wb; b - w > mid; w *= 2) {
        edges.push_back(b - w);
    }
    if (edges.size() > 2) {
        edges.push_back(mid);
    }
    std::sort(edges.begin(), edges.end());
    double sum = 0;
    for (size_t i = 1; i < edges.size(); ++i) {
        sum += Gauss(f, edges[i - 1], edges[i]);
    }
    return sum;
}

// Grading width near a point at `distance` from the other conductor: half of it, as an
// angle on the larger radius (the peak's complex singularity then lies several panel
// widths away). Beyond four radii the kernel is smooth over a whole turn.
inline double Width(double distance, double radius) {
    return distance >= 4 * radius ? Pi : std::min(Pi, 0.5 * distance / radius);
}

// ∫ over piece b of t(s)·t(s0)/√(|r(s) − r(s0)|² + g²) for the point `p0` of another (or
// the same) piece: turn by turn around the phase of s0, graded towards it.
inline double Inner(const Point& p0, double s0, const HelixPiece& b, double g2, double big,
                    bool same) {
    const auto kernel = [&](double s) {
        const Point q = At(b, s);
        const double own = same && std::abs(s - s0) <= Pi ? g2 : 0;
        return (p0.Tx * q.Tx + p0.Ty * q.Ty + p0.Tz * q.Tz) / std::sqrt(Distance2(p0, q) + own);
    };
    // A whole turn far from the point: the nodes sit at the same angles in every such
    // turn, so their cosines and sines are worked once (the kernel is the same).
    double cosines[8];
    double sines[8];
    double weights[8];
    for (int i = 0; i < 8; ++i) {
        const double node = (i < 4 ? -1 : 1) * Nodes[i % 4] * Pi;
        cosines[i] = std::cos(s0 + node);
        sines[i] = std::sin(s0 + node);
        weights[i] = Weights[i % 4] * Pi;
    }
    const auto farTurn = [&](double centre) {
        double sum = 0;
        for (int i = 0; i < 8; ++i) {
            const double node = (i < 4 ? -1 : 1) * Nodes[i % 4] * Pi;
            const Point q{b.Radius * cosines[i],
                          b.Radius * sines[i],
                          b.Z0 + b.Rise * (centre + node - b.Start),
                          -b.Radius * sines[i],
                          b.Radius * cosines[i],
                          b.Rise};
            sum += weights[i] * (p0.Tx * q.Tx + p0.Ty * q.Ty + p0.Tz * q.Tz) /
                   std::sqrt(Distance2(p0, q));
        }
        return sum;
    };
    double sum = 0;
    const double kFrom = std::ceil((b.Start - Pi - s0) / (2 * Pi));
    const double kTo = std::floor((b.End() + Pi - s0) / (2 * Pi));
    for (double k = kFrom; k <= kTo; ++k) {
        const double centre = s0 + 2 * Pi * k;
        const double lo = std::max(b.Start, centre - Pi);
        const double hi = std::min(b.End(), centre + Pi);
        if (!(hi > lo)) {
            continue;
        }
        const double c = std::clamp(centre, lo, hi);
        const double w = Width(std::sqrt(Distance2(p0, At(b, c)) + g2), big);
        if (w >= Pi && lo == centre - Pi && hi == centre + Pi) {
            sum += farTurn(centre);
        } else if (w >= Pi) {
            // Far from the point: smooth over the whole turn.
            sum += Gauss(kernel, lo, hi);
        } else {
            sum += Graded(kernel, lo, c, Pi, w) + Graded(kernel, c, hi, w, Pi);
        }
    }
    return sum;
}

// Phases of piece a where the integrand's peak meets an end of piece b (a kink of the
// outer integrand), with the distance that sets its width there.
struct Break {
    double At;
    double Distance;
};

inline std::vector<Break> Breaks(const HelixPiece& a, const std::vector<HelixPiece>& all,
                                 double g2) {
    std::vector<Break> breaks{{a.Start, std::sqrt(g2)}, {a.End(), std::sqrt(g2)}};
    for (const HelixPiece& b : all) {
        for (double end : {b.Start, b.End()}) {
            const double first = end - 2 * Pi * std::floor((end - a.Start) / (2 * Pi));
            for (double t = first; t < a.End(); t += 2 * Pi) {
                if (t > a.Start) {
                    const double d = std::sqrt(Distance2(At(a, t), At(b, end)) + g2);
                    breaks.push_back({t, d});
                }
            }
        }
    }
    std::sort(breaks.begin(), breaks.end(),
              [](const Break& x, const Break& y) { return x.At < y.At; });
    // Breaks at one phase (whole turns put both ends there) keep the nearer distance.
    std::vector<Break> merged;
    for (const Break& b : breaks) {
        if (!merged.empty() && b.At - merged.back().At < 1e-9) {
            merged.back().Distance = std::min(merged.back().Distance, b.Distance);
        } else {
            merged.push_back(b);
        }
    }
    return merged;
}

// μ0/4π · Σ over every ordered pair of pieces of the double integral, henries.
// `halfOuter` integrates the outer variable over the first half of a single piece only
// and doubles it: a helix is the same conductor turned end for end.
inline double NeumannInductance(const std::vector<HelixPiece>& pieces, double wireRadius,
                                bool halfOuter = false) {
    const double g2 = std::exp(-0.5) * wireRadius * wireRadius;
    double big = 0;
    for (const HelixPiece& p : pieces) {
        big = std::max(big, p.Radius);
    }
    double sum = 0;
    for (const HelixPiece& a : pieces) {
        const auto outer = [&](double t) {
            const Point p0 = At(a, t);
            double inner = 0;
            for (const HelixPiece& b : pieces) {
                inner += Inner(p0, t, b, g2, big, &a == &b);
            }
            return inner;
        };
        std::vector<Break> breaks = Breaks(a, pieces, g2);
        const double stop = halfOuter ? a.Start + a.Span / 2 : a.End();
        for (size_t i = 1; i < breaks.size() && breaks[i - 1].At < stop; ++i) {
            const double hi = std::min(breaks[i].At, stop);
            const double whi = hi < breaks[i].At ? Pi : Width(breaks[i].Distance, big);
            sum += Graded(outer, breaks[i - 1].At, hi, Width(breaks[i - 1].Distance, big), whi);
        }
    }
    return Mu0 / (4 * Pi) * sum * (halfOuter ? 2 : 1);
}

// One layer: `turns` turns at `radius`, `pitch` metres a turn.
inline std::vector<HelixPiece> OneLayer(double radius, double pitch, double turns) {
    return {{radius, 0, pitch / (2 * Pi), 0, 2 * Pi * turns}};
}

} // namespace wendova::brute
