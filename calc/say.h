// SPDX-License-Identifier: MIT
// Saying a text: its words from the user's catalogue, its numbers with the user's
// decimal mark. The one place where a phrase becomes the text a user reads.
#pragma once

#include "words/catalogue.h"
#include "words/phrase.h"

#include <string>
#include <vector>

namespace wendova {

// Who the text is said to: the catalogue of their language and their decimal mark.
struct Voice {
    const Catalogue* Words;
    char Mark = '.';

    std::string_view operator()(WordId id) const { return (*Words)(id); }
};

std::string Say(const Voice& voice, const Phrase& phrase);
std::string Say(const Voice& voice, WordId id, std::vector<WordArg> args = {});

// A number argument as the phrase writes it.
std::string NumberWords(const WordArg& number, char mark);

} // namespace wendova
