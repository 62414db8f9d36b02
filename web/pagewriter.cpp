// SPDX-License-Identifier: MIT
// wendova-webpage: writes the main window as a web page from the window's control table,
// the one the Qt window is built from.
//
//   wendova-webpage TEMPLATE PAGE STYLESHEET PICTURE_FOLDER [HELP_FOLDER]
//
// TEMPLATE is the page around the window: its <!--window--> mark becomes the controls,
// the coil diagrams drawn within the page from their SVG files in PICTURE_FOLDER, their
// labels marked with their words (so that the page's script says them in the language),
// its <!--help--> mark the help windows, its <!--words--> mark the page's words in every
// language (a JSON data block the page's script reads: the catalogue's words of web/,
// each language's own name, and the help texts each language has in HELP_FOLDER/CODE/).
// STYLESHEET receives their places, colours and fonts. The page carries no style of its
// own, so that a Content-Security-Policy may refuse inline styles.
#include "control/names.h"
#include "layout/controltable.h"
#include "layout/diagramlabels.h"
#include "web/pagestyle.h"
#include "web/startscreen.h"
#include "words/catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using wendova::ControlKind;
using wendova::ControlRow;

constexpr std::string_view WindowMark = "<!--window-->";
constexpr std::string_view HelpMark = "<!--help-->";
constexpr std::string_view WordsMark = "<!--words-->";

// The words of the page's own markup and script: the list of web/, and the desktop's
// words its script says as the desktop's details window does (its title, its plot's).
constexpr wendova::WordId PageWordIds[] = {
#define WORD(id, english) wendova::WordId::id,
#include "words/web.def"
#undef WORD
    wendova::WordId::DetailsWindowTitle, wendova::WordId::PlotNothing,
    wendova::WordId::PlotFrequencyAxis,  wendova::WordId::PlotImpedanceAxis,
    wendova::WordId::PlotFrequencyMark,  wendova::WordId::PlotResonanceMark,
};

// A word as the page shows it: the page offers no access keys, so the & that marks one
// in a menu's or a label's words is left out ("&&" is a plain &).
std::string Shown(std::string_view words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == '&' && i + 1 < words.size()) {
            ++i;
        }
        out += words[i];
    }
    return out;
}

// English, as the page is written before its script dresses it in the user's language.
std::string English(wendova::WordId id) {
    return Shown(wendova::EnglishWords(id));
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
struct Extras : wendova::page::Relations {
    std::map<std::string, std::string> LabelFor; // label -> control
    std::map<std::string, wendova::WordId> Names;
    // control -> the controls within it that describe it (a notice's bar)
    std::map<std::string, std::vector<std::string>> Describers;
    // The window as the calculator's start-up leaves it.
    wendova::StartScreen Start;
    // image -> its drawing as the page holds it: the <svg> element of its file, each
    // label marked with its word (DiagramLabel).
    std::map<std::string, std::string> Drawings;
};

template <typename Value>
const Value* Find(const std::map<std::string, Value>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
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
            extras.Names[row.Control] = *row.Name;
        }
    }
    for (const ControlRow& row : wendova::MainWindowControls()) {
        if (row.Kind == ControlKind::Field && row.Parent == nullptr) {
            extras.Units[row.Name] = wendova::page::UnitsOf(row);
        } else if (row.Kind == ControlKind::Bar && row.Parent != nullptr) {
            extras.Describers[row.Parent].push_back(row.Name);
        }
    }
    return extras;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// The word an element shows, by which the page's script dresses it in the user's language.
std::string WordAttribute(wendova::WordId id) {
    return Attribute("data-word", std::string(wendova::WordName(id)));
}

// The word an element shows, said with `text` as its argument where the row gives one
// (data-word-arg), as the page's script says it again in another language; nothing for a
// row without words, or one whose caption the calculator's start-up sets, being then
// the calculator's to say.
std::string CaptionWord(const ControlRow& row, const std::string* started) {
    if (!row.Caption || started != nullptr) {
        return {};
    }
    return WordAttribute(*row.Caption) +
           (row.Text != nullptr ? Attribute("data-word-arg", row.Text) : std::string());
}

// The ids of the elements that describe a control, space-separated; data-units keeps a
// field's units, of which the page names only those shown.
std::string DescribedBy(const Extras& extras, const std::string& name) {
    const auto units = extras.Units.find(name);
    const auto describers = extras.Describers.find(name);
    const std::vector<std::string>& list = units != extras.Units.end() ? units->second
                                           : describers != extras.Describers.end()
                                               ? describers->second
                                               : std::vector<std::string>{};
    std::string all;
    std::string shown; // those the start-up leaves visible
    for (const std::string& id : list) {
        all += (all.empty() ? "" : " ") + id;
        const bool* visible = Find(extras.Start.Visible, id);
        if (visible == nullptr || *visible) {
            shown += (shown.empty() ? "" : " ") + id;
        }
    }
    if (all.empty()) {
        return {};
    }
    return Attribute("aria-describedby", units != extras.Units.end() ? shown : all) +
           (units != extras.Units.end() ? Attribute("data-units", all) : std::string());
}

// Controls outside the tab order take the focus only when clicked or told to.
std::string TabIndex(const Extras& extras, const std::string& name) {
    const auto found = extras.TabIndex.find(name);
    return Attribute("tabindex",
                     found == extras.TabIndex.end() ? "-1" : std::to_string(found->second));
}

// The name of a control that shows no caption, and its word: data-word-label, or for a
// panel, which the page's script names by its answer too, data-word-name.
std::string AccessibleName(const Extras& extras, const std::string& name,
                           const char* wordAttribute = "data-word-label") {
    const auto found = extras.Names.find(name);
    return found == extras.Names.end()
               ? std::string()
               : Attribute("aria-label", English(found->second)) +
                     Attribute(wordAttribute, std::string(wendova::WordName(found->second)));
}

// A picture's text for those who cannot see it, and its word (data-word-alt).
std::string AltText(const Extras& extras, const std::string& name) {
    const auto found = extras.Names.find(name);
    return found == extras.Names.end()
               ? Attribute("alt", "")
               : Attribute("alt", English(found->second)) +
                     Attribute("data-word-alt", std::string(wendova::WordName(found->second)));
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
           AccessibleName(extras, panel, "data-word-name") + Attribute("data-panel", panel) +
           " hidden><button type=\"button\" class=\"action\" data-action=\"details\"" +
           WordAttribute(wendova::WordId::PageDetails) + ">" +
           Escaped(English(wendova::WordId::PageDetails)) +
           "</button><button type=\"button\" class=\"action\" data-action=\"copy\"" +
           WordAttribute(wendova::WordId::CopyAction) + ">" +
           Escaped(English(wendova::WordId::CopyAction)) + "</button></div>";
}

// A list's entries as the start-up fills it.
std::string ListOptions(const wendova::StartScreen& start, const std::string& list) {
    std::string options;
    const std::vector<std::string>* items = Find(start.Lists, list);
    const int* selected = Find(start.Selected, list);
    for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
        const bool chosen = selected != nullptr && static_cast<int>(i) == *selected;
        options += "<option" + std::string(chosen ? " selected" : "") + ">" + Escaped((*items)[i]) +
                   "</option>";
    }
    return options;
}

// The opening of a control's element; frames and the notice stay open for their
// children.
std::string OpenControl(const ControlRow& row, const Extras& extras) {
    const std::string name = row.Name;
    const std::string* started = Find(extras.Start.Captions, name);
    const std::string caption =
        Escaped(started != nullptr ? *started : wendova::ShownText(row, wendova::Catalogue()));
    const std::string word = CaptionWord(row, started);
    const std::string id = Attribute("id", name);
    const bool* visible = Find(extras.Start.Visible, name);
    const std::string hidden = (visible != nullptr ? !*visible : row.Hidden) ? " hidden" : "";
    const std::string checked = extras.Start.Checked.contains(name) ? " checked" : "";
    const std::string* text = Find(extras.Start.FieldTexts, name);
    switch (row.Kind) {
    case ControlKind::Frame:
        return "<div" + id + " class=\"frame\" role=\"group\"" +
               Attribute("aria-labelledby", name + "Title") + hidden + "><span" +
               Attribute("id", name + "Title") + " class=\"title\"" + word + ">" + caption +
               "</span>";
    case ControlKind::Option:
        return "<div" + Attribute("id", name + "Box") + " class=\"option\"" + hidden +
               "><input type=\"radio\"" + id + Attribute("name", row.Parent ? row.Parent : "") +
               TabIndex(extras, name) + checked + "><label" + Attribute("for", name) +
               Attribute("id", name + "Caption") + word + ">" + caption + "</label></div>";
    case ControlKind::Picture:
        return "<img" + id + " class=\"picture\" src=\"icon.svg\"" + AltText(extras, name) +
               hidden + ">";
    case ControlKind::Label: {
        const auto buddy = extras.LabelFor.find(name);
        if (buddy != extras.LabelFor.end()) {
            return "<label" + id + Attribute("for", buddy->second) + " class=\"label\"" + word +
                   hidden + ">" + caption + "</label>";
        }
        return "<span" + id + " class=\"label\"" + word + hidden + ">" + caption + "</span>";
    }
    case ControlKind::Field:
        return "<input type=\"text\"" + id + " class=\"field\"" +
               Attribute("value",
                         text != nullptr ? *text : wendova::ShownText(row, wendova::Catalogue())) +
               " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\"" +
               DescribedBy(extras, name) + TabIndex(extras, name) + hidden + ">";
    case ControlKind::Combo:
        return "<select" + id + " class=\"combo\"" + CallOf(name) + AccessibleName(extras, name) +
               TabIndex(extras, name) + hidden + ">" + ListOptions(extras.Start, name) +
               "</select>";
    case ControlKind::Image: {
        // The drawing within the page, where an <img> would draw the file in English: a
        // picture to assistive technology, named as the control is.
        const std::string& drawing = extras.Drawings.at(name);
        const std::size_t open = std::string_view("<svg").size();
        return drawing.substr(0, open) + id + " class=\"image\" role=\"img\"" +
               AccessibleName(extras, name) + hidden + drawing.substr(open);
    }
    case ControlKind::Button:
        return "<button type=\"button\"" + id + " class=\"button\"" + CallOf(name) + word +
               TabIndex(extras, name) + hidden + ">" + caption + "</button>";
    case ControlKind::Panel:
        return "<div" + id + " class=\"panel\" role=\"region\"" +
               AccessibleName(extras, name, "data-word-name") + hidden + "></div>\n" +
               PanelActions(name, extras);
    case ControlKind::Notice:
        return "<div" + id + " class=\"notice\" role=\"button\"" + CallOf(name) +
               Attribute("aria-labelledby", name + "Title") + DescribedBy(extras, name) +
               TabIndex(extras, name) + hidden + "><span" + Attribute("id", name + "Title") +
               " class=\"title\"" + word + ">" + caption + "</span>";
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
            << Attribute("aria-labelledby", title) << Attribute("data-content", layout.Content)
            << ">\n"
            << "  <div" << Attribute("id", title) << " class=\"caption\""
            << WordAttribute(layout.Caption) << ">" << Escaped(English(layout.Caption))
            << "</div>\n"
            << "  <div class=\"helptext\"></div>\n"
            << "  <form method=\"dialog\"><button class=\"button ok\" value=\"ok\""
            << WordAttribute(wendova::WordId::HelpOk) << ">"
            << Escaped(English(wendova::WordId::HelpOk)) << "</button></form>\n"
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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A diagram's SVG file as the page holds it: its <svg> element (without the XML
// declaration and the comments before it), each <text> element's id, which two diagrams
// on one page would share, replaced by the word the label says (data-word). Nothing,
// after saying why, for a file without a drawing, a label whose id names no word, or
// one whose text is not the word's English, which the desktop draws from the file.
std::optional<std::string> PageDrawing(const std::string& svg, const std::string& file) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start) {
        std::cerr << "error: no <svg> element in " << file << '\n';
        return std::nullopt;
    }
    const std::string_view drawing(svg.data() + start,
                                   end + std::string_view("</svg>").size() - start);
    std::string out;
    std::size_t done = 0;
    for (std::size_t at = drawing.find("<text"); at != std::string_view::npos;
         at = drawing.find("<text", at + 1)) {
        constexpr std::string_view IdOpen = " id=\"";
        const std::size_t tagEnd = drawing.find('>', at);
        const std::size_t idAt = drawing.find(IdOpen, at);
        const std::size_t idEnd =
            idAt == std::string_view::npos ? idAt : drawing.find('"', idAt + IdOpen.size());
        const std::size_t textEnd =
            tagEnd == std::string_view::npos ? tagEnd : drawing.find("</text>", tagEnd);
        if (idEnd == std::string_view::npos || textEnd == std::string_view::npos ||
            idEnd > tagEnd) {
            std::cerr << "error: a label without an id in " << file << '\n';
            return std::nullopt;
        }
        const std::string_view label =
            drawing.substr(idAt + IdOpen.size(), idEnd - idAt - IdOpen.size());
        const std::optional<wendova::WordId> words = wendova::DiagramLabelWords(label);
        const std::string_view text = drawing.substr(tagEnd + 1, textEnd - tagEnd - 1);
        if (!words || text != Escaped(English(*words))) {
            std::cerr << "error: the label " << label << " of " << file << " says \"" << text
                      << "\", which is no diagram's words\n";
            return std::nullopt;
        }
        out += drawing.substr(done, idAt - done);
        out += WordAttribute(*words);
        done = idEnd + 1;
    }
    out += drawing.substr(done);
    return out;
}

// The drawings of the window's images, from their files in `folder`.
bool ReadDrawings(Extras& extras, const std::filesystem::path& folder) {
    for (const ControlRow& row : wendova::MainWindowControls()) {
        if (row.Kind != ControlKind::Image) {
            continue;
        }
        const std::filesystem::path file = folder / row.Text;
        const std::optional<std::string> drawing = PageDrawing(ReadFile(file), file.string());
        if (!drawing) {
            return false;
        }
        extras.Drawings[row.Name] = *drawing;
    }
    return true;
}

std::string WindowTitle() {
    std::string_view title = wendova::EnglishWords(wendova::WindowTitle);
    while (title.starts_with(' ')) {
        title.remove_prefix(1);
    }
    return Escaped(title);
}

// A JSON string; control characters and "<" written as escapes, so that no "</script>"
// ends the data block.
std::string JsonString(std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<') {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The help texts of a language's folder, by name, sorted; none without the folder.
std::vector<std::string> HelpTextsIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".html") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The page's words as its script reads them: {"languages": [[CODE, OWN NAME]...] of the
// languages a user chooses, "words": {CODE: {ID: TEXT...}...} (the words `ids` as the
// page shows them) for those and the pseudo-language, "help": {CODE: [FILE...]...} the
// help texts a language has.
std::string PageWordsBlock(const std::vector<wendova::WordId>& ids, const char* helpFolder) {
    const std::vector<std::string_view> codes = wendova::LanguageCodes();
    std::string languages;
    std::string words;
    std::string help;
    const auto add = [&](std::string_view code, bool chosen) {
        const std::optional<wendova::Catalogue> catalogue = wendova::Catalogue::Of(code);
        if (!catalogue) {
            return;
        }
        if (chosen) {
            languages += std::string(languages.empty() ? "" : ",") + "[" + JsonString(code) + "," +
                         JsonString((*catalogue)(wendova::WordId::LanguageName)) + "]";
        }
        std::string entries;
        for (const wendova::WordId id : ids) {
            entries += std::string(entries.empty() ? "" : ",") + JsonString(wendova::WordName(id)) +
                       ":" + JsonString(Shown((*catalogue)(id)));
        }
        words += std::string(words.empty() ? "" : ",\n") + JsonString(code) + ":{" + entries + "}";
        if (chosen && helpFolder != nullptr && code != wendova::EnglishCode) {
            std::string files;
            for (const std::string& name : HelpTextsIn(std::filesystem::path(helpFolder) / code)) {
                files += std::string(files.empty() ? "" : ",") + JsonString(name);
            }
            help += std::string(help.empty() ? "" : ",") + JsonString(code) + ":[" + files + "]";
        }
    };
    for (const std::string_view code : codes) {
        add(code, true);
    }
    add(wendova::PseudoCode, false);
    return "<script type=\"application/json\" id=\"Words\">{\"languages\":[" + languages +
           "],\n\"help\":{" + help + "},\n\"words\":{" + words + "}}</script>";
}

// The words the page's script dresses the page in: each language's own name, the words
// of web/, and every word an element of the page names (data-word="Id",
// data-word-label="Id"...; data-word-arg holds no word but its argument), in the
// catalogue's order; nothing when the page names an identifier the catalogue lacks.
std::optional<std::vector<wendova::WordId>> PageWords(std::string_view page) {
    std::vector<bool> used(wendova::WordCount, false);
    used[static_cast<std::size_t>(wendova::WordId::LanguageName)] = true;
    for (const wendova::WordId id : PageWordIds) {
        used[static_cast<std::size_t>(id)] = true;
    }
    constexpr std::string_view Named = " data-word";
    for (std::size_t at = page.find(Named); at != std::string_view::npos;
         at = page.find(Named, at + 1)) {
        const std::size_t open = page.find("=\"", at);
        const std::size_t close = open == std::string_view::npos ? open : page.find('"', open + 2);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        if (page.substr(at + 1, open - at - 1) == "data-word-arg") {
            continue;
        }
        const std::string_view name = page.substr(open + 2, close - open - 2);
        bool known = false;
        for (std::size_t i = 0; i < wendova::WordCount && !known; ++i) {
            if (wendova::WordName(static_cast<wendova::WordId>(i)) == name) {
                used[i] = known = true;
            }
        }
        if (!known) {
            std::cerr << "error: the page names the word " << name << ", which is none\n";
            return std::nullopt;
        }
    }
    std::vector<wendova::WordId> ids;
    for (std::size_t i = 0; i < wendova::WordCount; ++i) {
        if (used[i]) {
            ids.push_back(static_cast<wendova::WordId>(i));
        }
    }
    return ids;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "error: usage: wendova-webpage TEMPLATE PAGE STYLESHEET PICTURE_FOLDER "
                     "[HELP_FOLDER]\n";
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
    Extras extras = ReadExtras();
    if (!ReadDrawings(extras, argv[4])) {
        return 2;
    }
    std::ostringstream controls;
    controls << "<main" << Attribute("id", wendova::MainWindowName)
             << Attribute("aria-label", WindowTitle())
             << Attribute("data-word-label", std::string(wendova::WordName(wendova::WindowTitle)))
             << ">\n";
    WriteControls(controls, nullptr, extras, "  ");
    controls << "</main>";
    std::ostringstream help;
    WriteHelpWindows(help);
    const std::size_t afterWindow = mark + WindowMark.size();
    std::string written = page.substr(0, mark) + controls.str() +
                          page.substr(afterWindow, helpMark - afterWindow) + help.str() +
                          page.substr(helpMark + HelpMark.size());
    const std::size_t wordsMark = written.find(WordsMark);
    const std::optional<std::vector<wendova::WordId>> words = PageWords(written);
    if (wordsMark == std::string::npos || !words) {
        std::cerr << "error: no " << WordsMark << " in " << argv[1] << ", or a word that is none\n";
        return 2;
    }
    written.replace(wordsMark, WordsMark.size(),
                    PageWordsBlock(*words, argc == 6 ? argv[5] : nullptr));
    std::ofstream html(argv[2], std::ios::binary);
    html << written;

    std::ofstream css(argv[3], std::ios::binary);
    wendova::page::WriteStylesheet(css, extras, extras.Start.CaptionColours);
    if (!html || !css) {
        std::cerr << "error: cannot write the page\n";
        return 1;
    }
    return 0;
}
