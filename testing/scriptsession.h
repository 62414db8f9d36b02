// SPDX-License-Identifier: MIT
// A session of user actions given as script lines, run through the real calculator on
// the recording screen: the replay driver's and the fuzzer's common vocabulary.
//
//   reset | locale point|comma|none | start | option N | unit I | set FIELD TEXT
//   type FIELD TEXT | key FIELD CODE | gauge FIELD NAME | calculate | notice | about
//   panels | details PANEL [FREQUENCY_HZ]
#pragma once

#include "control/controller.h"
#include "control/detailsrequest.h"
#include "testing/recordingplatform.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendova {

// A malformed script line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The marks of a locale by the script's word for it: "point" reads "1,2" as 12, "comma"
// as 1.2, and "none" (a locale that groups no digits) refuses it.
LocaleMarks ScriptLocale(const std::string& name);

class ScriptSession {
public:
    // Writes the transcript to `out`, or nowhere when it is null.
    explicit ScriptSession(std::ostream* out);

    // Runs one command line (not a comment); throws ScriptError when it is malformed.
    void Run(const std::string& line);

    const RecordingPlatform& Screen() const { return platform_; }
    const CalcState& State() const { return controller_->State(); }
    // The lines the last `details` command printed (or would have printed).
    const std::vector<std::string>& DetailsPrinted() const { return details_; }
    // What a details window shows for the last `details` command's panel and frequency,
    // worked out when asked for (the replay prints the figures only).
    DetailsShown DetailsOnScreen() const;

private:
    void Locale(const std::string& name);
    void Option(int number);
    void FieldCommand(const std::string& command, const std::string& rest);
    void Gauge(const std::string& rest);
    void Key(FieldId field, char32_t code);
    void Calculate();
    void Details(const std::string& rest);

    std::ostream* out_;
    RecordingPlatform platform_;
    std::unique_ptr<Controller> controller_;
    std::string locale_ = "point";
    std::vector<std::string> details_;
    PanelId detailsPanel_ = PanelId::Left;
    std::optional<std::string> detailsHertz_;
};

// Runs the script read from `in` in `session`: one command a line (a CR before the LF
// dropped), blank lines and lines starting with # skipped, each command echoed to `echo`
// as "> LINE" before it runs and handed to `after` once it has run. A malformed command
// ends the run with "error: line N: WHY" on `errors` and returns 2; otherwise 0.
int RunScript(std::istream& in, ScriptSession& session, std::ostream& echo, std::ostream& errors,
              const std::function<void(const std::string& line)>& after = {});

} // namespace wendova
