// SPDX-License-Identifier: MIT
// web/: the coil of an answer handed from the page's module to its details worker, which
// runs another copy of the same module (web/detailsworker.cpp).
#pragma once

#include "control/calcstate.h"

#include <optional>
#include <string>
#include <string_view>

namespace wendova {

// The bytes of the coil's record, two lowercase hexadecimal digits a byte.
std::string CoilBytesText(const CoilResult& coil);

// The coil whose record CoilBytesText wrote; none for text of another length.
std::optional<CoilResult> CoilFromBytesText(std::string_view text);

} // namespace wendova
