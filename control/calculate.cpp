// SPDX-License-Identifier: MIT
#include "control/calculate.h"

#include "control/decimal.h"
#include "control/fieldtable.h"
#include "control/questions.h"
#include "control/utf8.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace wendova {

namespace {

bool IsBlank(std::string_view text) {
    return text.empty() || text == "." || text == ",";
}
bool IsZero(std::string_view text) {
    return text == "0";
}
bool OnlyDigitsAndMarks(std::string_view text) {
    return text.find_first_not_of("0123456789.,") == std::string_view::npos;
}

void Show(Platform& platform, const Catalogue& words, const Message& message) {
    platform.ShowMessage(message, TextOf(message, words));
}

bool Refuse(Platform& platform, const Catalogue& words, const Message& message, FieldId field) {
    Show(platform, words, message);
    platform.SetFocus(field);
    return false;
}

// The zero rule of the fourth field: the mode's; while no mode is set, a multilayer
// coil's.
bool FourthZeroRefused(const CalcState& state, const ModeRow* row) {
    return row == nullptr ? state.Layers == LayerKind::Multilayer : row->FourthZeroRefused;
}
bool FourthEmptiedOnZero(const CalcState& state, const ModeRow* row) {
    return row == nullptr ? state.Layers == LayerKind::Multilayer : row->FourthEmptiedOnZero;
}

// One field's own checks, on its text without the spaces and format characters
// around it: blank, characters that are not part of a number, and zero where zero is
// refused. A multilayer coil's fourth field is emptied before its zero message.
bool CheckField(const CalcState& state, const ModeRow* row, Platform& platform,
                const Catalogue& words, FieldId field, std::string_view text) {
    const std::string_view number = TrimSpaceAndFormat(text);
    if (IsBlank(number)) {
        return Refuse(platform, words, {MessageId::BlankField}, field);
    }
    if (!OnlyDigitsAndMarks(number)) {
        return Refuse(platform, words, {MessageId::NotANumber, RoleOf(field, state.Mode)}, field);
    }
    const bool fourth = field == FieldId::Fourth;
    if (IsZero(number) && (!fourth || FourthZeroRefused(state, row))) {
        if (fourth && FourthEmptiedOnZero(state, row)) {
            platform.SetFieldText(FieldId::Fourth, "");
        }
        return Refuse(platform, words, {MessageId::ZeroField}, field);
    }
    return true;
}

// The fields' numbers, each read once, by the field table.
FieldValues NumbersOf(const FieldTexts& texts) {
    FieldValues numbers;
    for (const FieldRow& row : FieldRows) {
        numbers[row.Field] = FieldValue(texts[row.Field]);
    }
    return numbers;
}

// The field checks in the field table's order.
bool CheckTexts(const CalcState& state, const ModeRow* row, Platform& platform,
                const Catalogue& words, const FieldTexts& texts) {
    for (const FieldRow& field : FieldRows) {
        if (!CheckField(state, row, platform, words, field.Field, texts[field.Field])) {
            return false;
        }
    }
    return true;
}

// Once the texts passed: the wire limit, then the values too large to calculate with, in
// the field table's order. A value too large for a double reads as infinity: no
// calculation can use it.
bool CheckNumbers(Platform& platform, const Catalogue& words, const FieldValues& numbers) {
    if (numbers[FieldId::WireDiameter] < ThinnestWire) {
        return Refuse(platform, words, {MessageId::NoSuchWire}, FieldId::WireDiameter);
    }
    for (const FieldRow& field : FieldRows) {
        if (!std::isfinite(numbers[field.Field])) {
            return Refuse(platform, words, {MessageId::OutOfRange}, field.Field);
        }
    }
    return true;
}

bool ValidUnit(int unitIndex) {
    return unitIndex >= 0 && unitIndex < static_cast<int>(UnitList.size());
}

// Sets the inductance's label, its text and unit; returns the inductance in henries.
double InHenries(CalcState& state, const std::string& text, double value, int unitIndex) {
    const UnitEntry& unit = UnitList.at(static_cast<std::size_t>(unitIndex));
    state.InductanceLabel = text + unit.Text;
    return value / unit.Divisor;
}

// The numbers as the mode's calculation takes them: an inductance in henries by the unit
// list. None when there is nothing to calculate: no mode yet, or no unit selected.
std::optional<FieldValues> ValuesOf(CalcState& state, const ModeRow* row, const FieldTexts& texts,
                                    FieldValues numbers, int unitIndex) {
    if (row == nullptr || (row->ReadsInductance() && !ValidUnit(unitIndex))) {
        return std::nullopt;
    }
    if (row->ReadsInductance()) {
        numbers[FieldId::First] =
            InHenries(state, texts[FieldId::First], numbers[FieldId::First], unitIndex);
    }
    return numbers;
}

Outcome<Answer> CalculateRow(const CalcState& state, const ModeRow& row, const FieldValues& values,
                             const FieldTexts& texts, const Voice& voice) {
    return row.Calculate(values, QuestionOf(voice, row, state, texts), voice);
}

} // namespace

FieldRole RoleOf(FieldId field, CalcMode mode) {
    if (const std::optional<FieldRole> role = FieldRowOf(field).Role) {
        return *role;
    }
    const ModeRow* row = RowOf(mode);
    if (field == FieldId::First) {
        return row == nullptr ? FieldRole::Inductance : row->FirstRole;
    }
    return row == nullptr ? FieldRole::CoreLength : row->FourthRole;
}

double FieldValue(std::string_view text) {
    std::string number;
    bool seenPoint = false;
    bool commaTurned = false;
    for (char c : TrimSpaceAndFormat(text)) {
        if (c == ',' && !commaTurned) {
            c = '.';
            commaTurned = true;
        }
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c < '0' || c > '9') {
            break;
        }
        number += c;
    }
    return ParseDecimal(number);
}

double ReadInductance(CalcState& state, const std::string& text, int unitIndex) {
    return InHenries(state, text, FieldValue(text), unitIndex);
}

bool ReadFields(CalcState& state, const FieldTexts& texts, int unitIndex) {
    const std::optional<FieldValues> values =
        ValuesOf(state, RowOf(state.Mode), texts, NumbersOf(texts), unitIndex);
    if (values) {
        state.Values = *values;
    }
    return values.has_value();
}

Outcome<Answer> Calculate(const CalcState& state, const FieldTexts& texts, const Voice& voice) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? Outcome<Answer>{}
                          : CalculateRow(state, *row, state.Values, texts, voice);
}

std::optional<Answer> CalculateCommand(CalcState& state, Platform& platform, const Voice& voice,
                                       const FieldTexts& texts, int unitIndex) {
    const Catalogue& words = *voice.Words;
    // The mode's row, looked up once: the checks, the reading and the calculation
    // follow it.
    const ModeRow* row = RowOf(state.Mode);
    if (!CheckTexts(state, row, platform, words, texts)) {
        return std::nullopt;
    }
    const FieldValues numbers = NumbersOf(texts);
    if (!CheckNumbers(platform, words, numbers)) {
        return std::nullopt;
    }
    // The request is built from the values as read; the state keeps them for the short
    // question.
    const std::optional<FieldValues> values = ValuesOf(state, row, texts, numbers, unitIndex);
    Outcome<Answer> outcome;
    if (values) {
        state.Values = *values;
        outcome = CalculateRow(state, *row, *values, texts, voice);
    }
    for (MessageId message : outcome.Messages) {
        Show(platform, words, {message});
    }
    platform.SetFocus(FieldId::First);
    return std::move(outcome.Value);
}

} // namespace wendova
