// SPDX-License-Identifier: MIT
// A session of user actions given as script lines, run through the real calculator on
// the recording screen: the replay driver's and the fuzzer's common vocabulary.
//
//   reset | locale point|comma|none | start | option N | unit I | set FIELD TEXT
//   type FIELD TEXT | key FIELD CODE | calculate | notice | about | panels
//   details PANEL [FREQUENCY_HZ]
#pragma once

#include "control/controller.h"
#include "testing/recordingplatform.h"

#include <memory>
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

private:
    void Locale(const std::string& name);
    void Option(int number);
    void FieldCommand(const std::string& command, const std::string& rest);
    void Key(FieldId field, char32_t code);
    void Calculate();
    void Details(const std::string& rest);

    std::ostream* out_;
    RecordingPlatform platform_;
    std::unique_ptr<Controller> controller_;
    std::string locale_ = "point";
    std::vector<std::string> details_;
};

} // namespace wendova
