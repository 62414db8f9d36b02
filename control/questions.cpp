// SPDX-License-Identifier: MIT
#include "control/questions.h"

#include "control/fieldtable.h"

#include <string>
#include <utility>

namespace wendova {

namespace {

// How a field stands in a mode's question block: its caption, the words of its line,
// and the unit quoted after the text. The mode dresses the first and the fourth field;
// every other field keeps the dress of its own row.
struct QuestionDress {
    WordId Caption;
    WordId Line;
    const char* Unit;
};

QuestionDress DressOf(const ModeRow& row, FieldId field) {
    const FieldRow& own = FieldRowOf(field);
    if (field == FieldId::First) {
        return {row.FirstCaption, WordId::QuestionLine, row.FirstUnit};
    }
    if (field == FieldId::Fourth) {
        return {row.FourthCaption, row.FourthQuestion, own.Unit};
    }
    return {own.Caption.value_or(WordId::CaptionInductance), WordId::QuestionLine, own.Unit};
}

} // namespace

QuestionLines QuestionOf(const Voice& voice, const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? QuestionLines{} : QuestionOf(voice, *row, state, texts);
}

// A line a field, in the window's order; a field read with the unit list quotes the
// inductance with the unit chosen.
QuestionLines QuestionOf(const Voice& voice, const ModeRow& row, const CalcState& state,
                         const FieldTexts& texts) {
    QuestionLines lines;
    for (const FieldId field : AllFields) {
        const QuestionDress dress = DressOf(row, field);
        std::string quoted;
        if (FieldRowOf(field).Units && row.ReadsInductance()) {
            quoted = state.InductanceLabel;
        } else {
            quoted = texts[field];
            if (dress.Unit != nullptr) {
                quoted += std::string(" ") + dress.Unit;
            }
        }
        lines.push_back(Say(voice, dress.Line,
                            {WordArg::Words(dress.Caption), WordArg::Verbatim(std::move(quoted))}));
    }
    return lines;
}

std::string ShortQuestionOf(const Voice& voice, const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? std::string() : row->ShortQuestion(voice, state, texts);
}

} // namespace wendova
