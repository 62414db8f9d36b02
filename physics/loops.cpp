// SPDX-License-Identifier: MIT
#include "physics/loops.h"

#include <cmath>

namespace wendova::physics {

double LoopMutual(double a, double b, double axialGap) {
    const double z2 = axialGap * axialGap;
    const double outer = (a + b) * (a + b) + z2;
    const double k = std::sqrt(4 * a * b / outer);
    const double kc = std::sqrt(((a - b) * (a - b) + z2) / outer);
    // AGM from (1, k'), one step taken; c₁ = (1 − k')/2 written without the
    // subtraction, then cₙ₊₁ = cₙ² / (4·aₙ₊₁).
    double an = (1 + kc) / 2;
    double bn = std::sqrt(kc);
    double cn = k * k / (2 * (1 + kc));
    double weight = 1;
    double sum = 0;
    for (int i = 0; i < 40; ++i) {
        const double term = weight * cn * cn;
        sum += term;
        const double next = (an + bn) / 2;
        bn = std::sqrt(an * bn);
        an = next;
        if (term <= 1e-18 * sum) {
            break;
        }
        cn = cn * cn / (4 * an);
        weight *= 2;
    }
    const double bigK = Pi / (2 * an);
    return Mu0 * std::sqrt(a * b) * (2 / k) * bigK * sum;
}

double LoopSelf(double loopRadius, double wireRadius) {
    return Mu0 * loopRadius * (std::log(8 * loopRadius / wireRadius) - 1.75);
}

double LoopBendField(double loopRadius, double wireRadius) {
    constexpr double Offset = 1.25;
    return (std::log(8 * loopRadius / wireRadius) - Offset) / (4 * Pi * loopRadius);
}

Field LoopField(double a, double r, double z) {
    const double outer2 = (a + r) * (a + r) + z * z;
    const double inner2 = (a - r) * (a - r) + z * z;
    const double k2 = 4 * a * r / outer2;
    double an = 1;
    double bn = std::sqrt(inner2 / outer2);
    double cn = std::sqrt(k2);
    double sum = k2 / 2;
    double weight = 0.5;
    for (int i = 0; i < 30 && std::abs(an - bn) > 1e-15 * an; ++i) {
        const double next = (an + bn) / 2;
        cn = (an - bn) / 2;
        bn = std::sqrt(an * bn);
        an = next;
        weight *= 2;
        sum += weight * cn * cn;
    }
    const double bigK = Pi / (2 * an);
    const double bigE = bigK * (1 - sum);
    const double scale = 1 / (2 * Pi * std::sqrt(outer2));
    Field f;
    f.Axial = scale * (bigK + (a * a - r * r - z * z) / inner2 * bigE);
    f.Radial = r > 0 ? scale * z / r * (-bigK + (a * a + r * r + z * z) / inner2 * bigE) : 0;
    return f;
}

} // namespace wendova::physics
