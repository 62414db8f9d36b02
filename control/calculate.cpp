// SPDX-License-Identifier: MIT
#include "control/calculate.h"

#include "control/decimal.h"
#include "control/questions.h"
#include "control/utf8.h"

#include <cmath>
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

bool Refuse(Platform& platform, const Message& message, FieldId field) {
    platform.ShowMessage(message);
    platform.SetFocus(field);
    return false;
}

// The zero rule of the fourth field: the mode's; while no mode is set, a multilayer
// coil's.
bool FourthZeroRefused(const CalcState& state) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? state.Layers == LayerKind::Multilayer : row->FourthZeroRefused;
}
bool FourthEmptiedOnZero(const CalcState& state) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? state.Layers == LayerKind::Multilayer : row->FourthEmptiedOnZero;
}

// One field's own checks, on its text without the spaces and format characters
// around it: blank, characters that are not part of a number, and zero where zero is
// refused. A multilayer coil's fourth field is emptied before its zero message.
bool CheckField(const CalcState& state, Platform& platform, FieldId field, std::string_view text) {
    const std::string_view number = TrimSpaceAndFormat(text);
    if (IsBlank(number)) {
        return Refuse(platform, {MessageId::BlankField}, field);
    }
    if (!OnlyDigitsAndMarks(number)) {
        return Refuse(platform, {MessageId::NotANumber, RoleOf(field, state.Mode)}, field);
    }
    const bool fourth = field == FieldId::Length;
    if (IsZero(number) && (!fourth || FourthZeroRefused(state))) {
        if (fourth && FourthEmptiedOnZero(state)) {
            platform.SetFieldText(FieldId::Length, "");
        }
        return Refuse(platform, {MessageId::ZeroField}, field);
    }
    return true;
}

// The four fields as numbers, read once.
struct FieldNumbers {
    double Inductance; // or the turns, or the coil depth
    double CoreDiameter;
    double WireDiameter;
    double Length;
};

FieldNumbers NumbersOf(const FieldTexts& texts) {
    return {.Inductance = FieldValue(texts.Inductance),
            .CoreDiameter = FieldValue(texts.CoreDiameter),
            .WireDiameter = FieldValue(texts.WireDiameter),
            .Length = FieldValue(texts.Length)};
}

// The field checks, wire first, then core, fourth field and first field.
bool CheckTexts(const CalcState& state, Platform& platform, const FieldTexts& texts) {
    return CheckField(state, platform, FieldId::WireDiameter, texts.WireDiameter) &&
           CheckField(state, platform, FieldId::CoreDiameter, texts.CoreDiameter) &&
           CheckField(state, platform, FieldId::Length, texts.Length) &&
           CheckField(state, platform, FieldId::Inductance, texts.Inductance);
}

// A value too large for a double reads as infinity: no calculation can use it.
bool CheckFinite(Platform& platform, FieldId field, double value) {
    return std::isfinite(value) || Refuse(platform, {MessageId::OutOfRange}, field);
}

// Once the texts passed: the wire limit, then the values too large to calculate with.
bool CheckNumbers(Platform& platform, const FieldNumbers& numbers) {
    if (numbers.WireDiameter < ThinnestWire) {
        return Refuse(platform, {MessageId::NoSuchWire}, FieldId::WireDiameter);
    }
    return CheckFinite(platform, FieldId::WireDiameter, numbers.WireDiameter) &&
           CheckFinite(platform, FieldId::CoreDiameter, numbers.CoreDiameter) &&
           CheckFinite(platform, FieldId::Length, numbers.Length) &&
           CheckFinite(platform, FieldId::Inductance, numbers.Inductance);
}

bool ValidUnit(int unitIndex) {
    return unitIndex >= 0 && unitIndex < static_cast<int>(UnitList.size());
}

void StoreInductance(CalcState& state, const std::string& text, double value, int unitIndex) {
    const UnitEntry& unit = UnitList.at(static_cast<std::size_t>(unitIndex));
    state.InductanceLabel = text + unit.Text;
    state.Inductance = value / unit.Divisor;
}

// Stores the numbers where the current mode keeps them; the wire and core diameters
// whatever the mode.
bool Store(CalcState& state, const FieldTexts& texts, const FieldNumbers& numbers, int unitIndex) {
    state.WireDiameter = numbers.WireDiameter;
    state.CoreDiameter = numbers.CoreDiameter;
    const ModeRow* row = RowOf(state.Mode);
    if (row == nullptr || (row->ReadsInductance() && !ValidUnit(unitIndex))) {
        return false;
    }
    if (row->ReadsInductance()) {
        StoreInductance(state, texts.Inductance, numbers.Inductance, unitIndex);
    } else {
        state.*row->First = numbers.Inductance;
    }
    state.*row->Fourth = numbers.Length;
    return true;
}

} // namespace

FieldRole RoleOf(FieldId field, CalcMode mode) {
    const ModeRow* row = RowOf(mode);
    switch (field) {
    case FieldId::CoreDiameter:
        return FieldRole::CoreDiameter;
    case FieldId::WireDiameter:
        return FieldRole::WireDiameter;
    case FieldId::Inductance:
        return row == nullptr ? FieldRole::Inductance : row->FirstRole;
    case FieldId::Length:
        break;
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

void ReadInductance(CalcState& state, const std::string& text, int unitIndex) {
    StoreInductance(state, text, FieldValue(text), unitIndex);
}

bool ReadFields(CalcState& state, const FieldTexts& texts, int unitIndex) {
    return Store(state, texts, NumbersOf(texts), unitIndex);
}

Outcome<Answer> Calculate(const CalcState& state, const FieldTexts& texts) {
    const ModeRow* row = RowOf(state.Mode);
    return row == nullptr ? Outcome<Answer>{} : row->Calculate(state, QuestionOf(state, texts));
}

std::optional<Answer> CalculateCommand(CalcState& state, Platform& platform,
                                       const FieldTexts& texts, int unitIndex) {
    if (!CheckTexts(state, platform, texts)) {
        return std::nullopt;
    }
    const FieldNumbers numbers = NumbersOf(texts);
    if (!CheckNumbers(platform, numbers)) {
        return std::nullopt;
    }
    Outcome<Answer> outcome;
    if (Store(state, texts, numbers, unitIndex)) {
        outcome = Calculate(state, texts);
    }
    for (MessageId message : outcome.Messages) {
        platform.ShowMessage({message});
    }
    platform.SetFocus(FieldId::Inductance);
    return std::move(outcome.Value);
}

} // namespace wendova
