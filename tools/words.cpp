// SPDX-License-Identifier: MIT
// The translation files' tool.
//
//   wendova-words update words/po/xx.po
//
// writes (or brings up to date) the translation file of language xx: every text of the
// catalogue, in the order of the word lists, with its English as msgid. Translations
// already there are kept; one whose English has changed since is marked fuzzy, so that
// the program shows the English until a translator looks at it again. A new language is
// this one command and the file it writes, translated.
#include "words/catalogue.h"
#include "words/po.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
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

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "update") {
        return Update(argv[2]);
    }
    std::cerr << "usage: wendova-words update words/po/LANGUAGE.po\n";
    return 2;
}
