// SPDX-License-Identifier: MIT
#include "calc/floattext.h"

// {fmt} writes and fast_float reads, both header-only: floating-point to_chars and
// from_chars are missing from some standard libraries, and printf and strtod follow the
// process locale.
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace wendova {

std::string ScientificText(double x, int fractionDigits) {
    return fmt::format("{:.{}e}", x, fractionDigits);
}

std::string GeneralText(double x, int significantDigits) {
    return fmt::format("{:.{}g}", x, significantDigits);
}

ReadNumber ReadDouble(std::string_view text, NumberSyntax syntax) {
    const auto format = syntax == NumberSyntax::Fixed ? fast_float::chars_format::fixed
                                                      : fast_float::chars_format::general;
    ReadNumber number;
    const auto [end, error] =
        fast_float::from_chars(text.data(), text.data() + text.size(), number.Value, format);
    number.Read = error == std::errc();
    number.Length = number.Read ? static_cast<std::size_t>(end - text.data()) : 0;
    return number;
}

} // namespace wendova
