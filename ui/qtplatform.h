// SPDX-License-Identifier: MIT
#pragma once

#include "control/platform.h"
#include "ui/detailswindow.h"
#include "ui/helpwindow.h"
#include "ui/windowcontrols.h"

namespace wendova {

// The calculator's screen operations on Qt 6 Widgets, over the main window's controls.
// It sounds the beep and holds the help and details windows itself.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(const WindowControls& controls)
        : controls_(controls), help_(controls.Window), details_(controls.Window) {}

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

    HelpWindows& Help() { return help_; }
    const HelpWindows& Help() const { return help_; }
    DetailsWindows& Details() { return details_; }
    // The words of the message boxes' title.
    void Speak(const Catalogue& words) {
        title_ = std::string(words(WordId::MessageTitle));
        ok_ = std::string(words(WordId::OkButton));
    }
    const DetailsWindows& Details() const { return details_; }

private:
    // The window tests count the beeps: a beep leaves nothing on the screen to look at.
    friend struct BeepProbe;

    const WindowControls& controls_;
    HelpWindows help_;
    DetailsWindows details_;
    int beeps_ = 0;
    std::string title_{EnglishWords(WordId::MessageTitle)};
    std::string ok_{EnglishWords(WordId::OkButton)};
};

} // namespace wendova
