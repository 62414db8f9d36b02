// SPDX-License-Identifier: MIT
#pragma once

#include <complex>

namespace wendova::physics {

constexpr int DefaultBasis = 6;

struct SelfResonance {
    double Frequency;  // hertz; NaN where the model cannot give one
    int Basis;         // sine functions along the wire
    bool WithinDomain; // inside the range the model was held to the reference over
};

SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             int basis);
double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns);
std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius,
                                       double turns, double frequency, int basis);
double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns);

} // namespace wendova::physics
