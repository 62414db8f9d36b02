// SPDX-License-Identifier: MIT
// The values a field offers in its context menu beside typing: the wire gauges of the
// wire field. Choosing one writes its text into the field as the user could have typed
// it and notes what it stands for until the text changes. The Qt window and the page
// build their menus from the field table (control/fieldtable.h); the replay driver
// chooses from them by name.
#pragma once

#include "calc/say.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendova {

struct MenuEntry {
    std::string Label; // "24 AWG – 0.511 mm"
    std::string Text;  // what choosing it writes into the field: ".511"
    std::string Note;  // the field's tooltip and accessible description: "24 AWG"
};

struct FieldMenu {
    WordId Caption; // the submenu's caption
    // The entries with numbers in `mark`, each text within `maxLength` characters.
    std::vector<MenuEntry> (*Entries)(char mark, std::size_t maxLength);
    // The entry a script names; none for a name the menu lacks.
    std::optional<std::size_t> (*Named)(std::string_view name);
};

// The wire gauges (calc/wiregauge.h), "24 AWG – 0.511 mm"; a script names them "24AWG"
// or "24 AWG".
std::vector<MenuEntry> WireGaugeEntries(char mark, std::size_t maxLength);
std::optional<std::size_t> WireGaugeNamed(std::string_view name);

// `value` as the user could type it: the most decimals that fit in `maxLength`
// characters (a leading zero dropped before the mark when that makes it fit), trailing
// zeros dropped, with `mark` as the decimal mark. 0.511 in four characters is ".511",
// 2.053 is "2.05", 0.050 is "0.05".
std::string TypableNumber(double value, char mark, std::size_t maxLength);

// What the details window says of a wire of `wireMm` that a gauge's entry writes, in the
// voice's words and mark: the gauge and the largest overall diameters over grade-1 and
// grade-2 enamel, which a close winding's pitch needs; empty for a diameter no gauge's
// entry writes.
std::string WireGaugeNote(double wireMm, const Voice& voice, std::size_t maxLength);

} // namespace wendova
