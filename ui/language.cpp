// SPDX-License-Identifier: MIT
#include "ui/language.h"

#include "words/catalogue.h"

#include <QSettings>

#include <cstdlib>

namespace wendova {

namespace {

// The program's settings: an INI file under the user's configuration folder (tests move
// it with QSettings::setPath).
constexpr char Organisation[] = "Wendova";
// The organisation and application names give the folder and file name QSettings builds.
// RememberedLanguage and RememberLanguage pass the same pair, so each reads what the other wrote.
constexpr char Application[] = "Wendova";
constexpr char LanguageKey[] = "language";

// A linear search over the catalogue codes, so a stored code that matches no catalogue is ignored.
bool Known(std::string_view code) {
    for (std::string_view known : LanguageCodes()) {
        if (known == code) {
            return true;
        }
    }
    return false;
}

// A variable set but empty counts as unset, so an empty LC_ALL falls through to LC_MESSAGES.
std::optional<std::string> NonEmpty(const EnvironmentLookup& variable, const char* name) {
    std::optional<std::string> value = variable(name);
    return value && !value->empty() ? value : std::nullopt;
}

} // namespace

std::optional<std::string> ProcessVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// For example, LANGUAGE "fr:de" with LANG "nl_NL.UTF-8" gives fr, de, nl_NL.UTF-8. With LANG "C"
// it gives just "C", and LANGUAGE is ignored.
std::vector<std::string> MessageLocales(const EnvironmentLookup& variable) {
    std::optional<std::string> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if ((locale = NonEmpty(variable, name))) {
            break;
        }
    }
    std::vector<std::string> locales;
    const bool plain = !locale || *locale == "C" || *locale == "POSIX" || locale->starts_with("C.");
    if (const std::optional<std::string> list = NonEmpty(variable, "LANGUAGE"); list && !plain) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // A colon at position 0 marks an empty entry (a leading colon, or two in a row), which
            // is skipped. A trailing colon leaves rest empty and ends the loop.
            if (colon != 0) {
                locales.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (locale) {
        locales.push_back(*locale);
    }
    return locales;
}

std::string_view LocaleLanguage(const EnvironmentLookup& variable) {
    const std::vector<std::string> locales = MessageLocales(variable);
    return PreferredLanguage(locales);
}

std::optional<std::string> RememberedLanguage() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QString::fromLatin1(Organisation), QString::fromLatin1(Application));
    const std::string code = settings.value(QString::fromLatin1(LanguageKey)).toString().toStdString();
    // Any value not among LanguageCodes counts as never chosen.
    return Known(code) ? std::optional<std::string>(code) : std::nullopt;
}

void RememberLanguage(std::string_view code) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromLatin1(Organisation), QString::fromLatin1(Application));
    settings.setValue(QString::fromLatin1(LanguageKey),
                      QString::fromUtf8(code));
}

std::string StartLanguage(const std::optional<std::string>& commandLine,
                          const EnvironmentLookup& variable) {
    // The command-line code is used without checking it again.
    if (commandLine) {
        return *commandLine;
    }
    if (std::optional<std::string> remembered = RememberedLanguage()) {
        return *remembered;
    }
    return std::string(LocaleLanguage(variable));
}

} // namespace wendova
