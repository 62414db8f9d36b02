// SPDX-License-Identifier: MIT
#include "fuzz/session.h"

#include "testing/invariants.h"

namespace wendova {

std::string FuzzSession::Run(std::string_view text) {
    std::string line(text);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty() || line[0] == '#') {
        return {};
    }
    const std::string command = line.substr(0, line.find(' '));
    if (command == "reset" || command == "locale") {
        started_ = started_ && command != "reset";
        try {
            script_.Run(line);
        } catch (const ScriptError&) {
        }
        return {};
    }
    if (!started_) {
        script_.Run("start");
        started_ = true;
    }
    return command == "start" ? std::string() : Act(command, line);
}

std::string FuzzSession::Act(const std::string& command, const std::string& line) {
    const ScreenSnapshot before = TakeSnapshot(script_.State(), script_.Screen());
    try {
        script_.Run(line);
    } catch (const ScriptError&) {
        return {}; // a malformed line is no user action
    }
    if (command == "calculate") {
        return CheckPress(before, script_.State(), script_.Screen());
    }
    if (command == "details") {
        if (std::string fault = CheckDetailsReply(script_.DetailsPrinted()); !fault.empty()) {
            return fault;
        }
    }
    return CheckStanding(script_.State(), script_.Screen());
}

std::string RunFuzzScript(std::string_view script) {
    FuzzSession session;
    int number = 0;
    while (!script.empty()) {
        ++number;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? "" : script.substr(end + 1);
        if (std::string fault = session.Run(line); !fault.empty()) {
            return "line " + std::to_string(number) + ": " + fault;
        }
    }
    return {};
}

} // namespace wendova
