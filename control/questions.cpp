// SPDX-License-Identifier: MIT
#include "control/questions.h"

#include "control/fieldtable.h"

namespace wendova {

namespace {

// The first field as the question quotes it: the inductance with its unit, or the
// text with the unit the mode shows beside the field.
std::string FirstQuoted(const ModeRow& row, const CalcState& state, const FieldTexts& texts) {
    if (row.ReadsInductance()) {
        return state.InductanceLabel;
    }
    return row.FirstUnit == nullptr ? texts[FieldId::First]
                                    : texts[FieldId::First] + " " + row.FirstUnit;
}

// A field whose caption no mode changes, as the question quotes it.
std::string Quoted(FieldId field, const std::string& text) {
    return std::string(FieldRowOf(field).Caption) + " = " + text + " mm";
}

} // namespace

QuestionLines QuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? QuestionLines{} : QuestionOf(*row, state, texts);
}

QuestionLines QuestionOf(const ModeRow& row, const CalcState& state, const FieldTexts& texts) {
    return {std::string(row.FirstCaption) + " = " + FirstQuoted(row, state, texts),
            Quoted(FieldId::CoreDiameter, texts[FieldId::CoreDiameter]),
            Quoted(FieldId::WireDiameter, texts[FieldId::WireDiameter]),
            row.FourthCaption + (row.FourthEquals + texts[FieldId::Fourth]) + " mm"};
}

std::string ShortQuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? std::string() : row->ShortQuestion(state, texts);
}

} // namespace wendova
