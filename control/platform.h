// SPDX-License-Identifier: MIT
// The operations the calculator needs from the screen. ui/ realises them on Qt; tests
// and the replay driver record them.
#pragma once

#include "control/ids.h"
#include "control/messages.h"

#include <string>
#include <vector>

namespace wendova {

struct DetailsRequest;

class Platform {
public:
    virtual ~Platform() = default;

    // A modal box titled "     Attention" with the information icon and one OK button,
    // holding the message's text, said in the user's language.
    virtual void ShowMessage(const Message& message, const std::string& text) = 0;
    virtual void SetFocus(FieldId field) = 0;
    virtual void Beep() = 0;

    // A field's whole text, UTF-8. Setting it runs no key filter.
    virtual std::string FieldText(FieldId field) const = 0;
    virtual void SetFieldText(FieldId field, const std::string& text) = 0;
    // What the field's text stands for, as its tooltip and accessible description, until
    // the text next changes.
    virtual void SetFieldNote(FieldId field, const std::string& note) = 0;

    // Erases the panel and homes its print position.
    virtual void ClearPanel(PanelId panel) = 0;
    // Also erases the panel.
    virtual void SetPanelBackground(PanelId panel, unsigned rgb) = 0;
    // Bold and colour apply to later prints and stay set.
    virtual void SetPanelBold(PanelId panel, bool bold) = 0;
    virtual void SetPanelColour(PanelId panel, unsigned rgb) = 0;
    // Prints at the print position; CR LF starts a new line; the position then moves
    // to the next line, so an empty text prints an empty line.
    virtual void PrintOnPanel(PanelId panel, const std::string& text) = 0;

    virtual void SetVisible(ControlId control, bool visible) = 0;
    virtual void SetCaption(ControlId control, const std::string& caption) = 0;
    virtual void SetCaptionColour(ControlId control, unsigned rgb) = 0;
    // Marks an option button selected (its partner deselected) without running its
    // selection handler again.
    virtual void CheckOption(ControlId option) = 0;

    // A list, named by its control: filled once, always with a selection afterwards;
    // -1 before.
    virtual void FillList(ControlId list, const std::vector<std::string>& items, int selected) = 0;
    virtual int SelectedItem(ControlId list) const = 0;

    // Opens the help window, or raises it when already open.
    virtual void ShowHelp(HelpWindowId window) = 0;

    // Opens the coil details window of the request's panel, or brings it up when it
    // shows that answer already.
    virtual void ShowDetails(const DetailsRequest& request) = 0;
};

} // namespace wendova
