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

} // namespace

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
