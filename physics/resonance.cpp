// SPDX-License-Identifier: MIT
#include "physics/resonance.h"

#include "physics/loops.h"

#include <algorithm>
#include <cmath>

namespace wendova::physics {

namespace {

// The first crossing from below by bracketing and false position (Illinois).
template <class Reactance> double Bracketed(const Reactance& reactance, double start) {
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
template <class Reactance> double FirstZero(const Reactance& reactance, double halfWave) {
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

namespace {

// Bounds held with a little slack, so that a coil on a bound is within.
constexpr double Slack = 1 + 1e-9;

} // namespace

bool CloseWound(double pitch, double wireRadius) {
    return pitch / (2 * wireRadius) * Slack < 2.5;
}

Reasons BeyondHeldRange(double radius, double pitch, double wireRadius, double turns) {
    const double shape = turns * pitch / (2 * radius);
    if (turns * Slack < 1.5 || turns > 200 * Slack) {
        return Reason(WordId::PhysicsFullWaveTurns);
    }
    if (pitch / (2 * wireRadius) > 20 * Slack) {
        return Reason(WordId::PhysicsFullWavePitch);
    }
    if (shape * Slack < 0.1 || shape > 30 * Slack) {
        return Reason(WordId::PhysicsFullWaveShape);
    }
    if (radius * Slack < 10 * wireRadius) {
        return Reason(WordId::PhysicsThickWire);
    }
    return {};
}

SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             BasisCount count) {
    SelfResonance result{std::nan(""), 0, false};
    const HelixWire wire(radius, pitch, wireRadius, turns, count);
    if (!wire.Valid()) {
        return result;
    }
    result.Basis = wire.Functions();
    result.WithinDomain =
        !CloseWound(pitch, wireRadius) && BeyondHeldRange(radius, pitch, wireRadius, turns).empty();
    const auto reactance = [&](double f) { return wire.MidImpedance(f).imag(); };
    result.Frequency = FirstZero(reactance, LightSpeed / (2 * wire.WireLength()));
    return result;
}

std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius, double turns,
                                       double frequency, BasisCount count) {
    return HelixWire(radius, pitch, wireRadius, turns, count).MidImpedance(frequency);
}

double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns) {
    return HelixResonance(radius, pitch, wireRadius, turns, {}).Frequency;
}

} // namespace wendova::physics
