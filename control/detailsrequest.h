// SPDX-License-Identifier: MIT
// The coil details of an answer as the window and the replay driver ask for them: the
// request made from a result panel, the figures worked out for it, the figures moved to
// another frequency and the impedance curve. The window reaches the physics only
// through these.
#pragma once

#include "control/calcstate.h"
#include "control/detailstable.h"
#include "control/frequency.h"
#include "physics/details.h"

#include <optional>
#include <string>
#include <vector>

namespace wendova {

// The details of the answer a panel shows, as asked for from the panel's menu or with
// Ctrl+D.
struct DetailsRequest {
    PanelId Panel = PanelId::Left;
    CoilResult Coil;
    // The answer's question in short, such as "10 µH, core 10 mm, wire 0.5 mm".
    std::string Question;
    // The decimal mark of the reports.
    char Mark = '.';
    // The wire gauge of the coil's wire and its enamelled diameters, if a gauge's
    // diameter it is (control/fieldmenu.h: WireGaugeNote); empty otherwise.
    std::string WireNote = {};
};

// The request for the answer `panel` shows, its wire's note in `words`; none when it
// shows none.
std::optional<DetailsRequest> DetailsRequestOn(const CalcState& state, PanelId panel,
                                               const Catalogue& words = Catalogue());

// The figures of the request's coil at the default frequency (below the self-resonance).
// Takes long for a winding of thousands of turns: the window calls it off its thread.
physics::CoilDetails WorkOutDetails(const DetailsRequest& request);

// The frequency-dependent figures of `details` moved to `hertz`, a frequency that
// ReadFrequency accepted.
void MoveDetails(physics::CoilDetails& details, double hertz);

// One point of the impedance curve.
struct ImpedancePoint {
    double Hertz = 0;
    double Ohms = 0;
};

// |Z| at `samples` frequencies evenly spaced on a logarithmic axis, from a decade below
// the details' frequency to one and a half times the self-resonance, short of the
// winding's next resonances (at least a decade above the frequency), or two decades
// above the frequency when the self-resonance is not
// estimated; points where |Z| is not a positive number are left out. Empty when the
// winding has no estimated inductance or resistance.
std::vector<ImpedancePoint> ImpedanceCurve(const physics::CoilDetails& details, int samples);

// The replay driver's `details PANEL [HZ]`: the figures at the frequency given in hertz
// with a point (the default frequency without one), or the one line
// "details refused: REASON" when the frequency is refused.
std::vector<std::string> DetailsReply(const CalcState& state, PanelId panel,
                                      const std::optional<std::string>& hertz);

// What a details window shows for the answer on `panel` at a frequency given in hertz
// with a point (the default frequency without one): the rows in `words`, numbers with the
// reports' decimal mark; or why the frequency is refused; or nothing, for a panel with no answer.
struct DetailsShown {
    std::optional<FrequencyRefusal> Refused;
    // The figures and the table of them; none and empty when refused or when the panel
    // has no answer.
    std::optional<physics::CoilDetails> Figures;
    std::vector<DetailsRow> Rows;
};
DetailsShown DetailsShownOn(const CalcState& state, PanelId panel,
                            const std::optional<std::string>& hertz,
                            const Catalogue& words = Catalogue());

} // namespace wendova
