// SPDX-License-Identifier: MIT
// The quadrature both integrals over a helix's phase share (its inductance, helix.h, and
// its full-wave model, helixwire.h): the ten-point Gauss–Legendre rule and the panels of
// the phase θ on [0, π].
#pragma once

#include "physics/loops.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wendova::physics {

// The ten-point Gauss–Legendre rule on [−1, 1], by its five positive nodes and their
// weights (the rule is symmetric): exact for polynomials up to degree 19.
inline constexpr double GaussNodes[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                         0.8650633666889845, 0.9739065285171717};
inline constexpr double GaussWeights[5] = {0.2955242247147529, 0.2692667193099963,
                                           0.2190863625159820, 0.1494513491505806,
                                           0.0666713443086881};

// Panel edges on [0, π], sorted: 0, then edges doubling from `finest` (none when it is 0)
// towards π, where the wire itself and the neighbouring turns peak at θ = 0; and an edge
// at the phase where the far end of a helix spanning `span` radians cuts the sum over
// turns (a kink).
inline std::vector<double> PhasePanelEdges(double finest, double span) {
    std::vector<double> edges{0, Pi};
    if (finest > 0) {
        for (double edge = finest; edge < Pi; edge *= 2) {
            edges.push_back(edge);
        }
    }
    const double rest = std::fmod(span, 2 * Pi);
    const double kink = std::min(rest, 2 * Pi - rest);
    if (kink > 0 && kink < Pi) {
        edges.push_back(kink);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

} // namespace wendova::physics
