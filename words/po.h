// SPDX-License-Identifier: MIT
// Reading and writing the entries of a PO translation file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendova {

struct PoEntry {
    std::string Context; // msgctxt: the identifier's name
    std::string English; // msgid
    std::string Translation; // msgstr
    bool Fuzzy = false;
    std::string Comment; // the translator's own "# " lines, kept when the file is rewritten
};

// The entries of a PO file, the header (empty msgid) left out. A line that is not part of
// the format is skipped.
std::vector<PoEntry> ReadPo(std::string_view text);

// The quoted form of a text as PO writes it: "a \"b\"\n".
std::string PoQuoted(std::string_view text);

} // namespace wendova
