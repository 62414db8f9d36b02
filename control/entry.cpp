// SPDX-License-Identifier: MIT
#include "control/entry.h"

#include "control/decimal.h"
#include "control/fieldtable.h"
#include "control/utf8.h"

#include <string>

namespace wendova {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

std::optional<double> LocaleToNumber(std::string_view text, char32_t decimalMark,
                                     char32_t groupSeparator) {
    std::string plain;
    bool seenMark = false;
    bool seenDigit = false;
    for (const char32_t c : DecodeUtf8(text)) {
        if (IsDigit(c)) {
            plain += static_cast<char>(c);
            seenDigit = true;
        } else if (c == decimalMark && !seenMark) {
            plain += '.';
            seenMark = true;
        } else if (c == groupSeparator && !seenMark) {
            continue;
        } else if ((c == U'-' || c == U'+') && plain.empty()) {
            plain += static_cast<char>(c);
        } else if (c != U' ') {
            return std::nullopt;
        }
    }
    if (!seenDigit) {
        return std::nullopt;
    }
    const bool negative = plain[0] == '-';
    if (plain[0] == '-' || plain[0] == '+') {
        plain.erase(0, 1);
    }
    const double value = ParseDecimal(plain);
    return negative ? -value : value;
}

DecimalMark DetectDecimalMark(const LocaleMarks& locale) {
    const std::optional<double> value =
        LocaleToNumber("1,2", locale.DecimalPoint, locale.GroupSeparator);
    if (value == 12.0) {
        return DecimalMark::Point;
    }
    if (value == 1.2) {
        return DecimalMark::Comma;
    }
    return DecimalMark::Unset;
}

std::size_t MaxLength(FieldId field) {
    return FieldRowOf(field).MaxLength;
}

KeyVerdict FilterEntryKey(FieldId field, std::string_view text, char32_t key, DecimalMark mark) {
    if (key == 8 || key == 127) {
        return {key, false};
    }
    if (CharacterCount(text) >= MaxLength(field)) {
        return {std::nullopt, false};
    }
    if (mark == DecimalMark::Unset || IsDigit(key)) {
        return {key, false};
    }
    const char32_t own = mark == DecimalMark::Comma ? U',' : U'.';
    const char32_t other = mark == DecimalMark::Comma ? U'.' : U',';
    if (key == own) {
        return {key, false};
    }
    if (key == other) {
        return {own, true};
    }
    return {std::nullopt, false};
}

} // namespace wendova
