// SPDX-License-Identifier: MIT
// wendova-replay: runs a script of user actions through the real calculator over an
// in-memory screen and prints what happens, one event a line.
//
//   wendova-replay [SCRIPT]     (standard input without an argument)
//
// One command a line; blank lines and lines starting with # are skipped. Each command
// is echoed as "> LINE" before it runs. A malformed command ends the run with exit 2.
#include "testing/scriptsession.h"

#include <fstream>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int RunScript(std::istream& in) {
    wendova::ScriptSession session(&std::cout);
    return wendova::RunScript(in, session, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The transcript is the same bytes everywhere: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc > 2) {
        std::cerr << "error: usage: wendova-replay [SCRIPT]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot read " << argv[1] << '\n';
            return 2;
        }
        return RunScript(file);
    }
    return RunScript(std::cin);
}
