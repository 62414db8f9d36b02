// SPDX-License-Identifier: MIT
// The calculator behind the main window: it owns the CalcState and turns the window's
// events into calls on the platform.
#pragma once

#include "control/calcstate.h"
#include "control/entry.h"
#include "control/fieldtable.h"
#include "control/platform.h"
#include "calc/say.h"
#include "words/catalogue.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace wendova {

class Controller {
public:
    explicit Controller(Platform& platform) : platform_(platform) {}

    // The calculator's share of start-up, in the order the window runs them.
    void SelectStartMode(); // find the turns, hide the notice, one layer
    void FillUnitList();
    void DetectDecimalMark(const LocaleMarks& locale);

    // A click on an option button that was not selected.
    void SelectOption(ControlId option);
    // A character typed into a field: what to insert, if anything. Beeps as needed.
    std::optional<char32_t> FilterKey(FieldId field, char32_t key);
    // The Calculate button or Enter: calculates and prints the report, if any; true
    // when a report was printed.
    bool Calculate();
    void ShowFormFactorHelp();
    // The About button: the help window of the current layer kind.
    void ShowHelp();
    // An entry of a field's context menu (control/fieldmenu.h) chosen: its text goes into
    // the field, its note onto it. Nothing for a field without a menu or an entry it
    // lacks.
    void ChooseMenuEntry(FieldId field, std::size_t entry);
    // The entries of a field's menu in the user's decimal mark; empty without one.
    std::vector<MenuEntry> MenuEntries(FieldId field) const;
    // The unit list's selection changed.
    void UnitSelected();
    // A panel's "Coil details…": the details of the answer it shows, if any.
    void ShowDetails(PanelId panel);
    // Ctrl+D: the details of the newest answer, if one was given since the last reset.
    void ShowNewestDetails();

    // The language the calculator speaks from now on: its messages, its reports and the
    // captions it sets. English until told otherwise.
    void Speak(Catalogue words);
    const Catalogue& Words() const { return words_; }
    // The user's language and the reports' decimal mark.
    Voice UserVoice() const { return {&words_, ReportMark(state_.Mark)}; }

    const CalcState& State() const { return state_; }

private:
    Platform& platform_;
    CalcState state_;
    Catalogue words_;
};

} // namespace wendova
