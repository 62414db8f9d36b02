// SPDX-License-Identifier: MIT
#include "control/questions.h"

namespace wendova {

namespace {

// The first field as the question quotes it: the inductance with its unit, or the
// text with the unit the mode shows beside the field.
std::string FirstQuoted(const ModeRow& row, const CalcState& state, const FieldTexts& texts) {
    if (row.ReadsInductance()) {
        return state.InductanceLabel;
    }
    return row.FirstUnit == nullptr ? texts.Inductance : texts.Inductance + " " + row.FirstUnit;
}

} // namespace

QuestionLines QuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    if (row == nullptr) {
        return {};
    }
    return {std::string(row->FirstCaption) + " = " + FirstQuoted(*row, state, texts),
            "Core diameter = " + texts.CoreDiameter + " mm",
            "Wire diameter = " + texts.WireDiameter + " mm",
            row->FourthCaption + (row->FourthEquals + texts.Length) + " mm"};
}

std::string ShortQuestionOf(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? std::string() : row->ShortQuestion(state, texts);
}

} // namespace wendova
