// SPDX-License-Identifier: MIT
#include "words/catalogue.h"

#include "words/po.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <unordered_map>

namespace wendova {

namespace {

std::optional<WordId> WordNamed(std::string_view name) {
    // Built per catalogue: a few hundred names, once when a language is chosen.
    for (std::size_t i = 0; i < WordCount; ++i) {
        if (WordName(static_cast<WordId>(i)) == name) {
            return static_cast<WordId>(i);
        }
    }
    return std::nullopt;
}

const EmbeddedTranslation* TranslationOf(std::string_view code) {
    for (const EmbeddedTranslation& t : EmbeddedTranslations()) {
        if (t.Code == code) {
            return &t;
        }
    }
    return nullptr;
}

// Accented stand-ins for the ASCII letters, so that pseudo-language text is still read.
constexpr std::array<const char*, 26> PseudoLower = {
    "à", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ĺ", "ɱ",
    "ñ", "ô", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
constexpr std::array<const char*, 26> PseudoUpper = {
    "À", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ĺ", "Ṁ",
    "Ñ", "Ô", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};

} // namespace

Catalogue::Catalogue() : code_(EnglishCode) {
    texts_.reserve(WordCount);
    for (std::size_t i = 0; i < WordCount; ++i) {
        texts_.emplace_back(EnglishWords(static_cast<WordId>(i)));
    }
}

std::optional<Catalogue> Catalogue::Of(std::string_view code) {
    Catalogue catalogue;
    if (code == EnglishCode) {
        return catalogue;
    }
    if (code == PseudoCode) {
        for (std::string& text : catalogue.texts_) {
            text = PseudoWords(text);
        }
        catalogue.code_ = PseudoCode;
        return catalogue;
    }
    const EmbeddedTranslation* translation = TranslationOf(code);
    if (!translation) {
        return std::nullopt;
    }
    catalogue.code_ = code;
    std::vector<bool> done(WordCount, false);
    for (const PoEntry& entry : ReadPo(translation->Po)) {
        const std::optional<WordId> id = WordNamed(entry.Context);
        if (!id || entry.Fuzzy || entry.Translation.empty()) {
            continue;
        }
        catalogue.texts_[static_cast<std::size_t>(*id)] = entry.Translation;
        done[static_cast<std::size_t>(*id)] = true;
    }
    for (std::size_t i = 0; i < WordCount; ++i) {
        if (!done[i]) {
            catalogue.untranslated_.push_back(static_cast<WordId>(i));
        }
    }
    return catalogue;
}

std::vector<std::string_view> LanguageCodes() {
    std::vector<std::string_view> codes{EnglishCode};
    for (const EmbeddedTranslation& t : EmbeddedTranslations()) {
        codes.push_back(t.Code);
    }
    return codes;
}

std::optional<std::string_view> LanguageOfLocale(std::string_view locale) {
    if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
        return EnglishCode;
    }
    if (locale == PseudoCode) {
        return PseudoCode;
    }
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    for (const std::string_view code : LanguageCodes()) {
        if (code == language) {
            return code;
        }
    }
    return std::nullopt;
}

std::string_view PreferredLanguage(std::span<const std::string> locales) {
    for (const std::string& locale : locales) {
        if (const auto code = LanguageOfLocale(locale)) {
            return *code;
        }
    }
    return EnglishCode;
}

std::string Fill(std::string_view words, std::span<const std::string> args) {
    std::string text;
    text.reserve(words.size() + 16);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (c == '%' && i + 1 < words.size() && words[i + 1] >= '1' && words[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(words[++i] - '1');
            if (n < args.size()) {
                text += args[n];
            }
            continue;
        }
        text += c;
    }
    return text;
}

std::vector<int> PlaceholdersOf(std::string_view words) {
    std::vector<int> found;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == '%' && words[i + 1] >= '1' && words[i + 1] <= '9') {
            found.push_back(words[i + 1] - '0');
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

namespace {

// Whether an HTML entity ("&amp;", "&#177;") starts at `at`.
bool EntityAt(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[i])) != 0 || text[i] == '#')) {
        ++i;
    }
    return i > at + 1 && i < text.size() && text[i] == ';';
}

} // namespace

std::string PseudoWords(std::string_view english) {
    if (english.empty()) {
        return {};
    }
    std::string text = "[";
    std::size_t letters = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        if (c == '%' && i + 1 < english.size() && english[i + 1] >= '1' && english[i + 1] <= '9') {
            text += c;
            text += english[++i];
        } else if (c == '&' && !EntityAt(english, i)) {
            text += c; // the & before the key that chooses a menu's entry
        } else if (c == '<' || c == '&') {
            const std::size_t end = english.find(c == '<' ? '>' : ';', i);
            const std::size_t stop = end == std::string_view::npos ? english.size() - 1 : end;
            text.append(english.substr(i, stop - i + 1));
            i = stop;
        } else if (c >= 'a' && c <= 'z') {
            text += PseudoLower[static_cast<std::size_t>(c - 'a')];
            ++letters;
        } else if (c >= 'A' && c <= 'Z') {
            text += PseudoUpper[static_cast<std::size_t>(c - 'A')];
            ++letters;
        } else {
            text += c;
        }
    }
    // A third longer, as German and Spanish run.
    text.append(letters / 3, '~');
    return text += ']';
}

} // namespace wendova
