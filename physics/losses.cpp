// SPDX-License-Identifier: MIT
#include "physics/losses.h"

#include "physics/loops.h"
#include "physics/winding.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace wendova::physics {

namespace {

using Complex = std::complex<long double>;

// Above this radius / skin depth the asymptotic expansion replaces the series.
constexpr double SeriesLimit = 30;

// J0(z) and J1(z) by their power series.
void BesselSeries(Complex z, Complex& j0, Complex& j1) {
    const Complex quarter = -z * z / 4.0L;
    Complex term0 = 1;
    Complex term1 = z / 2.0L;
    j0 = term0;
    j1 = term1;
    for (int k = 1; k < 400; ++k) {
        term0 *= quarter / static_cast<long double>(k) / static_cast<long double>(k);
        term1 *= quarter / static_cast<long double>(k) / static_cast<long double>(k + 1);
        j0 += term0;
        j1 += term1;
        if (std::abs(term0) < 1e-21L * std::abs(j0) && std::abs(term1) < 1e-21L * std::abs(j1)) {
            break;
        }
    }
}

// J1(z)/J0(z) by backward recurrence of the ratios, r_ν = 1 / (2ν/z − r_(ν+1)), started
// well above |z| where J falls fast; J is the minimal solution, so the recurrence is
// stable. Above RatioLimit the large-argument form −i + 1/(2z) (Im z < 0) holds to
// 1/|z|², below a part in a million.
constexpr double RatioLimit = 1000;

Complex BesselRatio(Complex z) {
    const double size = static_cast<double>(std::abs(z));
    if (size > RatioLimit) {
        return Complex(0, -1) + 1.0L / (2.0L * z);
    }
    Complex r = 0;
    for (int nu = static_cast<int>(size) + 60; nu >= 1; --nu) {
        r = 1.0L / (2.0L * static_cast<long double>(nu) / z - r);
    }
    return r;
}

} // namespace

double ProximityTerm(double radiusOverSkinDepth) {
    const double q = radiusOverSkinDepth;
    if (q <= 0) {
        return 0;
    }
    const long double gamma = std::sqrt(2.0L) * q;
    if (q < 0.05) {
        // The first term of the series, γ⁴/16: the next is smaller by γ⁴.
        return static_cast<double>(gamma * gamma * gamma * gamma / 16);
    }
    const Complex z(q, -q);
    const Complex r = BesselRatio(z);
    const Complex j2 = 2.0L / z * r - 1.0L;
    const Complex turn = std::polar(1.0L, 3 * static_cast<long double>(Pi) / 4);
    return static_cast<double>(-gamma * (j2 * std::conj(turn * r)).real());
}

double RoundWireFactor(double radiusOverSkinDepth, double diameterOverPitch, double layers) {
    const double field = (4 * layers * layers - 1) / 12;
    return SkinEffectRatio(radiusOverSkinDepth) + ProximityTerm(radiusOverSkinDepth) * Pi * Pi *
                                                      diameterOverPitch * diameterOverPitch * field;
}

double DcResistance(double length, double wireDiameter) {
    const double radius = wireDiameter / 2;
    return CopperResistivity * length / (Pi * radius * radius);
}

double SkinDepth(double frequency) {
    return std::sqrt(CopperResistivity / (Pi * frequency * Mu0));
}

double SkinEffectRatio(double radiusOverSkinDepth) {
    const double q = radiusOverSkinDepth;
    if (q > SeriesLimit) {
        return q / 2 + 0.25 + 3 / (32 * q);
    }
    if (q <= 0) {
        return 1;
    }
    const Complex z(q, -q);
    Complex j0;
    Complex j1;
    BesselSeries(z, j0, j1);
    return static_cast<double>((z / 2.0L * j0 / j1).real());
}

} // namespace wendova::physics
