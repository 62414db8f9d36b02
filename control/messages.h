// SPDX-License-Identifier: MIT
// The messages the calculator shows, as data: an id and its argument. Their words stand
// in one catalogue here; the platform looks a message's text up when it shows it.
#pragma once

#include "calc/messageid.h"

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

// The words of a message, UTF-8.
std::string TextOf(const Message& message);

} // namespace wendova
