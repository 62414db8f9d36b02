// SPDX-License-Identifier: MIT
// Doubles to and from text, correctly rounded and whatever the process locale or the
// standard library: every platform prints and reads the same digits, so a transcript
// is the same byte for byte on each of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendova {

// x in exponent form with `fractionDigits` digits after the point, correctly rounded:
// "-1.25000000000000e+05" (printf's %.*e in the C locale).
std::string ScientificText(double x, int fractionDigits);

// x to `significantDigits` significant digits, trailing zeros dropped, the exponent form
// below 1e-4 or from 10^significantDigits on: "0.001", "1e+06" (printf's %.*g in the
// C locale).
std::string GeneralText(double x, int significantDigits);

// What a text may hold: digits with at most one point, or also an exponent ("2.5e-3").
enum class NumberSyntax { Fixed, Exponent };

// The number at the start of a text, the nearest double to its decimal value. A value
// beyond the double range reads as infinity, one too small for it as zero. `Length` is
// how many characters were read; `Read` is false when the text starts with no number.
struct ReadNumber {
    double Value = 0;
    std::size_t Length = 0;
    bool Read = false;
};
ReadNumber ReadDouble(std::string_view text, NumberSyntax syntax);

} // namespace wendova
