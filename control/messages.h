// SPDX-License-Identifier: MIT
// The messages the calculator shows, as data: an id and its argument. Their words stand
// in the word catalogue (words/control.def); the calculator says them in the user's
// language when it shows them.
#pragma once

#include "calc/messageid.h"
#include "words/catalogue.h"

#include <optional>
#include <string>

namespace wendova {

// What a field stands for in a mode, as a message names it.
enum class FieldRole {
    CoreDiameter,
    WireDiameter,
    Inductance,
    Turns,
    CoilDepth,
    CoilLength,
    TurnInterval,
    CoreLength // stays last: the catalogue's test walks the roles up to it
};

struct Message {
    MessageId Id;
    // The field a NotANumber message names.
    std::optional<FieldRole> Role = std::nullopt;

    bool operator==(const Message&) const = default;
};

// The words of a message in the catalogue's language, UTF-8.
std::string TextOf(const Message& message, const Catalogue& words);

} // namespace wendova
