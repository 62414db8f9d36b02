// SPDX-License-Identifier: MIT
// A text to be said: the identifier of its words and the arguments that fill them. calc/
// and physics/ hand phrases back instead of English; the front end says them in the
// user's language and decimal mark (calc/say.h).
#pragma once

#include "words/wordid.h"

#include <string>
#include <utility>
#include <vector>

namespace wendova {

// How a number argument is written. The writers themselves are calc/'s (calc/say.h), with
// the active decimal mark.
enum class NumberStyle : std::uint8_t {
    Answer,      // as the answers print a number: up to four significant digits
    Significant, // with the argument's significant digits, no exponent for everyday sizes
};

struct WordArg {
    enum class Kind : std::uint8_t { Verbatim, Number, Word };

    Kind What = Kind::Verbatim;
    std::string Text;  // Verbatim: as it stands (a field's text, a name)
    double Value = 0;  // Number
    NumberStyle Style = NumberStyle::Answer;
    int Digits = 4;    // Number, Significant: significant digits
    WordId Word{};     // Word: another text of the catalogue

    static WordArg Verbatim(std::string text) { return {Kind::Verbatim, std::move(text)}; }
    static WordArg Number(double value, NumberStyle style = NumberStyle::Answer, int digits = 4) {
        return {Kind::Number, {}, value, style, digits};
    }
    static WordArg Words(WordId id) { return {Kind::Word, {}, 0, NumberStyle::Answer, 4, id}; }

    bool operator==(const WordArg&) const = default;
};

struct Phrase {
    WordId Id{};
    std::vector<WordArg> Args;

    bool operator==(const Phrase&) const = default;
};

} // namespace wendova
