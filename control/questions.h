// SPDX-License-Identifier: MIT
// The question block of a report: the data as the user gave it, quoting the field texts.
#pragma once

#include "calc/report.h"
#include "control/calcstate.h"
#include "control/modetable.h"

#include <string>

namespace wendova {

// The question block of the current mode, in the voice's words: the data lines quoting the field texts, each
// field under its caption; the inductance with its unit from the unit list.
QuestionLines QuestionOf(const Voice& voice, const CalcState& state, const FieldTexts& texts);
// The question block of the mode of `row`.
QuestionLines QuestionOf(const Voice& voice, const ModeRow& row, const CalcState& state,
                         const FieldTexts& texts);

// The question in one short line, quoting the field texts, such as
// "10 µH, core 10 mm, wire 0.5 mm": what a details window is titled after. An interval
// between turns that reads as zero is left out. Empty while the mode is unset.
std::string ShortQuestionOf(const Voice& voice, const CalcState& state, const FieldTexts& texts);

} // namespace wendova
