// SPDX-License-Identifier: MIT
#include "testing/iterations.h"

#include "control/requests.h"

namespace wendova {

namespace {

struct IteratingMode {
    CalcMode Mode;
    TurnsIteration (*Iterate)(const CalcState& state);
    MessageId Diverges;
};

constexpr IteratingMode IteratingModes[] = {
    {CalcMode::OneLayerTurns,
     [](const CalcState& state) {
         return IterateOneLayerTurns(OneLayerTurnsRequestOf(state.Values));
     },
     MessageId::OneLayerDiverges},
    {CalcMode::MultilayerTurns,
     [](const CalcState& state) {
         return IterateMultilayerTurns(MultilayerTurnsRequestOf(state.Values));
     },
     MessageId::MultilayerDiverges},
};

const IteratingMode* IteratingModeOf(CalcMode mode) {
    for (const IteratingMode& row : IteratingModes) {
        if (row.Mode == mode) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::optional<TurnsIteration> IterationOf(const CalcState& state) {
    const IteratingMode* row = IteratingModeOf(state.Mode);
    return row == nullptr ? std::nullopt : std::optional(row->Iterate(state));
}

std::optional<MessageId> DivergesMessageOf(CalcMode mode) {
    const IteratingMode* row = IteratingModeOf(mode);
    return row == nullptr ? std::nullopt : std::optional(row->Diverges);
}

} // namespace wendova
