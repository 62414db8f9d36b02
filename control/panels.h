// SPDX-License-Identifier: MIT
// The three result panels used in rotation, and the Form Factor notice.
#pragma once

#include "calc/report.h"
#include "control/calcstate.h"
#include "control/platform.h"

namespace wendova {

// The panel index after `index` in the rotation 1, 2, 3, 1…; from 0 (no panel used), 1.
int NextPanelIndex(int index);
// The panel that an index from 1 to 3 names: left, middle, right.
PanelId PanelOfIndex(int index);
// The panel the next report prints on: the one PanelIndex names, the left one while
// no panel is in use.
PanelId ActivePanel(const CalcState& state);
// The neighbours of a panel in the rotation left, middle, right, left…
PanelId NextPanel(PanelId panel);
PanelId PreviousPanel(PanelId panel);

// Moves to the next panel: the previous one turns grey and gets the last report again
// as plain text, the new one turns white and empty; the notice is hidden.
void AdvanceResultPanel(CalcState& state, Platform& platform);

// Prints the report on the active panel with its styles, shows the notice when the
// report asks for it, and remembers the report's text.
void PrintReport(CalcState& state, Platform& platform, const Report& report);

// Remembers the coil of the answer the active panel shows.
void KeepCoil(CalcState& state, const CoilResult& coil);
// The coil of the answer a panel shows, if it shows one.
const std::optional<CoilResult>& CoilOn(const CalcState& state, PanelId panel);

// Remembers the short question of the answer the active panel shows.
void KeepQuestion(CalcState& state, std::string question);
// The short question of the answer a panel shows; empty when it shows none.
const std::string& QuestionOn(const CalcState& state, PanelId panel);

// Empties the three panels, turns them grey and forgets the last report.
void ResetResultPanels(CalcState& state, Platform& platform);

// A click on the notice: its message in `words`.
void ShowFormFactorHelp(Platform& platform, const Catalogue& words);

} // namespace wendova
