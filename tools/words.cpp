// SPDX-License-Identifier: MIT
// The translation files' tool.
//
//   wendova-words update words/po/xx.po
//   wendova-words desktop IN OUT
//   wendova-words metainfo IN OUT
//
// writes (or brings up to date) the translation file of language xx: every text of the
// catalogue, in the order of the word lists, with its English as msgid. Translations
// already there are kept; one whose English has changed since is marked fuzzy, so that
// the program shows the English until a translator looks at it again. A new language is
// this one command and the file it writes, translated.
//
// `desktop` and `metainfo` copy a desktop entry or an AppStream description and write,
// beside each English text the catalogue holds, the same text in every embedded language
// ("Comment[de]=...", <summary xml:lang="de">); an English text that is not the
// catalogue's is an error, so that the files and the catalogue cannot drift apart.
#include "words/catalogue.h"
#include "words/po.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

using namespace wendova;

namespace {

int Update(const std::string& path) {
    std::string old;
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        old = text.str();
    }
    std::map<std::string, PoEntry, std::less<>> kept;
    for (PoEntry& entry : ReadPo(old)) {
        kept.emplace(entry.Context, std::move(entry));
    }
    std::string code = path.substr(path.find_last_of("/\\") + 1);
    code = code.substr(0, code.find('.'));

    std::ostringstream out;
    out << "# Wendova's words in the language " << code << ".\n"
        << "# Each entry's context names the text; its msgid is the English, exact as the\n"
        << "# program shows it; %1 to %9 are the values the text is said with.\n"
        << "msgid \"\"\n"
        << "msgstr \"\"\n"
        << "\"Language: " << code << "\\n\"\n"
        << "\"MIME-Version: 1.0\\n\"\n"
        << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        << "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    int untranslated = 0;
    for (std::size_t i = 0; i < WordCount; ++i) {
        const auto id = static_cast<WordId>(i);
        const std::string_view english = EnglishWords(id);
        std::string translation;
        bool fuzzy = false;
        std::string comment;
        if (const auto found = kept.find(WordName(id)); found != kept.end()) {
            translation = found->second.Translation;
            fuzzy = found->second.Fuzzy || found->second.English != english;
            comment = found->second.Comment;
        }
        untranslated += translation.empty() || fuzzy;
        out << '\n' << comment;
        if (fuzzy && !translation.empty()) {
            out << "#, fuzzy\n";
        }
        out << "msgctxt " << PoQuoted(WordName(id)) << '\n'
            << "msgid " << PoQuoted(english) << '\n'
            << "msgstr " << PoQuoted(translation) << '\n';
    }
    std::ofstream file{path, std::ios::binary};
    file << out.str();
    if (!file) {
        std::cerr << "error: cannot write " << path << '\n';
        return 1;
    }
    std::cout << path << ": " << WordCount << " texts, " << untranslated
              << " to translate or look at again\n";
    return 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file{path, std::ios::binary};
    file << text;
    if (!file) {
        std::cerr << "error: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

// The catalogues of the embedded languages, English left out.
std::vector<Catalogue> Translations() {
    std::vector<Catalogue> catalogues;
    for (const EmbeddedTranslation& t : EmbeddedTranslations()) {
        catalogues.push_back(*Catalogue::Of(t.Code));
    }
    return catalogues;
}

std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// The translated keys of a desktop entry.
struct DesktopKey {
    std::string_view Key;
    WordId Words;
};
constexpr DesktopKey DesktopKeys[] = {
    {"GenericName", WordId::DesktopGenericName},
    {"Comment", WordId::DesktopComment},
    {"Keywords", WordId::DesktopKeywords},
};

int Desktop(const std::string& in, const std::string& out) {
    const std::optional<std::string> text = ReadFile(in);
    if (!text) {
        std::cerr << "error: cannot read " << in << '\n';
        return 1;
    }
    const std::vector<Catalogue> translations = Translations();
    std::istringstream lines{*text};
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        result += line + '\n';
        for (const DesktopKey& key : DesktopKeys) {
            const std::string start = std::string(key.Key) + '=';
            if (!line.starts_with(start)) {
                continue;
            }
            if (line.substr(start.size()) != EnglishWords(key.Words)) {
                std::cerr << "error: " << in << ": " << key.Key << " is not the catalogue's \""
                          << EnglishWords(key.Words) << "\"\n";
                return 1;
            }
            for (const Catalogue& words : translations) {
                result += std::string(key.Key) + '[' + std::string(words.Code()) + "]=" +
                          std::string(words(key.Words)) + '\n';
            }
        }
    }
    return WriteFile(out, result);
}

int Metainfo(const std::string& in, const std::string& out) {
    const std::optional<std::string> text = ReadFile(in);
    if (!text) {
        std::cerr << "error: cannot read " << in << '\n';
        return 1;
    }
    const std::string english = "<summary>" + XmlEscaped(EnglishWords(WordId::MetainfoSummary)) +
                                "</summary>";
    const std::size_t at = text->find(english);
    if (at == std::string::npos) {
        std::cerr << "error: " << in << " has not the catalogue's summary " << english << '\n';
        return 1;
    }
    const std::size_t lineStart = text->rfind('\n', at) + 1;
    const std::string indent = text->substr(lineStart, at - lineStart);
    std::string added;
    for (const Catalogue& words : Translations()) {
        added += '\n' + indent + "<summary xml:lang=\"" + std::string(words.Code()) + "\">" +
                 XmlEscaped(words(WordId::MetainfoSummary)) + "</summary>";
    }
    std::string result = *text;
    result.insert(at + english.size(), added);
    return WriteFile(out, result);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "update") {
        return Update(argv[2]);
    }
    if (argc == 4 && std::string(argv[1]) == "desktop") {
        return Desktop(argv[2], argv[3]);
    }
    if (argc == 4 && std::string(argv[1]) == "metainfo") {
        return Metainfo(argv[2], argv[3]);
    }
    std::cerr << "usage: wendova-words update words/po/LANGUAGE.po\n"
                 "       wendova-words desktop|metainfo IN OUT\n";
    return 2;
}
