// SPDX-License-Identifier: MIT
// The coil details as the windows show them: one row a figure, its name, its value in
// engineering units and every caveat, worded for a coil builder. The Qt window and the
// web page show these rows; the replay driver prints the same figures in SI units
// (control/coildetails.h).
#pragma once

#include "calc/say.h"
#include "control/frequency.h"
#include "physics/details.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace wendova {

struct DetailsRow {
    std::string Figure = {}; // "Q at 1 MHz"
    std::string Value = {};  // "62.58", or "not estimated"
    std::string Note = {};   // every caveat; "outside its range: …" when outside
    bool Outside = false;
};

inline constexpr std::size_t DetailsRowCount = 11;

// The rows top to bottom: the formula's and the real winding's inductance, the
// deviation, the self-capacitance, the self-resonance and the wire's half-wave frequency
// beside it, the DC resistance, the AC resistance, the reactance, the effective inductance
// and Q, in the voice's words and decimal mark. A `wireNote` (the wire's gauge) opens the
// note of the real winding's inductance, whose pitch it bears on.
std::array<DetailsRow, DetailsRowCount> DetailsTable(const physics::CoilDetails& details,
                                                     const Voice& voice,
                                                     std::string_view wireNote = {});

// A figure's reasons as one note, in the voice's words, each reason once.
std::string NoteWords(const Voice& voice, const physics::Reasons& reasons);

// What a refused frequency says, in one line: the reason, then the frequency the figures
// shown are for, if there are any yet ("Frequency refused: above 10 GHz. The figures are
// for 1 MHz.").
std::string RefusalLine(const Voice& voice, FrequencyRefusal refusal,
                        std::optional<double> figuresHertz);

// What the figures rest on, in one line, as the details windows show it above their plot;
// the methods help holds them in full.
std::string_view MethodsLine(const Catalogue& words);

// `value` with the SI prefix that leaves at least 1 before the mark (f to T), to
// `digits` significant digits, a minus sign for negatives, then `unit`: "10.04 µH". A
// value that is not a finite number is a dash.
std::string EngineeringText(double value, std::string_view unit, char mark, int digits = 4);

// `value` to `digits` significant digits with `mark` and a minus sign, no prefix; a dash
// when it is not a finite number.
std::string PlainNumberText(double value, char mark, int digits);

} // namespace wendova
