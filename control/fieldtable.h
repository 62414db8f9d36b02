// SPDX-License-Identifier: MIT
// The four entry fields, one row each: the name the outside world knows a field by, the
// caption and the role of a field whose meaning no mode changes, how many characters
// typing puts in, the list of units it is read with, and the values its context menu
// offers. The first and the fourth field stand for what the mode's row says
// (control/modetable.h): their captions and roles are there. The rows stand in the order
// a Calculate checks the fields: the wire, the core, the fourth field, the first.
#pragma once

#include "control/fieldmenu.h"
#include "control/messages.h"
#include "control/modetable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace wendova {

struct FieldRow {
    FieldId Field;
    // The widget's object name, which the replay driver and its transcripts use too.
    const char* Name;
    // Beside the field and in the question block; none where the mode gives it.
    std::optional<WordId> Caption;
    // The unit the question block quotes after its text; none where the mode gives it.
    const char* Unit;
    // What the messages call it; none where the mode gives it.
    std::optional<FieldRole> Role;
    // The most characters typing puts in.
    std::size_t MaxLength;
    // The list of the units its number is read with, in the modes that read an
    // inductance from it.
    std::optional<ControlId> Units;
    // The values its context menu offers besides the standard actions.
    std::optional<FieldMenu> Menu;
};

inline constexpr FieldRow FieldRows[] = {
    {.Field = FieldId::WireDiameter,
     .Name = "Dfio",
     .Caption = WordId::CaptionWireDiameter,
     .Unit = "mm",
     .Role = FieldRole::WireDiameter,
     .MaxLength = 4,
     .Units = std::nullopt,
     .Menu =
         FieldMenu{.Caption = WordId::WireGaugeMenu, .Entries = WireGaugeEntries, .Named = WireGaugeNamed}},
    {.Field = FieldId::CoreDiameter,
     .Name = "Dnucleo",
     .Caption = WordId::CaptionCoreDiameter,
     .Unit = "mm",
     .Role = FieldRole::CoreDiameter,
     .MaxLength = 5,
     .Units = std::nullopt,
     .Menu = std::nullopt},
    {.Field = FieldId::Fourth,
     .Name = "EspComp",
     .Caption = std::nullopt,
     .Unit = "mm",
     .Role = std::nullopt,
     .MaxLength = 5,
     .Units = std::nullopt,
     .Menu = std::nullopt},
    {.Field = FieldId::First,
     .Name = "IndNAlt",
     .Caption = std::nullopt,
     .Unit = nullptr,
     .Role = std::nullopt,
     .MaxLength = 4,
     .Units = ControlId::UnitList,
     .Menu = std::nullopt},
};

constexpr const FieldRow& FieldRowOf(FieldId field) {
    for (const FieldRow& row : FieldRows) {
        if (row.Field == field) {
            return row;
        }
    }
    return FieldRows[0];
}

// The menu of a field; none for a field without one.
constexpr const FieldMenu* MenuOf(FieldId field) {
    const FieldRow& row = FieldRowOf(field);
    return row.Menu ? &*row.Menu : nullptr;
}

} // namespace wendova
