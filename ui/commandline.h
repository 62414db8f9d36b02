// SPDX-License-Identifier: MIT
#pragma once

#include "ui/language.h"

#include <QStringList>

#include <optional>
#include <string>

namespace wendova {

// What the command line asks for. The window takes one option, --language; --help and
// --version print and end the program before a display is needed.
enum class CommandLineRequest { OpenWindow, Help, Version, Wrong };

struct CommandLine {
    CommandLineRequest Request = CommandLineRequest::OpenWindow;
    QString Output; // what to print: to standard output for Help and Version, else to
                    // standard error
    // The language --language asked for, one that there is.
    std::optional<std::string> Language;
};

// `arguments` with the program's name first. With `qtOptionsRemoved` false, options
// that Qt may still take for itself (-style, -platform...) are no error yet. The help
// and the errors speak the language the run would: `variable` gives the environment.
CommandLine ReadCommandLine(const QStringList& arguments, bool qtOptionsRemoved,
                            const EnvironmentLookup& variable = ProcessVariable);

// The exit status of a request that ends the program.
int ExitStatus(CommandLineRequest request);

} // namespace wendova
