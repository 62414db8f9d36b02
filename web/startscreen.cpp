// SPDX-License-Identifier: MIT
#include "web/startscreen.h"

#include "control/controller.h"
#include "control/names.h"

namespace wendova {

StartScreen::StartScreen() {
    Controller control(*this);
    control.SelectStartMode();
    control.FillUnitList();
}

std::string StartScreen::FieldText(FieldId field) const {
    const auto found = FieldTexts.find(Name(field));
    return found == FieldTexts.end() ? std::string() : found->second;
}

void StartScreen::SetFieldText(FieldId field, const std::string& text) {
    FieldTexts[Name(field)] = text;
}

void StartScreen::SetVisible(ControlId control, bool visible) {
    Visible[Name(control)] = visible;
}

void StartScreen::SetCaption(ControlId control, const std::string& caption) {
    Captions[Name(control)] = caption;
}

void StartScreen::SetCaptionColour(ControlId control, unsigned rgb) {
    CaptionColours[Name(control)] = rgb;
}

// The option buttons of a frame exclude each other.
void StartScreen::CheckOption(ControlId option) {
    Checked.insert(Name(option));
}

void StartScreen::FillList(ControlId list, const std::vector<std::string>& items, int selected) {
    Lists[Name(list)] = items;
    Selected[Name(list)] = selected;
}

int StartScreen::SelectedItem(ControlId list) const {
    const auto found = Selected.find(Name(list));
    return found == Selected.end() ? -1 : found->second;
}

} // namespace wendova
