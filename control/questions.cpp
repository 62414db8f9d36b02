// SPDX-License-Identifier: MIT
#include "control/questions.h"

#include "control/fieldtable.h"

#include <string>
#include <utility>

namespace wendova {

namespace {

// How a field stands in a mode's question block: its caption, what stands between the
// caption and the text, and the unit quoted after the text. The mode dresses the first
// and the fourth field; every other field keeps the dress of its own row.
struct QuestionDress {
    const char* Caption;
    const char* Equals;
    const char* Unit;
};

QuestionDress DressOf(const ModeRow& row, FieldId field) {
    const FieldRow& own = FieldRowOf(field);
    if (field == FieldId::First) {
        return {row.FirstCaption, " = ", row.FirstUnit};
    }
    if (field == FieldId::Fourth) {
        return {row.FourthCaption, row.FourthEquals, own.Unit};
    }
    return {own.Caption, " = ", own.Unit};
}

} // namespace

QuestionLines QuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? QuestionLines{} : QuestionOf(*row, state, texts);
}

// A line a field, in the window's order; a field read with the unit list quotes the
// inductance with the unit chosen.
QuestionLines QuestionOf(const ModeRow& row, const CalcState& state, const FieldTexts& texts) {
    QuestionLines lines;
    for (const FieldId field : AllFields) {
        const QuestionDress dress = DressOf(row, field);
        std::string line = std::string(dress.Caption) + dress.Equals;
        if (FieldRowOf(field).Units && row.ReadsInductance()) {
            line += state.InductanceLabel;
        } else {
            line += texts[field];
            if (dress.Unit != nullptr) {
                line += std::string(" ") + dress.Unit;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ShortQuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? std::string() : row->ShortQuestion(state, texts);
}

} // namespace wendova
