// SPDX-License-Identifier: MIT
#include "control/decimal.h"

#include "calc/floattext.h"

namespace wendova {

double ParseDecimal(std::string_view digits) {
    // A number beyond the double range reads as infinity, one below it as zero.
    const ReadNumber number = ReadDouble(digits, NumberSyntax::Fixed);
    return number.Read ? number.Value : 0.0;
}

} // namespace wendova
