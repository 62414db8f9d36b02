// SPDX-License-Identifier: MIT
// A Platform that keeps the screen's state in memory and writes every event as one
// transcript line: for tests, the replay driver and the fuzzer.
#pragma once

#include "control/ids.h"
#include "control/platform.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace wendova {

struct PrintedLine {
    bool Bold = false;
    unsigned Colour = colour::Black;
    std::string Text;
};

struct RecordedPanel {
    unsigned Background = colour::Grey;
    bool Bold = false;
    unsigned Colour = colour::Black;
    std::vector<PrintedLine> Lines;
};

class RecordingPlatform : public Platform {
public:
    // Writes the transcript to `out`, or nowhere when it is null.
    explicit RecordingPlatform(std::ostream* out = nullptr) : out_(out) { Reset(); }

    // Back to the screen of a newly created main window.
    void Reset();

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

    // What the user does without the program: paste a text, pick an item of a list.
    void PasteText(FieldId field, const std::string& text);
    bool SelectItem(ControlId list, int index);
    // A key that reached the field after the filter: appends it, or erases the last
    // character for backspace. Writes the field line when the text changed.
    void TypeIntoField(FieldId field, char32_t key);

    // The field's note; empty once its text changed.
    std::string FieldNote(FieldId field) const;
    bool IsOptionChecked(ControlId option) const;
    bool IsVisible(ControlId control) const;
    std::string Caption(ControlId control) const;
    const RecordedPanel& Panel(PanelId panel) const { return panels_.at(panel); }
    const std::vector<Message>& Messages() const { return messages_; }
    int BeepCount() const { return beeps_; }
    FieldId Focus() const { return focus_; }
    const std::vector<HelpWindowId>& HelpShown() const { return help_; }
    // The panels whose details window was asked for, in order.
    const std::vector<PanelId>& DetailsShown() const { return details_; }

    // "panel NAME COLOUR", a STYLE|TEXT line for each printed line, "end".
    void WritePanel(PanelId panel) const;

private:
    void Line(const std::string& text) const;

    std::ostream* out_;
    // A field's text changed: its note goes.
    void Changed(FieldId field);

    std::map<FieldId, std::string> fields_;
    std::map<FieldId, std::string> notes_;
    std::map<PanelId, RecordedPanel> panels_;
    std::map<ControlId, bool> visible_;
    std::map<ControlId, std::string> captions_;
    std::map<ControlId, unsigned> captionColours_;
    std::map<ControlId, bool> checked_;
    std::map<ControlId, std::vector<std::string>> lists_;
    std::map<ControlId, int> selected_;
    FieldId focus_ = FieldId::First;
    std::vector<Message> messages_;
    std::vector<HelpWindowId> help_;
    std::vector<PanelId> details_;
    int beeps_ = 0;
};

} // namespace wendova
