// SPDX-License-Identifier: MIT
// The window as it starts, for the page's generator: the controller's start-up run on a
// platform that keeps what it is told, so that the page is written as the calculator
// will dress it (the first frame shows every caption before the module has loaded).
#pragma once

#include "control/ids.h"
#include "control/platform.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace wendova {

class StartScreen : public Platform {
public:
    // Runs the start-up of a new window on this screen.
    StartScreen();

    // What the start-up left, by control name; a control it did not touch is absent.
    std::map<std::string, std::string> Captions;
    std::map<std::string, unsigned> CaptionColours;
    std::map<std::string, bool> Visible;
    std::set<std::string> Checked;
    std::map<std::string, std::string> FieldTexts;
    std::map<std::string, std::vector<std::string>> Lists;
    std::map<std::string, int> Selected;

    void ShowMessage(const Message&, const std::string&) override {}
    void SetFocus(FieldId) override {}
    void Beep() override {}
    std::string FieldText(FieldId field) const override;
    void SetFieldText(FieldId field, const std::string& text) override;
    void SetFieldNote(FieldId, const std::string&) override {}
    void ClearPanel(PanelId) override {}
    void SetPanelBackground(PanelId, unsigned) override {}
    void SetPanelBold(PanelId, bool) override {}
    void SetPanelColour(PanelId, unsigned) override {}
    void PrintOnPanel(PanelId, const std::string&) override {}
    void SetVisible(ControlId control, bool visible) override;
    void SetCaption(ControlId control, const std::string& caption) override;
    void SetCaptionColour(ControlId control, unsigned rgb) override;
    void CheckOption(ControlId option) override;
    void FillList(ControlId list, const std::vector<std::string>& items, int selected) override;
    int SelectedItem(ControlId list) const override;
    void ShowHelp(HelpWindowId) override {}
    void ShowDetails(const DetailsRequest&) override {}
};

} // namespace wendova
