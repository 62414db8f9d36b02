// SPDX-License-Identifier: MIT
// The request of each calculation from the values the fields gave, by field: what the
// first and the fourth field stand for in each mode, and the one place where the
// millimetres typed become metres.
#pragma once

#include "calc/multilayer.h"
#include "calc/onelayer.h"
#include "control/calcstate.h"

namespace wendova {

inline constexpr double MillimetresPerMetre = 1000;

OneLayerTurnsRequest OneLayerTurnsRequestOf(const FieldValues& values);
OneLayerInductanceRequest OneLayerInductanceRequestOf(const FieldValues& values);
MultilayerTurnsRequest MultilayerTurnsRequestOf(const FieldValues& values);
MultilayerInductanceRequest MultilayerInductanceRequestOf(const FieldValues& values);

} // namespace wendova
