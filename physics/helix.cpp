// SPDX-License-Identifier: MIT
#include "physics/helix.h"

#include "physics/helixquadrature.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wendova::physics {

namespace {

constexpr double TwoPi = 2 * Pi;
// Turns either side of u = 0 summed term by term at every phase; beyond them the sum
// over turns changes slowly enough for its Euler–Maclaurin integral.
constexpr int DirectTurns = 16;
// Tails this short are summed term by term as well.
constexpr double DirectTail = 64;
// The first phase panel is this fraction of the narrowest peak (wire or pitch over R);
// each further panel is twice as wide as the one before.
constexpr double FirstPanel = 0.1;

struct Helix {
    double Radius;
    double Rise; // c = pitch / 2π, metres a radian
    double Gmd2; // g², the wire's geometric mean distance squared
    double Span; // T = 2π × turns
};

// At phase θ the kernel is (T − |x|)·B / √(A + c²x²) for every x = 2πn + θ, with A the
// chord squared, 4R²·sin²(θ/2), plus g² within half a turn of the point itself only:
// further along, the wire meets another turn at least a wire diameter away, where the
// geometric mean distance of two round sections is their centre distance.
struct Phase {
    double A;
    double B;
    double Own; // A with g²
};

Phase AtPhase(const Helix& h, double theta) {
    const double half = std::sin(theta / 2);
    const double r2 = h.Radius * h.Radius;
    const double chord2 = 4 * r2 * half * half;
    return {chord2, r2 * std::cos(theta) + h.Rise * h.Rise, chord2 + h.Gmd2};
}

double Term(const Helix& h, const Phase& p, double x) {
    const double reach = h.Span - std::abs(x);
    const double a = std::abs(x) <= Pi ? p.Own : p.A;
    return reach > 0 ? reach * p.B / std::sqrt(a + h.Rise * h.Rise * x * x) : 0;
}

// ∫ (T − x)·B / √(A + c²x²) dx from xa to xb (0 < xa < xb), in closed form: the
// primitive is B·[(T/c)·ln(cx + s) − s/c²], s = √(A + c²x²); the differences are taken
// without cancellation, and A may be 0.
double TailIntegral(const Helix& h, const Phase& p, double xa, double xb) {
    const double c = h.Rise;
    const double sa = std::sqrt(p.A + c * c * xa * xa);
    const double sb = std::sqrt(p.A + c * c * xb * xb);
    const double rootStep = c * c * (xb - xa) * (xb + xa) / (sb + sa);
    const double logs = std::log1p((c * (xb - xa) + rootStep) / (c * xa + sa));
    return p.B * (h.Span / c * logs - rootStep / (c * c));
}

// The first and third derivatives of the term in x.
double Slope(const Helix& h, const Phase& p, double x) {
    const double c2 = h.Rise * h.Rise;
    const double s = std::sqrt(p.A + c2 * x * x);
    return p.B * (-1 / s - (h.Span - x) * c2 * x / (s * s * s));
}

double ThirdSlope(const Helix& h, const Phase& p, double x) {
    const double c2 = h.Rise * h.Rise;
    const double s2 = p.A + c2 * x * x;
    const double s = std::sqrt(s2);
    const double s5 = s2 * s2 * s;
    const double second = c2 * (2 * c2 * x * x - p.A) / s5;
    const double third = 3 * c2 * c2 * x * (3 * p.A - 2 * c2 * x * x) / (s5 * s2);
    return p.B * (-3 * second + (h.Span - x) * third);
}

// Σ over n > DirectTurns, while x = 2πn + φ stays within T, of the term at x.
double Tail(const Helix& h, const Phase& p, double phi) {
    const double first = DirectTurns + 1;
    const double last = std::floor((h.Span - phi) / TwoPi);
    if (last < first) {
        return 0;
    }
    if (last - first < DirectTail) {
        double sum = 0;
        for (double n = first; n <= last; ++n) {
            sum += Term(h, p, TwoPi * n + phi);
        }
        return sum;
    }
    // Euler–Maclaurin in midpoint form, in n: the integral from first − ½ to last + ½,
    // less (f'(b) − f'(a))/24, plus 7·(f'''(b) − f'''(a))/5760; d/dn = 2π·d/dx.
    const double xa = TwoPi * (first - 0.5) + phi;
    const double xb = TwoPi * (last + 0.5) + phi;
    return TailIntegral(h, p, xa, xb) / TwoPi - TwoPi * (Slope(h, p, xb) - Slope(h, p, xa)) / 24 +
           7 * TwoPi * TwoPi * TwoPi * (ThirdSlope(h, p, xb) - ThirdSlope(h, p, xa)) / 5760;
}

// Σ over every n of the kernel at u = 2πn + θ.
double PhaseSum(const Helix& h, double theta) {
    const Phase p = AtPhase(h, theta);
    double sum = 0;
    for (int n = -DirectTurns; n <= DirectTurns; ++n) {
        sum += Term(h, p, TwoPi * n + theta);
    }
    return sum + Tail(h, p, theta) + Tail(h, p, -theta);
}

// Panel edges on [0, π], the first a tenth of the narrowest peak (the wire or the pitch
// seen along the helix, √(R² + c²) a radian).
std::vector<double> PanelEdges(const Helix& h, double pitch) {
    const double narrowest = std::min(std::sqrt(h.Gmd2), pitch) / std::hypot(h.Radius, h.Rise);
    return PhasePanelEdges(FirstPanel * narrowest, h.Span);
}

double GaussLegendre(const Helix& h, double from, double to) {
    const double mid = (from + to) / 2;
    const double half = (to - from) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        sum += GaussWeights[i] *
               (PhaseSum(h, mid - half * GaussNodes[i]) + PhaseSum(h, mid + half * GaussNodes[i]));
    }
    return sum * half;
}

} // namespace

double HelixInductance(double radius, double pitch, double wireRadius, double turns) {
    const Helix h{radius, pitch / TwoPi, std::exp(-0.5) * wireRadius * wireRadius, TwoPi * turns};
    const std::vector<double> edges = PanelEdges(h, pitch);
    double sum = 0;
    for (size_t i = 1; i < edges.size(); ++i) {
        sum += GaussLegendre(h, edges[i - 1], edges[i]);
    }
    // The kernel is even in u: twice the integral over θ from 0 to π, times μ0/4π.
    return Mu0 / (2 * Pi) * sum;
}

} // namespace wendova::physics
