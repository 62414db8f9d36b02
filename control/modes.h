// SPDX-License-Identifier: MIT
// The four calculation modes, chosen by two pairs of option buttons.
#pragma once

#include "control/calcstate.h"
#include "control/platform.h"
#include "words/catalogue.h"

namespace wendova {

// The option button paired with `option`: selecting one deselects the other. A control
// that is no option button has none, and is its own.
ControlId PartnerOf(ControlId option);

// A click on one of the four option buttons: colours the pair's captions, sets what to
// solve for or the layer kind, and applies the mode.
void SelectOption(CalcState& state, Platform& platform, const Catalogue& words, ControlId option);

// Derives the mode, clears the result panels, re-dresses the window for the mode and
// moves the focus to the first field.
void ApplyMode(CalcState& state, Platform& platform, const Catalogue& words);

// Sets the captions of the current mode again in `words`: the two field captions and the
// About button. Nothing while the mode is unset.
void DressCaptions(const CalcState& state, Platform& platform, const Catalogue& words);

} // namespace wendova
