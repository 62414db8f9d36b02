// SPDX-License-Identifier: MIT
// wendova-webpage: writes the main window as a web page from the window's control table,
// the one the Qt window is built from.
//
//   wendova-webpage TEMPLATE PAGE STYLESHEET
//
// TEMPLATE is the page around the window: its <!--window--> mark becomes the controls,
// its <!--help--> mark the help windows.
// STYLESHEET receives their places, colours and fonts. The page carries no style of its
// own, so that a Content-Security-Policy may refuse inline styles.
#include "control/names.h"
#include "ui/controltable.h"
#include "web/startscreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using wendova::ControlKind;
using wendova::ControlRow;

constexpr int TwipsPerPixel = 15;
constexpr std::string_view WindowMark = "<!--window-->";
constexpr std::string_view HelpMark = "<!--help-->";
// The Qt window finds its diagrams and help texts among its resources: the page beside
// itself.
constexpr std::string_view ResourcePrefix = wendova::ResourcePrefix;

int Pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

std::string Colour(int rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb) & 0xFFFFFFu);
    return text;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// What the table says about a control beside its own row: its place in the tab order,
// the label that captions it or the name it is known by.
struct Extras {
    std::map<std::string, int> TabIndex;
    std::map<std::string, std::string> CaptionedBy; // control -> label
    std::map<std::string, std::string> LabelFor;    // label -> control
    std::map<std::string, std::string> Names;
    // field -> the controls on its line to its right: its unit, which describes it
    std::map<std::string, std::vector<std::string>> Units;
    // control -> the controls within it that describe it (a notice's bar)
    std::map<std::string, std::vector<std::string>> Describers;
    // The window as the calculator's start-up leaves it.
    wendova::StartScreen Start;
};

template <typename Value>
const Value* Find(const std::map<std::string, Value>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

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

Extras ReadExtras() {
    Extras extras;
    int index = 1;
    for (const char* name : wendova::MainWindowTabOrder()) {
        extras.TabIndex[name] = index++;
    }
    for (const wendova::AccessibleNameRow& row : wendova::MainWindowAccessibleNames()) {
        if (row.Label != nullptr) {
            extras.CaptionedBy[row.Control] = row.Label;
            extras.LabelFor[row.Label] = row.Control;
        } else {
            extras.Names[row.Control] = row.Name;
        }
    }
    for (const ControlRow& row : wendova::MainWindowControls()) {
        if (row.Kind == ControlKind::Field && row.Parent == nullptr) {
            extras.Units[row.Name] = UnitsOf(row);
        } else if (row.Kind == ControlKind::Bar && row.Parent != nullptr) {
            extras.Describers[row.Parent].push_back(row.Name);
        }
    }
    return extras;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// The ids of the elements that describe a control, space-separated; data-units keeps a
// field's units, of which the page names only those shown.
std::string DescribedBy(const Extras& extras, const std::string& name) {
    std::string ids;
    const auto units = extras.Units.find(name);
    const auto describers = extras.Describers.find(name);
    const std::vector<std::string>& list = units != extras.Units.end() ? units->second
                                           : describers != extras.Describers.end()
                                               ? describers->second
                                               : std::vector<std::string>{};
    for (const std::string& id : list) {
        ids += (ids.empty() ? "" : " ") + id;
    }
    if (ids.empty()) {
        return {};
    }
    return Attribute("aria-describedby", ids) +
           (units != extras.Units.end() ? Attribute("data-units", ids) : std::string());
}

// Controls outside the tab order take the focus only when clicked or told to.
std::string TabIndex(const Extras& extras, const std::string& name) {
    const auto found = extras.TabIndex.find(name);
    return Attribute("tabindex",
                     found == extras.TabIndex.end() ? "-1" : std::to_string(found->second));
}

std::string AccessibleName(const Extras& extras, const std::string& name) {
    const auto found = extras.Names.find(name);
    return found == extras.Names.end() ? std::string() : Attribute("aria-label", found->second);
}

// A picture's text for those who cannot see it.
std::string AltText(const Extras& extras, const std::string& name) {
    const auto found = extras.Names.find(name);
    return Attribute("alt", found == extras.Names.end() ? std::string() : found->second);
}

// What the page calls in the calculator (web/webwindow.cpp) when a control is used: a
// button pressed, a unit chosen, the notice clicked. The page finds the controls by it.
struct CallRow {
    const char* Control;
    const char* Function;
};

constexpr CallRow Calls[] = {
    {wendova::CalculateButtonName, "WendovaCalculate"},
    {wendova::Name(wendova::ControlId::AboutButton), "WendovaHelp"},
    {wendova::Name(wendova::ControlId::UnitList), "WendovaUnitSelected"},
    {wendova::Name(wendova::ControlId::FormFactorNotice), "WendovaFormFactorHelp"},
};

std::string CallOf(std::string_view name) {
    for (const CallRow& row : Calls) {
        if (name == row.Control) {
            return Attribute("data-call", row.Function);
        }
    }
    return {};
}

// The buttons of a panel that holds an answer, shown by the page when it holds one: its
// context menu's two actions, within reach of a finger and of the eye.
std::string PanelActions(const std::string& panel, const Extras& extras) {
    return "<div" + Attribute("id", panel + "Actions") + " class=\"actions\" role=\"group\"" +
           AccessibleName(extras, panel) + Attribute("data-panel", panel) +
           " hidden><button type=\"button\" class=\"action\" data-action=\"details\">Details"
           "</button><button type=\"button\" class=\"action\" data-action=\"copy\">Copy</button>"
           "</div>";
}

std::string ImageSource(std::string_view caption) {
    if (caption.starts_with(ResourcePrefix)) {
        caption.remove_prefix(ResourcePrefix.size());
    }
    return std::string(caption);
}

// The unit list's entries as the start-up fills it.
std::string UnitOptions(const wendova::StartScreen& start) {
    std::string options;
    for (std::size_t i = 0; i < start.Units.size(); ++i) {
        options += "<option" +
                   std::string(static_cast<int>(i) == start.SelectedUnitIndex ? " selected" : "") +
                   ">" + Escaped(start.Units[i]) + "</option>";
    }
    return options;
}

// The opening of a control's element; frames and the notice stay open for their
// children.
std::string OpenControl(const ControlRow& row, const Extras& extras) {
    const std::string name = row.Name;
    const std::string* started = Find(extras.Start.Captions, name);
    const std::string caption = Escaped(started != nullptr ? *started : row.Caption);
    const std::string id = Attribute("id", name);
    const bool* visible = Find(extras.Start.Visible, name);
    const std::string hidden = (visible != nullptr ? !*visible : row.Hidden) ? " hidden" : "";
    const std::string checked = extras.Start.Checked.contains(name) ? " checked" : "";
    const std::string* text = Find(extras.Start.FieldTexts, name);
    switch (row.Kind) {
    case ControlKind::Frame:
        return "<div" + id + " class=\"frame\" role=\"group\"" +
               Attribute("aria-labelledby", name + "Title") + hidden + "><span" +
               Attribute("id", name + "Title") + " class=\"title\">" + caption + "</span>";
    case ControlKind::Option:
        return "<div" + Attribute("id", name + "Box") + " class=\"option\"" + hidden +
               "><input type=\"radio\"" + id + Attribute("name", row.Parent ? row.Parent : "") +
               TabIndex(extras, name) + checked + "><label" + Attribute("for", name) +
               Attribute("id", name + "Caption") + ">" + caption + "</label></div>";
    case ControlKind::Picture:
        return "<img" + id + " class=\"picture\" src=\"icon.svg\"" + AltText(extras, name) +
               hidden + ">";
    case ControlKind::Label: {
        const auto buddy = extras.LabelFor.find(name);
        if (buddy != extras.LabelFor.end()) {
            return "<label" + id + Attribute("for", buddy->second) + " class=\"label\"" + hidden +
                   ">" + caption + "</label>";
        }
        return "<span" + id + " class=\"label\"" + hidden + ">" + caption + "</span>";
    }
    case ControlKind::Field:
        return "<input type=\"text\"" + id + " class=\"field\"" +
               Attribute("value", text != nullptr ? *text : row.Caption) +
               " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\"" +
               DescribedBy(extras, name) + TabIndex(extras, name) + hidden + ">";
    case ControlKind::Combo:
        return "<select" + id + " class=\"combo\"" + CallOf(name) + AccessibleName(extras, name) +
               TabIndex(extras, name) + hidden + ">" + UnitOptions(extras.Start) + "</select>";
    case ControlKind::Image:
        return "<img" + id + " class=\"image\"" + Attribute("src", ImageSource(row.Caption)) +
               AltText(extras, name) + hidden + ">";
    case ControlKind::Button:
        return "<button type=\"button\"" + id + " class=\"button\"" + CallOf(name) +
               TabIndex(extras, name) + hidden + ">" + caption + "</button>";
    case ControlKind::Panel:
        return "<div" + id + " class=\"panel\" role=\"region\"" + AccessibleName(extras, name) +
               hidden + "></div>\n" + PanelActions(name, extras);
    case ControlKind::Notice:
        return "<div" + id + " class=\"notice\" role=\"button\"" + CallOf(name) +
               Attribute("aria-labelledby", name + "Title") + DescribedBy(extras, name) +
               TabIndex(extras, name) + hidden + "><span" + Attribute("id", name + "Title") +
               " class=\"title\">" + caption + "</span>";
    case ControlKind::Bar:
        return "<div" + id + " class=\"bar\" role=\"img\"" + AccessibleName(extras, name) + hidden +
               "></div>";
    }
    return {};
}

bool HoldsChildren(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::Notice;
}

// The help windows of the About button, closed, their texts fetched when first shown.
void WriteHelpWindows(std::ostream& out) {
    for (const auto& [window, name] : wendova::names::HelpWindows) {
        const wendova::HelpLayout& layout = wendova::HelpLayoutOf(window);
        const std::string title = std::string(name) + "Title";
        out << "<dialog" << Attribute("id", name) << " class=\"help\""
            << Attribute("aria-labelledby", title)
            << Attribute("data-content", ImageSource(layout.Content)) << ">\n"
            << "  <div" << Attribute("id", title) << " class=\"caption\">"
            << Escaped(layout.Caption) << "</div>\n"
            << "  <div class=\"helptext\"></div>\n"
            << "  <form method=\"dialog\"><button class=\"button ok\" "
               "value=\"ok\">OK</button></form>\n"
            << "</dialog>\n";
    }
}

// The controls nested in their frames, in the table's order.
void WriteControls(std::ostream& out, const char* parent, const Extras& extras,
                   const std::string& indent) {
    for (const ControlRow& row : wendova::MainWindowControls()) {
        const bool child = parent == nullptr
                               ? row.Parent == nullptr
                               : row.Parent != nullptr && std::string_view(row.Parent) == parent;
        if (!child) {
            continue;
        }
        out << indent << OpenControl(row, extras) << '\n';
        if (HoldsChildren(row.Kind)) {
            WriteControls(out, row.Name, extras, indent + "  ");
            out << indent << "</div>\n";
        }
    }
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

std::map<std::string, NarrowPlace> NarrowPlaces(const Extras& extras) {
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
void WriteNarrowRules(std::ostream& out, const Extras& extras) {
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

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WindowTitle() {
    std::string_view title = wendova::WindowTitle;
    while (title.starts_with(' ')) {
        title.remove_prefix(1);
    }
    return Escaped(title);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "error: usage: wendova-webpage TEMPLATE PAGE STYLESHEET\n";
        return 2;
    }
    const std::string page = ReadFile(argv[1]);
    const std::size_t mark = page.find(WindowMark);
    const std::size_t helpMark = page.find(HelpMark);
    if (mark == std::string::npos || helpMark == std::string::npos || helpMark < mark) {
        std::cerr << "error: no " << WindowMark << " followed by " << HelpMark << " in " << argv[1]
                  << '\n';
        return 2;
    }
    const Extras extras = ReadExtras();
    std::ostringstream controls;
    controls << "<main" << Attribute("id", wendova::MainWindowName)
             << Attribute("aria-label", WindowTitle()) << ">\n";
    WriteControls(controls, nullptr, extras, "  ");
    controls << "</main>";
    std::ostringstream help;
    WriteHelpWindows(help);
    const std::size_t afterWindow = mark + WindowMark.size();
    std::ofstream html(argv[2], std::ios::binary);
    html << page.substr(0, mark) << controls.str()
         << page.substr(afterWindow, helpMark - afterWindow) << help.str()
         << page.substr(helpMark + HelpMark.size());

    std::ofstream css(argv[3], std::ios::binary);
    css << "/* Written by wendova-webpage from the window's control table. */\n";
    WriteWindowRule(css);
    for (const ControlRow& row : wendova::MainWindowControls()) {
        WriteRule(css, row);
        if (row.Kind == ControlKind::Panel) {
            WriteActionsRule(css, row);
        }
    }
    // The caption colours the start-up gives, over the table's.
    for (const auto& [name, rgb] : extras.Start.CaptionColours) {
        const bool option = wendova::OptionNamed(name).has_value();
        css << '#' << name << (option ? "Caption" : "")
            << " {\n  color: " << Colour(static_cast<int>(rgb)) << ";\n}\n";
    }
    WriteNarrowRules(css, extras);
    if (!html || !css) {
        std::cerr << "error: cannot write the page\n";
        return 1;
    }
    return 0;
}
