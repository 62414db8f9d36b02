// SPDX-License-Identifier: MIT
// The four calculation modes, one row each: everything a mode means, from the window's
// dress to the calculation it runs. The Calculate command, the questions and the mode
// options walk this table; nothing else tells the modes apart.
#pragma once

#include "calc/report.h"
#include "control/calcstate.h"
#include "calc/say.h"
#include "control/messages.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace wendova {

// The field texts as they stand, one a field in the order of FieldId; the question
// blocks quote them.
struct FieldTexts {
    std::array<std::string, FieldCount> Texts{};

    std::string& operator[](FieldId field) { return Texts.at(static_cast<std::size_t>(field)); }
    const std::string& operator[](FieldId field) const {
        return Texts.at(static_cast<std::size_t>(field));
    }
};

// What a Calculate that was not refused prints, and the coil it tells of.
struct Answer {
    Report Printed;
    CoilResult Coil;
};

struct ModeRow {
    CalcMode Mode;
    // The choices of the option buttons that select the mode.
    Solve SolveFor;
    LayerKind Layers;

    // The first field: its caption, which the question block quotes too; the unit shown
    // right of it and quoted after it, if any; what it stands for (an inductance is read
    // with the unit list, which the mode then shows).
    WordId FirstCaption;
    const char* FirstUnit;
    FieldRole FirstRole;

    // The fourth field: its caption, the words of its line in the question block (the
    // caption and the text), the text a mode change leaves in it and what it stands for;
    // whether zero is refused, and whether the field is emptied then.
    WordId FourthCaption;
    WordId FourthQuestion;
    const char* FourthText;
    FieldRole FourthRole;
    bool FourthZeroRefused;
    bool FourthEmptiedOnZero;

    // The diagram, the About button and the help window it opens.
    bool OneLayerDiagram;
    WordId AboutCaption;
    HelpWindowId Help;

    // The question in one short line, quoting the field texts, in the voice's words.
    std::string (*ShortQuestion)(const Voice& voice, const CalcState& state,
                                 const FieldTexts& texts);
    // The mode's calculation: its request from the values read, by field; the report of
    // its result with the question block, in the voice's words and decimal mark.
    Outcome<Answer> (*Calculate)(const FieldValues& values, const QuestionLines& question,
                                 const Voice& voice);

    // Whether the first field holds an inductance, read with the unit list.
    bool ReadsInductance() const { return FirstRole == FieldRole::Inductance; }
};

// The rows in the order of CalcMode.
std::span<const ModeRow> ModeRows();
// The row of a set mode; none while the mode is unset.
const ModeRow* RowOf(CalcMode mode);
// The mode the two option choices select; unset while either is unset.
CalcMode ModeOf(Solve solveFor, LayerKind layers);

} // namespace wendova
