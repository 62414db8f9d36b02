// SPDX-License-Identifier: MIT
// What must hold around every Calculate press, whatever was typed or pasted: checked by
// the fuzzer after each event of a session and by the property test. Each check returns
// a description of what it found wrong, or an empty text.
#pragma once

#include "control/calcstate.h"
#include "control/controller.h"
#include "testing/recordingplatform.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wendova {

// The parts of the screen and of CalcState a refused press must leave alone.
struct ScreenSnapshot {
    std::map<PanelId, RecordedPanel> Panels;
    bool Notice = false;
    int PanelIndex = 0;
    std::string LastReport;
    std::size_t MessageCount = 0;
};

ScreenSnapshot TakeSnapshot(const CalcState& state, const RecordingPlatform& platform);

// What a non-finite number prints as: "nan" or "inf" in any letter case from the
// standard library, "?" from NumberText. None of them belongs in an answer, whose lines
// hold only labels, numbers and units.
bool ShowsNonFinite(std::string_view text);

// What holds between events: the white panel is ActivePanel, the stored report is what
// it shows, the other panels are grey and plain.
std::string CheckStanding(const CalcState& state, const RecordingPlatform& platform);

// Checks one Calculate press, given the screen before it; a press printed a report
// exactly when it moved the panel rotation on.
std::string CheckPress(const ScreenSnapshot& before, const CalcState& state,
                       const RecordingPlatform& platform);

// The reply to a `details` command: one refusal line, or lines "detail NAME: VALUE"
// whose value starts with a finite number (two joined by ".." for a range) or "none".
std::string CheckDetailsReply(const std::vector<std::string>& lines);

// Presses Calculate and checks everything above; the empty text when all holds.
std::string PressAndCheck(Controller& controller, RecordingPlatform& platform);

} // namespace wendova
