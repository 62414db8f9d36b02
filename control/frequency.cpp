// SPDX-License-Identifier: MIT
#include "control/frequency.h"

#include "control/decimal.h"

#include <algorithm>

namespace wendova {

namespace {

// Exponents beyond this are out of range whatever the digits: no need to read them on.
constexpr long long ExponentLimit = 100000;

// A number as typed, taken apart: 0.DIGITS × 10^Exponent once leading zeros are gone.
struct Parts {
    bool Negative = false;
    std::string Digits;
    long long Exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The digits of the significand and their point position; false when malformed.
bool ReadSignificand(std::string_view& text, char mark, Parts& parts) {
    bool marked = false;
    bool digit = false;
    long long beforeMark = 0;
    while (!text.empty() &&
           (IsDigit(text.front()) || text.front() == mark || text.front() == '.')) {
        if (!IsDigit(text.front())) {
            if (marked) {
                return false;
            }
            marked = true;
        } else {
            digit = true;
            parts.Digits += text.front();
            beforeMark += marked ? 0 : 1;
        }
        text.remove_prefix(1);
    }
    parts.Exponent = beforeMark;
    return digit;
}

// "e", an optional sign and digits; the exponent is added to the parts'.
bool ReadExponent(std::string_view text, Parts& parts) {
    if (text.empty()) {
        return true;
    }
    if (text.front() != 'e' && text.front() != 'E') {
        return false;
    }
    text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return false;
    }
    long long exponent = 0;
    for (char c : text) {
        exponent = std::min(exponent * 10 + (c - '0'), ExponentLimit);
    }
    parts.Exponent += negative ? -exponent : exponent;
    return true;
}

std::optional<Parts> Split(std::string_view text, char mark) {
    Parts parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!ReadSignificand(text, mark, parts) || !ReadExponent(text, parts)) {
        return std::nullopt;
    }
    const auto leading = std::min(parts.Digits.find_first_not_of('0'), parts.Digits.size());
    parts.Digits.erase(0, leading);
    parts.Exponent -= static_cast<long long>(leading);
    return parts;
}

FrequencyReading Refused(FrequencyRefusal refusal) {
    return {0, refusal};
}

// 0.DIGITS × 10^exponent for an exponent from 1 to 11, written out in full and read as
// one decimal.
double Value(const std::string& digits, long long exponent) {
    std::string text = digits;
    const auto whole = static_cast<std::size_t>(exponent);
    if (text.size() < whole) {
        text.append(whole - text.size(), '0');
    }
    text.insert(whole, 1, '.');
    return ParseDecimal(text);
}

} // namespace

FrequencyReading ReadFrequency(std::string_view text, char mark, FrequencyUnit unit) {
    text = Trimmed(text);
    if (text.empty()) {
        return Refused(FrequencyRefusal::Blank);
    }
    const std::optional<Parts> parts = Split(text, mark);
    if (!parts) {
        return Refused(FrequencyRefusal::NotANumber);
    }
    if (parts->Digits.empty() || parts->Negative) {
        return Refused(FrequencyRefusal::NotPositive);
    }
    const long long exponent = parts->Exponent + static_cast<long long>(unit);
    // The number lies from 10^(exponent − 1) up to 10^exponent.
    if (exponent < 1) {
        return Refused(FrequencyRefusal::TooLow);
    }
    if (exponent > 11) {
        return Refused(FrequencyRefusal::TooHigh);
    }
    const double hertz = Value(parts->Digits, exponent);
    if (hertz < LowestFrequency) {
        return Refused(FrequencyRefusal::TooLow);
    }
    if (hertz > HighestFrequency) {
        return Refused(FrequencyRefusal::TooHigh);
    }
    return {hertz, std::nullopt};
}

WordId RefusalWords(FrequencyRefusal refusal) {
    switch (refusal) {
    case FrequencyRefusal::Blank:
        return WordId::DetailsNoFrequencyGiven;
    case FrequencyRefusal::NotANumber:
        return WordId::DetailsNotANumber;
    case FrequencyRefusal::NotPositive:
        return WordId::DetailsNotPositive;
    case FrequencyRefusal::TooLow:
        return WordId::DetailsBelowLowest;
    case FrequencyRefusal::TooHigh:
        break;
    }
    return WordId::DetailsAboveHighest;
}

std::string RefusalText(FrequencyRefusal refusal) {
    return std::string(EnglishWords(RefusalWords(refusal)));
}

} // namespace wendova
