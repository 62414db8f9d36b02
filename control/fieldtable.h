// SPDX-License-Identifier: MIT
// The four entry fields, one row each: the caption and the role of a field whose meaning
// no mode changes, how many characters typing puts in, where its text stands among the
// texts a Calculate reads, the list of units it is read with, and the values its context
// menu offers. The first and the fourth field stand for what the mode's row says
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
    // Beside the field and in the question block; none where the mode gives it.
    const char* Caption;
    // What the messages call it; none where the mode gives it.
    std::optional<FieldRole> Role;
    // The most characters typing puts in.
    std::size_t MaxLength;
    // Its text among the texts read.
    std::string FieldTexts::*Text;
    // The list of the units its number is read with, in the modes that read an
    // inductance from it.
    std::optional<ControlId> Units;
    // The values its context menu offers besides the standard actions.
    std::optional<FieldMenu> Menu;
};

inline constexpr FieldRow FieldRows[] = {
    {.Field = FieldId::WireDiameter,
     .Caption = "Wire diameter",
     .Role = FieldRole::WireDiameter,
     .MaxLength = 4,
     .Text = &FieldTexts::WireDiameter,
     .Units = std::nullopt,
     .Menu =
         FieldMenu{.Caption = "Wire gauge", .Entries = WireGaugeEntries, .Named = WireGaugeNamed}},
    {.Field = FieldId::CoreDiameter,
     .Caption = "Core diameter",
     .Role = FieldRole::CoreDiameter,
     .MaxLength = 5,
     .Text = &FieldTexts::CoreDiameter,
     .Units = std::nullopt,
     .Menu = std::nullopt},
    {.Field = FieldId::Fourth,
     .Caption = nullptr,
     .Role = std::nullopt,
     .MaxLength = 5,
     .Text = &FieldTexts::Fourth,
     .Units = std::nullopt,
     .Menu = std::nullopt},
    {.Field = FieldId::First,
     .Caption = nullptr,
     .Role = std::nullopt,
     .MaxLength = 4,
     .Text = &FieldTexts::First,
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
