// SPDX-License-Identifier: MIT
// Every text a user can see has an identifier. The identifiers and their English words
// stand together in the word lists of this folder, one list for each part of the program
// (calc.def, control.def, physics.def, ui.def, web.def, desktop.def): a line
//
//     WORD(TurnsLine, "Turns = %1")
//
// names the text and gives its English, exact to the character. %1 to %9 stand for the
// arguments the text is said with; a translation takes the same ones, in any order.
#pragma once

#include <cstdint>
#include <string_view>

namespace wendova {

enum class WordId : std::uint16_t {
#ifndef Q_MOC_RUN // Qt's moc, reading this through a test, needs no identifier
#define WORD(id, english) id,
#include "words/calc.def"
#include "words/control.def"
#include "words/physics.def"
#include "words/ui.def"
#include "words/web.def"
#include "words/desktop.def"
#undef WORD
#endif
    Count // stays last
};

inline constexpr std::size_t WordCount = static_cast<std::size_t>(WordId::Count);

// The identifier's name as the translation files key it ("TurnsLine").
std::string_view WordName(WordId id);
// The English words, exactly as the program shows them.
std::string_view EnglishWords(WordId id);

} // namespace wendova
