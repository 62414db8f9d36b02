// SPDX-License-Identifier: MIT
// wendova-details-shown: runs a script as wendova-replay does and prints, for each
// `details` command, what a details window shows: a row a line, its cells joined by
// " | " and " | outside" after a figure outside its method's range; or
// "details refused: REASON"; or "details none" for a panel with no answer. Every
// command is echoed as "> LINE"; nothing else is printed. The web page's tests hold the
// page's details table to it.
//
//   wendova-details-shown < SCRIPT
#include "testing/scriptsession.h"

#include <iostream>
#include <string>

namespace {

void PrintShown(const wendova::DetailsShown& shown) {
    if (shown.Refused) {
        std::cout << "details refused: " << wendova::RefusalText(*shown.Refused) << '\n';
    } else if (shown.Rows.empty()) {
        std::cout << "details none\n";
    }
    for (const wendova::DetailsRow& row : shown.Rows) {
        std::cout << "shown " << row.Figure << " | " << row.Value << " | " << row.Note
                  << (row.Outside ? " | outside" : "") << '\n';
    }
}

} // namespace

int main() {
    wendova::ScriptSession session(nullptr);
    return wendova::RunScript(std::cin, session, std::cout, std::cerr,
                              [&session](const std::string& line) {
                                  if (line.starts_with("details")) {
                                      PrintShown(session.DetailsOnScreen());
                                  }
                              });
}
