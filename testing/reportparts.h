// SPDX-License-Identifier: MIT
// A report's parts found by the style of its items or printed lines, never by their
// words: the first heading opens the question block, the second the answer. The
// question block quotes the fields as typed, so any word may stand in it.
#pragma once

#include "calc/report.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>

namespace wendova {

// The answer's heading among LINES, the second line for which IS_HEADING holds; the
// end when there is none. Works on report items, recorded panels and printed lines.
template <typename Lines, typename IsHeading>
auto AnswerHeading(const Lines& lines, IsHeading isHeading) {
    int headings = 0;
    return std::find_if(std::begin(lines), std::end(lines),
                        [&](const auto& line) { return isHeading(line) && ++headings == 2; });
}

// The lines after the answer's heading: the answer part, empty when there is none.
template <typename Lines, typename IsHeading>
auto AnswerPart(const Lines& lines, IsHeading isHeading) {
    auto heading = AnswerHeading(lines, isHeading);
    const auto first = heading == std::end(lines) ? heading : std::next(heading);
    const auto offset = static_cast<std::size_t>(std::distance(std::begin(lines), first));
    // From the lines' storage with its element type spelled out: older standard
    // libraries (LLVM's, as emscripten ships it) deduce no span from an iterator pair.
    using Line = std::remove_pointer_t<decltype(std::data(lines))>;
    return std::span<Line>(std::data(lines), std::size(lines)).subspan(offset);
}

inline bool IsHeading(const ReportItem& item) {
    return item.Style == ItemStyle::Heading;
}

// The answer items of a report.
inline std::span<const ReportItem> AnswerItems(const Report& report) {
    return AnswerPart(report.Items, IsHeading);
}

} // namespace wendova
