// SPDX-License-Identifier: MIT
// The request of each calculation from the values the fields gave: the one place where
// the millimetres typed become metres.
#pragma once

#include "calc/multilayer.h"
#include "calc/onelayer.h"
#include "control/calcstate.h"

namespace wendova {

inline constexpr double MillimetresPerMetre = 1000;

OneLayerTurnsRequest OneLayerTurnsRequestOf(const CalcState& state);
OneLayerInductanceRequest OneLayerInductanceRequestOf(const CalcState& state);
MultilayerTurnsRequest MultilayerTurnsRequestOf(const CalcState& state);
MultilayerInductanceRequest MultilayerInductanceRequestOf(const CalcState& state);

} // namespace wendova
