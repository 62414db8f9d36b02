// SPDX-License-Identifier: MIT
#include "words/wordid.h"

#include <array>

namespace wendova {

namespace {

struct WordRow {
    std::string_view Name;
    std::string_view English;
};

// The rows come from the same word lists, in the same order, as the WordId enumeration, so each
// row's index is its identifier's value.
constexpr std::array<WordRow, WordCount> WordRows = {{
#define WORD(id, english) {#id, english},
#include "words/calc.def"
#include "words/control.def"
#include "words/physics.def"
#include "words/ui.def"
#include "words/web.def"
#include "words/desktop.def"
#undef WORD
}};

} // namespace

// Expects an identifier below Count; the row is read by its index.
std::string_view WordName(WordId id) {
    return WordRows[static_cast<std::size_t>(id)].Name;
}

std::string_view EnglishWords(WordId id) {
    return WordRows[static_cast<std::size_t>(id)].English;
}

} // namespace wendova
