// SPDX-License-Identifier: MIT
// The frequency the coil details are worked out at, read from what the user types: the
// details window's field in its unit, or the replay driver's hertz. Both read it here,
// so both accept and refuse the same texts for the same reasons.
#pragma once

#include "words/wordid.h"

#include <optional>
#include <string>
#include <string_view>

namespace wendova {

// The frequencies the details are worked out at, hertz: below, the figures of a coil
// are its DC figures; above, the wire of a small coil is a wavelength long.
inline constexpr double LowestFrequency = 1;
inline constexpr double HighestFrequency = 1e10;

// A unit a frequency is typed in, by its power of ten.
enum class FrequencyUnit { Hertz = 0, KiloHertz = 3, MegaHertz = 6 };

// Why a typed frequency is refused.
enum class FrequencyRefusal { Blank, NotANumber, NotPositive, TooLow, TooHigh };

struct FrequencyReading {
    // The frequency read, hertz; 0 when refused.
    double Hertz = 0;
    std::optional<FrequencyRefusal> Refusal;

    bool Accepted() const { return !Refusal.has_value(); }
};

// Reads `text`: an optional sign, digits with at most one decimal mark (`mark` or a
// point), an optional exponent "e" or "E" with its own sign and digits, spaces around
// it ignored; in `unit`. The number is rounded once, as a decimal, so "0.1" kHz is
// exactly 100 Hz. Anything else, and a frequency outside LowestFrequency to
// HighestFrequency, is refused with its reason.
FrequencyReading ReadFrequency(std::string_view text, char mark, FrequencyUnit unit);

// The words of a refusal's reason, in one line: "above 10 GHz".
WordId RefusalWords(FrequencyRefusal refusal);
// The reason in English, as the replay driver prints it.
std::string RefusalText(FrequencyRefusal refusal);

} // namespace wendova
