// SPDX-License-Identifier: MIT
#include "physics/helixwire.h"

#include "physics/helixquadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <memory>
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
    // The multiple of 2N nearest each order: at whole turns n of lag the sine's phase is the
    // same less 2π·n times it, which varies slowly in n (see Accumulator::Far).
    std::array<double, MaxBasis> Alias{};
    // Per pair, with a = mπ/L and b = nπ/L: 1/(a − b) (1/a for m = n), 1/(a + b) and a·b.
    std::array<double, MaxPairs> InverseDifference{};
    std::array<double, MaxPairs> InverseSum{};
    std::array<double, MaxPairs> Product{};
};

// The overlap weights of the basis pairs at lag v: Wa = ∫ f_m(s) f_n(s − v) ds and
// Wp = ∫ f_m'(s) f_n'(s − v) ds over the overlap. Both are symmetric in m, n for odd m, n,
// and analytic in v, so they run on past v = L where the sum over turns needs it. The pair
// index runs over i ≤ j.
struct Weights {
    std::array<double, MaxPairs> A;
    std::array<double, MaxPairs> P;
};

void OverlapWeights(const Helix& h, const Basis& basis, double v, double turnsBack, bool uniform,
                    Weights& w) {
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
        if (i > 0 && basis.Order[i] == basis.Order[i - 1] + 2 &&
            basis.Alias[i] == basis.Alias[i - 1]) {
            sn[i] = sn[i - 1] * c2 + cs[i - 1] * s2;
            cs[i] = cs[i - 1] * c2 - sn[i - 1] * s2;
        } else {
            const double phase = basis.Order[i] * x - TwoPi * turnsBack * basis.Alias[i];
            sn[i] = std::sin(phase);
            cs[i] = std::cos(phase);
        }
    }
    int k = 0;
    for (int i = 0; i < basis.Count; ++i) {
        for (int j = i; j < basis.Count; ++j, ++k) {
            double t1;
            double t2;
            if (i == j) {
                t1 = (h.Length - v) * cs[i];
                t2 = -sn[i] * basis.InverseDifference[k];
            } else {
                t1 = (sn[j] - sn[i]) * basis.InverseDifference[k];
                t2 = -(sn[i] + sn[j]) * basis.InverseSum[k];
            }
            w.A[k] = (t1 - t2) / 2;
            w.P[k] = basis.Product[k] * (t1 + t2) / 2;
        }
    }
}

// Sums of kernel × weight over the lag, for the vector and the scalar potential.
struct Moments {
    std::array<double, MaxPairs> ARe{};
    std::array<double, MaxPairs> AIm{};
    std::array<double, MaxPairs> PRe{};
    std::array<double, MaxPairs> PIm{};
};

// The kernel at a phase θ and lag x = u (radians of the helix), split into its static part
// 1/R, peaked at the wire itself and at the neighbouring turns, and the rest
// (e^(−jkR) − 1)/R, smooth everywhere, at wavenumber k.
struct Kernel {
    double K;
    bool Static;
    Complex operator()(double r) const {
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

    void Add(double chord2, double cosTheta, double x, double weight, double turnsBack = 0) {
        const double r = std::sqrt(chord2 + H.Rise * H.Rise * x * x + H.Wire2);
        const double tangent = (H.Radius * H.Radius * cosTheta + H.Rise * H.Rise) / (H.Arc * H.Arc);
        Weights w;
        OverlapWeights(H, Functions, x * H.Arc, turnsBack, Uniform, w);
        const int pairs = Uniform ? 1 : Functions.Count * (Functions.Count + 1) / 2;
        if (G.Static) {
            const double g = weight / r;
            for (int k = 0; k < pairs; ++k) {
                Sums.ARe[k] += g * tangent * w.A[k];
                Sums.PRe[k] += g * w.P[k];
            }
            return;
        }
        const Complex g = weight * G(r);
        for (int k = 0; k < pairs; ++k) {
            Sums.ARe[k] += g.real() * tangent * w.A[k];
            Sums.AIm[k] += g.imag() * tangent * w.A[k];
            Sums.PRe[k] += g.real() * w.P[k];
            Sums.PIm[k] += g.imag() * w.P[k];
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
        // from the start (the kernel falls as 1/x) up to the widest the weights allow. An
        // order m near 2N·j turns about j times a turn: at whole turns it equals its phase
        // less 2π·n·j, which is smooth in n, and that is what the integral takes.
        const double xb = TwoPi * (last + 0.5) + shift;
        double xa = TwoPi * (first - 0.5) + shift;
        while (xa < xb) {
            const double to = std::min(xb, xa + std::min(xa, farPanel));
            const double mid = (xa + to) / 2;
            const double half = (to - xa) / 2;
            for (int i = 0; i < 5; ++i) {
                const double w = weight * GaussWeights[i] * half / TwoPi;
                for (const double node : {mid - half * GaussNodes[i], mid + half * GaussNodes[i]}) {
                    Add(chord2, cosTheta, node, w, (node - shift) / TwoPi);
                }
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
    const std::vector<double> edges = PhasePanelEdges(finest, h.Span);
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
    Layout layout = PanelLayout(
        h, finest, std::min({Pi / 2, h.Span / highest, k > 0 ? 1 / (k * h.Radius) : Pi}));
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
            const Complex a(statics.ARe[p] + dyn.ARe[p], dyn.AIm[p]);
            const Complex s(statics.PRe[p] + dyn.PRe[p], dyn.PIm[p]);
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
Basis MakeBasis(double length, double turns, int low, int ripple) {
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
    int k = 0;
    for (int i = 0; i < basis.Count; ++i) {
        basis.Alias[i] = std::round(basis.Order[i] / (2 * turns));
        const double a = basis.Order[i] * Pi / length;
        for (int j = i; j < basis.Count; ++j, ++k) {
            const double b = basis.Order[j] * Pi / length;
            basis.InverseDifference[k] = i == j ? 1 / a : 1 / (a - b);
            basis.InverseSum[k] = 1 / (a + b);
            basis.Product[k] = a * b;
        }
    }
    return basis;
}

Helix MakeHelix(double radius, double pitch, double wireRadius, double turns) {
    const double rise = pitch / TwoPi;
    const double arc = std::hypot(radius, rise);
    return {radius, rise, wireRadius * wireRadius, TwoPi * turns, arc, TwoPi * turns * arc};
}

bool Admissible(double radius, double pitch, double wireRadius, double turns) {
    return radius >= 0 && wireRadius > 0 && turns > 0 && pitch >= 2 * wireRadius &&
           std::isfinite(radius * pitch * turns);
}

} // namespace

struct HelixWire::Model {
    Helix Shape;
    Basis Functions;
    Moments Statics;
};

HelixWire::HelixWire(double radius, double pitch, double wireRadius, double turns,
                     BasisCount count) {
    if (!Admissible(radius, pitch, wireRadius, turns) || count.Low < 1) {
        return;
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    const Basis basis = MakeBasis(h.Length, turns, count.Low, count.Ripple);
    M = std::make_unique<Model>(Model{h, basis, StaticMoments(h, basis, false)});
}

HelixWire::~HelixWire() = default;

bool HelixWire::Valid() const {
    return M != nullptr;
}

int HelixWire::Functions() const {
    return M ? M->Functions.Count : 0;
}

double HelixWire::WireLength() const {
    return M ? M->Shape.Length : std::nan("");
}

std::complex<double> HelixWire::MidImpedance(double frequency) const {
    if (!M) {
        return {std::nan(""), std::nan("")};
    }
    return InputImpedance(M->Shape, M->Functions, M->Statics, TwoPi * frequency / LightSpeed);
}

double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns) {
    if (!Admissible(radius, pitch, wireRadius, turns)) {
        return std::nan("");
    }
    const Helix h = MakeHelix(radius, pitch, wireRadius, turns);
    return Mu0 / (4 * Pi) * StaticMoments(h, MakeBasis(h.Length, turns, 1, 0), true).ARe[0];
}

} // namespace wendova::physics
