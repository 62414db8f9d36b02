// SPDX-License-Identifier: MIT
// What a successful calculation hands back for printing.
#pragma once

#include "calc/say.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace wendova {

inline constexpr const char* CrLf = "\r\n";

enum class ItemStyle { Heading, Plain, Warning };

// One printed item; its text may hold CR LF line breaks.
struct ReportItem {
    std::string Text;
    ItemStyle Style = ItemStyle::Plain;
};

struct Report {
    std::vector<ReportItem> Items;
    bool ShowFormFactorNotice = false;

    // The items' texts joined with CR LF, in order.
    std::string StoredText() const;
};

// Lines joined with CR LF, the line break of reports and of their stored text.
std::string JoinLines(std::span<const std::string> lines);
std::string JoinLines(std::initializer_list<std::string> lines);

// The lines of a question block, each quoting the data as the user gave it.
using QuestionLines = std::vector<std::string>;

// "QUESTION:", the question block (its lines plus a line holding one space), "ANSWER:",
// the headings in the voice's words.
Report StartReport(const QuestionLines& question, const Voice& voice);

} // namespace wendova
