// SPDX-License-Identifier: MIT
#include "physics/wiresection.h"

#include "physics/loops.h"
#include "physics/wirerow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace wendova::physics {

namespace {

using Complex = std::complex<double>;
constexpr int Max = WireSection::MaxOrder;
// From this many turns a row is worked by the fast Fourier transform: below, the pairs one
// by one are as fast (the benchmark's sections).
constexpr size_t RowTurns = 24;
// From this many turns a section in layers is worked by the two-dimensional transform.
constexpr size_t LatticeTurns = 24;
// The lattice's kernels (s − 1)!·D^−s, s = 2 … 2·MaxOrder, kept bin by bin.
constexpr size_t LatticePowers = 2 * Max - 1;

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

// The fast Fourier transform of the `size` values at `data` (a power of two) in place, radix
// 2, `twiddles` as Twiddles gives them for that size or a larger one. Forward by decimation in
// frequency, which leaves the spectrum in bit-reversed order; inverse (unscaled) by decimation in
// time, which takes it in that order. Spectra are only multiplied bin by bin, so neither reorders.
// The butterflies of length 4 and 2, whose twiddles are 1 and ∓j, are worked without them.
void Forward(Complex* data, const std::vector<Complex>& twiddles, size_t size) {
    for (size_t length = size; length >= 8; length >>= 1) {
        const size_t half = length / 2;
        const Complex* w = &twiddles[half];
        for (size_t start = 0; start < size; start += length) {
            Complex* a = data + start;
            Complex* b = a + half;
            for (size_t k = 0; k < half; ++k) {
                const Complex u = a[k];
                const Complex v = b[k];
                a[k] = u + v;
                b[k] = Times(u - v, w[k]);
            }
        }
    }
    for (size_t start = 0; size >= 4 && start < size; start += 4) {
        Complex* d = data + start;
        const Complex u0 = d[0], u1 = d[1], v0 = d[2], v1 = d[3];
        const Complex odd = u1 - v1;
        d[0] = u0 + v0;
        d[1] = u1 + v1;
        d[2] = u0 - v0;
        d[3] = {odd.imag(), -odd.real()};
    }
    for (size_t start = 0; start < size; start += 2) {
        const Complex u = data[start];
        const Complex v = data[start + 1];
        data[start] = u + v;
        data[start + 1] = u - v;
    }
}

void Inverse(Complex* data, const std::vector<Complex>& twiddles, size_t size) {
    for (size_t start = 0; start < size; start += 2) {
        const Complex u = data[start];
        const Complex v = data[start + 1];
        data[start] = u + v;
        data[start + 1] = u - v;
    }
    for (size_t start = 0; size >= 4 && start < size; start += 4) {
        Complex* d = data + start;
        const Complex u0 = d[0], u1 = d[1], v0 = d[2];
        const Complex v1(-d[3].imag(), d[3].real());
        d[0] = u0 + v0;
        d[1] = u1 + v1;
        d[2] = u0 - v0;
        d[3] = u1 - v1;
    }
    for (size_t length = 8; length <= size; length <<= 1) {
        const size_t half = length / 2;
        const Complex* w = &twiddles[half];
        for (size_t start = 0; start < size; start += length) {
            Complex* a = data + start;
            Complex* b = a + half;
            for (size_t k = 0; k < half; ++k) {
                const Complex u = a[k];
                const Complex v = TimesConjugate(b[k], w[k]);
                a[k] = u + v;
                b[k] = u - v;
            }
        }
    }
}

// The same across the rows of `data` (each `width` values): the butterflies take whole rows,
// of which only every `every`-th column is transformed. Forward: the rows from `filled` on
// are taken as zero (their memory need not be), `filled` at most half the rows or all of
// them.
void ForwardAcross(Complex* data, const std::vector<Complex>& twiddles, size_t width, size_t filled,
                   size_t every) {
    const size_t size = twiddles.size();
    size_t first = size;
    if (filled <= size / 2) {
        // The first butterflies have a zero for their second row.
        const size_t half = size / 2;
        for (size_t k = 0; k < half; ++k) {
            Complex* a = data + k * width;
            Complex* b = data + (k + half) * width;
            if (k >= filled) {
                std::fill(a, a + width, Complex{});
                std::fill(b, b + width, Complex{});
                continue;
            }
            const Complex w = twiddles[half + k];
            for (size_t i = 0; i < width; i += every) {
                b[i] = Times(a[i], w);
            }
        }
        first = half;
    }
    for (size_t length = first; length >= 2; length >>= 1) {
        const size_t half = length / 2;
        for (size_t start = 0; start < size; start += length) {
            for (size_t k = 0; k < half; ++k) {
                const Complex w = twiddles[half + k];
                Complex* a = data + (start + k) * width;
                Complex* b = data + (start + k + half) * width;
                for (size_t i = 0; i < width; i += every) {
                    const Complex u = a[i];
                    const Complex v = b[i];
                    a[i] = u + v;
                    b[i] = Times(u - v, w);
                }
            }
        }
    }
}

// Inverse: only the first `kept` rows (at most half of them) are wanted.
void InverseAcross(Complex* data, const std::vector<Complex>& twiddles, size_t width, size_t kept,
                   size_t every) {
    const size_t size = twiddles.size();
    for (size_t length = 2; length < size; length <<= 1) {
        const size_t half = length / 2;
        for (size_t start = 0; start < size; start += length) {
            for (size_t k = 0; k < half; ++k) {
                const Complex w = twiddles[half + k];
                Complex* a = data + (start + k) * width;
                Complex* b = data + (start + k + half) * width;
                for (size_t i = 0; i < width; i += every) {
                    const Complex u = a[i];
                    const Complex v = TimesConjugate(b[i], w);
                    a[i] = u + v;
                    b[i] = u - v;
                }
            }
        }
    }
    // The last butterflies, for the rows kept.
    const size_t half = size / 2;
    for (size_t k = 0; k < kept; ++k) {
        const Complex w = twiddles[half + k];
        Complex* a = data + k * width;
        const Complex* b = data + (k + half) * width;
        for (size_t i = 0; i < width; i += every) {
            a[i] += TimesConjugate(b[i], w);
        }
    }
}

// The twiddles of the transforms of `size` values: for the butterflies of each length L,
// e^(−2πjk/L) for k < L/2, at L/2 + k.
std::vector<Complex> Twiddles(size_t size) {
    std::vector<Complex> twiddles(size);
    for (size_t length = 2; length <= size; length *= 2) {
        for (size_t k = 0; k < length / 2; ++k) {
            const double angle = -2 * Pi * static_cast<double>(k) / static_cast<double>(length);
            twiddles[length / 2 + k] = {std::cos(angle), std::sin(angle)};
        }
    }
    return twiddles;
}

// The smallest power of two not under `count`.
size_t PowerOfTwo(size_t count) {
    size_t size = 2;
    while (size < count) {
        size *= 2;
    }
    return size;
}

// Solves A·x = b by GMRES without restart from the guess x (updated in place), to a
// residual under 10^−4 of |b| (the loss then within 2·10^−4 of solving to 10^−6, a
// twentieth of what the interpolation between the knots may add); `apply(v, out)` puts A·v in
// `out`. `basis` holds the Krylov basis, kept from one solve to the next.
template <class Apply>
void Gmres(const Apply& apply, const std::vector<Complex>& b, std::vector<Complex>& x,
           std::vector<Complex>& basis) {
    constexpr int MaxSteps = 400;
    constexpr double Tolerance = 1e-4;
    const size_t n = b.size();
    double size = 0;
    for (const Complex& v : b) {
        size += std::norm(v);
    }
    // The basis only grows: what the last solve left is overwritten before it is read.
    const auto growTo = [&](size_t vectors) {
        if (basis.size() < vectors * n) {
            basis.resize(std::max(vectors + vectors / 2, size_t{16}) * n);
        }
    };
    growTo(2);
    Complex* residual = basis.data();
    apply(x.data(), residual);
    double beta = 0;
    for (size_t i = 0; i < n; ++i) {
        residual[i] = b[i] - residual[i];
        beta += std::norm(residual[i]);
    }
    beta = std::sqrt(beta);
    if (beta <= Tolerance * std::sqrt(size)) {
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        residual[i] /= beta;
    }
    std::vector<std::vector<Complex>> h; // columns of the Hessenberg matrix, rotated
    std::vector<Complex> cs, sn, g{beta};
    for (int step = 0; step < MaxSteps; ++step) {
        growTo(static_cast<size_t>(step) + 2);
        Complex* w = basis.data() + (step + 1) * n;
        apply(basis.data() + step * n, w);
        std::vector<Complex> column(step + 2, 0);
        for (int k = 0; k <= step; ++k) {
            const Complex* v = basis.data() + k * n;
            double dr = 0, di = 0;
            for (size_t i = 0; i < n; ++i) {
                const Complex p = TimesConjugate(w[i], v[i]);
                dr += p.real();
                di += p.imag();
            }
            const Complex dot(dr, di);
            column[k] = dot;
            for (size_t i = 0; i < n; ++i) {
                w[i] -= Times(dot, v[i]);
            }
        }
        double norm = 0;
        for (size_t i = 0; i < n; ++i) {
            norm += std::norm(w[i]);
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
        for (size_t i = 0; i < n; ++i) {
            w[i] /= norm;
        }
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
        const Complex* v = basis.data() + k * n;
        for (size_t i = 0; i < n; ++i) {
            x[i] += Times(y[k], v[i]);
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
    // Equal radii equally spaced: a row, and so mirror-symmetric.
    row_ = mirror_ && n >= RowTurns;
    const double rowStep = n > 1 ? turns_[1].Z - turns_[0].Z : 0;
    for (size_t i = 1; i < n && row_; ++i) {
        row_ = turns_[i].Radius == turns_[0].Radius &&
               std::abs(turns_[i].Z - turns_[0].Z - static_cast<double>(i) * rowStep) <
                   1e-9 * std::abs(rowStep);
    }
    driven_.assign(n * 2 * Max, 0);
    // What a turn's field is driven by: the other turns' line currents as harmonics about
    // its centre, ζ^l then ζ̄^l; then the field of the other loops less that of their line
    // currents, and the turn's own bend, uniform over the wire (axial, radial).
    constexpr size_t Driven = 2 * Max + 2;
    std::vector<Complex> sum(Driven);
    const auto drive = [&](size_t to) {
        const double axial = sum[2 * Max].real() + 2 * Pi * LoopBendField(turns_[to].Radius, 1);
        const double radial = sum[2 * Max + 1].real();
        // A uniform field (X, Y) in units of I/(2πa): A = Re(κζ), κ = −Y − jX.
        const Complex kappa(-radial, -axial);
        sum[0] += kappa / 2.0;
        sum[Max] += std::conj(kappa) / 2.0;
        std::copy(sum.begin(), sum.begin() + 2 * Max, driven_.begin() + to * 2 * Max);
    };
    if (!row_ && n >= LatticeTurns) {
        std::vector<Complex> sums;
        if (BuildLattice(sums)) {
            for (size_t to = 0; to < n; ++to) {
                std::copy(sums.begin() + to * Driven, sums.begin() + (to + 1) * Driven,
                          sum.begin());
                drive(to);
            }
            return;
        }
    }
    if (!row_) {
        // The turns fall into rows, runs of equal radii a common step apart (the layers of a
        // winding): what a turn of one row does to a turn of another depends only on the two
        // rows and how many places apart the turns are, and is worked once for all such pairs.
        std::vector<size_t> rowOf(n), place(n);
        const double step =
            n > 1 && turns_[1].Radius == turns_[0].Radius ? turns_[1].Z - turns_[0].Z : 0;
        size_t rows = 0, longest = 1;
        for (size_t i = 0; i < n; ++i) {
            const bool along =
                i > 0 && step != 0 && turns_[i].Radius == turns_[i - 1].Radius &&
                std::abs(turns_[i].Z - turns_[i - 1].Z - step) < 1e-9 * std::abs(step);
            rows += along ? 0 : 1;
            rowOf[i] = rows - 1;
            place[i] = along ? place[i - 1] + 1 : 0;
            longest = std::max(longest, place[i] + 1);
        }
        const size_t apart = 2 * longest - 1;
        std::vector<uint32_t> entryOf(rows * rows * apart, UINT32_MAX);
        std::vector<Complex> drivenOf;
        const size_t entries = std::min(n * n, rows * rows * apart);
        couplings_.reserve(entries);
        powers_.reserve(entries * (2 * Max + 1));
        drivenOf.reserve(entries * Driven);
        pairEntry_.assign(n * n, 0);
        for (size_t to = 0; to < n; ++to) {
            std::fill(sum.begin(), sum.end(), 0);
            for (size_t from = 0; from < n; ++from) {
                if (from == to) {
                    continue;
                }
                // Places apart, to − from, offset by longest − 1 to count from 0.
                uint32_t& entry = entryOf[(rowOf[to] * rows + rowOf[from]) * apart + longest - 1 -
                                          place[from] + place[to]];
                if (entry == UINT32_MAX) {
                    entry = static_cast<uint32_t>(couplings_.size());
                    couplings_.emplace_back();
                    powers_.resize(powers_.size() + 2 * Max + 1);
                    drivenOf.resize(drivenOf.size() + Driven);
                    Pair(turns_[to], turns_[from], couplings_.back(),
                         &powers_[entry * (2 * Max + 1)], &drivenOf[entry * Driven]);
                }
                pairEntry_[to * n + from] = entry;
                for (size_t i = 0; i < Driven; ++i) {
                    sum[i] += drivenOf[entry * Driven + i];
                }
            }
            drive(to);
        }
        return;
    }
    // A row: each Δ = to − from once. The kernels go in at Δ mod size, size at least 2n − 1
    // so that the circular convolution is the plain one over the turns.
    const size_t size = PowerOfTwo(2 * n - 1);
    twiddles_ = Twiddles(size);
    constexpr size_t Kernels = 2 * Max - 1 + 2;
    kernels_.assign(Kernels * size, 0);
    // sums[i]: Σ of what Δ = −(n − 1) … i − n puts on a turn, for the sum over a window of Δ.
    std::vector<Complex> sums(2 * n * Driven, 0);
    std::vector<Complex> powers(2 * Max + 1);
    const auto count = static_cast<std::ptrdiff_t>(n);
    for (std::ptrdiff_t delta = 1 - count; delta < count; ++delta) {
        std::fill(sum.begin(), sum.end(), 0);
        if (delta != 0) {
            Coupling c;
            Pair(turns_[std::max<std::ptrdiff_t>(delta, 0)],
                 turns_[std::max<std::ptrdiff_t>(-delta, 0)], c, powers.data(), sum.data());
            const size_t slot =
                static_cast<size_t>(delta + static_cast<std::ptrdiff_t>(size)) % size;
            for (int s = 2; s <= 2 * Max; ++s) {
                kernels_[(s - 2) * size + slot] = powers[s];
            }
            kernels_[(2 * Max - 1) * size + slot] = c.CE;
            kernels_[2 * Max * size + slot] = c.CF;
        }
        const size_t index = static_cast<size_t>(delta + count - 1);
        for (size_t i = 0; i < Driven; ++i) {
            sums[(index + 1) * Driven + i] = sums[index * Driven + i] + sum[i];
        }
    }
    // Turn `to` has Δ from to − (n − 1) to to.
    for (size_t to = 0; to < n; ++to) {
        for (size_t i = 0; i < Driven; ++i) {
            sum[i] = sums[(to + n) * Driven + i] - sums[to * Driven + i];
        }
        drive(to);
    }
    for (size_t k = 0; k < Kernels; ++k) {
        Forward(&kernels_[k * size], twiddles_, twiddles_.size());
    }
}

bool WireSection::BuildLattice(std::vector<Complex>& driven) {
    const size_t n = turns_.size();
    // The rows: runs of equal radii, their turns a common step apart.
    struct Run {
        size_t First = 0;
        size_t Count = 0;
        long Start = 0; // place of the first turn, in grid steps
    };
    std::vector<Run> runs;
    double step = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && turns_[i].Radius == turns_[i - 1].Radius) {
            const double gap = turns_[i].Z - turns_[i - 1].Z;
            step = step == 0 ? gap : step;
            if (!(gap > 0) || std::abs(gap - step) > 1e-9 * step) {
                return false;
            }
            ++runs.back().Count;
        } else {
            runs.push_back({i, 1, 0});
        }
    }
    const size_t layers = runs.size();
    // The rows' radii equally spaced, their starts on a grid of half the step; the rows and
    // the grid's places at least a wire radius apart, as wires can lie (so that no power of
    // a place apart overflows).
    const double across = layers >= 2 ? turns_[runs[1].First].Radius - turns_[0].Radius : 0;
    if (layers < 2 || !(step >= 2) || !(std::abs(across) >= 1)) {
        return false;
    }
    bool half = false;
    long lowest = 0;
    for (size_t m = 0; m < layers; ++m) {
        const SectionTurn& first = turns_[runs[m].First];
        const double offset = (first.Z - turns_[0].Z) / (step / 2);
        // Rows that far apart along the axis make no lattice worth transforming.
        if (!(std::abs(offset) <= 4.0 * static_cast<double>(n))) {
            return false;
        }
        runs[m].Start = std::lround(offset);
        if (std::abs(first.Radius - turns_[0].Radius - static_cast<double>(m) * across) >
                1e-9 * std::abs(across) ||
            std::abs(offset - static_cast<double>(runs[m].Start)) > 1e-6) {
            return false;
        }
        half = half || runs[m].Start % 2 != 0;
        lowest = std::min(lowest, runs[m].Start);
    }
    // Grid steps of half the turns' step where the rows are nested, else of the step.
    const long along = half ? 2 : 1;
    const double gridStep = step / static_cast<double>(along);
    for (Run& r : runs) {
        r.Start = (r.Start - lowest) / (half ? 1 : 2);
    }
    // Nested rows whose turns all lie on even u + m: the checkerboard.
    const auto parity = [&](size_t m) { return (runs[m].Start + static_cast<long>(m)) % 2; };
    checkerboard_ = half;
    for (size_t m = 1; m < layers && checkerboard_; ++m) {
        checkerboard_ = parity(m) == parity(0);
    }
    if (checkerboard_ && parity(0) != 0) {
        for (Run& r : runs) {
            ++r.Start;
        }
    }
    long extent = 0;
    for (const Run& r : runs) {
        extent = std::max(extent, r.Start + along * static_cast<long>(r.Count - 1) + 1);
    }
    // A lattice mostly empty is better worked pair by pair.
    if (extent > static_cast<long>(4 * n)) {
        return false;
    }
    const size_t width = PowerOfTwo(2 * static_cast<size_t>(extent) - 1);
    const size_t height = PowerOfTwo(2 * layers - 1);
    const size_t cells = width * height;
    if (cells > 64 * n) {
        return false;
    }
    lattice_ = true;
    latticeU_ = width;
    latticeM_ = height;
    layers_ = layers;
    twiddles_ = Twiddles(width);
    twiddlesAcross_ = Twiddles(height);
    // Bin j of the transform of half the size holds the frequency whose bits are j's
    // reversed.
    halfShift_.clear();
    size_t bits = 0;
    while ((size_t{1} << bits) < width / 2) {
        ++bits;
    }
    for (size_t j = 0; j < width / 2; ++j) {
        size_t frequency = 0;
        for (size_t b = 0; b < bits; ++b) {
            frequency |= ((j >> b) & 1) << (bits - 1 - b);
        }
        const double angle = -2 * Pi * static_cast<double>(frequency) / static_cast<double>(width);
        halfShift_.emplace_back(std::cos(angle), std::sin(angle));
    }
    cellOf_.resize(n);
    for (size_t m = 0; m < layers; ++m) {
        for (size_t i = 0; i < runs[m].Count; ++i) {
            cellOf_[runs[m].First + i] =
                m * width + static_cast<size_t>(runs[m].Start + along * static_cast<long>(i));
        }
    }
    // The straight re-expansion's (s − 1)!·D^−s over Δ = to − from, D the place of `from`
    // about `to`, at (Δm mod height, Δu mod width); the spectra kept on the bins worked.
    std::vector<Complex> kernels(LatticePowers * cells);
    const auto reach = static_cast<long>(layers);
    for (long dm = 1 - reach; dm < reach; ++dm) {
        for (long du = 1 - extent; du < extent; ++du) {
            if ((du == 0 && dm == 0) || (checkerboard_ && (du + dm) % 2 != 0)) {
                continue;
            }
            const Complex inverse = 1.0 / Complex(-static_cast<double>(du) * gridStep,
                                                  -static_cast<double>(dm) * across);
            const size_t slot =
                static_cast<size_t>((dm + static_cast<long>(height)) % static_cast<long>(height)) *
                    width +
                static_cast<size_t>((du + static_cast<long>(width)) % static_cast<long>(width));
            Complex power = inverse;
            double factorial = 1; // (s − 1)!
            for (size_t p = 0; p < LatticePowers; ++p) {
                power *= inverse;
                factorial *= static_cast<double>(p + 1);
                kernels[p * cells + slot] = factorial * power;
            }
        }
    }
    const size_t worked = checkerboard_ ? cells / 2 : cells;
    latticeKernels_.resize(LatticePowers * worked);
    for (size_t p = 0; p < LatticePowers; ++p) {
        Complex* kernel = &kernels[p * cells];
        for (size_t m = 0; m < height; ++m) {
            Forward(kernel + m * width, twiddles_, twiddles_.size());
        }
        ForwardAcross(kernel, twiddlesAcross_, width, height, 1);
        for (size_t j = 0; j < worked; ++j) {
            latticeKernels_[j * LatticePowers + p] = kernel[checkerboard_ ? 2 * j : j];
        }
    }
    // Each pair of layers: the ring dipole and the field put on the turns, over the places
    // apart t = i − j (turn i of layer a, j of layer b); the field on turn i is the sum over
    // t from i − (count_b − 1) to i, a window over the prefix sums.
    constexpr size_t Driven = 2 * Max + 2;
    driven.assign(n * Driven, 0);
    dipoleKernels_.assign(layers * layers * 4 * width, 0);
    std::vector<Complex> prefix, sum(Driven), powers(2 * Max + 1);
    for (size_t a = 0; a < layers; ++a) {
        for (size_t b = 0; b < layers; ++b) {
            const auto countA = static_cast<long>(runs[a].Count);
            const auto countB = static_cast<long>(runs[b].Count);
            prefix.assign(static_cast<size_t>(countA + countB) * Driven, 0);
            Complex* dipole = &dipoleKernels_[(a * layers + b) * 4 * width];
            for (long t = 1 - countB; t < countA; ++t) {
                const long i = std::max(t, 0L);
                const long j = i - t;
                const size_t index = static_cast<size_t>(t + countB - 1);
                std::fill(sum.begin(), sum.end(), 0);
                if (a != b || t != 0) {
                    Coupling c;
                    Pair(turns_[runs[a].First + static_cast<size_t>(i)],
                         turns_[runs[b].First + static_cast<size_t>(j)], c, powers.data(),
                         sum.data());
                    const long du = runs[a].Start - runs[b].Start + along * t;
                    const size_t slot = static_cast<size_t>((du + static_cast<long>(width)) %
                                                            static_cast<long>(width));
                    dipole[slot] = c.CE;
                    dipole[width + slot] = c.CF;
                    dipole[2 * width + slot] = c.DE;
                    dipole[3 * width + slot] = c.DF;
                }
                for (size_t v = 0; v < Driven; ++v) {
                    prefix[(index + 1) * Driven + v] = prefix[index * Driven + v] + sum[v];
                }
            }
            for (long i = 0; i < countA; ++i) {
                Complex* out = &driven[(runs[a].First + static_cast<size_t>(i)) * Driven];
                const auto* upper = &prefix[static_cast<size_t>(i + countB) * Driven];
                const auto* lower = &prefix[static_cast<size_t>(i) * Driven];
                for (size_t v = 0; v < Driven; ++v) {
                    out[v] += upper[v] - lower[v];
                }
            }
            for (size_t c = 0; c < 4; ++c) {
                Forward(dipole + c * width, twiddles_, twiddles_.size());
            }
        }
    }
    return true;
}

void WireSection::Pair(const SectionTurn& t, const SectionTurn& s, Coupling& c, Complex* powers,
                       Complex* driven) const {
    const double x = t.Z - s.Z;
    const double y = t.Radius - s.Radius;
    const double rr = x * x + y * y;
    const auto [loopAxial, loopRadial] = UnitField(s.Z, s.Radius, t.Z, t.Radius);
    driven[2 * Max] += loopAxial + y / rr;
    driven[2 * Max + 1] += loopRadial - x / rr;
    // The line current −ln|ζ − D| about this centre: Σ (ζ/D)^l/(2l) in each sense.
    const Complex place(s.Z - t.Z, s.Radius - t.Radius);
    // The terms of order s fall as (2/|D|)^s (the binomials grow as 2^s): those below
    // 10^−6, a hundredth of the solver's tolerance, are left out.
    const double apart = std::abs(place);
    c.Reach =
        apart > 2.5
            ? std::min(2 * Max, static_cast<int>(std::ceil(6 * std::log(10) / std::log(apart / 2))))
            : 2 * Max;
    const Complex inverse = 1.0 / place;
    powers[0] = 1;
    for (int p = 1; p <= 2 * Max; ++p) {
        powers[p] = powers[p - 1] * inverse;
    }
    for (int l = 1; l <= Max; ++l) {
        driven[l - 1] += 0.5 / l * powers[l];
        driven[Max + l - 1] += 0.5 / l * std::conj(powers[l]);
    }
    // The ring dipole: outgoing E·ζ̄^−1… is 2E·∂G/∂w, F·ζ^−1… 2F·∂G/∂w̄ of the line's
    // G = −ln|ζ − w|, taken for the loop as the derivatives of its field in the place of
    // the source (central differences).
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

double WireSection::Factor(double q) const {
    return Factors({q}).front();
}

std::vector<double> WireSection::Factors(const std::vector<double>& depths) const {
    std::vector<double> factors;
    std::vector<Complex> incoming;
    int orders = 0;
    Room room;
    // The Krylov basis for the most harmonics, so that it is not moved as they grow.
    room.Basis.reserve(16 * turns_.size() * 2 * Max);
    for (const double q : depths) {
        factors.push_back(Solve(q, incoming, orders, room));
    }
    return factors;
}

double WireSection::Solve(double q, std::vector<Complex>& incoming, int& lastOrders,
                          Room& room) const {
    if (!(q > 0)) {
        return 1;
    }
    const int orders = OrdersFor(q);
    const std::vector<Complex> rho = HarmonicReflections(q, orders);
    const size_t n = turns_.size();
    const size_t per = 2 * static_cast<size_t>(orders);
    // (1 − T·ρ)·x = driven: x the incoming harmonics (ζ^l then ζ̄^l a turn), T
    // re-expanding the other turns' outgoing ones (ζ̄^−k = ρ_k·ζ^k's, ζ^−k = ρ_k·ζ̄^k's)
    // about each centre. The last solution, at a nearby radius/depth, is the guess: the harmonics
    // change smoothly with it.
    std::vector<Complex>& solution = room.Solution;
    solution.assign(n * per, 0);
    for (size_t i = 0; i < n && !incoming.empty(); ++i) {
        for (int l = 1; l <= std::min(orders, lastOrders); ++l) {
            solution[i * per + l - 1] = incoming[i * 2 * lastOrders + l - 1];
            solution[i * per + orders + l - 1] = incoming[i * 2 * lastOrders + lastOrders + l - 1];
        }
    }
    if (row_) {
        // A row's unknowns are the incoming ζ^l of each turn, order by order over the turns;
        // the ζ̄^l follow from the mirror image.
        std::vector<Complex>& driven = room.Driven;
        std::vector<Complex>& guess = room.Guess;
        driven.resize(n * orders);
        guess.resize(n * orders);
        for (size_t i = 0; i < n; ++i) {
            for (int l = 1; l <= orders; ++l) {
                driven[(l - 1) * n + i] = driven_[i * 2 * Max + l - 1];
                guess[(l - 1) * n + i] = solution[i * per + l - 1];
            }
        }
        Gmres([&](const Complex* x, Complex* y) { ApplyRow(x, y, rho, orders, room.Scratch); },
              driven, guess, room.Basis);
        for (size_t i = 0; i < n; ++i) {
            for (int l = 1; l <= orders; ++l) {
                solution[i * per + l - 1] = guess[(l - 1) * n + i];
                solution[i * per + orders + l - 1] =
                    (l % 2 != 0 ? -1.0 : 1.0) * guess[(l - 1) * n + n - 1 - i];
            }
        }
    } else {
        std::vector<Complex>& driven = room.Driven;
        driven.resize(n * per);
        for (size_t i = 0; i < n; ++i) {
            for (int l = 1; l <= orders; ++l) {
                driven[i * per + l - 1] = driven_[i * 2 * Max + l - 1];
                driven[i * per + orders + l - 1] = driven_[i * 2 * Max + Max + l - 1];
            }
        }
        Gmres(
            [&](const Complex* x, Complex* y) {
                if (lattice_) {
                    ApplyLattice(x, y, rho, orders, room.Scratch);
                } else {
                    ApplyPairs(x, y, rho, orders);
                }
            },
            driven, solution, room.Basis);
    }
    // The last solution's room is the next one's.
    incoming.swap(solution);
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

void WireSection::ApplyPairs(const Complex* x, Complex* y, const std::vector<Complex>& rho,
                             int orders) const {
    const size_t n = turns_.size();
    const size_t per = 2 * static_cast<size_t>(orders);
    const auto& translation = Translation;
    // A winding symmetric about its mid-plane has symmetric harmonics: turn n − 1 − i
    // carries (−1)^l times turn i's of the other sense. Only the first half is worked out.
    const size_t worked = mirror_ ? (n + 1) / 2 : n;
    std::copy(x, x + n * per, y);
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
            const size_t entry = pairEntry_[to * n + from];
            const Coupling& c = couplings_[entry];
            const Complex* powers = &powers_[entry * (2 * Max + 1)];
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
                Complex sumE = 0, sumF = 0;
                const auto& row = translation[l];
                const int last = std::min(reach - l, orders);
                for (int k = l == 1 ? 2 : 1; k <= last; ++k) {
                    sumE += row[k] * scaledE[k];
                    sumF += row[k] * scaledF[k];
                }
                out[l - 1] -= Times(sumE, powers[l]);
                out[orders + l - 1] -= TimesConjugate(sumF, powers[l]);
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
}

void WireSection::ApplyRow(const Complex* x, Complex* y, const std::vector<Complex>& rho,
                           int orders, std::vector<Complex>& scratch) const {
    const size_t n = turns_.size();
    const size_t order = static_cast<size_t>(orders);
    const size_t size = twiddles_.size();
    // The outgoing harmonics as sequences over the turns: E_k, the outgoing ζ̄^−k, is ρ_k
    // times the incoming ζ̄^k, which is (−1)^k times the incoming ζ^k of the mirror turn;
    // F_1, the outgoing ζ^−1, is ρ_1 times the incoming ζ. Their spectra.
    scratch.assign((2 * order + 1) * size, 0);
    Complex* e = scratch.data();
    Complex* c = e + order * size;
    Complex* f1 = c + order * size;
    for (size_t k = 1; k <= order; ++k) {
        const Complex factor = (k % 2 != 0 ? -1.0 : 1.0) * rho[k];
        const Complex* xk = x + (k - 1) * n;
        Complex* ek = e + (k - 1) * size;
        for (size_t from = 0; from < n; ++from) {
            ek[from] = Times(factor, xk[n - 1 - from]);
        }
        Forward(ek, twiddles_, twiddles_.size());
    }
    for (size_t from = 0; from < n; ++from) {
        f1[from] = Times(rho[1], x[from]);
    }
    Forward(f1, twiddles_, twiddles_.size());
    // The place D of one turn about another is real along a row: C_l = Σ t_lk·D^−(k+l)∗E_k,
    // the first harmonic also through the ring dipole.
    for (size_t l = 1; l <= order; ++l) {
        Complex* cl = c + (l - 1) * size;
        for (size_t k = l == 1 ? 2 : 1; k <= order; ++k) {
            const double t = Translation[l][k];
            const Complex* kernel = &kernels_[(k + l - 2) * size];
            const Complex* ek = e + (k - 1) * size;
            for (size_t i = 0; i < size; ++i) {
                cl[i] += t * Times(kernel[i], ek[i]);
            }
        }
    }
    const Complex* dipole = &kernels_[(2 * Max - 1) * size];
    for (size_t i = 0; i < size; ++i) {
        c[i] += Times(dipole[i], e[i]) + Times(dipole[size + i], f1[i]);
    }
    const double scale = 1.0 / static_cast<double>(size);
    for (size_t l = 1; l <= order; ++l) {
        Complex* cl = c + (l - 1) * size;
        Inverse(cl, twiddles_, twiddles_.size());
        for (size_t to = 0; to < n; ++to) {
            y[(l - 1) * n + to] = x[(l - 1) * n + to] - scale * cl[to];
        }
    }
}

void WireSection::ApplyLattice(const Complex* x, Complex* y, const std::vector<Complex>& rho,
                               int orders, std::vector<Complex>& scratch) const {
    const size_t n = turns_.size();
    const size_t order = static_cast<size_t>(orders);
    const size_t per = 2 * order;
    const size_t width = latticeU_;
    const size_t height = latticeM_;
    const size_t cells = width * height;
    const size_t layers = layers_;
    const size_t filled = layers * width;
    // C_l, the incoming ζ^l, is Σ_k t_lk·D^−(k+l)∗E_k, E_k the outgoing ζ̄^−k (ρ_k times the
    // incoming ζ̄^k); the incoming ζ̄^l is the same of the conjugates, conj(Σ_k t_lk·D^−(k+l)∗
    // conj(F_k)), F_k the outgoing ζ^−k (ρ_k times the incoming ζ^k); the first harmonics'
    // own coupling goes through the ring dipole instead. With t_lk = (−1)^k·(k + l − 1)!/
    // (l!·(k − 1)!) the sums are l!·C_l = Σ_k K_(k+l)∗E′_k, K_s = (s − 1)!·D^−s the
    // kernels kept, E′_k = (−1)^k·E_k/(k − 1)!. The grids: E′, conj(F)′, then the sums over
    // them, then the ring dipole's C_1 and D_1 (spectra along the axis, a row a layer) and
    // F_1 (the same), then a row's room.
    // Room for the most harmonics at once, so that it is not moved as they grow. The sums
    // are put in the place of E′ and conj(F)′ once worked.
    scratch.reserve(2 * Max * cells + 3 * filled + width);
    scratch.resize(2 * order * cells + 3 * filled + width);
    Complex* e = scratch.data();
    Complex* f = e + order * cells;
    Complex* c = e;
    Complex* d = f;
    Complex* dipoleC = f + order * cells;
    Complex* dipoleD = dipoleC + filled;
    Complex* f1 = dipoleD + filled;
    for (size_t g = 0; g < 2 * order; ++g) {
        std::fill(e + g * cells, e + g * cells + filled, Complex{});
    }
    std::fill(dipoleC, dipoleC + 3 * filled, Complex{});
    double factorial = 1; // (k − 1)!
    for (size_t k = 1; k <= order; ++k) {
        factorial *= k > 1 ? static_cast<double>(k - 1) : 1;
        const Complex scale = rho[k] * ((k % 2 != 0 ? -1 : 1) / factorial);
        const Complex conjugate = std::conj(scale);
        for (size_t turn = 0; turn < n; ++turn) {
            const size_t cell = cellOf_[turn];
            e[(k - 1) * cells + cell] = Times(scale, x[turn * per + order + k - 1]);
            f[(k - 1) * cells + cell] = TimesConjugate(conjugate, x[turn * per + k - 1]);
        }
    }
    for (size_t turn = 0; turn < n; ++turn) {
        f1[cellOf_[turn]] = Times(rho[1], x[turn * per]);
    }
    // Along the axis first (the rows beyond the layers are empty), then the ring dipole
    // layer by layer (E_1 = −E′_1), then across the layers. On the checkerboard layer m
    // holds turns at places u of m's parity only: its spectrum is the transform of half the
    // size of those places, times e^(−2πjf/width) where they are odd, and repeats (times
    // (−1)^m) half the size on, in the odd bins.
    const size_t halfWidth = width / 2;
    Complex* compact = f1 + filled;
    const auto forwardRow = [&](Complex* row, size_t m) {
        if (!checkerboard_) {
            Forward(row, twiddles_, width);
            return;
        }
        const bool odd = m % 2 != 0;
        for (size_t j = 0; j < halfWidth; ++j) {
            compact[j] = row[2 * j + (odd ? 1 : 0)];
        }
        Forward(compact, twiddles_, halfWidth);
        for (size_t j = 0; j < halfWidth; ++j) {
            const Complex v = odd ? Times(compact[j], halfShift_[j]) : compact[j];
            row[2 * j] = v;
            row[2 * j + 1] = odd ? -v : v;
        }
    };
    for (size_t g = 0; g < 2 * order; ++g) {
        for (size_t m = 0; m < layers; ++m) {
            forwardRow(e + g * cells + m * width, m);
        }
    }
    for (size_t m = 0; m < layers; ++m) {
        forwardRow(f1 + m * width, m);
    }
    for (size_t a = 0; a < layers; ++a) {
        for (size_t b = 0; b < layers; ++b) {
            const Complex* kernel = &dipoleKernels_[(a * layers + b) * 4 * width];
            const Complex* e1 = e + b * width;
            const Complex* f1b = f1 + b * width;
            Complex* toC = dipoleC + a * width;
            Complex* toD = dipoleD + a * width;
            for (size_t i = 0; i < width; ++i) {
                toC[i] += Times(kernel[width + i], f1b[i]) - Times(kernel[i], e1[i]);
                toD[i] +=
                    Times(kernel[3 * width + i], f1b[i]) - Times(kernel[2 * width + i], e1[i]);
            }
        }
    }
    // Bin by bin. On the checkerboard only the bins of even place
    // along the axis are worked (the transform keeps its bins in bit-reversed order: bin
    // u ^ 1 holds the frequency half the size on), and bin (m ^ 1, u ^ 1) is the same: the
    // transforms across the layers are worked on the even columns alone.
    const size_t step = checkerboard_ ? 2 : 1;
    for (size_t g = 0; g < 2 * order; ++g) {
        ForwardAcross(e + g * cells, twiddlesAcross_, width, layers, step);
    }
    const size_t worked = cells / step;
    // Each bin's kernels and harmonics in real and imaginary parts, the sums taken over the
    // orders l for one k at a time (so that they run over contiguous kernels), and put in
    // the place of the harmonics. K_2 only couples the first harmonics, which go through
    // the ring dipole: it is left at zero.
    std::array<double, 2 * Max + 1> kernelRe{}, kernelIm{};
    std::array<double, Max + 1> eRe{}, eIm{}, fRe{}, fIm{};
    std::array<double, Max + 1> cRe{}, cIm{}, dRe{}, dIm{};
    for (size_t bin = 0; bin < worked; ++bin) {
        const size_t at = bin * step;
        const Complex* kernel = &latticeKernels_[bin * LatticePowers];
        for (size_t s = 3; s <= 2 * order; ++s) {
            kernelRe[s] = kernel[s - 2].real();
            kernelIm[s] = kernel[s - 2].imag();
        }
        for (size_t k = 1; k <= order; ++k) {
            const Complex ek = e[(k - 1) * cells + at];
            const Complex fk = f[(k - 1) * cells + at];
            eRe[k] = ek.real();
            eIm[k] = ek.imag();
            fRe[k] = fk.real();
            fIm[k] = fk.imag();
            cRe[k] = cIm[k] = dRe[k] = dIm[k] = 0;
        }
        for (size_t k = 1; k <= order; ++k) {
            const double a = eRe[k], b = eIm[k], c = fRe[k], d = fIm[k];
            const double* re = &kernelRe[k];
            const double* im = &kernelIm[k];
            for (size_t l = 1; l <= order; ++l) {
                cRe[l] += re[l] * a - im[l] * b;
                cIm[l] += re[l] * b + im[l] * a;
                dRe[l] += re[l] * c - im[l] * d;
                dIm[l] += re[l] * d + im[l] * c;
            }
        }
        for (size_t l = 1; l <= order; ++l) {
            e[(l - 1) * cells + at] = {cRe[l], cIm[l]};
            f[(l - 1) * cells + at] = {dRe[l], dIm[l]};
        }
    }
    for (size_t g = 0; g < 2 * order; ++g) {
        InverseAcross(c + g * cells, twiddlesAcross_, width, layers, step);
    }
    // The inverse across the layers left each layer's spectrum along the axis times height;
    // the ring dipole's is added to C_1's. On the checkerboard the odd bins of layer m are
    // the even ones times (−1)^m (bin (m ^ 1, u ^ 1) being bin (m, u)), and only the places
    // of m's parity are wanted: the inverse of half the size of the even and odd bins
    // combined gives them.
    const auto rows = static_cast<double>(height);
    for (size_t g = 0; g < 2 * order; ++g) {
        for (size_t m = 0; m < layers; ++m) {
            Complex* row = c + g * cells + m * width;
            const Complex* dipole = g == 0 ? dipoleC + m * width : nullptr;
            if (!checkerboard_) {
                for (size_t i = 0; i < width && dipole != nullptr; ++i) {
                    row[i] += rows * dipole[i];
                }
                Inverse(row, twiddles_, width);
                continue;
            }
            const bool odd = m % 2 != 0;
            for (size_t j = 0; j < halfWidth; ++j) {
                Complex v = 2.0 * row[2 * j];
                if (dipole != nullptr) {
                    v += rows * (odd ? dipole[2 * j] - dipole[2 * j + 1]
                                     : dipole[2 * j] + dipole[2 * j + 1]);
                }
                compact[j] = odd ? TimesConjugate(v, halfShift_[j]) : v;
            }
            Inverse(compact, twiddles_, halfWidth);
            for (size_t j = 0; j < halfWidth; ++j) {
                row[2 * j + (odd ? 1 : 0)] = compact[j];
            }
        }
    }
    for (size_t m = 0; m < layers; ++m) {
        Inverse(dipoleD + m * width, twiddles_, twiddles_.size());
    }
    const double scale = 1.0 / static_cast<double>(cells);
    const double dipoleScale = 1.0 / static_cast<double>(width);
    for (size_t turn = 0; turn < n; ++turn) {
        const size_t cell = cellOf_[turn];
        double orderFactorial = 1; // l!
        for (size_t l = 1; l <= order; ++l) {
            orderFactorial *= static_cast<double>(l);
            const double weight = scale / orderFactorial;
            y[turn * per + l - 1] = x[turn * per + l - 1] - weight * c[(l - 1) * cells + cell];
            y[turn * per + order + l - 1] =
                x[turn * per + order + l - 1] - weight * std::conj(d[(l - 1) * cells + cell]);
        }
        y[turn * per + order] -= dipoleScale * dipoleD[cell];
    }
}

double WireSection::Length() const {
    double length = 0;
    for (const SectionTurn& t : turns_) {
        length += t.Radius;
    }
    return length;
}

} // namespace wendova::physics
