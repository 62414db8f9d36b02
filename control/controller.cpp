// SPDX-License-Identifier: MIT
#include "control/controller.h"

#include "control/calculate.h"
#include "control/detailsrequest.h"
#include "control/modes.h"
#include "control/modetable.h"
#include "control/panels.h"
#include "control/questions.h"

namespace wendova {

void Controller::SelectStartMode() {
    SelectOption(ControlId::FindTurnsOption);
    platform_.SetVisible(ControlId::FormFactorNotice, false);
    SelectOption(ControlId::OneLayerOption);
}

void Controller::FillUnitList() {
    std::vector<std::string> units;
    for (const UnitEntry& unit : UnitList) {
        units.emplace_back(unit.Text);
    }
    platform_.FillList(ControlId::UnitList, units, StartUnitIndex);
}

void Controller::DetectDecimalMark(const LocaleMarks& locale) {
    state_.Mark = wendova::DetectDecimalMark(locale);
}

// The captions the calculator set are set again in the new words; the answers on the
// panels stay as they were said.
void Controller::Speak(Catalogue words) {
    words_ = std::move(words);
    DressCaptions(state_, platform_, words_);
}

void Controller::SelectOption(ControlId option) {
    wendova::SelectOption(state_, platform_, words_, option);
}

std::optional<char32_t> Controller::FilterKey(FieldId field, char32_t key) {
    const KeyVerdict verdict = FilterEntryKey(field, platform_.FieldText(field), key, state_.Mark);
    if (verdict.Beep) {
        platform_.Beep();
    }
    return verdict.Key;
}

bool Controller::Calculate() {
    FieldTexts texts;
    for (const FieldRow& row : FieldRows) {
        texts[row.Field] = platform_.FieldText(row.Field);
    }
    const std::optional<ControlId> units = FieldRowOf(FieldId::First).Units;
    const std::optional<Answer> answer =
        CalculateCommand(state_, platform_, UserVoice(), texts,
                         units ? platform_.SelectedItem(*units) : -1);
    if (answer) {
        AdvanceResultPanel(state_, platform_);
        PrintReport(state_, platform_, answer->Printed);
        KeepCoil(state_, answer->Coil);
        KeepQuestion(state_, ShortQuestionOf(UserVoice(), state_, texts));
    }
    return answer.has_value();
}

void Controller::ShowFormFactorHelp() {
    wendova::ShowFormFactorHelp(platform_, words_);
}

// The help window of the layer kind, which the option buttons may set before the mode.
void Controller::ShowHelp() {
    for (const ModeRow& row : ModeRows()) {
        if (row.Layers == state_.Layers) {
            platform_.ShowHelp(row.Help);
            return;
        }
    }
}

std::vector<MenuEntry> Controller::MenuEntries(FieldId field) const {
    const FieldMenu* menu = MenuOf(field);
    return menu == nullptr ? std::vector<MenuEntry>{}
                           : menu->Entries(ReportMark(state_.Mark), MaxLength(field));
}

void Controller::ChooseMenuEntry(FieldId field, std::size_t entry) {
    const std::vector<MenuEntry> entries = MenuEntries(field);
    if (entry < entries.size()) {
        platform_.SetFieldText(field, entries[entry].Text);
        platform_.SetFieldNote(field, entries[entry].Note);
    }
}

void Controller::UnitSelected() {
    platform_.SetFocus(FieldId::First);
}

void Controller::ShowDetails(PanelId panel) {
    if (const std::optional<DetailsRequest> request = DetailsRequestOn(state_, panel, words_)) {
        platform_.ShowDetails(*request);
    }
}

// The newest answer stands on the active panel, unless none was given since the last
// reset.
void Controller::ShowNewestDetails() {
    if (state_.PanelIndex != 0) {
        ShowDetails(ActivePanel(state_));
    }
}

} // namespace wendova
