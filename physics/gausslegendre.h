// SPDX-License-Identifier: MIT
// The ten-point Gauss–Legendre rule on [−1, 1], by its five positive nodes and their
// weights (the rule is symmetric): exact for polynomials up to degree 19.
#pragma once

namespace wendova::physics {

inline constexpr double GaussNodes[5] = {0.1488743389816312, 0.4333953941292472,
                                         0.6794095682990244, 0.8650633666889845,
                                         0.9739065285171717};
inline constexpr double GaussWeights[5] = {0.2955242247147529, 0.2692667193099963,
                                           0.2190863625159820, 0.1494513491505806,
                                           0.0666713443086881};

} // namespace wendova::physics
