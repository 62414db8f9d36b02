// SPDX-License-Identifier: MIT
// The calculator behind the page: the functions the page calls for the window's events,
// as the Qt window calls its Controller. The page holds the window they act on.
#include "control/coildetails.h"
#include "control/controller.h"
#include "control/names.h"
#include "control/panels.h"
#include "web/webplatform.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

struct WebWindow {
    wendova::WebPlatform Platform;
    wendova::Controller Control{Platform};
    // The last text handed to the page, kept until the next one.
    std::string Text;
};

std::optional<wendova::PanelId> PanelNamed(std::string_view name) {
    for (wendova::PanelId panel : wendova::AllPanels) {
        if (name == wendova::Name(panel)) {
            return panel;
        }
    }
    return std::nullopt;
}

std::optional<wendova::ControlId> OptionNamed(std::string_view name) {
    for (wendova::ControlId option : wendova::AllOptions) {
        if (name == wendova::Name(option)) {
            return option;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE WebWindow* WendovaCreate() {
    return new WebWindow;
}

// The window's start-up once the page shows it; the marks of the browser's language
// are Unicode code points, 0 for a language that groups no digits.
EMSCRIPTEN_KEEPALIVE void WendovaStart(WebWindow* window, int decimalPoint, int groupSeparator) {
    window->Control.SelectStartMode();
    window->Control.FillUnitList();
    window->Control.DetectDecimalMark({.DecimalPoint = static_cast<char32_t>(decimalPoint),
                                       .GroupSeparator = static_cast<char32_t>(groupSeparator)});
}

// A click on an option button that was not selected.
EMSCRIPTEN_KEEPALIVE void WendovaSelectOption(WebWindow* window, const char* name) {
    if (const std::optional<wendova::ControlId> option = OptionNamed(name)) {
        window->Control.SelectOption(*option);
    }
}

// A character typed into a field: the character to insert, or -1 to swallow it.
EMSCRIPTEN_KEEPALIVE int WendovaFilterKey(WebWindow* window, const char* field, int key) {
    const std::optional<wendova::FieldId> id = wendova::FieldNamed(field);
    if (!id) {
        return key;
    }
    const std::optional<char32_t> verdict =
        window->Control.FilterKey(*id, static_cast<char32_t>(key));
    return verdict ? static_cast<int>(*verdict) : -1;
}

EMSCRIPTEN_KEEPALIVE int WendovaCalculate(WebWindow* window) {
    return window->Control.Calculate() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void WendovaFormFactorHelp(WebWindow* window) {
    window->Control.ShowFormFactorHelp();
}

EMSCRIPTEN_KEEPALIVE void WendovaHelp(WebWindow* window) {
    window->Control.ShowHelp();
}

EMSCRIPTEN_KEEPALIVE void WendovaUnitSelected(WebWindow* window) {
    window->Control.UnitSelected();
}

// The panel that shows the last report, for Copy: its name.
EMSCRIPTEN_KEEPALIVE const char* WendovaActivePanel(WebWindow* window) {
    return wendova::Name(window->Control.State().ActivePanel);
}

// The coil details of the answer on a panel at `frequency` hertz (0: the default one),
// one "detail NAME: VALUE" line each, as the replay driver prints them.
EMSCRIPTEN_KEEPALIVE const char* WendovaDetails(WebWindow* window, const char* panel,
                                                double frequency) {
    window->Text.clear();
    if (const std::optional<wendova::PanelId> id = PanelNamed(panel)) {
        for (const std::string& line :
             wendova::DetailLines(wendova::CoilOn(window->Control.State(), *id), frequency)) {
            window->Text += line + '\n';
        }
    }
    return window->Text.c_str();
}

// The panel of the newest answer, or "" when none was given since the last mode change.
EMSCRIPTEN_KEEPALIVE const char* WendovaNewestPanel(WebWindow* window) {
    const wendova::CalcState& state = window->Control.State();
    return state.PanelIndex != 0 ? wendova::Name(state.ActivePanel) : "";
}

} // extern "C"
