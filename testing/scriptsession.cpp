// SPDX-License-Identifier: MIT
#include "testing/scriptsession.h"

#include "control/detailsrequest.h"
#include "control/fieldtable.h"
#include "control/names.h"
#include "control/panels.h"
#include "control/utf8.h"

#include <optional>
#include <string_view>

namespace wendova {

namespace {

int WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw ScriptError("not a whole number: '" + text + "'");
    }
    return std::stoi(text);
}

// The option button a script numbers: the number its name ends in, Option1 to Option4.
std::optional<ControlId> OptionNumbered(int number) {
    return OptionNamed("Option" + std::to_string(number));
}

} // namespace

LocaleMarks ScriptLocale(const std::string& name) {
    if (name == "point") {
        return {.DecimalPoint = U'.', .GroupSeparator = U','};
    }
    if (name == "comma") {
        return {.DecimalPoint = U',', .GroupSeparator = U'.'};
    }
    return {.DecimalPoint = U'.', .GroupSeparator = 0};
}

ScriptSession::ScriptSession(std::ostream* out)
    : out_(out), platform_(out), controller_(std::make_unique<Controller>(platform_)) {}

void ScriptSession::Run(const std::string& line) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (command == "reset") {
        platform_.Reset();
        controller_ = std::make_unique<Controller>(platform_);
    } else if (command == "locale") {
        Locale(rest);
    } else if (command == "start") {
        controller_->SelectStartMode();
        controller_->FillUnitList();
        controller_->DetectDecimalMark(ScriptLocale(locale_));
    } else if (command == "option") {
        Option(WholeNumber(rest));
    } else if (command == "unit") {
        if (!platform_.SelectItem(ControlId::UnitList, WholeNumber(rest))) {
            throw ScriptError("no unit " + rest + " in the list");
        }
        controller_->UnitSelected();
    } else if (command == "gauge") {
        Gauge(rest);
    } else if (command == "set" || command == "type" || command == "key") {
        FieldCommand(command, rest);
    } else if (command == "calculate") {
        Calculate();
    } else if (command == "notice") {
        controller_->ShowFormFactorHelp();
    } else if (command == "about") {
        controller_->ShowHelp();
    } else if (command == "panels") {
        for (PanelId panel : AllPanels) {
            platform_.WritePanel(panel);
        }
    } else if (command == "details") {
        Details(rest);
    } else {
        throw ScriptError("unknown command '" + command + "'");
    }
}

void ScriptSession::Locale(const std::string& name) {
    if (name != "point" && name != "comma" && name != "none") {
        throw ScriptError("locale takes point, comma or none");
    }
    locale_ = name;
}

void ScriptSession::Option(int number) {
    const std::optional<ControlId> option = OptionNumbered(number);
    if (!option) {
        throw ScriptError("option takes 1 to 4");
    }
    // A click on the option that is already selected changes nothing.
    if (!platform_.IsOptionChecked(*option)) {
        controller_->SelectOption(*option);
    }
}

void ScriptSession::FieldCommand(const std::string& command, const std::string& rest) {
    const auto space = rest.find(' ');
    const std::optional<FieldId> field = names::Named(names::Fields, rest.substr(0, space));
    if (!field) {
        throw ScriptError("no field '" + rest.substr(0, space) + "'");
    }
    const std::string text = space == std::string::npos ? "" : rest.substr(space + 1);
    if (command == "set") {
        platform_.PasteText(*field, text);
    } else if (command == "type") {
        for (char32_t c : DecodeUtf8(text)) {
            Key(*field, c);
        }
    } else {
        Key(*field, static_cast<char32_t>(WholeNumber(text)));
    }
}

// An entry of a field's context menu, by the name the menu knows it by: `gauge Dfio
// 24AWG`.
void ScriptSession::Gauge(const std::string& rest) {
    const auto space = rest.find(' ');
    const std::optional<FieldId> field = names::Named(names::Fields, rest.substr(0, space));
    const FieldMenu* menu = field ? MenuOf(*field) : nullptr;
    if (menu == nullptr) {
        throw ScriptError("no field with a menu '" + rest.substr(0, space) + "'");
    }
    const std::string name = space == std::string::npos ? "" : rest.substr(space + 1);
    const std::optional<std::size_t> entry = menu->Named(name);
    if (!entry) {
        throw ScriptError("no entry '" + name + "' in the menu of " + Name(*field));
    }
    controller_->ChooseMenuEntry(*field, *entry);
}

void ScriptSession::Key(FieldId field, char32_t code) {
    if (const std::optional<char32_t> key = controller_->FilterKey(field, code)) {
        platform_.TypeIntoField(field, *key);
    }
}

void ScriptSession::Calculate() {
    if (controller_->Calculate()) {
        platform_.WritePanel(ActivePanel(controller_->State()));
    }
}

// The figures of the coil on a panel, at the frequency given or the default one; a
// frequency the window would refuse is refused with its reason.
void ScriptSession::Details(const std::string& rest) {
    const auto space = rest.find(' ');
    const std::optional<PanelId> panel = names::Named(names::Panels, rest.substr(0, space));
    if (!panel) {
        throw ScriptError("no panel '" + rest.substr(0, space) + "'");
    }
    const std::optional<std::string> hertz =
        space == std::string::npos ? std::nullopt : std::optional(rest.substr(space + 1));
    details_ = DetailsReply(State(), *panel, hertz);
    detailsPanel_ = *panel;
    detailsHertz_ = hertz;
    if (out_ == nullptr) {
        return;
    }
    for (const std::string& line : details_) {
        *out_ << line << '\n';
    }
}

DetailsShown ScriptSession::DetailsOnScreen() const {
    return DetailsShownOn(State(), detailsPanel_, detailsHertz_);
}

int RunScript(std::istream& in, ScriptSession& session, std::ostream& echo, std::ostream& errors,
              const std::function<void(const std::string& line)>& after) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        echo << "> " << line << '\n';
        try {
            session.Run(line);
        } catch (const ScriptError& error) {
            echo.flush();
            errors << "error: line " << number << ": " << error.what() << '\n';
            return 2;
        }
        if (after) {
            after(line);
        }
    }
    return 0;
}

} // namespace wendova
