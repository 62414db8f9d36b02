// SPDX-License-Identifier: MIT
// Where the window finds the resources the layout names by plain relative paths
// ("onelayer.svg", "help/about1.html"): among the program's own, under /wendova. A help
// page has a file of its own in each language that has one, in a folder named by the
// language beside the English ("help/de/about1.html").
#pragma once

#include <QFile>
#include <QString>

#include <string_view>

namespace wendova {

inline QString ResourcePath(const char* name) {
    return QStringLiteral(":/wendova/") + QString::fromUtf8(name);
}

// The page `name` in the language `code`, the English where that language has none.
inline QString HelpResourcePath(const char* name, std::string_view code) {
    const QString english = ResourcePath(name);
    const qsizetype folder = english.lastIndexOf(QLatin1Char('/'));
    const QString translated = english.left(folder + 1) +
                               QString::fromUtf8(code) +
                               english.mid(folder);
    return QFile::exists(translated) ? translated : english;
}

} // namespace wendova
