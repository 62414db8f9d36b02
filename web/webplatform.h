// SPDX-License-Identifier: MIT
// web/: the main window as a web page. The Platform on the page's elements: every
// operation is one call on the page's screen object (web/site/screen.js), which finds
// the element by the control's name.
#pragma once

#include "control/ids.h"
#include "control/platform.h"

#include <map>
#include <string>
#include <vector>

namespace wendova {

class WebPlatform : public Platform {
public:
    void ShowMessage(const Message& message, const std::string& text) override;
    void SetFocus(FieldId field) override;
    void Beep() override;
    std::string FieldText(FieldId field) const override;
    void SetFieldText(FieldId field, const std::string& text) override;
    void SetFieldNote(FieldId field, const std::string& note) override;
    void ClearPanel(PanelId panel) override;
    void SetPanelBackground(PanelId panel, unsigned rgb) override;
    void SetPanelBold(PanelId panel, bool bold) override;
    void SetPanelColour(PanelId panel, unsigned rgb) override;
    void PrintOnPanel(PanelId panel, const std::string& text) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetCaption(ControlId control, const std::string& caption) override;
    void SetCaptionColour(ControlId control, unsigned rgb) override;
    void CheckOption(ControlId option) override;
    void FillList(ControlId list, const std::vector<std::string>& items, int selected) override;
    int SelectedItem(ControlId list) const override;
    void ShowHelp(HelpWindowId window) override;
    void ShowDetails(const DetailsRequest& request) override;

private:
    // The pen of each panel: the page prints each line in the pen it was printed with.
    struct Pen {
        bool Bold = false;
        unsigned Colour = colour::Black;
    };
    std::map<PanelId, Pen> pens_;
};

} // namespace wendova
