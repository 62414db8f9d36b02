// SPDX-License-Identifier: MIT
// The language the window speaks: the one given on the command line for the run, else
// the one the user chose in the window (remembered in the program's settings), else the
// user's locale.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendova {

// An environment variable's value; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> ProcessVariable(const char* name);

// The locales the environment prefers for messages, in gettext's order: the first set of
// LC_ALL, LC_MESSAGES and LANG; before it LANGUAGE's colon-separated list, unless that
// locale is "C" or "POSIX" (which speaks English whatever LANGUAGE says).
std::vector<std::string> MessageLocales(const EnvironmentLookup& variable);
// The language those locales speak: the first one with a catalogue, else English.
std::string_view LocaleLanguage(const EnvironmentLookup& variable);

// The language the user chose in the window, as the settings remember it; none if never
// chosen or no longer there.
std::optional<std::string> RememberedLanguage();
void RememberLanguage(std::string_view code);

// The language a run speaks: `commandLine` (already checked) if given, else the
// remembered one, else the locale's.
std::string StartLanguage(const std::optional<std::string>& commandLine,
                          const EnvironmentLookup& variable = ProcessVariable);

} // namespace wendova
