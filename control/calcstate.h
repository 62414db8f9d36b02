// SPDX-License-Identifier: MIT
// The main window's state record.
#pragma once

#include "calc/multilayer.h"
#include "calc/onelayer.h"
#include "control/ids.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace wendova {

// The coil an answer tells of.
using CoilResult = std::variant<OneLayerCoil, MultilayerCoil>;

// The numbers read from the fields, one a field in the order of FieldId: lengths in
// millimetres as typed, an inductance in henries, turns as a count that may be
// fractional. What each stands for, the mode's row says.
struct FieldValues {
    std::array<double, FieldCount> Values{};

    double& operator[](FieldId field) { return Values.at(static_cast<std::size_t>(field)); }
    double operator[](FieldId field) const { return Values.at(static_cast<std::size_t>(field)); }
};

// The main window's state: the values read by the last Calculate, the mode and the
// result panels. One per main window.
struct CalcState {
    Solve SolveFor = Solve::Unset;
    LayerKind Layers = LayerKind::Unset;
    CalcMode Mode = CalcMode::Unset;
    DecimalMark Mark = DecimalMark::Unset;

    // The values the last Calculate read, by field: the short question and the checks of
    // the iterations look at them again.
    FieldValues Values;
    // The typed inductance followed by its unit text, such as "10 µH", as the questions
    // quote it.
    std::string InductanceLabel;

    // 0 when no panel was used since the last reset, else 1 to 3 for the left, middle
    // and right panel, the active one (control/panels: ActivePanel).
    int PanelIndex = 0;
    // The stored text of the last printed report, empty after a reset.
    std::string LastReport;
    // The coil of the answer each panel shows, left to right; none on an empty panel.
    std::array<std::optional<CoilResult>, 3> PanelCoils;
    // The question of the answer each panel shows, in short; empty on an empty panel.
    std::array<std::string, 3> PanelQuestions;
};

// The decimal mark reports are written with: a comma under a decimal-comma locale, else
// a point.
char ReportMark(DecimalMark mark);

} // namespace wendova
