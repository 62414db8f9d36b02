// SPDX-License-Identifier: MIT
// The turn-count iterations of the modes that find turns, run again on the values a
// Calculate read: for the pass-limit checks, the benchmarks and the search for the
// slowest-converging data.
#pragma once

#include "calc/outcome.h"
#include "control/calcstate.h"

#include <optional>

namespace wendova {

// Where the iteration of the current mode ends on the values read; none for a mode
// that runs no iteration.
std::optional<TurnsIteration> IterationOf(const CalcState& state);

// The refusal of the current mode's iteration when it does not settle, if it has one.
std::optional<MessageId> DivergesMessageOf(CalcMode mode);

} // namespace wendova
