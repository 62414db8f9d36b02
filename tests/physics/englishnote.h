// SPDX-License-Identifier: MIT
// A figure's reasons in English, as the details table joins them: the physics tests read
// what a method says about its figure.
#pragma once

#include "calc/say.h"
#include "physics/figure.h"

#include <string>

namespace wendova::physics {

inline std::string EnglishNote(const Reasons& reasons) {
    const Catalogue english;
    const Voice voice{&english, '.'};
    std::string note;
    for (const Phrase& reason : reasons) {
        note += (note.empty() ? "" : "; ") + Say(voice, reason);
    }
    return note;
}

} // namespace wendova::physics
