// SPDX-License-Identifier: MIT
#pragma once

#include <complex>

namespace wendova::physics {

struct BasisCount {
    int Low = 6;
    int Ripple = 0;
};

struct SelfResonance {
    double Frequency;  // hertz; NaN where the model cannot give one
    int Basis;         // sine functions along the wire
    bool WithinDomain; // inside the range the model was held to the reference over
};

SelfResonance HelixResonance(double radius, double pitch, double wireRadius, double turns,
                             BasisCount count);
double HelixSelfResonance(double radius, double pitch, double wireRadius, double turns);
std::complex<double> HelixMidImpedance(double radius, double pitch, double wireRadius,
                                       double turns, double frequency, BasisCount count);
double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns);

} // namespace wendova::physics
