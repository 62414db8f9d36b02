// SPDX-License-Identifier: MIT
// layout/: the main window's fixed layout as data, one table of controls, standard
// library only. The Qt window is built from it, the web page is generated from it and
// the recording platform takes its start-up state from it.
#pragma once

#include "control/ids.h"
#include "words/catalogue.h"

#include <optional>
#include <span>
#include <string>

namespace wendova {

enum class ControlKind {
    Frame,
    Option,
    Picture,
    Label,
    Field,
    Combo,
    Image,
    Button,
    Panel,
    Notice,
    Bar
};

// No colour given: the control keeps the window's.
inline constexpr unsigned NoColour = 0xFFFFFFFFu;

struct FontStyle {
    double Points = 8.25; // the toolkit's default small sans-serif
    bool Bold = false;
    bool Italic = false;
};

struct ControlRow {
    const char* Name;
    ControlKind Kind;
    const char* Parent; // the enclosing frame, or nullptr for the window
    // The words it shows, if any: the caption of a label, button, option or frame.
    std::optional<WordId> Caption;
    // What it shows that is no words: a field's text, a unit symbol, an image's resource
    // name; or the argument its caption's words are said with.
    const char* Text;
    int X, Y, Width, Height; // twips, from the client area or the enclosing frame
    unsigned Back;           // 0xRRGGBB (control/ids.h names them), or NoColour
    unsigned Fore;
    FontStyle Font;
    bool Hidden = false;
};

// Every control of the main window, parents before their children.
std::span<const ControlRow> MainWindowControls();

// What a control shows in `words`: its caption said with its text, or its text.
std::string ShownText(const ControlRow& row, const Catalogue& words);

// What assistive technology calls a control that shows no caption of its own: the
// caption of the label beside it, which follows the mode, or a fixed name.
struct AccessibleNameRow {
    const char* Control;
    const char* Label;           // the label that captions it, or nullptr
    std::optional<WordId> Name; // when there is no such label
};

std::span<const AccessibleNameRow> MainWindowAccessibleNames();

// The controls that Tab visits, in order. Each pair of option buttons is one stop, at
// its selected option; the arrow keys move within the pair.
std::span<const char* const> MainWindowTabOrder();

// A help window of the About button: its name, caption, size and OK button in twips, and
// its text (the rich text under the program's resources, beside the page on the web).
struct HelpLayout {
    const char* Name;
    WordId Caption;
    int Width;
    int Height;
    int OkX, OkY, OkWidth, OkHeight;
    double OkPoints;
    const char* Content; // the rich text, a resource name
    bool Dialog;         // no minimise button and no task-bar entry
};

const HelpLayout& HelpLayoutOf(HelpWindowId window);

// The diagrams' and the help texts' resource names are plain relative paths under
// assets/ ("help/about1.html"): the Qt window finds them among its resources, the page
// beside itself.

// The window's own colour and sizes, in twips (outer size: frame and caption included).
inline constexpr unsigned WindowBack = colour::Maroon;
inline constexpr int CentredWidth = 9620;
inline constexpr int CentredHeight = 7220;
inline constexpr int OpenedWidth = 9720;
inline constexpr int OpenedHeight = 7320;
inline constexpr WordId WindowTitle = WordId::WindowTitle;

} // namespace wendova
