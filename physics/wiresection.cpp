// SPDX-License-Identifier: MIT
#include "physics/wiresection.h"

#include "physics/loops.h"
#include "physics/wirerow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wendova::physics {

namespace {

using Complex = std::complex<double>;
constexpr int Max = WireSection::MaxOrder;

// a·b and a·b̄ without the library's checks for infinities, which the solver's finite
// numbers never need and which keep the inner loops from being compiled tight.
inline Complex Times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
inline Complex TimesConjugate(Complex a, Complex b) {
    return {a.real() * b.real() + a.imag() * b.imag(), a.imag() * b.real() - a.real() * b.imag()};
}

// (−1)^k·C(k + l − 1, l): the coefficient of ζ^l in (ζ − D)^−k, less D^−(k+l).
constexpr auto Translation = [] {
    std::array<std::array<double, Max + 1>, Max + 1> t{};
    for (int l = 1; l <= Max; ++l) {
        for (int k = 1; k <= Max; ++k) {
            double binomial = 1; // C(k + l − 1, l)
            for (int i = 1; i <= l; ++i) {
                binomial = binomial * (k - 1 + i) / i;
            }
            t[l][k] = (k % 2 != 0 ? -1 : 1) * binomial;
        }
    }
    return t;
}();

// Harmonics enough for the loss within 0.2 % of what 16 give at the top of each range (10
// layers of 2 turns, 4 of 10, 24 touching turns in one layer): the field crowds into the
// narrow gaps between touching wires as the skin thins.
int OrdersFor(double q) {
    if (q <= 7) {
        return 6;
    }
    if (q <= 12) {
        return 8;
    }
    return q <= 20 ? 12 : Max;
}

// The field of a one-ampere loop of radius `r0` at `z0` along the axis, at (z, r), in units
// of I/(2π·a) with lengths in wire radii: along the axis and away from it.
std::pair<double, double> UnitField(double z0, double r0, double z, double r) {
    const Field f = LoopField(r0, r, z - z0);
    return {2 * Pi * f.Axial, 2 * Pi * f.Radial};
}

// Solves A·x = b by GMRES without restart from the guess x (updated in place), to a
// residual under 10^−6 of |b|; `apply` gives A·v.
template <class Apply>
void Gmres(const Apply& apply, const std::vector<Complex>& b, std::vector<Complex>& x) {
    constexpr int MaxSteps = 400;
    constexpr double Tolerance = 1e-6;
    const size_t n = b.size();
    double size = 0;
    for (const Complex& v : b) {
        size += std::norm(v);
    }
    std::vector<Complex> residual = apply(x);
    double beta = 0;
    for (size_t i = 0; i < n; ++i) {
        residual[i] = b[i] - residual[i];
        beta += std::norm(residual[i]);
    }
    beta = std::sqrt(beta);
    if (beta <= Tolerance * std::sqrt(size)) {
        return;
    }
    std::vector<std::vector<Complex>> basis{residual};
    for (Complex& v : basis[0]) {
        v /= beta;
    }
    std::vector<std::vector<Complex>> h; // columns of the Hessenberg matrix, rotated
    std::vector<Complex> cs, sn, g{beta};
    for (int step = 0; step < MaxSteps; ++step) {
        std::vector<Complex> w = apply(basis[step]);
        std::vector<Complex> column(step + 2, 0);
        for (int k = 0; k <= step; ++k) {
            Complex dot = 0;
            for (size_t i = 0; i < n; ++i) {
                dot += std::conj(basis[k][i]) * w[i];
            }
            column[k] = dot;
            for (size_t i = 0; i < n; ++i) {
                w[i] -= dot * basis[k][i];
            }
        }
        double norm = 0;
        for (const Complex& v : w) {
            norm += std::norm(v);
        }
        norm = std::sqrt(norm);
        column[step + 1] = norm;
        for (int k = 0; k < step; ++k) {
            const Complex top = std::conj(cs[k]) * column[k] + std::conj(sn[k]) * column[k + 1];
            column[k + 1] = -sn[k] * column[k] + cs[k] * column[k + 1];
            column[k] = top;
        }
        const double r = std::hypot(std::abs(column[step]), norm);
        cs.push_back(column[step] / r);
        sn.push_back(norm / r);
        column[step] = r;
        column[step + 1] = 0;
        g.push_back(-sn[step] * g[step]);
        g[step] = std::conj(cs[step]) * g[step];
        h.push_back(column);
        if (std::abs(g[step + 1]) < Tolerance * std::sqrt(size) || norm == 0) {
            break;
        }
        for (Complex& v : w) {
            v /= norm;
        }
        basis.push_back(std::move(w));
    }
    const int steps = static_cast<int>(h.size());
    std::vector<Complex> y(steps);
    for (int k = steps - 1; k >= 0; --k) {
        Complex s = g[k];
        for (int j = k + 1; j < steps; ++j) {
            s -= h[j][k] * y[j];
        }
        y[k] = s / h[k][k];
    }
    for (int k = 0; k < steps; ++k) {
        for (size_t i = 0; i < n; ++i) {
            x[i] += y[k] * basis[k][i];
        }
    }
}

} // namespace

WireSection::WireSection(std::vector<SectionTurn> turns) : turns_(std::move(turns)) {
    const size_t n = turns_.size();
    mirror_ = n > 1;
    for (size_t i = 0; i < n && mirror_; ++i) {
        const SectionTurn& t = turns_[i];
        const SectionTurn& image = turns_[n - 1 - i];
        mirror_ = std::abs(t.Z + image.Z - turns_[0].Z - turns_[n - 1].Z) < 1e-9 &&
                  t.Radius == image.Radius;
    }
    driven_.assign(n * 2 * Max, 0);
    couplings_.resize(n * n);
    powers_.assign(n * n * (2 * Max + 1), 0);
    for (size_t to = 0; to < n; ++to) {
        const SectionTurn& t = turns_[to];
        // The field of the other loops less that of their two-dimensional line currents,
        // and the turn's own bend: uniform over the wire.
        double axial = 2 * Pi * LoopBendField(t.Radius, 1);
        double radial = 0;
        for (size_t from = 0; from < n; ++from) {
            if (from == to) {
                continue;
            }
            const SectionTurn& s = turns_[from];
            const double x = t.Z - s.Z;
            const double y = t.Radius - s.Radius;
            const double rr = x * x + y * y;
            const auto [loopAxial, loopRadial] = UnitField(s.Z, s.Radius, t.Z, t.Radius);
            axial += loopAxial + y / rr;
            radial += loopRadial - x / rr;
            // The line current −ln|ζ − D| about this centre: Σ (ζ/D)^l/(2l) in each sense.
            const Complex place(s.Z - t.Z, s.Radius - t.Radius);
            Coupling& c = couplings_[to * n + from];
            Complex* powers = &powers_[(to * n + from) * (2 * Max + 1)];
            // The terms of order s fall as (2/|D|)^s (the binomials grow as 2^s): those
            // below 10^−7, a tenth of the solver's tolerance, are left out.
            const double apart = std::abs(place);
            c.Reach = apart > 2.5 ? std::min(2 * Max, static_cast<int>(std::ceil(
                                                         7 * std::log(10) / std::log(apart / 2))))
                                  : 2 * Max;
            const Complex inverse = 1.0 / place;
            powers[0] = 1;
            for (int p = 1; p <= 2 * Max; ++p) {
                powers[p] = powers[p - 1] * inverse;
            }
            for (int l = 1; l <= Max; ++l) {
                driven_[to * 2 * Max + l - 1] += 0.5 / l * powers[l];
                driven_[to * 2 * Max + Max + l - 1] += 0.5 / l * std::conj(powers[l]);
            }
            // The ring dipole: outgoing E·ζ̄^−1… is 2E·∂G/∂w, F·ζ^−1… 2F·∂G/∂w̄ of the
            // line's G = −ln|ζ − w|, taken for the loop as the derivatives of its field in
            // the place of the source (central differences).
            constexpr double Step = 1e-4;
            const auto [az1, ar1] = UnitField(s.Z + Step, s.Radius, t.Z, t.Radius);
            const auto [az0, ar0] = UnitField(s.Z - Step, s.Radius, t.Z, t.Radius);
            const auto [bz1, br1] = UnitField(s.Z, s.Radius + Step, t.Z, t.Radius);
            const auto [bz0, br0] = UnitField(s.Z, s.Radius - Step, t.Z, t.Radius);
            const double alongZ = (az1 - az0) / (2 * Step);
            const double acrossZ = (ar1 - ar0) / (2 * Step);
            const double alongR = (bz1 - bz0) / (2 * Step);
            const double acrossR = (br1 - br0) / (2 * Step);
            const Complex j(0, 1);
            // Field (axial X, radial Y) per unit E and per unit F.
            const Complex ex = alongZ - j * alongR, ey = acrossZ - j * acrossR;
            const Complex fx = alongZ + j * alongR, fy = acrossZ + j * acrossR;
            // A uniform field (X, Y) is ζ·(−Y − jX)/2 + ζ̄·(−Y + jX)/2.
            c.CE = (-ey - j * ex) / 2.0;
            c.CF = (-fy - j * fx) / 2.0;
            c.DE = (-ey + j * ex) / 2.0;
            c.DF = (-fy + j * fx) / 2.0;
        }
        // A uniform field (X, Y) in units of I/(2πa): A = Re(κζ), κ = −Y − jX.
        const Complex kappa(-radial, -axial);
        driven_[to * 2 * Max] += kappa / 2.0;
        driven_[to * 2 * Max + Max] += std::conj(kappa) / 2.0;
    }
}

double WireSection::Factor(double q) const {
    return Factors({q}).front();
}

std::vector<double> WireSection::Factors(const std::vector<double>& depths) const {
    std::vector<double> factors;
    std::vector<Complex> incoming;
    int orders = 0;
    for (const double q : depths) {
        factors.push_back(Solve(q, incoming, orders));
    }
    return factors;
}

double WireSection::Solve(double q, std::vector<Complex>& incoming, int& lastOrders) const {
    if (!(q > 0)) {
        return 1;
    }
    const int orders = OrdersFor(q);
    const std::vector<Complex> rho = HarmonicReflections(q, orders);
    const size_t n = turns_.size();
    const size_t per = 2 * static_cast<size_t>(orders);
    const auto& translation = Translation;
    // (1 − T·ρ)·x: x the incoming harmonics (ζ^l then ζ̄^l a turn), T re-expanding the
    // other turns' outgoing ones (ζ̄^−k = ρ_k·ζ^k's, ζ^−k = ρ_k·ζ̄^k's) about each centre.
    // A winding symmetric about its mid-plane has symmetric harmonics: turn n − 1 − i
    // carries (−1)^l times turn i's of the other sense. Only the first half is worked out.
    const size_t worked = mirror_ ? (n + 1) / 2 : n;
    const auto apply = [&](const std::vector<Complex>& x) {
        std::vector<Complex> y = x;
        std::vector<Complex> e(orders + 1), f(orders + 1), scaledE(orders + 1), scaledF(orders + 1);
        for (size_t from = 0; from < n; ++from) {
            for (int k = 1; k <= orders; ++k) {
                f[k] = rho[k] * x[from * per + k - 1];
                e[k] = rho[k] * x[from * per + orders + k - 1];
            }
            for (size_t to = 0; to < worked; ++to) {
                if (to == from) {
                    continue;
                }
                const Coupling& c = couplings_[to * n + from];
                const Complex* powers = &powers_[(to * n + from) * (2 * Max + 1)];
                Complex* out = &y[to * per];
                out[0] -= Times(c.CE, e[1]) + Times(c.CF, f[1]);
                out[orders] -= Times(c.DE, e[1]) + Times(c.DF, f[1]);
                // (ζ − D)^−k = D^−k·(ζ/D − 1)^−k: scale by D^−k, re-expand, scale by D^−l;
                // orders beyond the pair's reach are below the solver's tolerance.
                const int reach = std::min(c.Reach, 2 * orders);
                for (int k = 1; k < reach && k <= orders; ++k) {
                    scaledE[k] = Times(e[k], powers[k]);
                    scaledF[k] = TimesConjugate(f[k], powers[k]);
                }
                for (int l = 1; l < reach && l <= orders; ++l) {
                    double cr = 0, ci = 0, dr = 0, di = 0;
                    const auto& row = translation[l];
                    for (int k = l == 1 ? 2 : 1; k + l <= reach && k <= orders; ++k) {
                        cr += row[k] * scaledE[k].real();
                        ci += row[k] * scaledE[k].imag();
                        dr += row[k] * scaledF[k].real();
                        di += row[k] * scaledF[k].imag();
                    }
                    out[l - 1] -= Times({cr, ci}, powers[l]);
                    out[orders + l - 1] -= TimesConjugate({dr, di}, powers[l]);
                }
            }
        }
        for (size_t to = worked; to < n; ++to) {
            const Complex* image = &y[(n - 1 - to) * per];
            for (int l = 1; l <= orders; ++l) {
                const double sign = l % 2 != 0 ? -1 : 1;
                y[to * per + l - 1] = sign * image[orders + l - 1];
                y[to * per + orders + l - 1] = sign * image[l - 1];
            }
        }
        return y;
    };
    std::vector<Complex> driven(n * per);
    for (size_t i = 0; i < n; ++i) {
        for (int l = 1; l <= orders; ++l) {
            driven[i * per + l - 1] = driven_[i * 2 * Max + l - 1];
            driven[i * per + orders + l - 1] = driven_[i * 2 * Max + Max + l - 1];
        }
    }
    // The last solution, at a nearby radius/depth, is the guess: the harmonics change
    // smoothly with it.
    std::vector<Complex> guess(n * per, 0);
    for (size_t i = 0; i < n && !incoming.empty(); ++i) {
        for (int l = 1; l <= std::min(orders, lastOrders); ++l) {
            guess[i * per + l - 1] = incoming[i * 2 * lastOrders + l - 1];
            guess[i * per + orders + l - 1] = incoming[i * 2 * lastOrders + lastOrders + l - 1];
        }
    }
    Gmres(apply, driven, guess);
    incoming = std::move(guess);
    lastOrders = orders;
    // The loss of harmonic l of either sense, per |incoming|², over the DC loss.
    std::vector<double> weight(orders + 1);
    for (int l = 1; l <= orders; ++l) {
        weight[l] = q * q * l * (Complex(0, 1) * (1.0 + rho[l]) * std::conj(1.0 - rho[l])).real();
    }
    double loss = 0;
    for (size_t i = 0; i < n; ++i) {
        double own = rho[0].real();
        for (int l = 1; l <= orders; ++l) {
            own += weight[l] * (std::norm(incoming[i * per + l - 1]) +
                                std::norm(incoming[i * per + orders + l - 1]));
        }
        loss += turns_[i].Radius * own;
    }
    return loss / Length();
}

double WireSection::Length() const {
    double length = 0;
    for (const SectionTurn& t : turns_) {
        length += t.Radius;
    }
    return length;
}

} // namespace wendova::physics
