// SPDX-License-Identifier: MIT
// The page's stylesheet, written from the window's control table: each control's place,
// colours and font in the window (twips to CSS pixels, points to Qt's pixel sizes), the
// caption colours the start-up gives, and the narrow layout, one column in the window's
// reading order with text of at least 16 px.
#pragma once

#include "layout/controltable.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace wendova::page {

// What the page knows of the controls beside their rows: the tab order, the label that
// captions a field, and the units on a field's line.
struct Relations {
    std::map<std::string, int> TabIndex;
    std::map<std::string, std::string> CaptionedBy; // control -> label
    std::map<std::string, std::vector<std::string>> Units;
};

// The labels and lists on a field's line, right of it: the field's units.
std::vector<std::string> UnitsOf(const ControlRow& field);

// "#RRGGBB".
std::string Colour(unsigned rgb);

// The stylesheet; `startColours` are the caption colours by control name.
void WriteStylesheet(std::ostream& css, const Relations& relations,
                     const std::map<std::string, unsigned>& startColours);

} // namespace wendova::page
