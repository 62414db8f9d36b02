// SPDX-License-Identifier: MIT
#include "control/panels.h"

#include <cstddef>
#include <utility>

namespace wendova {

namespace {

std::size_t Slot(PanelId panel) {
    switch (panel) {
    case PanelId::Left:
        return 0;
    case PanelId::Middle:
        return 1;
    case PanelId::Right:
        break;
    }
    return 2;
}

} // namespace

int NextPanelIndex(int index) {
    return index % 3 + 1;
}

PanelId PanelOfIndex(int index) {
    return index == 1 ? PanelId::Left : index == 2 ? PanelId::Middle : PanelId::Right;
}

PanelId ActivePanel(const CalcState& state) {
    return state.PanelIndex == 0 ? PanelId::Left : PanelOfIndex(state.PanelIndex);
}

PanelId NextPanel(PanelId panel) {
    switch (panel) {
    case PanelId::Left:
        return PanelId::Middle;
    case PanelId::Middle:
        return PanelId::Right;
    case PanelId::Right:
        break;
    }
    return PanelId::Left;
}

PanelId PreviousPanel(PanelId panel) {
    switch (panel) {
    case PanelId::Left:
        return PanelId::Right;
    case PanelId::Middle:
        return PanelId::Left;
    case PanelId::Right:
        break;
    }
    return PanelId::Middle;
}

void AdvanceResultPanel(CalcState& state, Platform& platform) {
    state.PanelIndex = NextPanelIndex(state.PanelIndex);
    const PanelId current = PanelOfIndex(state.PanelIndex);
    const PanelId previous = PreviousPanel(current);
    platform.SetPanelBackground(previous, colour::Grey);
    platform.SetPanelBackground(current, colour::White);
    platform.ClearPanel(previous);
    platform.PrintOnPanel(previous, state.LastReport);
    platform.ClearPanel(current);
    state.PanelCoils[Slot(current)].reset();
    state.PanelQuestions[Slot(current)].clear();
    platform.SetVisible(ControlId::FormFactorNotice, false);
}

void PrintReport(CalcState& state, Platform& platform, const Report& report) {
    const PanelId panel = ActivePanel(state);
    for (const ReportItem& item : report.Items) {
        switch (item.Style) {
        case ItemStyle::Heading:
            platform.SetPanelBold(panel, true);
            platform.PrintOnPanel(panel, item.Text);
            break;
        case ItemStyle::Plain:
            platform.SetPanelBold(panel, false);
            platform.PrintOnPanel(panel, item.Text);
            break;
        case ItemStyle::Warning:
            platform.SetPanelColour(panel, colour::Red);
            platform.PrintOnPanel(panel, item.Text);
            platform.SetPanelColour(panel, colour::Black);
            break;
        }
    }
    if (report.ShowFormFactorNotice) {
        platform.SetVisible(ControlId::FormFactorNotice, true);
    }
    state.LastReport = report.StoredText();
}

void KeepCoil(CalcState& state, const CoilResult& coil) {
    state.PanelCoils[Slot(ActivePanel(state))] = coil;
}

const std::optional<CoilResult>& CoilOn(const CalcState& state, PanelId panel) {
    return state.PanelCoils[Slot(panel)];
}

void KeepQuestion(CalcState& state, std::string question) {
    state.PanelQuestions[Slot(ActivePanel(state))] = std::move(question);
}

const std::string& QuestionOn(const CalcState& state, PanelId panel) {
    return state.PanelQuestions[Slot(panel)];
}

void ResetResultPanels(CalcState& state, Platform& platform) {
    state.LastReport.clear();
    state.PanelIndex = 0;
    for (PanelId panel : AllPanels) {
        platform.ClearPanel(panel);
        platform.SetPanelBackground(panel, colour::Grey);
        state.PanelCoils[Slot(panel)].reset();
        state.PanelQuestions[Slot(panel)].clear();
    }
}

void ShowFormFactorHelp(Platform& platform, const Catalogue& words) {
    const Message message{MessageId::FormFactorHelp};
    platform.ShowMessage(message, TextOf(message, words));
}

} // namespace wendova
