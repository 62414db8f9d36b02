// SPDX-License-Identifier: MIT
// The report of each calculation, made from its result: the question lines as the
// caller quotes the data, then the answer, with `mark` as the decimal mark.
#pragma once

#include "calc/multilayer.h"
#include "calc/onelayer.h"
#include "calc/report.h"

namespace wendova {

// Turns, form factor (in red, with the notice, outside 0.5 to 2), coil and wire length
// and wire resistance; only the turns when they round to none.
Report OneLayerTurnsReport(const OneLayerCoil& coil, const QuestionLines& question,
                           const Voice& voice);

// The inductance.
Report OneLayerInductanceReport(const OneLayerCoil& coil, const QuestionLines& question,
                                const Voice& voice);

// The inductance and the turns the winding holds.
Report MultilayerInductanceReport(const MultilayerCoil& coil, const QuestionLines& question,
                                  const Voice& voice);

// Total turns, their layers, depth, wire length and resistance; only the turns when they
// round to none.
Report MultilayerTurnsReport(const MultilayerCoil& coil, const QuestionLines& question,
                             const Voice& voice);

} // namespace wendova
