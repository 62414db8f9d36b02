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
constexpr int MaxBasis = 12;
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

// The overlap weights of the basis pairs at lag v: for f_m = sin(mπs/L), m odd,
// Wa = ∫ f_m(s) f_n(s − v) ds and Wp = ∫ f_m'(s) f_n'(s − v) ds over the overlap. Both are
// symmetric in m, n for odd m, n, and analytic in v, so they run on past v = L where the
// sum over turns needs it. Pair index runs over i ≤ j.
struct Weights {
    std::array<double, MaxPairs> A;
    std::array<double, MaxPairs> P;
};

void OverlapWeights(const Helix& h, int basis, double v, bool uniform, Weights& w) {
    if (uniform) {
        // A constant current: the weight of Neumann's integral.
        w.A[0] = h.Length - v;
        w.P[0] = 0;
        return;
    }
    const double step = Pi * v / h.Length;
    std::array<double, MaxBasis> sn{};
    std::array<double, MaxBasis> cs{};
    const double c2 = std::cos(2 * step);
    double sPrev = -std::sin(step);
    double cPrev = std::cos(step);
    sn[0] = -sPrev;
    cs[0] = cPrev;
    for (int i = 1; i < basis; ++i) {
        sn[i] = 2 * c2 * sn[i - 1] - sPrev;
        cs[i] = 2 * c2 * cs[i - 1] - cPrev;
        sPrev = sn[i - 1];
        cPrev = cs[i - 1];
    }
    int k = 0;
    for (int i = 0; i < basis; ++i) {
        const double a = (2 * i + 1) * Pi / h.Length;
        for (int j = i; j < basis; ++j, ++k) {
            const double b = (2 * j + 1) * Pi / h.Length;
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
    int Basis;
    bool Uniform;
    Kernel G;
    Moments& Sums;

    void Add(double chord2, double cosTheta, double x, double weight) {
        const double r = std::sqrt(chord2 + H.Rise * H.Rise * x * x + H.Wire2);
        const Complex g = weight * G(r);
        const double tangent = (H.Radius * H.Radius * cosTheta + H.Rise * H.Rise) / (H.Arc * H.Arc);
        Weights w;
        OverlapWeights(H, Basis, x * H.Arc, Uniform, w);
        const int pairs = Basis * (Basis + 1) / 2;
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

// The widest panels (radians of the helix) that resolve the highest basis function and,
// for the dynamic part (k > 0), the wave: within a turn, where the distance swings by the
// diameter, and over the turns, where it grows by the pitch.
Layout Panels(const Helix& h, int basis, double k, double finest) {
    const double wave = h.Span / (2 * basis - 1);
    Layout layout = PanelLayout(h, finest, std::min({Pi / 2, wave, k > 0 ? 1 / (k * h.Radius) : Pi}));
    layout.FarPanel = std::min(wave, k > 0 ? 1 / (k * h.Rise) : wave);
    return layout;
}

Moments StaticMoments(const Helix& h, int basis, bool uniform) {
    Moments m;
    const double narrowest = std::min(std::sqrt(h.Wire2), TwoPi * h.Rise) / h.Arc;
    Accumulator acc{h, basis, uniform, {0, true}, m};
    acc.Integrate(Panels(h, basis, 0, FirstPanel * narrowest));
    return m;
}

Moments DynamicMoments(const Helix& h, int basis, double k) {
    Moments m;
    Accumulator acc{h, basis, false, {k, false}, m};
    acc.Integrate(Panels(h, basis, k, 0));
    return m;
}

// Input impedance at the middle of the wire: Z_in = 1 / (Vᵀ Z⁻¹ V), V_m = f_m(L/2).
Complex InputImpedance(const Helix& h, int basis, const Moments& statics, double k) {
    const Moments dyn = DynamicMoments(h, basis, k);
    constexpr double Eta = Mu0 * LightSpeed;
    std::array<std::array<Complex, MaxBasis + 1>, MaxBasis> z{};
    int p = 0;
    for (int i = 0; i < basis; ++i) {
        for (int j = i; j < basis; ++j, ++p) {
            const Complex a = statics.A[p] + dyn.A[p];
            const Complex s = statics.P[p] + dyn.P[p];
            z[i][j] = z[j][i] = Complex(0, Eta / (4 * Pi)) * (k * a - s / k);
        }
        z[i][basis] = (i % 2 == 0) ? 1 : -1; // sin((2i + 1)π/2)
    }
    // Gaussian elimination with partial pivoting on the augmented matrix.
    for (int c = 0; c < basis; ++c) {
        int best = c;
        for (int r = c + 1; r < basis; ++r) {
            if (std::abs(z[r][c]) > std::abs(z[best][c])) {
                best = r;
            }
        }
        std::swap(z[c], z[best]);
        for (int r = c + 1; r < basis; ++r) {
            const Complex f = z[r][c] / z[c][c];
            for (int q = c; q <= basis; ++q) {
                z[r][q] -= f * z[c][q];
            }
        }
    }
    Complex current = 0;
    std::array<Complex, MaxBasis> x{};
    for (int r = basis - 1; r >= 0; --r) {
        Complex s = z[r][basis];
        for (int q = r + 1; q < basis; ++q) {
            s -= z[r][q] * x[q];
        }
        x[r] = s / z[r][r];
        current += x[r] * ((r % 2 == 0) ? 1.0 : -1.0);
    }
    return 1.0 / current;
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

} // namespace

std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius,
                                       double turns, double frequency, int basis) {
    if (!Valid(radius, pitch, wireRadius, turns) || basis < 1 || basis > MaxBasis) {
        return {std::nan(""), std::nan("")};
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    const Moments statics = StaticMoments(h, basis, false);
    return InputImpedance(h, basis, statics, TwoPi * frequency / LightSpeed);
}

double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns) {
    if (!Valid(radius, pitch, wireRadius, turns)) {
        return std::nan("");
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    return Mu0 / (4 * Pi) * StaticMoments(h, 1, true).A[0].real();
}

SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             int basis) {
    SelfResonance result{std::nan(""), basis, false};
    if (!Valid(radius, pitch, wireRadius, turns) || basis < 1 || basis > MaxBasis) {
        return result;
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    const Moments statics = StaticMoments(h, basis, false);
    const auto reactance = [&](double f) {
        return InputImpedance(h, basis, statics, TwoPi * f / LightSpeed).imag();
    };
    // Bracket the first crossing from below: start under the wire's half-wave frequency and
    // step by less than the distance to the first antiresonance (about twice the resonance).
    const double halfWave = LightSpeed / (2 * h.Length);
    constexpr double Step = 1.25;
    double lo = 0.4 * halfWave;
    double xlo = reactance(lo);
    double hi = lo;
    double xhi = xlo;
    for (int i = 0; i < 60 && xlo > 0; ++i) {
        hi = lo;
        xhi = xlo;
        lo /= Step;
        xlo = reactance(lo);
    }
    for (int i = 0; i < 60 && xhi <= 0; ++i) {
        lo = hi;
        xlo = xhi;
        hi *= Step;
        xhi = reactance(hi);
    }
    if (!(xlo <= 0 && xhi > 0)) {
        return result;
    }
    // Illinois false position on the bracket.
    int side = 0;
    double f = lo;
    for (int i = 0; i < 60 && hi - lo > 1e-7 * hi; ++i) {
        f = (lo * xhi - hi * xlo) / (xhi - xlo);
        const double x = reactance(f);
        if (x > 0) {
            hi = f;
            xhi = x;
            if (side == -1) {
                xlo /= 2;
            }
            side = -1;
        } else {
            lo = f;
            xlo = x;
            if (side == 1) {
                xhi /= 2;
            }
            side = 1;
        }
    }
    result.Frequency = f;
    return result;
}

double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns) {
    return HelixResonance(radius, pitch, wireRadius, turns, DefaultBasis).Frequency;
}

} // namespace wendova::physics
