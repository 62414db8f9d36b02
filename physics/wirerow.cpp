// SPDX-License-Identifier: MIT
#include "physics/wirerow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

namespace wendova::physics {

namespace {

using Complex = std::complex<double>;

constexpr int MaxOrder = 16;

// Σ_m≠0 m^−s for s = 0 … 2·MaxOrder: 2ζ(s) for even s, 0 for odd s.
const std::array<double, 2 * MaxOrder + 1>& LatticeSums() {
    static const std::array<double, 2 * MaxOrder + 1> sums = [] {
        std::array<double, 2 * MaxOrder + 1> s{};
        for (int order = 2; order <= 2 * MaxOrder; order += 2) {
            double zeta = 0;
            // Smallest terms first.
            for (int m = 200; m >= 1; --m) {
                zeta += std::pow(static_cast<double>(m), -order);
            }
            // The tail beyond 200 by its integral (only the second sum needs it).
            zeta += std::pow(200.5, 1 - order) / (order - 1);
            s[order] = 2 * zeta;
        }
        return s;
    }();
    return sums;
}

// Binomial coefficients C(n, k) for n below 2·MaxOrder, by Pascal's triangle.
double Binomial(int n, int k) {
    static const std::vector<double> table = [] {
        constexpr int Size = 2 * MaxOrder;
        std::vector<double> t(Size * Size, 0);
        for (int i = 0; i < Size; ++i) {
            t[i * Size] = 1;
            for (int j = 1; j <= i; ++j) {
                t[i * Size + j] = t[(i - 1) * Size + j - 1] + (j < i ? t[(i - 1) * Size + j] : 0);
            }
        }
        return t;
    }();
    return table[n * 2 * MaxOrder + k];
}

// How many harmonics the row needs: more as the wires come closer.
int OrderFor(double pitchOverDiameter) {
    const double gap = pitchOverDiameter - 1;
    if (gap > 1) {
        return 6;
    }
    if (gap > 0.2) {
        return 10;
    }
    return MaxOrder;
}

// Loss of the harmonics in units of the DC loss, given the incoming field α.
double HarmonicLoss(double q, const std::vector<Complex>& alpha, const std::vector<Complex>& rho) {
    double loss = 0;
    for (size_t l = 1; l < alpha.size(); ++l) {
        const Complex beta = rho[l] * alpha[l];
        const Complex u = alpha[l] + beta;
        const Complex du = static_cast<double>(l) * (alpha[l] - beta);
        loss += (Complex(0, 1) * u * std::conj(du)).real();
    }
    return q * q / 2 * loss;
}

// Solves (1 − T·D)·α = α_ext for the incoming harmonics of one parity (`first` 1 for odd
// orders, 2 for even: the row's symmetry keeps the two apart); T re-expands the other
// wires' outgoing harmonics about one wire (`sign` −1 for the sine series), D the
// reflections.
std::vector<Complex> Incoming(const std::vector<Complex>& external, const std::vector<Complex>& rho,
                              double pitch, double sign, int first) {
    const int orders = static_cast<int>(external.size()) - 1;
    const auto& sums = LatticeSums();
    std::vector<int> order;
    for (int l = first; l <= orders; l += 2) {
        order.push_back(l);
    }
    const int n = static_cast<int>(order.size());
    std::vector<double> power(2 * orders + 2, 1); // pitch^−s
    for (size_t s = 1; s < power.size(); ++s) {
        power[s] = power[s - 1] / pitch;
    }
    std::vector<Complex> a(static_cast<size_t>(n * n), 0);
    std::vector<Complex> b(n);
    for (int i = 0; i < n; ++i) {
        const int l = order[i];
        b[i] = external[l];
        for (int j = 0; j < n; ++j) {
            const int k = order[j];
            const double t =
                sign * Binomial(k + l - 1, l) * (k % 2 ? -1 : 1) * sums[k + l] * power[k + l];
            a[i * n + j] = (i == j ? 1.0 : 0.0) - t * rho[k];
        }
    }
    // Gaussian elimination; the matrix is diagonally dominant enough not to need pivots.
    for (int c = 0; c < n; ++c) {
        for (int r = c + 1; r < n; ++r) {
            const Complex f = a[r * n + c] / a[c * n + c];
            for (int j = c; j < n; ++j) {
                a[r * n + j] -= f * a[c * n + j];
            }
            b[r] -= f * b[c];
        }
    }
    std::vector<Complex> alpha(orders + 1, 0);
    for (int r = n - 1; r >= 0; --r) {
        Complex s = b[r];
        for (int j = r + 1; j < n; ++j) {
            s -= a[r * n + j] * alpha[order[j]];
        }
        alpha[order[r]] = s / a[r * n + r];
    }
    return alpha;
}

} // namespace

std::vector<std::complex<double>> HarmonicReflections(double q, int orders) {
    std::vector<std::complex<double>> rho(orders + 1, 0);
    rho[0] = 1;
    if (q <= 0) {
        return rho;
    }
    const Complex x(q, q); // k·a = (1 + j)·a/δ
    // Callers keep q to a few thousand at most; the bound keeps the count an int.
    const int start = orders + static_cast<int>(std::min(std::abs(x), 1e6)) + 60;
    Complex ratio = 0; // I_n(x) / I_(n−1)(x), backward from above
    for (int n = start; n >= 1; --n) {
        ratio = 1.0 / (2.0 * n / x + ratio);
        if (n <= orders) {
            rho[n] = 2.0 * n * ratio / x - 1.0;
        }
        if (n == 1) {
            rho[0] = x / (2.0 * ratio);
        }
    }
    return rho;
}


RowLosses RowLossesOf(double radiusOverSkinDepth, double pitchOverDiameter) {
    const double q = radiusOverSkinDepth;
    const int orders = OrderFor(pitchOverDiameter);
    const std::vector<Complex> rho = HarmonicReflections(q, orders);
    const double pitch = 2 * pitchOverDiameter; // in wire radii
    const auto& sums = LatticeSums();
    RowLosses row;
    // The neighbours' currents: −ln|w − mP| summed, in units of μ0·I/2π.
    std::vector<Complex> external(orders + 1, 0);
    for (int l = 2; l <= orders; l += 2) {
        external[l] = sums[l] / (l * std::pow(pitch, l));
    }
    row.Skin = rho[0].real();
    std::vector<Complex> lone(orders + 1, 0);
    lone[1] = 1;
    row.Lone = HarmonicLoss(q, lone, rho);
    row.Current = row.Skin + HarmonicLoss(q, Incoming(external, rho, pitch, 1, 2), rho);
    // A uniform field of one unit of 2π·H·a/I = π·d·H/I along the row (sine series) and
    // across it (cosine series).
    std::vector<Complex> uniform(orders + 1, 0);
    uniform[1] = 1;
    row.Along = HarmonicLoss(q, Incoming(uniform, rho, pitch, -1, 1), rho);
    row.Across = HarmonicLoss(q, Incoming(uniform, rho, pitch, 1, 1), rho);
    return row;
}

} // namespace wendova::physics
