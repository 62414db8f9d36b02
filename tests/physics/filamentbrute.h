// SPDX-License-Identifier: MIT
// The slow twin of physics/acresistance.h: the AC resistance of a winding of coaxial round
// turns by brute force. Every turn's round section is cut into filament rings on a polar
// grid (rings graded finer towards the surface where the skin depth is small, sectors about
// as wide as the rings are deep); between filaments Z = R + jωM with Maxwell's mutual
// inductance of coaxial circles, each filament's self term that of a ring of its own small
// section (its geometric mean distance, 0.2235 × (width + depth)). The filaments of a turn
// are in parallel (one voltage a turn), the turns in series (one current), and the real
// part of the summed turn voltages is the resistance. Quasi-static and axisymmetric.
//
// The winding is symmetric about its mid-plane, so a filament and its mirror carry the same
// current and only one of each pair is solved for. The system is solved by GMRES with each
// turn's own block solved exactly as the preconditioner.
//
// Big windings: turns whose centres lie farther apart than `near` are coupled through
// their moments only. A far turn's filament currents act through their moments about the
// turn's centre up to the second (Σ x·drⁱ·dzʲ, i + j ≤ 2), and the flux they put through a
// filament of the other turn is taken as its Taylor polynomial of the second degree
// across that turn's section; the coupling of two far turns is then a 6 × 6 matrix of
// Maxwell's mutual inductance and its derivatives (central differences) instead of a block
// of every filament against every other. The second degree matters: the field gradient of
// far turns on both sides of a wire adds up (their fields cancel) and meets the strong
// gradient of the touching neighbours, so a first-degree coupling leaves an error falling
// only as 1/near (2 % of the proximity loss at near = 8 wire radii in a long layer). What
// is left out is of the third degree. The work per iteration and the memory grow as the
// turns times their near neighbours, not as the turns squared; and where no mirror is near,
// turn pairs at the same radii and axial distance share one block and its factors, so a
// layered or long winding fills and factors only the few distinct ones.
#pragma once

#include "physics/loops.h"
#include "physics/winding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace wendova::brute {

using Complex = std::complex<double>;

struct Turn {
    double Radius = 0; // of the wire's centre
    double Z = 0;      // along the axis; the winding is symmetric about Z = 0
};

struct Filament {
    double Radius, Z, Resistance, Self;
    int Turn;
};

// The filaments of a round wire of radius `a` centred at (R, z): rings from the surface in,
// each `h(depth)` deep, h growing from the surface cell `surface` by a third of the depth
// down to `coarse`; sectors centred at (j + ½)·2π/n so the grid is its own mirror.
inline void CutTurn(const Turn& t, double a, double coarse, double surface, int index,
                    std::vector<Filament>& out) {
    double outer = a;
    while (outer > 0) {
        const double h = std::min(coarse, surface + (a - outer) / 3);
        double inner = outer - h;
        if (inner < 0.6 * h) {
            inner = 0;
        }
        const double mid = (outer + inner) / 2;
        const int n =
            inner == 0 ? 1 : std::max(6, static_cast<int>(std::lround(2 * physics::Pi * mid / h)));
        const double span = 2 * physics::Pi / n;
        for (int j = 0; j < n; ++j) {
            const double angle = (j + 0.5) * span;
            const double rho = inner == 0 ? 0 : mid;
            const double r = t.Radius + rho * std::cos(angle);
            const double z = t.Z + rho * std::sin(angle);
            const double area = (outer * outer - inner * inner) / 2 * span;
            const double width = inner == 0 ? 2 * outer : mid * span;
            const double gmd = inner == 0 ? outer * std::exp(-0.25) : 0.2235 * (width + h);
            const double self = physics::Mu0 * r * (std::log(8 * r / gmd) - 2);
            const double resistance = physics::CopperResistivity * 2 * physics::Pi * r / area;
            out.push_back({r, z, resistance, self, index});
        }
        outer = inner;
    }
}

class Winding {
public:
    // `cells` sets the grid: the coarse cell is a/cells, the surface cell the smaller of
    // that and δ/cells at `minDepth`, the smallest skin depth the winding will be asked at.
    // With `symmetric` false every turn is solved for (a winding not its own mirror).
    // `near` (metres, 0 for every pair) is the centre distance beyond which two turns are
    // coupled through their moments only.
    Winding(const std::vector<Turn>& turns, double wireRadius, double cells, double minDepth,
            bool symmetric = true, double near = 0) {
        step_ = 0.05 * wireRadius;
        const double coarse = wireRadius / cells;
        const double surface = std::min(coarse, minDepth / cells);
        const double tiny = 1e-9 * wireRadius;
        for (const Turn& t : turns) {
            if (!symmetric) {
                turnWeight_.push_back(1);
                turnStart_.push_back(static_cast<int>(filaments_.size()));
                centres_.push_back(t);
                std::vector<Filament> cut;
                CutTurn(t, wireRadius, coarse, surface, static_cast<int>(turnWeight_.size()) - 1,
                        cut);
                for (const Filament& f : cut) {
                    filaments_.push_back(f);
                    share_.push_back(1);
                    mirrored_.push_back(false);
                }
                continue;
            }
            if (t.Z < -tiny) {
                continue; // the mirror of a turn above the mid-plane
            }
            const bool own = std::abs(t.Z) <= tiny;
            const int index = static_cast<int>(turnWeight_.size());
            turnWeight_.push_back(own ? 1 : 2);
            turnStart_.push_back(static_cast<int>(filaments_.size()));
            centres_.push_back({t.Radius, own ? 0 : t.Z});
            std::vector<Filament> cut;
            CutTurn({t.Radius, own ? 0 : t.Z}, wireRadius, coarse, surface, index, cut);
            for (const Filament& f : cut) {
                // A turn on the mid-plane keeps its upper half; a filament on the plane is
                // its own mirror and stands for itself only.
                if (own && f.Z < -tiny) {
                    continue;
                }
                const bool onPlane = own && std::abs(f.Z) <= tiny;
                filaments_.push_back(f);
                share_.push_back(own && !onPlane ? 2 : 1);
                mirrored_.push_back(!onPlane);
            }
        }
        turnStart_.push_back(static_cast<int>(filaments_.size()));
        symmetric_ = symmetric;
        Fill(near > 0 ? near : std::numeric_limits<double>::infinity());
    }

    int Unknowns() const { return static_cast<int>(filaments_.size()); }

    // Resistance of the whole winding at `frequency` (0 for DC), ohms.
    double Resistance(double frequency) const {
        if (frequency <= 0) {
            return DcResistance();
        }
        const double omega = 2 * physics::Pi * frequency;
        const int n = Unknowns();
        const int turns = static_cast<int>(turnWeight_.size());
        // Turns with the same own block (the same radius, away from the mirror) share its
        // factors.
        std::vector<std::shared_ptr<const Block>> blocks;
        std::map<const std::vector<double>*, std::shared_ptr<const Block>> factored;
        for (int t = 0; t < turns; ++t) {
            const std::vector<double>* own = OwnBlock(t);
            auto& done = factored[own];
            if (!done) {
                done = std::make_shared<const Block>(Factor(t, omega));
            }
            blocks.push_back(done);
        }
        const auto apply = [&](const std::vector<Complex>& x, std::vector<Complex>& y) {
            y.assign(n + turns, 0);
            std::vector<Complex> flux(n, 0);
            Couple(x, flux);
            for (int i = 0; i < n; ++i) {
                y[i] = Complex(0, omega) * flux[i] + filaments_[i].Resistance * x[i] -
                       x[n + filaments_[i].Turn];
                y[n + filaments_[i].Turn] += static_cast<double>(share_[i]) * x[i];
            }
        };
        const auto precondition = [&](std::vector<Complex>& x) {
            for (int t = 0; t < turns; ++t) {
                std::vector<Complex> local;
                for (int i = turnStart_[t]; i < turnStart_[t + 1]; ++i) {
                    local.push_back(x[i]);
                }
                local.push_back(x[n + t]);
                blocks[t]->Solve(local);
                for (int i = turnStart_[t]; i < turnStart_[t + 1]; ++i) {
                    x[i] = local[i - turnStart_[t]];
                }
                x[n + t] = local.back();
            }
        };
        std::vector<Complex> b(n + turns, 0);
        for (int t = 0; t < turns; ++t) {
            b[n + t] = 1;
        }
        const std::vector<Complex> x = Gmres(apply, precondition, b);
        if (x.empty()) {
            return std::nan("");
        }
        double ohms = 0;
        for (int t = 0; t < turns; ++t) {
            ohms += turnWeight_[t] * x[n + t].real();
        }
        return ohms;
    }

    // The same grid at DC: each turn's filaments as parallel resistors.
    double DcResistance() const {
        double ohms = 0;
        for (size_t t = 0; t + 1 < turnStart_.size(); ++t) {
            double conductance = 0;
            for (int i = turnStart_[t]; i < turnStart_[t + 1]; ++i) {
                conductance += share_[i] / filaments_[i].Resistance;
            }
            ohms += turnWeight_[t] / conductance;
        }
        return ohms;
    }

private:
    // A dense complex matrix factored by Gaussian elimination with partial pivoting.
    struct Block {
        int Size = 0;
        std::vector<Complex> A;
        std::vector<int> Pivot;
        void Decompose() {
            const int n = Size;
            Pivot.resize(n);
            for (int k = 0; k < n; ++k) {
                int p = k;
                for (int i = k + 1; i < n; ++i) {
                    if (std::abs(A[i * n + k]) > std::abs(A[p * n + k])) {
                        p = i;
                    }
                }
                Pivot[k] = p;
                if (p != k) {
                    for (int j = 0; j < n; ++j) {
                        std::swap(A[k * n + j], A[p * n + j]);
                    }
                }
                for (int i = k + 1; i < n; ++i) {
                    const Complex f = A[i * n + k] / A[k * n + k];
                    A[i * n + k] = f;
                    for (int j = k + 1; j < n; ++j) {
                        A[i * n + j] -= f * A[k * n + j];
                    }
                }
            }
        }
        void Solve(std::vector<Complex>& b) const {
            const int n = Size;
            for (int k = 0; k < n; ++k) {
                std::swap(b[k], b[Pivot[k]]);
                for (int i = k + 1; i < n; ++i) {
                    b[i] -= A[i * n + k] * b[k];
                }
            }
            for (int i = n - 1; i >= 0; --i) {
                for (int j = i + 1; j < n; ++j) {
                    b[i] -= A[i * n + j] * b[j];
                }
                b[i] /= A[i * n + i];
            }
        }
    };

    // Turn t's block with itself.
    const std::vector<double>* OwnBlock(int t) const {
        for (const NearBlock& nb : near_[t]) {
            if (nb.Source == t) {
                return nb.M.get();
            }
        }
        return nullptr;
    }

    // Turn t's own bordered system: its filaments' impedances and the one voltage.
    Block Factor(int t, double omega) const {
        const int first = turnStart_[t];
        const int count = turnStart_[t + 1] - first;
        const std::vector<double>* own = OwnBlock(t);
        Block b;
        b.Size = count + 1;
        b.A.assign(static_cast<size_t>(b.Size) * b.Size, 0);
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                b.A[i * b.Size + j] =
                    Complex(0, omega * (*own)[static_cast<size_t>(i) * count + j]);
            }
            b.A[i * b.Size + i] += filaments_[first + i].Resistance;
            b.A[i * b.Size + count] = -1;
            b.A[count * b.Size + i] = static_cast<double>(share_[first + i]);
        }
        b.Decompose();
        return b;
    }

    // Restarted GMRES with right preconditioning, to a residual of 1e-10.
    template <class Apply, class Precondition>
    static std::vector<Complex> Gmres(const Apply& apply, const Precondition& precondition,
                                      const std::vector<Complex>& b) {
        const size_t n = b.size();
        const int restart = 150;
        std::vector<Complex> x(n, 0);
        const auto norm = [](const std::vector<Complex>& v) {
            double s = 0;
            for (const Complex& c : v) {
                s += std::norm(c);
            }
            return std::sqrt(s);
        };
        const double target = 1e-10 * norm(b);
        for (int cycle = 0; cycle < 30; ++cycle) {
            std::vector<Complex> r;
            apply(x, r);
            for (size_t i = 0; i < n; ++i) {
                r[i] = b[i] - r[i];
            }
            double beta = norm(r);
            if (beta <= target) {
                break;
            }
            std::vector<std::vector<Complex>> v(1, r);
            for (Complex& c : v[0]) {
                c /= beta;
            }
            std::vector<std::vector<Complex>> h(restart + 1, std::vector<Complex>(restart, 0));
            std::vector<Complex> cs(restart), sn(restart), g(restart + 1, 0);
            g[0] = beta;
            int k = 0;
            for (; k < restart; ++k) {
                std::vector<Complex> z = v[k];
                precondition(z);
                std::vector<Complex> w;
                apply(z, w);
                for (int i = 0; i <= k; ++i) {
                    Complex dot = 0;
                    for (size_t l = 0; l < n; ++l) {
                        dot += std::conj(v[i][l]) * w[l];
                    }
                    h[i][k] = dot;
                    for (size_t l = 0; l < n; ++l) {
                        w[l] -= dot * v[i][l];
                    }
                }
                const double wn = norm(w);
                h[k + 1][k] = wn;
                for (int i = 0; i < k; ++i) {
                    const Complex t = std::conj(cs[i]) * h[i][k] + std::conj(sn[i]) * h[i + 1][k];
                    h[i + 1][k] = -sn[i] * h[i][k] + cs[i] * h[i + 1][k];
                    h[i][k] = t;
                }
                const double d = std::sqrt(std::norm(h[k][k]) + wn * wn);
                cs[k] = h[k][k] / d;
                sn[k] = wn / d;
                h[k][k] = d;
                h[k + 1][k] = 0;
                g[k + 1] = -sn[k] * g[k];
                g[k] = std::conj(cs[k]) * g[k];
                if (wn > 0) {
                    for (Complex& c : w) {
                        c /= wn;
                    }
                }
                v.push_back(w);
                if (std::abs(g[k + 1]) <= target) {
                    ++k;
                    break;
                }
            }
            std::vector<Complex> y(k);
            for (int i = k - 1; i >= 0; --i) {
                Complex s = g[i];
                for (int j = i + 1; j < k; ++j) {
                    s -= h[i][j] * y[j];
                }
                y[i] = s / h[i][i];
            }
            std::vector<Complex> dx(n, 0);
            for (int j = 0; j < k; ++j) {
                for (size_t l = 0; l < n; ++l) {
                    dx[l] += y[j] * v[j][l];
                }
            }
            precondition(dx);
            for (size_t l = 0; l < n; ++l) {
                x[l] += dx[l];
            }
        }
        std::vector<Complex> r;
        apply(x, r);
        for (size_t i = 0; i < n; ++i) {
            r[i] = b[i] - r[i];
        }
        if (norm(r) > 1e3 * target) {
            return {}; // not converged: the caller says so rather than give a wrong figure
        }
        return x;
    }

    // Turn u's filaments as seen from turn t: the reduced mutual inductances of every filament
    // pair (against j and, in the mirrored winding, j's mirror), row-major t × u.
    // Turns at the same radii and axial distance have the same block where no mirror is near
    // (a layered or long winding has few distinct ones), and share it.
    struct NearBlock {
        int Source;
        std::shared_ptr<const std::vector<double>> M;
    };
    // A far source (turn u or its mirror) seen from turn t through their moments.
    static constexpr int Moments = 6;
    struct FarLink {
        int Source;
        bool Mirror;
        double G[Moments][Moments]; // rows: t's flux and its derivatives; columns: u's moments
    };

    // The moment basis about a turn's centre: 1, dr, dz, dr²/2, dr·dz, dz²/2.
    static std::array<double, Moments> Basis(double dr, double dz) {
        return {1, dr, dz, dr * dr / 2, dr * dz, dz * dz / 2};
    }

    // Flux through every filament (the mutual inductances times the currents x).
    void Couple(const std::vector<Complex>& x, std::vector<Complex>& flux) const {
        const int turns = static_cast<int>(turnWeight_.size());
        // Each turn's moments, and those of its mirror (dz of the opposite sign).
        std::vector<std::array<Complex, 2 * Moments>> moments(turns);
        for (int u = 0; u < turns; ++u) {
            std::array<Complex, 2 * Moments> q{};
            for (int j = turnStart_[u]; j < turnStart_[u + 1]; ++j) {
                const double dr = filaments_[j].Radius - centres_[u].Radius;
                const double dz = filaments_[j].Z - centres_[u].Z;
                const auto b = Basis(dr, dz);
                const auto m = Basis(dr, -dz);
                for (int k = 0; k < Moments; ++k) {
                    q[k] += b[k] * x[j];
                    if (mirrored_[j]) {
                        q[Moments + k] += m[k] * x[j];
                    }
                }
            }
            moments[u] = q;
        }
        for (int t = 0; t < turns; ++t) {
            const int first = turnStart_[t];
            const int count = turnStart_[t + 1] - first;
            for (const NearBlock& nb : near_[t]) {
                const int from = turnStart_[nb.Source];
                const int width = turnStart_[nb.Source + 1] - from;
                for (int i = 0; i < count; ++i) {
                    const double* row = &(*nb.M)[static_cast<size_t>(i) * width];
                    double re = 0;
                    double im = 0;
                    for (int j = 0; j < width; ++j) {
                        re += row[j] * x[from + j].real();
                        im += row[j] * x[from + j].imag();
                    }
                    flux[first + i] += Complex(re, im);
                }
            }
            if (far_[t].empty()) {
                continue;
            }
            std::array<Complex, Moments> c{};
            for (const FarLink& f : far_[t]) {
                const Complex* q = &moments[f.Source][f.Mirror ? Moments : 0];
                for (int a = 0; a < Moments; ++a) {
                    for (int b = 0; b < Moments; ++b) {
                        c[a] += f.G[a][b] * q[b];
                    }
                }
            }
            for (int i = 0; i < count; ++i) {
                const Filament& fi = filaments_[first + i];
                const auto b = Basis(fi.Radius - centres_[t].Radius, fi.Z - centres_[t].Z);
                Complex sum = 0;
                for (int a = 0; a < Moments; ++a) {
                    sum += b[a] * c[a];
                }
                flux[first + i] += sum;
            }
        }
    }

    // The coupling of a target centred at (r, z) and a source centred at (R, Z) through
    // their moments: Maxwell's mutual inductance and its derivatives up to the second in
    // each turn's place, by central differences of step step_ on a 3 × 3 grid about each.
    FarLink Link(int source, bool mirror, double r, double z, double R, double Z) const {
        FarLink f{source, mirror, {}};
        const double h = step_;
        double m[3][3][3][3]; // target r, z; source r, z offsets −h, 0, +h
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                for (int c = 0; c < 3; ++c) {
                    for (int d = 0; d < 3; ++d) {
                        m[a][b][c][d] = physics::LoopMutual(r + (a - 1) * h, R + (c - 1) * h,
                                                            z + (b - 1) * h - Z - (d - 1) * h);
                    }
                }
            }
        }
        // The derivative of order (i, j) in one place's (r, z) as weights on its 3 × 3 grid.
        using Stencil = std::array<std::array<double, 3>, 3>;
        const auto stencil = [h](int k) {
            const std::array<double, 3> value = {0, 1, 0};
            const std::array<double, 3> first = {-1 / (2 * h), 0, 1 / (2 * h)};
            const std::array<double, 3> second = {1 / (h * h), -2 / (h * h), 1 / (h * h)};
            // Basis order: 1, dr, dz, dr², dr·dz, dz² (the halves are in the basis).
            const std::array<double, 3>* along[Moments][2] = {{&value, &value}, {&first, &value},
                                                              {&value, &first}, {&second, &value},
                                                              {&first, &first}, {&value, &second}};
            Stencil s{};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    s[i][j] = (*along[k][0])[i] * (*along[k][1])[j];
                }
            }
            return s;
        };
        std::array<Stencil, Moments> stencils;
        for (int k = 0; k < Moments; ++k) {
            stencils[k] = stencil(k);
        }
        for (int p = 0; p < Moments; ++p) {
            for (int q = 0; q < Moments; ++q) {
                double sum = 0;
                for (int a = 0; a < 3; ++a) {
                    for (int b = 0; b < 3; ++b) {
                        if (stencils[p][a][b] == 0) {
                            continue;
                        }
                        for (int c = 0; c < 3; ++c) {
                            for (int d = 0; d < 3; ++d) {
                                sum += stencils[p][a][b] * stencils[q][c][d] * m[a][b][c][d];
                            }
                        }
                    }
                }
                f.G[p][q] = sum;
            }
        }
        return f;
    }

    // The mutual inductances of turn t's filaments against turn u's, and of u's against
    // t's (each with the mirror's where the mirror is near).
    std::pair<std::vector<double>, std::vector<double>> NearPair(int t, int u, bool directNear,
                                                                 bool mirrorNear) const {
        const int ft = turnStart_[t], nt = turnStart_[t + 1] - ft;
        const int fu = turnStart_[u], nu = turnStart_[u + 1] - fu;
        std::vector<double> tu(static_cast<size_t>(nt) * nu);
        std::vector<double> ut(static_cast<size_t>(nu) * nt);
        for (int i = 0; i < nt; ++i) {
            const Filament& a = filaments_[ft + i];
            for (int j = 0; j < nu; ++j) {
                const Filament& b = filaments_[fu + j];
                const double direct = !directNear         ? 0
                                      : ft + i == fu + j ? a.Self
                                                         : physics::LoopMutual(a.Radius, b.Radius,
                                                                               a.Z - b.Z);
                const double across = mirrorNear && (mirrored_[ft + i] || mirrored_[fu + j])
                                          ? physics::LoopMutual(a.Radius, b.Radius, a.Z + b.Z)
                                          : 0;
                tu[static_cast<size_t>(i) * nu + j] = direct + (mirrored_[fu + j] ? across : 0);
                ut[static_cast<size_t>(j) * nt + i] = direct + (mirrored_[ft + i] ? across : 0);
            }
        }
        return {std::move(tu), std::move(ut)};
    }

    // The near blocks and far links of every pair of turns.
    void Fill(double reach) {
        const int turns = static_cast<int>(turnWeight_.size());
        near_.assign(turns, {});
        far_.assign(turns, {});
        std::map<std::array<long long, 3>, std::shared_ptr<const std::vector<double>>> shared;
        // A pair's place: the two radii and the axial distance, to a millionth of a step.
        const auto key = [unit = 1e-6 * step_](const Turn& from, const Turn& to) {
            return std::array<long long, 3>{std::llround(from.Radius / unit),
                                            std::llround(to.Radius / unit),
                                            std::llround((to.Z - from.Z) / unit)};
        };
        for (int t = 0; t < turns; ++t) {
            const Turn& ct = centres_[t];
            for (int u = t; u < turns; ++u) {
                const Turn& cu = centres_[u];
                const bool directNear = std::hypot(ct.Radius - cu.Radius, ct.Z - cu.Z) < reach;
                const bool mirrorNear =
                    symmetric_ && std::hypot(ct.Radius - cu.Radius, ct.Z + cu.Z) < reach;
                if (directNear || mirrorNear) {
                    const auto tuShared = mirrorNear ? shared.end() : shared.find(key(ct, cu));
                    const auto utShared = mirrorNear ? shared.end() : shared.find(key(cu, ct));
                    NearBlock tu{u, nullptr};
                    NearBlock ut{t, nullptr};
                    if (tuShared != shared.end() && utShared != shared.end()) {
                        tu.M = tuShared->second;
                        ut.M = utShared->second;
                    } else {
                        auto [tuM, utM] = NearPair(t, u, directNear, mirrorNear);
                        tu.M = std::make_shared<const std::vector<double>>(std::move(tuM));
                        ut.M = std::make_shared<const std::vector<double>>(std::move(utM));
                        if (!mirrorNear) {
                            shared.emplace(key(ct, cu), tu.M);
                            shared.emplace(key(cu, ct), ut.M);
                        }
                    }
                    near_[t].push_back(tu);
                    if (u != t) {
                        near_[u].push_back(ut);
                    }
                }
                if (!directNear) {
                    far_[t].push_back(Link(u, false, ct.Radius, ct.Z, cu.Radius, cu.Z));
                    far_[u].push_back(Link(t, false, cu.Radius, cu.Z, ct.Radius, ct.Z));
                }
                if (symmetric_ && !mirrorNear) {
                    // Every filament off the mid-plane has its mirror: a turn's mirror is
                    // the whole turn reflected.
                    far_[t].push_back(Link(u, true, ct.Radius, ct.Z, cu.Radius, -cu.Z));
                    if (u != t) {
                        far_[u].push_back(Link(t, true, cu.Radius, cu.Z, ct.Radius, -ct.Z));
                    }
                }
            }
        }
    }

    std::vector<Filament> filaments_;
    std::vector<int> share_;
    std::vector<char> mirrored_;
    std::vector<int> turnWeight_;
    std::vector<int> turnStart_;
    std::vector<Turn> centres_; // of the turns solved for
    std::vector<std::vector<NearBlock>> near_;
    std::vector<std::vector<FarLink>> far_;
    double step_ = 0;
    bool symmetric_ = true;
};

} // namespace wendova::brute
