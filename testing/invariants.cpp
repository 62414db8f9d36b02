// SPDX-License-Identifier: MIT
#include "testing/invariants.h"

#include "calc/report.h"
#include "control/names.h"
#include "control/panels.h"
#include "testing/iterations.h"
#include "testing/reportparts.h"

#include <algorithm>

namespace wendova {

namespace {

// True only when both panels have the same background and the same number of lines, and each pair
// of lines agrees in bold, colour and text, taken in order. A single difference anywhere makes it
// false.
bool SameLines(const RecordedPanel& a, const RecordedPanel& b) {
    if (a.Background != b.Background || a.Lines.size() != b.Lines.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Lines.size(); ++i) {
        const PrintedLine& x = a.Lines[i];
        const PrintedLine& y = b.Lines[i];
        if (x.Bold != y.Bold || x.Colour != y.Colour || x.Text != y.Text) {
            return false;
        }
    }
    return true;
}

// The panel's lines joined as a report's stored text is.
std::string JoinedText(const RecordedPanel& panel) {
    // Only the texts are kept and bold and colour are dropped, so comparing this with LastReport
    // checks the words and not the styling.
    std::vector<std::string> lines;
    for (const PrintedLine& line : panel.Lines) {
        lines.push_back(line.Text);
    }
    return JoinLines(lines);
}

// Handed to AnswerPart and AnswerHeading as the test that tells a heading line from the lines
// under it.
bool IsBold(const PrintedLine& line) {
    return line.Bold;
}

// The first answer line that prints a non-finite number; none when none does.
const PrintedLine* NonFiniteAnswerLine(const RecordedPanel& shown) {
    // Only the answer block is searched, so a question line that echoes a non-finite input is not
    // counted. The pointer returned points into shown.Lines and is valid only as long as shown is.
    for (const PrintedLine& line : AnswerPart(shown.Lines, IsBold)) {
        if (ShowsNonFinite(line.Text)) {
            return &line;
        }
    }
    return nullptr;
}

// A panel that is not active must have a grey background and only plain black lines with no bold.
// The first line that breaks this is named, and an empty string means no fault.
std::string CheckQuietPanel(PanelId panel, const RecordedPanel& shown) {
    if (shown.Background != colour::Grey) {
        return std::string(Name(panel)) + " is not grey although it is not the active panel";
    }
    for (const PrintedLine& line : shown.Lines) {
        if (line.Bold || line.Colour != colour::Black) {
            return std::string(Name(panel)) + " shows a styled line on a grey panel: " + line.Text;
        }
    }
    return {};
}

// CoilTooLong is the one message that may come with a printed report. CheckPrintedPress lets it
// pass, and every other new message counts as a refusal.
bool IsAdvice(const Message& message) {
    return message.Id == MessageId::CoilTooLong;
}

// A press that printed nothing: it said why, and changed nothing on the panels.
std::string CheckRefusedPress(const ScreenSnapshot& before, const ScreenSnapshot& after) {
    // A refusal must leave a trace: the message count has to grow, or the press did nothing that
    // can be seen.
    if (after.MessageCount == before.MessageCount) {
        return "a press printed no report and showed no message";
    }
    for (PanelId panel : AllPanels) {
        if (!SameLines(before.Panels.at(panel), after.Panels.at(panel))) {
            return std::string(Name(panel)) + " changed on a refused press";
        }
    }
    if (before.Notice != after.Notice || before.PanelIndex != after.PanelIndex ||
        before.LastReport != after.LastReport) {
        return "the notice, PanelIndex or LastReport changed on a refused press";
    }
    return {};
}

std::string CheckNewReport(const RecordedPanel& shown, bool notice) {
    // A report must open with a bold "QUESTION:" line. AnswerHeading must then find a bold heading
    // after the question block, and that heading must read "ANSWER:".
    if (shown.Lines.empty() || shown.Lines[0].Text != "QUESTION:" || !shown.Lines[0].Bold) {
        return "the report does not begin with a bold QUESTION:";
    }
    const auto heading = AnswerHeading(shown.Lines, IsBold);
    if (heading == shown.Lines.end() || heading->Text != "ANSWER:") {
        return "the report has no bold ANSWER: after its question block";
    }
    if (const PrintedLine* line = NonFiniteAnswerLine(shown)) {
        return "the answer prints a non-finite number: " + line->Text;
    }
    // The notice must be visible exactly when some line is red. A red line with no notice fails,
    // and so does a notice with no red line.
    const bool red =
        std::any_of(shown.Lines.begin(), shown.Lines.end(),
                    [](const PrintedLine& line) { return line.Colour == colour::Red; });
    if (red != notice) {
        return "the Form Factor notice does not match the red form-factor line";
    }
    return {};
}

// A press that printed a report: no refusal came with it, the rotation moved on by one
// panel, the previous panel re-prints the last report, the third is untouched.
std::string CheckPrintedPress(const ScreenSnapshot& before, const ScreenSnapshot& after,
                              const std::vector<Message>& messages) {
    // Messages from before.MessageCount onward are the ones this press added.
    for (std::size_t i = before.MessageCount; i < messages.size(); ++i) {
        if (!IsAdvice(messages[i])) {
            return "a report was printed after the refusal: " + TextOf(messages[i], Catalogue());
        }
    }
    if (after.PanelIndex != NextPanelIndex(before.PanelIndex)) {
        return "PanelIndex did not move on by one";
    }
    // After a report is printed, the current panel holds the new report. The panel before it must
    // hold what LastReport was before the press, and the one after it must be untouched.
    const PanelId current = PanelOfIndex(after.PanelIndex);
    const PanelId previous = PreviousPanel(current);
    const PanelId third = NextPanel(current);
    if (JoinedText(after.Panels.at(previous)) != before.LastReport) {
        return "the previous panel does not show the previous report";
    }
    if (!SameLines(after.Panels.at(third), before.Panels.at(third))) {
        return "the oldest panel changed";
    }
    return CheckNewReport(after.Panels.at(current), after.Notice);
}

// The iterative modes end within the pass limit: no iteration runs past it, a report
// means the iteration settled, and data that settle are not refused as unsettled.
std::string CheckPassLimit(const CalcState& state, bool printed,
                           const std::vector<Message>& newMessages) {
    // A mode with no iteration gives no run, and the check passes at once.
    const std::optional<TurnsIteration> run = IterationOf(state);
    if (!run) {
        return {};
    }
    if (run->Passes > PassLimit) {
        return "the iteration ran " + std::to_string(run->Passes) + " passes";
    }
    if (printed && !run->Settled) {
        return "a report although the iteration does not settle within the pass limit";
    }
    for (const Message& message : newMessages) {
        // A run that settled must not be refused with its mode's divergence message.
        if (run->Settled && message.Id == DivergesMessageOf(state.Mode)) {
            return "refused as unsettled although the iteration settles in " +
                   std::to_string(run->Passes) + " passes";
        }
    }
    return {};
}

// A report reads every field as a number. Among the ASCII characters of a field only
// digits, decimal marks, spaces, tabs and line breaks may stand, and spaces only
// around the number, never inside it ("1 000" is refused, not read as 1).
std::string CheckFieldsReadAsNumbers(const RecordingPlatform& platform) {
    for (FieldId field : AllFields) {
        const std::string text = platform.FieldText(field);
        // The first and last numeric characters bound the number, and a space is a fault only
        // strictly between them. For "1 000": first = 0, last = 4, and the space at 2 is inside,
        // so it fails. For " 12 " the spaces lie outside the bounds and pass. A field with no
        // digits sets first to npos, so nothing counts as inside and only whitespace may stand.
        // Bytes of 0x80 and above are not checked.
        const std::size_t first = text.find_first_of("0123456789.,");
        const std::size_t last = text.find_last_of("0123456789.,");
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool numeric = (c >= '0' && c <= '9') || c == '.' || c == ',';
            // '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
            const bool space = c == ' ' || (c >= '\t' && c <= '\r');
            const bool inside = first != std::string::npos && i > first && i < last;
            if (c < 0x80 && !numeric && (!space || inside)) {
                return std::string("a report although ") + Name(field) +
                       " holds characters that are not part of a number: " + text;
            }
        }
    }
    return {};
}

} // namespace

// Records the panels, whether the notice is visible, PanelIndex, LastReport and the message count.
// It must be taken before a press, because CheckPress compares each of these with the state after.
ScreenSnapshot TakeSnapshot(const CalcState& state, const RecordingPlatform& platform) {
    ScreenSnapshot shot;
    for (PanelId panel : AllPanels) {
        shot.Panels[panel] = platform.Panel(panel);
    }
    shot.Notice = platform.IsVisible(ControlId::FormFactorNotice);
    shot.PanelIndex = state.PanelIndex;
    shot.LastReport = state.LastReport;
    shot.MessageCount = platform.Messages().size();
    return shot;
}

// A '?' counts as non-finite. Otherwise each three-character window is lowercased and compared, so
// any text holding "nan" or "inf" in any case matches, such as "NaN" or "Infinity".
bool ShowsNonFinite(std::string_view text) {
    if (text.find('?') != std::string_view::npos) {
        return true;
    }
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word;
        for (std::size_t k = i; k < i + 3; ++k) {
            const char c = text[k];
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        if (word == "nan" || word == "inf") {
            return true;
        }
    }
    return false;
}

std::string CheckStanding(const CalcState& state, const RecordingPlatform& platform) {
    // PanelIndex 0 means no panel is in use, and 1 to 3 name the active panel. With 0 there may be
    // no stored report, and every panel must be grey and empty.
    if (state.PanelIndex < 0 || state.PanelIndex > 3) {
        return "PanelIndex out of 0 to 3: " + std::to_string(state.PanelIndex);
    }
    if (state.PanelIndex == 0 && !state.LastReport.empty()) {
        return "a stored report with no panel in use";
    }
    for (PanelId panel : AllPanels) {
        // Every panel other than the active one is held to CheckQuietPanel.
        const bool active = state.PanelIndex != 0 && panel == PanelOfIndex(state.PanelIndex);
        if (!active) {
            if (std::string fault = CheckQuietPanel(panel, platform.Panel(panel)); !fault.empty()) {
                return fault;
            }
            if (state.PanelIndex == 0 && !platform.Panel(panel).Lines.empty()) {
                return std::string(Name(panel)) + " is not empty although no panel is in use";
            }
        }
    }
    if (state.PanelIndex == 0) {
        return {};
    }
    // The active panel must be white and show exactly LastReport with no non-finite answer, and a
    // coil must be kept on it.
    const PanelId active = ActivePanel(state);
    const RecordedPanel& shown = platform.Panel(active);
    if (shown.Background != colour::White) {
        return "the white panel is not ActivePanel";
    }
    if (JoinedText(shown) != state.LastReport) {
        return "LastReport differs from what the active panel shows";
    }
    if (NonFiniteAnswerLine(shown) != nullptr) {
        return "the report prints a non-finite number: " + state.LastReport;
    }
    if (!CoilOn(state, active)) {
        return "the active panel shows a report but keeps no coil";
    }
    return {};
}

std::string CheckPress(const ScreenSnapshot& before, const CalcState& state,
                       const RecordingPlatform& platform) {
    const ScreenSnapshot after = TakeSnapshot(state, platform);
    // A press counts as printed exactly when PanelIndex moved.
    const bool printed = after.PanelIndex != before.PanelIndex;
    // The checks run in order and the first fault stops the rest. The press is judged as printed
    // or refused first. Fields are checked only after a printed press, then the pass limit over
    // this press's messages, and the standing state last.
    std::string fault = printed ? CheckPrintedPress(before, after, platform.Messages())
                                : CheckRefusedPress(before, after);
    if (fault.empty() && printed) {
        fault = CheckFieldsReadAsNumbers(platform);
    }
    if (fault.empty()) {
        const auto& all = platform.Messages();
        // MessageCount is a size_t, so it is cast to a signed type for iterator arithmetic.
        const std::vector<Message> fresh(all.begin() + static_cast<long>(before.MessageCount),
                                         all.end());
        fault = CheckPassLimit(state, printed, fresh);
    }
    return fault.empty() ? CheckStanding(state, platform) : fault;
}

std::string PressAndCheck(Controller& controller, RecordingPlatform& platform) {
    const ScreenSnapshot before = TakeSnapshot(controller.State(), platform);
    const bool printed = controller.Calculate();
    // Calculate's return value must agree with whether PanelIndex moved.
    if (printed != (controller.State().PanelIndex != before.PanelIndex)) {
        return "Calculate's answer does not match what it printed";
    }
    return CheckPress(before, controller.State(), platform);
}

namespace {

// A number as "%.6g" writes it: digits, a point, an exponent; "inf" and "nan" are not.
bool FiniteNumber(std::string_view text) {
    // Only digits, '.', 'e', '+' and '-' may stand, with at least one digit among them. So "1e+05"
    // passes, while "inf", "nan" and a bare "-" fail.
    return !text.empty() && text.find_first_not_of("0123456789.e+-") == std::string_view::npos &&
           text.find_first_of("0123456789") != std::string_view::npos;
}

bool FiniteValue(std::string_view value) {
    // Only the part before the first space is judged, so a unit after the number is ignored.
    // "none" is accepted. A range "a..b" needs both ends finite: "0.5..2 mm" becomes "0.5..2", and
    // then "0.5" and "2" are checked.
    value = value.substr(0, value.find(' '));
    if (value == "none") {
        return true;
    }
    const std::size_t range = value.find("..");
    if (range == std::string_view::npos) {
        return FiniteNumber(value);
    }
    return FiniteNumber(value.substr(0, range)) && FiniteNumber(value.substr(range + 2));
}

} // namespace

// An empty reply is a fault. A refusal must be a single line beginning "details refused: ".
// Otherwise every line must read "detail …: value", and the only value allowed to be non-numeric
// is "detail none: empty panel".
std::string CheckDetailsReply(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return "a details command printed nothing";
    }
    if (lines.front().starts_with("details refused: ")) {
        return lines.size() == 1 ? "" : "a refused details command printed figures";
    }
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(": ");
        if (!line.starts_with("detail ") || colon == std::string::npos) {
            return "not a detail line: " + line;
        }
        if (line != "detail none: empty panel" && !FiniteValue(line.substr(colon + 2))) {
            return "a detail is not a finite number: " + line;
        }
    }
    return {};
}

} // namespace wendova
