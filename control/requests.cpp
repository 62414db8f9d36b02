// SPDX-License-Identifier: MIT
#include "control/requests.h"

namespace wendova {

namespace {

double Metres(double millimetres) {
    return millimetres / MillimetresPerMetre;
}

} // namespace

OneLayerTurnsRequest OneLayerTurnsRequestOf(const FieldValues& values) {
    return {.Inductance = values[FieldId::First],
            .CoreDiameter = Metres(values[FieldId::CoreDiameter]),
            .WireDiameter = Metres(values[FieldId::WireDiameter]),
            .Spacing = Metres(values[FieldId::Fourth])};
}

OneLayerInductanceRequest OneLayerInductanceRequestOf(const FieldValues& values) {
    return {.Turns = values[FieldId::First],
            .CoreDiameter = Metres(values[FieldId::CoreDiameter]),
            .WireDiameter = Metres(values[FieldId::WireDiameter]),
            .CoilLength = Metres(values[FieldId::Fourth])};
}

MultilayerTurnsRequest MultilayerTurnsRequestOf(const FieldValues& values) {
    return {.Inductance = values[FieldId::First],
            .CoreDiameter = Metres(values[FieldId::CoreDiameter]),
            .WireDiameter = Metres(values[FieldId::WireDiameter]),
            .CoreLength = Metres(values[FieldId::Fourth])};
}

MultilayerInductanceRequest MultilayerInductanceRequestOf(const FieldValues& values) {
    return {.Depth = Metres(values[FieldId::First]),
            .CoreDiameter = Metres(values[FieldId::CoreDiameter]),
            .WireDiameter = Metres(values[FieldId::WireDiameter]),
            .CoreLength = Metres(values[FieldId::Fourth])};
}

} // namespace wendova
