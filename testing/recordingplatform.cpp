// SPDX-License-Identifier: MIT
#include "testing/recordingplatform.h"

#include "calc/report.h"
#include "control/detailsrequest.h"
#include "control/modes.h"
#include "control/names.h"
#include "control/utf8.h"
#include "layout/controltable.h"

#include <cstdio>

namespace wendova {

namespace {

std::string Hex(unsigned rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

// Removes the last UTF-8 character.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
}

} // namespace

// The screen of a newly created main window is the layout table's: the fields' texts,
// the panels' backgrounds and the controls it hides.
void RecordingPlatform::Reset() {
    fields_.clear();
    notes_.clear();
    panels_.clear();
    visible_.clear();
    for (const ControlRow& row : MainWindowControls()) {
        if (const std::optional<FieldId> field = names::Named(names::Fields, row.Name)) {
            fields_[*field] = row.Text != nullptr ? row.Text : "";
        } else if (const std::optional<PanelId> panel = names::Named(names::Panels, row.Name)) {
            panels_[*panel].Background = row.Back;
        } else if (const std::optional<ControlId> control = names::Named(names::Controls, row.Name);
                   control && row.Hidden) {
            visible_[*control] = false;
        }
    }
    captions_.clear();
    captionColours_.clear();
    checked_.clear();
    lists_.clear();
    selected_.clear();
    focus_ = FieldId::First;
    messages_.clear();
    help_.clear();
    details_.clear();
    beeps_ = 0;
}

void RecordingPlatform::Line(const std::string& text) const {
    if (out_ != nullptr) {
        *out_ << text << '\n';
    }
}

void RecordingPlatform::ShowMessage(const Message& message, const std::string& text) {
    messages_.push_back(message);
    Line("message: " + text);
}

void RecordingPlatform::SetFocus(FieldId field) {
    focus_ = field;
    Line(std::string("focus: ") + Name(field));
}

void RecordingPlatform::Beep() {
    ++beeps_;
    Line("beep");
}

std::string RecordingPlatform::FieldText(FieldId field) const {
    return fields_.at(field);
}

void RecordingPlatform::SetFieldText(FieldId field, const std::string& text) {
    Changed(field);
    fields_[field] = text;
    Line(std::string("field ") + Name(field) + ": " + text);
}

void RecordingPlatform::SetFieldNote(FieldId field, const std::string& note) {
    notes_[field] = note;
    Line(std::string("note ") + Name(field) + ": " + note);
}

std::string RecordingPlatform::FieldNote(FieldId field) const {
    const auto found = notes_.find(field);
    return found == notes_.end() ? std::string() : found->second;
}

void RecordingPlatform::PasteText(FieldId field, const std::string& text) {
    Changed(field);
    fields_[field] = text;
}

void RecordingPlatform::Changed(FieldId field) {
    notes_.erase(field);
}

void RecordingPlatform::ClearPanel(PanelId panel) {
    panels_[panel].Lines.clear();
}

void RecordingPlatform::SetPanelBackground(PanelId panel, unsigned rgb) {
    panels_[panel].Background = rgb;
    panels_[panel].Lines.clear();
}

void RecordingPlatform::SetPanelBold(PanelId panel, bool bold) {
    panels_[panel].Bold = bold;
}

void RecordingPlatform::SetPanelColour(PanelId panel, unsigned rgb) {
    panels_[panel].Colour = rgb;
}

void RecordingPlatform::PrintOnPanel(PanelId panel, const std::string& text) {
    RecordedPanel& target = panels_[panel];
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(CrLf, start);
        target.Lines.push_back({target.Bold, target.Colour, text.substr(start, end - start)});
        if (end == std::string::npos) {
            break;
        }
        start = end + std::char_traits<char>::length(CrLf);
    }
}

void RecordingPlatform::SetVisible(ControlId control, bool visible) {
    visible_[control] = visible;
    if (control == ControlId::FormFactorNotice) {
        Line(visible ? "notice: shown" : "notice: hidden");
    } else {
        Line(std::string(visible ? "show " : "hide ") + Name(control));
    }
}

void RecordingPlatform::SetCaption(ControlId control, const std::string& caption) {
    captions_[control] = caption;
    Line(std::string("caption ") + Name(control) + ": " + caption);
}

void RecordingPlatform::SetCaptionColour(ControlId control, unsigned rgb) {
    captionColours_[control] = rgb;
    Line(std::string("colour ") + Name(control) + ": " + Hex(rgb));
}

void RecordingPlatform::CheckOption(ControlId option) {
    checked_[option] = true;
    checked_[PartnerOf(option)] = false;
}

bool RecordingPlatform::IsOptionChecked(ControlId option) const {
    const auto found = checked_.find(option);
    return found != checked_.end() && found->second;
}

// The transcripts call the unit list "units"; any other list goes by its name.
void RecordingPlatform::FillList(ControlId list, const std::vector<std::string>& items,
                                 int selected) {
    lists_[list] = items;
    selected_[list] = selected;
    std::string text = list == ControlId::UnitList ? "units:" : std::string(Name(list)) + ":";
    for (const std::string& item : items) {
        text += " [" + item + "]";
    }
    Line(text + " selected " + std::to_string(selected));
}

int RecordingPlatform::SelectedItem(ControlId list) const {
    const auto found = selected_.find(list);
    return found == selected_.end() ? -1 : found->second;
}

bool RecordingPlatform::SelectItem(ControlId list, int index) {
    const auto found = lists_.find(list);
    if (found == lists_.end() || index < 0 || index >= static_cast<int>(found->second.size())) {
        return false;
    }
    selected_[list] = index;
    return true;
}

void RecordingPlatform::ShowHelp(HelpWindowId window) {
    help_.push_back(window);
    Line(std::string("help: ") + Name(window));
}

void RecordingPlatform::ShowDetails(const DetailsRequest& request) {
    details_.push_back(request.Panel);
    Line(std::string("details window: ") + Name(request.Panel) + " (" + request.Question + ")");
}

void RecordingPlatform::TypeIntoField(FieldId field, char32_t key) {
    std::string& text = fields_[field];
    const std::string before = text;
    if (key == 8) {
        EraseLastCharacter(text);
    } else if (key >= 32 && key != 127) {
        text += EncodeUtf8(key);
    }
    if (text != before) {
        Changed(field);
        Line(std::string("field ") + Name(field) + ": " + text);
    }
}

bool RecordingPlatform::IsVisible(ControlId control) const {
    const auto found = visible_.find(control);
    return found == visible_.end() || found->second;
}

std::string RecordingPlatform::Caption(ControlId control) const {
    const auto found = captions_.find(control);
    return found == captions_.end() ? std::string() : found->second;
}

void RecordingPlatform::WritePanel(PanelId panel) const {
    const RecordedPanel& shown = panels_.at(panel);
    Line(std::string("panel ") + Name(panel) +
         (shown.Background == colour::White ? " white" : " grey"));
    for (const PrintedLine& line : shown.Lines) {
        const char* style = line.Colour == colour::Red ? "R|" : line.Bold ? "B|" : "P|";
        Line(style + line.Text);
    }
    Line("end");
}

} // namespace wendova
