// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace wendova {

namespace {

// The window's faces, best first: MS Sans Serif, the metric-compatible Liberation Sans,
// then Arial (Windows, macOS) and Helvetica (macOS) of the same widths, then DejaVu Sans.
// The families Debian does not ship are asked for only where they are installed: a family
// that is not there still costs fontconfig a search for its substitutes, for every size
// and weight, and the window would show the next family of the list anyway.
QStringList WindowFamilies() {
    const QStringList installed = QFontDatabase::families();
    const auto ifInstalled = [&installed](const char* family) {
        const QString name = QString::fromLatin1(family);
        return installed.contains(name, Qt::CaseInsensitive) ? QStringList{name} : QStringList{};
    };
    return ifInstalled("MS Sans Serif") + QStringList{QStringLiteral("Liberation Sans")} +
           ifInstalled("Arial") + ifInstalled("Helvetica") +
           QStringList{QStringLiteral("DejaVu Sans")};
}

} // namespace

QFont WindowFont(const FontStyle& style) {
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(style.Points * 96.0 / 72.0)));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    return font;
}

} // namespace wendova
