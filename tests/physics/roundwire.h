// SPDX-License-Identifier: MIT
// The lone round wire in a uniform transverse field (Ferreira), the closed form the tests
// hold the winding's AC resistance against: the endless row of wires far apart must give
// it, and a winding's figure must stay below the round wire in the undisturbed layer
// field.
#pragma once

#include "physics/loops.h"
#include "physics/losses.h"

#include <cmath>
#include <complex>

namespace wendova::physics {

namespace roundwire {

using Complex = std::complex<long double>;

// J1(z)/J0(z) by backward recurrence of the ratios, r_ν = 1 / (2ν/z − r_(ν+1)), started
// well above |z| where J falls fast; J is the minimal solution, so the recurrence is
// stable. Above RatioLimit the large-argument form −i + 1/(2z) (Im z < 0) holds to
// 1/|z|², below a part in a million.
inline constexpr double RatioLimit = 1000;

inline Complex BesselRatio(Complex z) {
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

} // namespace roundwire

// −γ·τ2 of RoundWireFactor: the proximity loss of a round wire in a uniform transverse
// field; q⁴/2·… at low frequency (γ⁴/16), γ/√2 at high frequency.
inline double ProximityTerm(double radiusOverSkinDepth) {
    const double q = radiusOverSkinDepth;
    if (q <= 0) {
        return 0;
    }
    const long double gamma = std::sqrt(2.0L) * q;
    if (q < 0.05) {
        // The first term of the series, γ⁴/16: the next is smaller by γ⁴.
        return static_cast<double>(gamma * gamma * gamma * gamma / 16);
    }
    const roundwire::Complex z(q, -q);
    const roundwire::Complex r = roundwire::BesselRatio(z);
    const roundwire::Complex j2 = 2.0L / z * r - 1.0L;
    const roundwire::Complex turn = std::polar(1.0L, 3 * static_cast<long double>(Pi) / 4);
    return static_cast<double>(-gamma * (j2 * std::conj(turn * r)).real());
}

// Ratio of AC to DC resistance of round wire in a layered winding by the Bessel-function
// solution of a round conductor (J. A. Ferreira, "Improved analytical modeling of
// conductive losses in magnetic components", IEEE Trans. Power Electronics 9(1), 1994):
// the wire's own skin effect (Rayleigh's exact solution, SkinEffectRatio) plus the
// proximity loss of the same wire in a uniform transverse field equal to the layer's
// field at its centre, averaged over m layers, H² = (I/p)²·(4m² − 1)/12:
//   F = Re[(z/2)·J0/J1] − γ·τ2·π²·(d/p)²·(4m² − 1)/12,
//   τ2 = Re[(J2/J0)·conj(e^(3πi/4)·J1/J0)], z = (1 − i)·q, γ = √2·q, q = radius/depth
// (τ2 is Ferreira's (ber₂·ber′ + bei₂·bei′)/(ber² + bei²) at γ). The porosity enters as
// the exact low-frequency loss of a round wire in a uniform field requires,
// π²/4·(d/p)², in place of Ferreira's 2π·η². Holds while each wire sees the layer's field
// undisturbed by its neighbours: turns well apart; close-wound turns at large
// d/depth shield each other and the figure reads high.
inline double RoundWireFactor(double radiusOverSkinDepth, double diameterOverPitch, double layers) {
    const double field = (4 * layers * layers - 1) / 12;
    return SkinEffectRatio(radiusOverSkinDepth) + ProximityTerm(radiusOverSkinDepth) * Pi * Pi *
                                                      diameterOverPitch * diameterOverPitch * field;
}

} // namespace wendova::physics
