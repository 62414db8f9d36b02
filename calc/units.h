// SPDX-License-Identifier: MIT
// Unit formatters of the reports: each picks a unit by the value's size, then rounds
// the scaled value to a multiple of 0.05 (the unit is chosen before the rounding).
#pragma once

#include "calc/say.h"

#include <string>

namespace wendova {

// " µH" with U+00B5 MICRO SIGN, in UTF-8.
inline constexpr const char* MicroHenryUnit = " \xC2\xB5H";

// Henries as " pH", " nH", " µH", " mH" (always one decimal digit) or " H": symbols,
// the same in every language.
std::string FormatInductance(double henries, char mark);
// The number FormatInductance prints, scaled into its unit and rounded: infinite when
// the rounding runs beyond double range, though `henries` itself is finite.
double ShownInductance(double henries);
// Metres in millimetres, centimetres, metres or kilometres, in the voice's words and
// mark; exactly 0 is "0" with no unit.
std::string FormatLength(double metres, const Voice& voice);
// Ohms in milliohms, ohms, kilohms or megohms; exactly 0 is zero ohms.
std::string FormatResistance(double ohms, const Voice& voice);

} // namespace wendova
