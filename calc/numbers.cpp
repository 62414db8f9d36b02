// SPDX-License-Identifier: MIT
#include "calc/numbers.h"

#include "calc/floattext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wendova {

namespace {

// The 15 significant digits of a finite, non-zero x and the decimal exponent of the
// first one: x ≈ 0.d1d2…d15 × 10^(Exponent + 1).
struct DecimalForm {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

DecimalForm Decompose(double x) {
    const std::string text = ScientificText(x, 14);
    DecimalForm form;
    const char* p = text.c_str();
    if (*p == '-') {
        form.Negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            form.Digits += *p;
        }
    }
    form.Exponent = std::atoi(p + 1);
    return form;
}

void TrimTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

// Digits placed around the decimal mark: 0.000ddd for a negative exponent, else the
// whole part (padded with zeros) and the rest as the fraction.
std::string PlainText(const DecimalForm& form, char mark) {
    std::string text(form.Negative ? 1 : 0, '-');
    const int digits = static_cast<int>(form.Digits.size());
    const int whole = std::max(form.Exponent + 1, 1);
    for (int place = 0; place < whole; ++place) {
        const int index = place + form.Exponent + 1 - whole;
        text += index >= 0 && index < digits ? form.Digits[index] : '0';
    }
    const int fractionStart = form.Exponent + 1;
    if (fractionStart < digits) {
        text += mark;
        text.append(std::max(-fractionStart, 0), '0');
        text.append(form.Digits, std::max(fractionStart, 0), std::string::npos);
    }
    return text;
}

std::string ExponentText(const DecimalForm& form, char mark) {
    std::string text = form.Negative ? "-" : "";
    text += form.Digits[0];
    if (form.Digits.size() > 1) {
        text += mark;
        text += form.Digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", form.Exponent < 0 ? '-' : '+',
                  std::abs(form.Exponent));
    return text + exponent;
}

} // namespace

double RoundToHalf(double x) {
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.75) {
        return whole + 1;
    }
    if (fraction > 0.25) {
        return whole + 0.5;
    }
    return whole;
}

double RoundToHalfTenth(double x) {
    return RoundToHalf(x * 10) / 10;
}

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

double RoundToSignificantDigits(double x) {
    if (x == 0 || !std::isfinite(x)) {
        return x;
    }
    return ReadDouble(ScientificText(x, 14), NumberSyntax::Exponent).Value;
}

double WireResistance(double metres, double radiusMm) {
    return WireResistivity * metres / (Pi * (radiusMm * radiusMm));
}

std::string NumberText(double x, char mark) {
    if (x == 0) {
        return "0";
    }
    if (!std::isfinite(x)) {
        // Callers refuse such values before they reach a report; never print "inf".
        return "?";
    }
    DecimalForm form = Decompose(x);
    TrimTrailingZeros(form.Digits);
    const int lastPlace = form.Exponent - static_cast<int>(form.Digits.size()) + 1;
    if (form.Exponent < 15 && lastPlace >= -15) {
        return PlainText(form, mark);
    }
    return ExponentText(form, mark);
}

std::string OneDecimalText(double x, char mark) {
    if (x == 0 || !std::isfinite(x)) {
        return std::string("0") + mark + "0";
    }
    const DecimalForm form = Decompose(x);
    // Digits of |x| from the units place down to the tenths, as a whole number of tenths.
    std::string tenths;
    for (int place = std::max(form.Exponent, 0); place >= -1; --place) {
        const int index = form.Exponent - place;
        tenths += (index >= 0 && index < 15) ? form.Digits[index] : '0';
    }
    const int hundredthsIndex = form.Exponent + 2;
    const bool roundUp =
        hundredthsIndex >= 0 && hundredthsIndex < 15 && form.Digits[hundredthsIndex] >= '5';
    if (roundUp) {
        int i = static_cast<int>(tenths.size()) - 1;
        while (i >= 0 && tenths[i] == '9') {
            tenths[i--] = '0';
        }
        if (i < 0) {
            tenths.insert(tenths.begin(), '1');
        } else {
            ++tenths[i];
        }
    }
    std::string integer = tenths.substr(0, tenths.size() - 1);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string text =
        form.Negative && tenths.find_first_not_of('0') != std::string::npos ? "-" : "";
    return text + integer + mark + tenths.back();
}

} // namespace wendova
