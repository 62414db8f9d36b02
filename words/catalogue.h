// SPDX-License-Identifier: MIT
// The words of one language: every identifier's text, looked up by identifier.
//
// English is compiled in from the word lists. Every other language is one translation
// file, words/po/<code>.po, in GNU gettext's PO format (Qt Linguist, Poedit and Weblate
// open it): an entry's context is the identifier's name, its msgid the English and its
// msgstr the translation. The build embeds every file it finds there. Where a file leaves
// a text untranslated, or marks it fuzzy, the English stands (the words test fails on it).
#pragma once

#include "words/wordid.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wendova {

// A translation file the build embedded.
struct EmbeddedTranslation {
    std::string_view Code; // "de"
    std::string_view Po;   // the file's text
};
std::span<const EmbeddedTranslation> EmbeddedTranslations();

inline constexpr std::string_view EnglishCode = "en";
// The pseudo-language the tests use: every English text marked and lengthened, so that a
// word that does not come from the catalogue shows up.
inline constexpr std::string_view PseudoCode = "x-pseudo";

class Catalogue {
public:
    // English.
    Catalogue();
    // The language of `code` ("en", "de", "es", PseudoCode), or nothing if none is embedded.
    static std::optional<Catalogue> Of(std::string_view code);

    std::string_view Code() const { return code_; }
    std::string_view operator()(WordId id) const { return texts_[static_cast<std::size_t>(id)]; }

    // The identifiers the translation left to English (untranslated or fuzzy).
    const std::vector<WordId>& Untranslated() const { return untranslated_; }

private:
    std::string code_;
    std::vector<std::string> texts_;
    std::vector<WordId> untranslated_;
};

// The languages a user can choose: English first, then each embedded translation.
std::vector<std::string_view> LanguageCodes();

// The language of a locale or language tag ("de_DE.UTF-8", "es-419", "de"), if there is
// one: its language part, when English or an embedded translation. "C" and "POSIX" are
// English.
std::optional<std::string_view> LanguageOfLocale(std::string_view locale);

// The first of a user's preferred locales (LANGUAGE's list, navigator.languages) that has
// a language here; English if none.
std::string_view PreferredLanguage(std::span<const std::string> locales);

// Fills %1 to %9 with the arguments, in the words' order; a % not before a digit stays.
std::string Fill(std::string_view words, std::span<const std::string> args);

// The placeholders a text uses, sorted, each once ("%2 of %1" gives {1, 2}).
std::vector<int> PlaceholdersOf(std::string_view words);

// English marked as the pseudo-language: "[Ŵîŕé ðîàméţéŕ~~~]". Placeholders, markup
// (<...>, &...;) and non-ASCII characters are kept.
std::string PseudoWords(std::string_view english);

} // namespace wendova
