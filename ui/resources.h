// SPDX-License-Identifier: MIT
// Where the window finds the resources the layout names by plain relative paths
// ("onelayer.svg", "help/about1.html"): among the program's own, under /wendova.
#pragma once

#include <QString>

namespace wendova {

inline QString ResourcePath(const char* name) {
    return QStringLiteral(":/wendova/") + QString::fromUtf8(name);
}

} // namespace wendova
