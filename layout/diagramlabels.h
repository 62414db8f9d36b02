// SPDX-License-Identifier: MIT
// The labels of the coil diagrams (assets/onelayer.svg, assets/multilayer.svg): each
// <text> element of a diagram names by its id the words it says. The desktop's picture
// draws them in the user's language, the page writer marks them for the page's script.
#pragma once

#include "words/wordid.h"

#include <optional>
#include <span>
#include <string_view>

namespace wendova {

struct DiagramLabel {
    std::string_view Id; // the id of the diagram's <text> element
    WordId Words;
};

std::span<const DiagramLabel> DiagramLabels();

// The words of the label with id `id`; none for an id the diagrams do not label.
std::optional<WordId> DiagramLabelWords(std::string_view id);

} // namespace wendova
