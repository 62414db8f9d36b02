// SPDX-License-Identifier: MIT
#include "web/pagestyle.h"

#include "control/names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wendova::page {

namespace {

using wendova::ControlKind;
using wendova::ControlRow;

constexpr int TwipsPerPixel = 15;
int Pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// The element that a row's place and dress apply to: an option button's box, which
// holds its circle and caption.
std::string Selector(const ControlRow& row) {
    std::string selector = "#";
    selector += row.Name;
    if (row.Kind == ControlKind::Option) {
        selector += "Box";
    }
    return selector;
}

// Below 700 CSS pixels of width, and where the window's 488 pixels of height would have
// to shrink below 0.9 of themselves (a phone held sideways), the page lays the window out
// in one column, its text at least NarrowTextPixels high; page.css says the same.
constexpr std::string_view NarrowQuery = "(max-width: 699.98px), (max-height: 439.98px)";
constexpr long NarrowTextPixels = 16;

// Qt's pixel size of a font in points: rounded at 96 dots per inch.
long FontPixels(double points) {
    return std::lround(points * 96.0 / 72.0);
}

// A panel's buttons stand along its top edge, at its right.
void WriteActionsRule(std::ostream& out, const ControlRow& row) {
    out << '#' << row.Name << "Actions {\n";
    out << "  left: " << Pixels(row.X) << "px; top: " << Pixels(row.Y) << "px;\n";
    out << "  width: " << Pixels(row.Width) << "px;\n}\n";
}

void WriteRule(std::ostream& out, const ControlRow& row) {
    out << Selector(row) << " {\n";
    out << "  left: " << Pixels(row.X) << "px; top: " << Pixels(row.Y) << "px;\n";
    out << "  width: " << Pixels(row.Width) << "px; height: " << Pixels(row.Height) << "px;\n";
    out << "  font-size: " << FontPixels(row.Font.Points) << "px;"
        << " font-weight: " << (row.Font.Bold ? "bold" : "normal") << ";"
        << " font-style: " << (row.Font.Italic ? "italic" : "normal") << ";\n";
    if (row.Back != wendova::NoColour) {
        out << "  background-color: " << Colour(row.Back) << ";\n";
    }
    if (row.Fore != wendova::NoColour) {
        out << "  color: " << Colour(row.Fore) << ";\n";
    }
    out << "}\n";
}

// The window opens at its opened size, which holds every control; the page has no frame
// around it.
void WriteWindowRule(std::ostream& out) {
    int right = Pixels(wendova::OpenedWidth);
    int bottom = Pixels(wendova::OpenedHeight);
    for (const ControlRow& row : wendova::MainWindowControls()) {
        if (row.Parent == nullptr) {
            right = std::max(right, Pixels(row.X) + Pixels(row.Width));
            bottom = std::max(bottom, Pixels(row.Y) + Pixels(row.Height));
        }
    }
    out << '#' << wendova::MainWindowName << " {\n  width: " << right << "px; height: " << bottom
        << "px;\n"
        << "  background-color: " << Colour(wendova::WindowBack) << ";\n"
        << "  font-size: " << FontPixels(wendova::FontStyle{}.Points) << "px;\n}\n";
}

// The narrow layout: one column in the window's reading order, the tab order's. Each
// control of the window takes a place in it: a control with a tab stop its own (a frame
// that of its first option), a field's caption just before the field, the controls on a
// field's line to its right (its unit) beside it, the panels after the Calculate button,
// the pictures at the top, the diagrams after the fields; any other control goes before
// the first control with a place that stands after it in the window (top to bottom,
// left to right).
struct NarrowPlace {
    int Order = 0;
    bool BesideField = false; // in the second column, right of its field
    bool HasUnit = false;     // a field with a control beside it
};

bool Before(const ControlRow& a, const ControlRow& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

std::map<std::string, NarrowPlace> NarrowPlaces(const Relations& extras) {
    std::map<std::string, NarrowPlace> places;
    std::vector<const ControlRow*> top;
    for (const ControlRow& row : wendova::MainWindowControls()) {
        const auto tab = extras.TabIndex.find(row.Name);
        if (row.Parent == nullptr) {
            top.push_back(&row);
            if (tab != extras.TabIndex.end()) {
                places[row.Name].Order = tab->second * 10;
            }
        } else if (tab != extras.TabIndex.end()) {
            NarrowPlace& frame = places[row.Parent];
            frame.Order =
                frame.Order == 0 ? tab->second * 10 : std::min(frame.Order, tab->second * 10);
        }
    }
    int lastField = 0;
    int calculate = 0;
    for (const ControlRow* field : top) {
        if (field->Kind == ControlKind::Field) {
            const int order = places[field->Name].Order;
            lastField = std::max(lastField, order);
            const auto caption = extras.CaptionedBy.find(field->Name);
            if (caption != extras.CaptionedBy.end()) {
                places[caption->second].Order = order - 2;
            }
            for (const std::string& unit : extras.Units.at(field->Name)) {
                places[unit] = {.Order = order + 2, .BesideField = true};
                places[field->Name].HasUnit = true;
            }
        } else if (std::string_view(field->Name) == wendova::CalculateButtonName) {
            calculate = places[field->Name].Order;
        }
    }
    int panel = 0;
    for (const ControlRow* row : top) {
        if (row->Kind == ControlKind::Panel) {
            // A panel and its buttons; the page puts the newest answer first.
            places[row->Name].Order = calculate + 3 + 2 * panel++;
        } else if (row->Kind == ControlKind::Picture) {
            places[row->Name].Order = 1;
        } else if (row->Kind == ControlKind::Image) {
            places[row->Name].Order = lastField + 5;
        }
    }
    for (const ControlRow* row : top) {
        if (places[row->Name].Order != 0) {
            continue;
        }
        int next = 0;
        for (const ControlRow* other : top) {
            const int order = places[other->Name].Order;
            if (order > 0 && Before(*row, *other) && (next == 0 || order < next)) {
                next = order;
            }
        }
        places[row->Name].Order = next == 0 ? 1000 : next - 1;
    }
    return places;
}

// Where each control stands in the narrow layout and its text at no less than 16 px;
// page.css lays the column out.
void WriteNarrowRules(std::ostream& out, const Relations& extras) {
    const std::map<std::string, NarrowPlace> places = NarrowPlaces(extras);
    out << "@media " << NarrowQuery << " {\n";
    for (const ControlRow& row : wendova::MainWindowControls()) {
        out << "  #Viewport " << Selector(row) << " {";
        const auto place = places.find(row.Name);
        if (row.Parent == nullptr && place != places.end()) {
            out << " order: " << place->second.Order << ";";
            if (place->second.BesideField) {
                out << " grid-column: 2;";
            } else if (place->second.HasUnit) {
                out << " grid-column: 1;";
            }
        }
        out << " font-size: " << std::max(NarrowTextPixels, FontPixels(row.Font.Points))
            << "px; }\n";
        if (row.Kind == ControlKind::Panel && place != places.end()) {
            out << "  #Viewport #" << row.Name << "Actions { order: " << place->second.Order + 1
                << "; }\n";
        }
    }
    out << "}\n";
}

} // namespace

// The labels and lists on a field's line, right of it: the field's units.
std::vector<std::string> UnitsOf(const ControlRow& field) {
    std::vector<std::string> units;
    for (const ControlRow& other : wendova::MainWindowControls()) {
        const int middle = other.Y + other.Height / 2;
        if (other.Parent == nullptr && other.X >= field.X + field.Width && middle >= field.Y &&
            middle <= field.Y + field.Height &&
            (other.Kind == ControlKind::Label || other.Kind == ControlKind::Combo)) {
            units.push_back(other.Name);
        }
    }
    return units;
}

std::string Colour(unsigned rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

void WriteStylesheet(std::ostream& css, const Relations& relations,
                     const std::map<std::string, unsigned>& startColours) {
    css << "/* Written by wendova-webpage from the window's control table. */\n";
    WriteWindowRule(css);
    for (const ControlRow& row : wendova::MainWindowControls()) {
        WriteRule(css, row);
        if (row.Kind == ControlKind::Panel) {
            WriteActionsRule(css, row);
        }
    }
    // The caption colours the start-up gives, over the table's.
    for (const auto& [name, rgb] : startColours) {
        const bool option = wendova::OptionNamed(name).has_value();
        css << '#' << name << (option ? "Caption" : "") << " {\n  color: " << Colour(rgb)
            << ";\n}\n";
    }
    WriteNarrowRules(css, relations);
}

} // namespace wendova::page
