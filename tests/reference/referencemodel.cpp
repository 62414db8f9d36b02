// SPDX-License-Identifier: MIT
#include "tests/reference/referencemodel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wendova::reference {

namespace {

struct Filament {
    double Radius;
    double Z;
};

double CellHeight(const Winding& w) {
    return w.Length / w.TurnsPerLayer;
}
double CellWidth(const Winding& w) {
    return w.Depth / w.Layers;
}

double LayerRadius(const Winding& w, int layer) {
    return w.CoreDiameter / 2 + (layer + 0.5) * CellWidth(w);
}

double WireRadius(const Winding& w) {
    return std::min(CellHeight(w), CellWidth(w)) / 2;
}

double SelfTerms(const Winding& w) {
    double sum = 0;
    for (int i = 0; i < w.Layers; ++i) {
        sum += w.TurnsPerLayer * LoopSelfInductance(LayerRadius(w, i), WireRadius(w));
    }
    return sum;
}

} // namespace

double NagaokaCoefficient(double diameterOverLength) {
    // k is the modulus (the C++ functions take k, not m = k²); k' its complement.
    const double x = diameterOverLength;
    const double k = x / std::sqrt(1 + x * x);
    const double kc = 1 / std::sqrt(1 + x * x);
    const double bigK = std::comp_ellint_1(k);
    const double bigE = std::comp_ellint_2(k);
    return 4 / (3 * ExactPi * kc) * ((kc * kc) / (k * k) * (bigK - bigE) + bigE - k);
}

double CurrentSheetInductance(double turns, double radius, double length) {
    return ExactMu0 * ExactPi * radius * radius * turns * turns / length *
           NagaokaCoefficient(2 * radius / length);
}

double CoaxialMutualInductance(double a, double b, double axialGap) {
    const double k = std::sqrt(4 * a * b / ((a + b) * (a + b) + axialGap * axialGap));
    return ExactMu0 * std::sqrt(a * b) *
           ((2 / k - k) * std::comp_ellint_1(k) - 2 / k * std::comp_ellint_2(k));
}

double LoopSelfInductance(double loopRadius, double wireRadius) {
    return ExactMu0 * loopRadius * (std::log(8 * loopRadius / wireRadius) - 1.75);
}

double FilamentSumInductance(const Winding& w) {
    // Two layers' turns meet at every axial offset j·h; offset j occurs for n − j pairs
    // in each order (offset 0 only between distinct layers).
    const int n = w.TurnsPerLayer;
    const double h = CellHeight(w);
    double sum = SelfTerms(w);
    for (int i = 0; i < w.Layers; ++i) {
        for (int k = i; k < w.Layers; ++k) {
            const double weight = i == k ? 1 : 2;
            for (int j = (i == k ? 1 : 0); j < n; ++j) {
                const double pairs = j == 0 ? n : 2.0 * (n - j);
                sum += weight * pairs *
                       CoaxialMutualInductance(LayerRadius(w, i), LayerRadius(w, k), j * h);
            }
        }
    }
    return sum;
}

double FilamentSumPairwise(const Winding& w) {
    std::vector<Filament> turns;
    for (int i = 0; i < w.Layers; ++i) {
        for (int j = 0; j < w.TurnsPerLayer; ++j) {
            turns.push_back({LayerRadius(w, i), (j + 0.5) * CellHeight(w)});
        }
    }
    double sum = 0;
    for (const Filament& p : turns) {
        for (const Filament& q : turns) {
            sum += (&p == &q) ? LoopSelfInductance(p.Radius, WireRadius(w))
                              : CoaxialMutualInductance(p.Radius, q.Radius, p.Z - q.Z);
        }
    }
    return sum;
}

} // namespace wendova::reference
