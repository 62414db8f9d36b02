// SPDX-License-Identifier: MIT
#include "physics/resonance.h"

#include "physics/loops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace wendova::physics {

namespace {

using Complex = std::complex<double>;
constexpr double TwoPi = 2 * Pi;
constexpr int MaxBasis = 16;
constexpr int MaxPairs = MaxBasis * (MaxBasis + 1) / 2;
// Turns summed term by term either side of a point; beyond them, when the rest is long,
// the sum over turns at a phase is taken as its integral (midpoint Euler–Maclaurin).
constexpr int DirectTurns = 16;
constexpr double DirectTail = 48;
// The first phase panel of the static kernel is this fraction of the narrowest peak.
constexpr double FirstPanel = 0.1;

constexpr double GaussNodes[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                  0.8650633666889845, 0.9739065285171717};
constexpr double GaussWeights[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                    0.1494513491505806, 0.0666713443086881};

struct Helix {
    double Radius;
    double Rise;  // c = pitch / 2π, metres a radian
    double Wire2; // a², the reduced kernel's offset
    double Span;  // T = 2π × turns
    double Arc;   // √(R² + c²), wire length a radian
    double Length;
};

// The basis: sines f_m = sin(mπs/L) of odd order m (symmetric about the middle of the
// wire, the only ones a source there drives), in ascending order.
struct Basis {
    int Count = 0;
    std::array<int, MaxBasis> Order{};
};

// The overlap weights of the basis pairs at lag v: Wa = ∫ f_m(s) f_n(s − v) ds and
// Wp = ∫ f_m'(s) f_n'(s − v) ds over the overlap. Both are symmetric in m, n for odd m, n,
// and analytic in v, so they run on past v = L where the sum over turns needs it. The pair
// index runs over i ≤ j.
struct Weights {
    std::array<double, MaxPairs> A;
    std::array<double, MaxPairs> P;
};

void OverlapWeights(const Helix& h, const Basis& basis, double v, bool uniform, Weights& w) {
    if (uniform) {
        // A constant current: the weight of Neumann's integral.
        w.A[0] = h.Length - v;
        w.P[0] = 0;
        return;
    }
    const double x = Pi * v / h.Length;
    const double c2 = std::cos(2 * x);
    const double s2 = std::sin(2 * x);
    std::array<double, MaxBasis> sn{};
    std::array<double, MaxBasis> cs{};
    for (int i = 0; i < basis.Count; ++i) {
        if (i > 0 && basis.Order[i] == basis.Order[i - 1] + 2) {
            sn[i] = sn[i - 1] * c2 + cs[i - 1] * s2;
            cs[i] = cs[i - 1] * c2 - sn[i - 1] * s2;
        } else {
            sn[i] = std::sin(basis.Order[i] * x);
            cs[i] = std::cos(basis.Order[i] * x);
        }
    }
    int k = 0;
    for (int i = 0; i < basis.Count; ++i) {
        const double a = basis.Order[i] * Pi / h.Length;
        for (int j = i; j < basis.Count; ++j, ++k) {
            const double b = basis.Order[j] * Pi / h.Length;
            double t1;
            double t2;
            if (i == j) {
                t1 = (h.Length - v) * cs[i];
                t2 = -sn[i] / a;
            } else {
                t1 = (sn[j] - sn[i]) / (a - b);
                t2 = -(sn[i] + sn[j]) / (a + b);
            }
            w.A[k] = (t1 - t2) / 2;
            w.P[k] = a * b * (t1 + t2) / 2;
        }
    }
}

// Sums of kernel × weight over the lag, for the vector and the scalar potential.
struct Moments {
    std::array<Complex, MaxPairs> A{};
    std::array<Complex, MaxPairs> P{};
};

// The kernel at a phase θ and lag x = u (radians of the helix), split into its static part
// 1/R, peaked at the wire itself and at the neighbouring turns, and the rest
// (e^(−jkR) − 1)/R, smooth everywhere, at wavenumber k.
struct Kernel {
    double K;
    bool Static;
    Complex operator()(double r) const {
        if (Static) {
            return 1 / r;
        }
        const double half = std::sin(K * r / 2);
        return Complex(-2 * half * half, -std::sin(K * r)) / r;
    }
};

struct Layout {
    std::vector<double> Edges; // phase panel edges on [0, π]
    double FarPanel;           // widest panel of the integral over turns, radians
};

struct Accumulator {
    const Helix& H;
    const Basis& Functions;
    bool Uniform;
    Kernel G;
    Moments& Sums;

    void Add(double chord2, double cosTheta, double x, double weight) {
        const double r = std::sqrt(chord2 + H.Rise * H.Rise * x * x + H.Wire2);
        const Complex g = weight * G(r);
        const double tangent = (H.Radius * H.Radius * cosTheta + H.Rise * H.Rise) / (H.Arc * H.Arc);
        Weights w;
        OverlapWeights(H, Functions, x * H.Arc, Uniform, w);
        const int pairs = Uniform ? 1 : Functions.Count * (Functions.Count + 1) / 2;
        for (int k = 0; k < pairs; ++k) {
            Sums.A[k] += g * (tangent * w.A[k]);
            Sums.P[k] += g * w.P[k];
        }
    }

    // The turns n > DirectTurns at lags x = 2πn + shift up to the end of the wire.
    void Far(double chord2, double cosTheta, double shift, double weight, double farPanel) {
        const double first = DirectTurns + 1;
        const double last = std::floor((H.Span - shift) / TwoPi);
        if (last < first) {
            return;
        }
        if (last - first < DirectTail) {
            for (double n = first; n <= last; ++n) {
                Add(chord2, cosTheta, TwoPi * n + shift, weight);
            }
            return;
        }
        // Σ f(2πn + shift) ≈ ∫ f dx / 2π from (first − ½) to (last + ½) turns; panels double
        // from the start (the kernel falls as 1/x) up to the widest the weights allow.
        const double xb = TwoPi * (last + 0.5) + shift;
        double xa = TwoPi * (first - 0.5) + shift;
        while (xa < xb) {
            const double to = std::min(xb, xa + std::min(xa, farPanel));
            const double mid = (xa + to) / 2;
            const double half = (to - xa) / 2;
            for (int i = 0; i < 5; ++i) {
                const double w = weight * GaussWeights[i] * half / TwoPi;
                Add(chord2, cosTheta, mid - half * GaussNodes[i], w);
                Add(chord2, cosTheta, mid + half * GaussNodes[i], w);
            }
            xa = to;
        }
    }

    // Σ over every turn of the kernel at lag 2πn ± θ (θ in [0, π]), times the weight.
    void Phase(double theta, double weight, double farPanel) {
        const double half = std::sin(theta / 2);
        const double chord2 = 4 * H.Radius * H.Radius * half * half;
        const double cosTheta = std::cos(theta);
        for (int n = 0; n <= DirectTurns; ++n) {
            const double ahead = TwoPi * n + theta;
            const double behind = TwoPi * n - theta;
            if (ahead <= H.Span) {
                Add(chord2, cosTheta, ahead, weight);
            }
            if (n > 0 && behind <= H.Span) {
                Add(chord2, cosTheta, behind, weight);
            }
        }
        Far(chord2, cosTheta, theta, weight, farPanel);
        Far(chord2, cosTheta, -theta, weight, farPanel);
    }

    void Integrate(const Layout& layout) {
        for (size_t p = 1; p < layout.Edges.size(); ++p) {
            const double mid = (layout.Edges[p] + layout.Edges[p - 1]) / 2;
            const double half = (layout.Edges[p] - layout.Edges[p - 1]) / 2;
            for (int i = 0; i < 5; ++i) {
                // ∫ over u from −T to T is twice the integral over θ in [0, π]; dv = Arc·du.
                const double w = 2 * H.Arc * GaussWeights[i] * half;
                Phase(mid - half * GaussNodes[i], w, layout.FarPanel);
                Phase(mid + half * GaussNodes[i], w, layout.FarPanel);
            }
        }
    }
};

// Phase panels: narrowing geometrically towards θ = 0 down to `finest` (none when 0), no
// wider than `widest`, with an edge where the end of the wire cuts the sum over turns.
Layout PanelLayout(const Helix& h, double finest, double widest) {
    Layout layout;
    std::vector<double> edges{0, Pi};
    if (finest > 0) {
        for (double edge = finest; edge < Pi; edge *= 2) {
            edges.push_back(edge);
        }
    }
    const double rest = std::fmod(h.Span, TwoPi);
    const double kink = std::min(rest, TwoPi - rest);
    if (kink > 0 && kink < Pi) {
        edges.push_back(kink);
    }
    std::sort(edges.begin(), edges.end());
    for (size_t i = 1; i < edges.size(); ++i) {
        const int parts = static_cast<int>(std::ceil((edges[i] - edges[i - 1]) / widest));
        for (int p = 0; p < parts; ++p) {
            layout.Edges.push_back(edges[i - 1] + (edges[i] - edges[i - 1]) * p / parts);
        }
    }
    layout.Edges.push_back(Pi);
    return layout;
}

// The widest panels (radians of the helix) that resolve every basis function and, for the
// dynamic part (k > 0), the wave: within a turn, where the distance swings by the
// diameter, and over the turns, where it grows by the pitch. Over the turns at a fixed
// phase, an order m near a multiple of 2N (N turns) varies only as fast as its distance
// from that multiple.
Layout Panels(const Helix& h, const Basis& basis, double k, double finest) {
    const double turns = h.Span / TwoPi;
    double highest = 1;
    double slowest = 1;
    for (int i = 0; i < basis.Count; ++i) {
        const double m = basis.Order[i];
        highest = std::max(highest, m);
        slowest = std::max(slowest, std::abs(m - 2 * turns * std::round(m / (2 * turns))));
    }
    Layout layout = PanelLayout(h, finest, std::min({Pi / 2, h.Span / highest, k > 0 ? 1 / (k * h.Radius) : Pi}));
    layout.FarPanel = std::min(2 * h.Span / slowest, k > 0 ? 2 / (k * h.Rise) : h.Span);
    return layout;
}

Moments StaticMoments(const Helix& h, const Basis& basis, bool uniform) {
    Moments m;
    const double narrowest = std::min(std::sqrt(h.Wire2), TwoPi * h.Rise) / h.Arc;
    Accumulator acc{h, basis, uniform, {0, true}, m};
    acc.Integrate(Panels(h, basis, 0, FirstPanel * narrowest));
    return m;
}

Moments DynamicMoments(const Helix& h, const Basis& basis, double k) {
    Moments m;
    Accumulator acc{h, basis, false, {k, false}, m};
    acc.Integrate(Panels(h, basis, k, 0));
    return m;
}

// Input impedance at the middle of the wire: Z_in = 1 / (Vᵀ Z⁻¹ V), V_m = f_m(L/2),
// Z = jωμ0/4π·A − j/(4πωε0)·P by Galerkin's method.
Complex InputImpedance(const Helix& h, const Basis& basis, const Moments& statics, double k) {
    const Moments dyn = DynamicMoments(h, basis, k);
    constexpr double Eta = Mu0 * LightSpeed;
    const int n = basis.Count;
    std::array<std::array<Complex, MaxBasis + 1>, MaxBasis> z{};
    std::array<double, MaxBasis> feed{};
    int p = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j, ++p) {
            const Complex a = statics.A[p] + dyn.A[p];
            const Complex s = statics.P[p] + dyn.P[p];
            z[i][j] = z[j][i] = Complex(0, Eta / (4 * Pi)) * (k * a - s / k);
        }
        feed[i] = (basis.Order[i] % 4 == 1) ? 1 : -1; // sin(mπ/2)
        z[i][n] = feed[i];
    }
    // Gaussian elimination with partial pivoting on the augmented matrix.
    for (int c = 0; c < n; ++c) {
        int best = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(z[r][c]) > std::abs(z[best][c])) {
                best = r;
            }
        }
        std::swap(z[c], z[best]);
        for (int r = c + 1; r < n; ++r) {
            const Complex f = z[r][c] / z[c][c];
            for (int q = c; q <= n; ++q) {
                z[r][q] -= f * z[c][q];
            }
        }
    }
    Complex current = 0;
    std::array<Complex, MaxBasis> x{};
    for (int r = n - 1; r >= 0; --r) {
        Complex s = z[r][n];
        for (int q = r + 1; q < n; ++q) {
            s -= z[r][q] * x[q];
        }
        x[r] = s / z[r][r];
        current += x[r] * feed[r];
    }
    return 1.0 / current;
}

// The orders 1, 3, … of `low` functions, and `ripple` more centred on the odd order
// nearest 2N, whose period is one turn, where they do not repeat the low ones.
Basis MakeBasis(double turns, int low, int ripple) {
    Basis basis;
    for (int i = 0; i < low && basis.Count < MaxBasis; ++i) {
        basis.Order[basis.Count++] = 2 * i + 1;
    }
    const int centre = 2 * static_cast<int>(std::floor(turns)) + 1;
    for (int i = 0; i < ripple && basis.Count < MaxBasis; ++i) {
        const int m = centre + 2 * (i - ripple / 2);
        if (m > 2 * low - 1) {
            basis.Order[basis.Count++] = m;
        }
    }
    return basis;
}

} // namespace

namespace {

Helix MakeHelix(double radius, double pitch, double wireRadius, double turns) {
    const double rise = pitch / TwoPi;
    const double arc = std::hypot(radius, rise);
    return {radius, rise, wireRadius * wireRadius, TwoPi * turns, arc, TwoPi * turns * arc};
}

bool Valid(double radius, double pitch, double wireRadius, double turns) {
    return radius >= 0 && wireRadius > 0 && turns > 0 && pitch >= 2 * wireRadius &&
           std::isfinite(radius * pitch * turns);
}

// The first crossing from below by bracketing and false position (Illinois).
template <class Reactance>
double Bracketed(const Reactance& reactance, double start) {
    constexpr double Step = 1.25;
    double lo = start;
    double xlo = reactance(lo);
    for (int i = 0; i < 40 && xlo > 0; ++i) {
        lo /= 2;
        xlo = reactance(lo);
    }
    double hi = lo;
    double xhi = xlo;
    for (int i = 0; i < 60 && xhi <= 0; ++i) {
        lo = hi;
        xlo = xhi;
        hi *= Step;
        xhi = reactance(hi);
    }
    if (!(xlo <= 0 && xhi > 0)) {
        return std::nan("");
    }
    int side = 0;
    double f = lo;
    for (int i = 0; i < 60 && hi - lo > 1e-7 * hi; ++i) {
        f = (lo * xhi - hi * xlo) / (xhi - xlo);
        const double x = reactance(f);
        if (x > 0) {
            hi = f;
            xhi = x;
            xlo /= side == -1 ? 2 : 1;
            side = -1;
        } else {
            lo = f;
            xlo = x;
            xhi /= side == 1 ? 2 : 1;
            side = 1;
        }
    }
    return f;
}

// The frequency F of a line's reactance X = −Z·cot(πf/2F), Z > 0, through two points:
// the root of Xa·sin(ua)·cos(ub) − Xb·sin(ub)·cos(ua), u = πf/2F, found by stepping F up
// from half the higher frequency (where u reaches π) and bisecting; NaN if there is none.
double LineFit(double fa, double xa, double fb, double xb) {
    const auto h = [&](double f) {
        const double ua = Pi * fa / (2 * f);
        const double ub = Pi * fb / (2 * f);
        return xa * std::sin(ua) * std::cos(ub) - xb * std::sin(ub) * std::cos(ua);
    };
    const double top = std::max(fa, fb);
    double lo = 0.501 * top;
    double hlo = h(lo);
    for (double hi = lo * 1.05; hi < 100 * top; lo = hi, hi *= 1.05) {
        const double hhi = h(hi);
        if ((hlo < 0) == (hhi < 0)) {
            hlo = hhi;
            continue;
        }
        double a = lo;
        double b = hi;
        for (int i = 0; i < 60; ++i) {
            const double mid = (a + b) / 2;
            ((h(mid) < 0) == (hlo < 0) ? a : b) = mid;
        }
        const double f = (a + b) / 2;
        if (-xa * std::tan(Pi * fa / (2 * f)) > 0) {
            return f;
        }
        hlo = hhi;
    }
    return std::nan("");
}

// The lowest frequency where the reactance crosses zero from below. Up to its first
// antiresonance a centre-fed wire behaves much as an open line, X = −Z·cot(πf/2F); the line
// through the last two points gives the next guess, which converges in a few steps.
// Should the fit fail, the crossing is bracketed and closed by false position.
template <class Reactance>
double FirstZero(const Reactance& reactance, double halfWave) {
    double fa = 0.4 * halfWave;
    double xa = reactance(fa);
    for (int i = 0; i < 40 && xa > 0; ++i) {
        fa /= 2;
        xa = reactance(fa);
    }
    if (!(xa < 0)) {
        return std::nan("");
    }
    double fb = 1.5 * fa;
    double xb = reactance(fb);
    for (int i = 0; i < 12; ++i) {
        const double fc = LineFit(fa, xa, fb, xb);
        if (!(fc > 0)) {
            break;
        }
        if (std::abs(fc - fb) < 1e-6 * fc) {
            return fc;
        }
        fa = fb;
        xa = xb;
        fb = fc;
        xb = reactance(fc);
    }
    return Bracketed(reactance, 0.4 * halfWave);
}

} // namespace

std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius,
                                       double turns, double frequency, BasisCount count) {
    if (!Valid(radius, pitch, wireRadius, turns) || count.Low < 1) {
        return {std::nan(""), std::nan("")};
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    const Basis basis = MakeBasis(turns, count.Low, count.Ripple);
    const Moments statics = StaticMoments(h, basis, false);
    return InputImpedance(h, basis, statics, TwoPi * frequency / LightSpeed);
}

double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns) {
    if (!Valid(radius, pitch, wireRadius, turns)) {
        return std::nan("");
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    return Mu0 / (4 * Pi) * StaticMoments(h, MakeBasis(turns, 1, 0), true).A[0].real();
}

SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             BasisCount count) {
    SelfResonance result{std::nan(""), 0, false};
    if (!Valid(radius, pitch, wireRadius, turns) || count.Low < 1) {
        return result;
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    const Basis basis = MakeBasis(turns, count.Low, count.Ripple);
    result.Basis = basis.Count;
    const Moments statics = StaticMoments(h, basis, false);
    const auto reactance = [&](double f) {
        return InputImpedance(h, basis, statics, TwoPi * f / LightSpeed).imag();
    };
    result.Frequency = FirstZero(reactance, LightSpeed / (2 * h.Length));
    return result;
}

double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns) {
    return HelixResonance(radius, pitch, wireRadius, turns, {}).Frequency;
}

} // namespace wendova::physics
