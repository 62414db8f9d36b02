// SPDX-License-Identifier: MIT
// The calculator behind the page: the functions the page calls for the window's events,
// as the Qt window calls its Controller. The page holds the window they act on.
#include "control/controller.h"
#include "control/detailsrequest.h"
#include "control/detailstable.h"
#include "control/fieldtable.h"
#include "control/names.h"
#include "control/panels.h"
#include "web/detailsworker.h"
#include "web/webplatform.h"
#include "words/catalogue.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <utility>

namespace {

struct WebWindow {
    wendova::WebPlatform Platform;
    wendova::Controller Control{Platform};
    // The last text handed to the page, kept until the next one.
    std::string Text;
};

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

// The language the page chose (its code): the calculator speaks it from now on. A code
// with no catalogue leaves the language as it was.
EMSCRIPTEN_KEEPALIVE void WendovaSpeak(WebWindow* window, const char* code) {
    if (std::optional<wendova::Catalogue> words = wendova::Catalogue::Of(code)) {
        window->Control.Speak(std::move(*words));
    }
}

// A click on an option button that was not selected.
EMSCRIPTEN_KEEPALIVE void WendovaSelectOption(WebWindow* window, const char* name) {
    if (const std::optional<wendova::ControlId> option = wendova::OptionNamed(name)) {
        window->Control.SelectOption(*option);
    }
}

// A character typed into a field: the character to insert, or -1 to swallow it.
EMSCRIPTEN_KEEPALIVE int WendovaFilterKey(WebWindow* window, const char* field, int key) {
    const std::optional<wendova::FieldId> id = wendova::names::Named(wendova::names::Fields, field);
    if (!id) {
        return key;
    }
    const std::optional<char32_t> verdict =
        window->Control.FilterKey(*id, static_cast<char32_t>(key));
    return verdict ? static_cast<int>(*verdict) : -1;
}

// The menu of values a field offers (control/fieldmenu.h): its caption in the
// calculator's language, then one line an entry, in the user's decimal mark; empty for a
// field without one.
EMSCRIPTEN_KEEPALIVE const char* WendovaMenu(WebWindow* window, const char* field) {
    window->Text.clear();
    const std::optional<wendova::FieldId> id = wendova::names::Named(wendova::names::Fields, field);
    const wendova::FieldMenu* menu = id ? wendova::MenuOf(*id) : nullptr;
    if (menu != nullptr) {
        window->Text = std::string(window->Control.Words()(menu->Caption));
        for (const wendova::MenuEntry& entry : window->Control.MenuEntries(*id)) {
            window->Text += '\n' + entry.Label;
        }
    }
    return window->Text.c_str();
}

EMSCRIPTEN_KEEPALIVE void WendovaChooseMenuEntry(WebWindow* window, const char* field, int entry) {
    const std::optional<wendova::FieldId> id = wendova::names::Named(wendova::names::Fields, field);
    if (id && entry >= 0) {
        window->Control.ChooseMenuEntry(*id, static_cast<std::size_t>(entry));
    }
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
    return wendova::Name(wendova::ActivePanel(window->Control.State()));
}

// The panels' names, the one with the newest report first, then the one before it: the
// order in which the page's narrow layout shows them.
EMSCRIPTEN_KEEPALIVE const char* WendovaPanelsNewestFirst(WebWindow* window) {
    const wendova::PanelId newest = wendova::ActivePanel(window->Control.State());
    const wendova::PanelId before = wendova::PreviousPanel(newest);
    window->Text = std::string(wendova::Name(newest)) + ' ' + wendova::Name(before) + ' ' +
                   wendova::Name(wendova::PreviousPanel(before));
    return window->Text.c_str();
}

// The question of the answer a panel shows, in short ("10 µH, core 10 mm, wire 0.5 mm"):
// the page shows a panel's buttons and names its details by it. Empty for a panel with
// no answer.
EMSCRIPTEN_KEEPALIVE const char* WendovaPanelQuestion(WebWindow* window, const char* panel) {
    window->Text.clear();
    if (const std::optional<wendova::PanelId> id =
            wendova::names::Named(wendova::names::Panels, panel)) {
        if (const std::optional<wendova::DetailsRequest> request =
                wendova::DetailsRequestOn(window->Control.State(), *id)) {
            window->Text = request->Question;
        }
    }
    return window->Text.c_str();
}

// Ctrl+D: the details window of the newest answer, if one was given since the last reset.
EMSCRIPTEN_KEEPALIVE void WendovaShowNewestDetails(WebWindow* window) {
    window->Control.ShowNewestDetails();
}

// The details window of the answer on a panel opens: the answer's question, which titles
// it, the reports' decimal mark, the coil for the details worker (CoilBytesText) and the
// note of its wire's gauge in the calculator's language, separated by tabs; nothing for
// a panel with no answer. The worker works the figures out.
EMSCRIPTEN_KEEPALIVE const char* WendovaOpenDetails(WebWindow* window, const char* panel) {
    window->Text.clear();
    const std::optional<wendova::PanelId> id = wendova::names::Named(wendova::names::Panels, panel);
    const std::optional<wendova::DetailsRequest> request =
        id ? wendova::DetailsRequestOn(window->Control.State(), *id, window->Control.Words())
           : std::nullopt;
    if (request) {
        window->Text = request->Question + '\t' + request->Mark + '\t' +
                       wendova::CoilBytesText(request->Coil) + '\t' + request->WireNote;
    }
    return window->Text.c_str();
}

// What the details rest on, in one line, in the calculator's language.
EMSCRIPTEN_KEEPALIVE const char* WendovaMethodsLine(WebWindow* window) {
    window->Text = wendova::MethodsLine(window->Control.Words());
    return window->Text.c_str();
}

} // extern "C"
