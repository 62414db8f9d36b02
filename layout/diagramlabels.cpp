// SPDX-License-Identifier: MIT
#include "layout/diagramlabels.h"

namespace wendova {

namespace {

constexpr DiagramLabel Labels[] = {
    {"wire-diameter", WordId::DiagramWireDiameter}, {"turn-interval", WordId::DiagramTurnInterval},
    {"coil-length", WordId::DiagramCoilLength},     {"coil-diameter", WordId::DiagramCoilDiameter},
    {"coil-depth", WordId::DiagramCoilDepth},       {"core-length", WordId::DiagramCoreLength},
    {"core-diameter", WordId::DiagramCoreDiameter},
};

} // namespace

// The returned span views the file's static table, so it stays valid for the whole run and lists
// the labels in the table's order.
std::span<const DiagramLabel> DiagramLabels() {
    return Labels;
}

// A linear scan of the table, comparing ids by content; the first match wins, and an unknown id
// gives nullopt.
std::optional<WordId> DiagramLabelWords(std::string_view id) {
    for (const DiagramLabel& label : Labels) {
        if (label.Id == id) {
            return label.Words;
        }
    }
    return std::nullopt;
}

} // namespace wendova
