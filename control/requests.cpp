// SPDX-License-Identifier: MIT
#include "control/requests.h"

namespace wendova {

namespace {

double Metres(double millimetres) {
    return millimetres / MillimetresPerMetre;
}

} // namespace

OneLayerTurnsRequest OneLayerTurnsRequestOf(const CalcState& state) {
    return {.Inductance = state.Inductance,
            .CoreDiameter = Metres(state.CoreDiameter),
            .WireDiameter = Metres(state.WireDiameter),
            .Spacing = Metres(state.TurnSpacing)};
}

OneLayerInductanceRequest OneLayerInductanceRequestOf(const CalcState& state) {
    return {.Turns = state.Turns,
            .CoreDiameter = Metres(state.CoreDiameter),
            .WireDiameter = Metres(state.WireDiameter),
            .CoilLength = Metres(state.CoilLength)};
}

MultilayerTurnsRequest MultilayerTurnsRequestOf(const CalcState& state) {
    return {.Inductance = state.Inductance,
            .CoreDiameter = Metres(state.CoreDiameter),
            .WireDiameter = Metres(state.WireDiameter),
            .CoreLength = Metres(state.CoreLength)};
}

MultilayerInductanceRequest MultilayerInductanceRequestOf(const CalcState& state) {
    return {.Depth = Metres(state.CoilDepth),
            .CoreDiameter = Metres(state.CoreDiameter),
            .WireDiameter = Metres(state.WireDiameter),
            .CoreLength = Metres(state.CoreLength)};
}

} // namespace wendova
