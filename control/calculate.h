// SPDX-License-Identifier: MIT
// The Calculate command: the field checks in their fixed order, the reading of the
// values and the calculation of the current mode, each from the mode's row.
#pragma once

#include "calc/units.h"
#include "control/calcstate.h"
#include "control/modetable.h"
#include "control/platform.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace wendova {

struct UnitEntry {
    const char* Text;
    double Divisor;
};

// The unit list in index order; start-up selects index 2.
inline constexpr std::array<UnitEntry, 4> UnitList{{
    {" H", 1},
    {" mH", 1000},
    {MicroHenryUnit, 1000000},
    {" nH", 1e9},
}};
inline constexpr int StartUnitIndex = 2;

// The smallest wire there is, in millimetres.
inline constexpr double ThinnestWire = 0.008;

// What a field stands for in a mode, as a message names it: the core diameter, the
// number of turns, the interval between turns.
FieldRole RoleOf(FieldId field, CalcMode mode);

// The number a field text stands for. Spaces, format characters, tabs and line breaks
// around the number are dropped; then the first comma becomes a point, and the digits,
// one point and more digits at the start are read (".5" is 0.5); reading stops at
// anything else. A text that does not start with a number gives 0; one beyond the
// range of a double gives infinity.
double FieldValue(std::string_view text);

// Sets InductanceLabel (the text and its unit); returns the inductance in henries.
double ReadInductance(CalcState& state, const std::string& text, int unitIndex);

// Reads the fields' numbers into the state's values, by field (an inductance with the
// unit of `unitIndex`). False when there is nothing to calculate: no mode yet, or no unit
// selected.
bool ReadFields(CalcState& state, const FieldTexts& texts, int unitIndex);

// Runs the calculation of the current mode on the state's values, and makes the report
// of its result in the voice's words and mark, its question block quoting `texts`.
Outcome<Answer> Calculate(const CalcState& state, const FieldTexts& texts, const Voice& voice);

// Checks the fields, reads them and runs the calculation of the current mode. Shows
// the messages of a refusal and moves the focus; returns the answer, if any. The
// messages and the report are said in `voice`.
std::optional<Answer> CalculateCommand(CalcState& state, Platform& platform, const Voice& voice,
                                       const FieldTexts& texts, int unitIndex);

} // namespace wendova
