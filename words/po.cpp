// SPDX-License-Identifier: MIT
#include "words/po.h"

namespace wendova {

namespace {

// Strips spaces and tabs from the front, and spaces, tabs and carriage returns from the back, so a
// file with CRLF line ends reads the same as one with LF.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The text of a quoted PO string, its escapes undone; empty if the line is not one.
std::string Unquoted(std::string_view quoted) {
    std::string text;
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return text;
    }
    quoted = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        // A backslash that is the last character has nothing to escape, so it is kept as it
        // stands.
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        switch (const char c = quoted[++i]) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        default: text += c; break; // \" and \\ .
        }
    }
    return text;
}

// The field that the next bare quoted line continues; Other stands for a keyword this reader does
// not keep, so its continuation lines are dropped.
enum class Field { None, Context, English, Translation, Other };

} // namespace

std::vector<PoEntry> ReadPo(std::string_view text) {
    std::vector<PoEntry> entries;
    PoEntry entry;
    Field field = Field::None;
    bool started = false;
    // Keeps the entry only if a keyword started it and its msgid is not empty, which drops the
    // header; then resets everything for the next entry.
    const auto finish = [&] {
        if (started && !entry.English.empty()) {
            entries.push_back(std::move(entry));
        }
        entry = {};
        started = false;
        field = Field::None;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            // A comment that comes after a keyword belongs to the next entry, so the current entry
            // is closed first.
            if (started && field != Field::None) {
                finish();
            }
            // Other comment kinds, such as "#:" or "#.", are read past without being kept.
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                entry.Fuzzy = true;
            } else if (line.starts_with("# ") || line == "#") {
                entry.Comment += line;
                entry.Comment += '\n';
            }
            continue;
        }
        const auto keyword = [&](std::string_view word, Field f) {
            // The keyword must be followed by a space, so "msgid_plural" does not match "msgid".
            if (!line.starts_with(word) || line.size() <= word.size() || line[word.size()] != ' ') {
                return false;
            }
            // A msgctxt line starts a new entry even when no blank line came before it.
            if (f == Field::Context && field != Field::None) {
                finish();
            }
            started = true;
            field = f;
            // For example, msgid "Turns = %1" adds Turns = %1; a value without quotes adds
            // nothing.
            const std::string value = Unquoted(Trimmed(line.substr(word.size())));
            (f == Field::Context ? entry.Context
                                 : f == Field::English ? entry.English : entry.Translation) += value;
            return true;
        };
        if (keyword("msgctxt", Field::Context) || keyword("msgid", Field::English) ||
            keyword("msgstr", Field::Translation)) {
            continue;
        }
        if (line.front() == '"') {
            const std::string value = Unquoted(line);
            switch (field) {
            case Field::Context: entry.Context += value; break;
            case Field::English: entry.English += value; break;
            case Field::Translation: entry.Translation += value; break;
            default: break;
            }
            continue;
        }
        field = Field::Other; // msgid_plural and the like: not used here
    }
    // Closes the last entry when the file does not end with a blank line.
    finish();
    return entries;
}

// Writes the four escapes that Unquoted reads back; every other byte, including non-ASCII, is
// copied as it is.
std::string PoQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c; break;
        }
    }
    return quoted += '"';
}

} // namespace wendova
