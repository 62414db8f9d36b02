// SPDX-License-Identifier: MIT
// The names the outside world knows the window's parts and modes by: the widgets'
// object names, the words of the replay driver and its transcripts. This is the one
// table that maps them to the calculator's identifiers (a field's name stands in its row
// of the field table); the window's layout takes the names from here.
#pragma once

#include "control/fieldtable.h"
#include "control/ids.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace wendova {

namespace names {

template <typename Id> struct NameRow {
    Id Identifier;
    const char* Name;
};

// The fields' names, as the field table (control/fieldtable.h) gives them.
inline constexpr auto Fields = [] {
    std::array<NameRow<FieldId>, std::size(FieldRows)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows.at(i) = {FieldRows[i].Field, FieldRows[i].Name};
    }
    return rows;
}();

inline constexpr NameRow<PanelId> Panels[] = {
    {PanelId::Left, "Resulta1"},
    {PanelId::Middle, "Resulta2"},
    {PanelId::Right, "Resulta3"},
};

inline constexpr NameRow<ControlId> Controls[] = {
    {ControlId::FindInductanceOption, "Option1"}, {ControlId::FindTurnsOption, "Option2"},
    {ControlId::OneLayerOption, "Option3"},       {ControlId::MultilayerOption, "Option4"},
    {ControlId::InductanceCaption, "Label1"},     {ControlId::MillimetreLabel, "Label2"},
    {ControlId::LengthCaption, "Label8"},         {ControlId::UnitList, "Combo1"},
    {ControlId::OneLayerDiagram, "Image1"},       {ControlId::MultilayerDiagram, "Image2"},
    {ControlId::AboutButton, "Command2"},         {ControlId::FormFactorNotice, "Frame2"},
};

inline constexpr NameRow<HelpWindowId> HelpWindows[] = {
    {HelpWindowId::OneLayer, "About1"},
    {HelpWindowId::Multilayer, "About2"},
};

inline constexpr NameRow<CalcMode> Modes[] = {
    {CalcMode::Unset, "unset"},
    {CalcMode::OneLayerTurns, "N1camada"},
    {CalcMode::OneLayerInductance, "L1camada"},
    {CalcMode::MultilayerTurns, "NVcamadas"},
    {CalcMode::MultilayerInductance, "LVcamadas"},
};

template <typename Table, typename Id> constexpr const char* Lookup(const Table& table, Id id) {
    for (const auto& row : table) {
        if (row.Identifier == id) {
            return row.Name;
        }
    }
    return "?";
}

// The identifier a name stands for in one of the tables; none for a name it lacks.
template <typename Table>
constexpr auto Named(const Table& table, std::string_view name)
    -> std::optional<decltype(std::begin(table)->Identifier)> {
    for (const auto& row : table) {
        if (name == row.Name) {
            return row.Identifier;
        }
    }
    return std::nullopt;
}

} // namespace names

constexpr const char* Name(FieldId field) {
    return names::Lookup(names::Fields, field);
}
constexpr const char* Name(PanelId panel) {
    return names::Lookup(names::Panels, panel);
}
constexpr const char* Name(ControlId control) {
    return names::Lookup(names::Controls, control);
}
constexpr const char* Name(HelpWindowId window) {
    return names::Lookup(names::HelpWindows, window);
}
constexpr const char* Name(CalcMode mode) {
    return names::Lookup(names::Modes, mode);
}

// The option button a name stands for; none for any other control's or an unknown name.
constexpr std::optional<ControlId> OptionNamed(std::string_view name) {
    const std::optional<ControlId> control = names::Named(names::Controls, name);
    if (control &&
        std::find(std::begin(AllOptions), std::end(AllOptions), *control) != std::end(AllOptions)) {
        return control;
    }
    return std::nullopt;
}

// The main window's name, and the Calculate button's: the calculator itself never
// reaches them. Every window names its first button alike: a help window's OK button
// too.
inline constexpr const char* MainWindowName = "Form1";
inline constexpr const char* FirstButtonName = "Command1";
inline constexpr const char* CalculateButtonName = FirstButtonName;

} // namespace wendova
