// SPDX-License-Identifier: MIT
// The calculator behind the page: the functions the page calls for the window's events,
// as the Qt window calls its Controller. The page holds the window they act on.
#include "control/coildetails.h"
#include "control/controller.h"
#include "control/detailsrequest.h"
#include "control/detailstable.h"
#include "control/fieldtable.h"
#include "control/frequency.h"
#include "control/names.h"
#include "control/panels.h"
#include "web/webplatform.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The details window's coil: its figures worked out once when it opens, then only moved
// to each frequency typed.
struct OpenDetails {
    wendova::DetailsRequest Request;
    wendova::physics::CoilDetails Figures;
};

struct WebWindow {
    wendova::WebPlatform Platform;
    wendova::Controller Control{Platform};
    std::optional<OpenDetails> Details;
    // The last text handed to the page, kept until the next one.
    std::string Text;
};

// Points of the curve of |Z| against frequency the page draws.
constexpr int ImpedanceSamples = 200;

// "HERTZ OHMS" lines of the control's impedance curve, after a first line
// "marks FREQUENCY RESONANCE" (0 for a resonance not estimated).
std::string ImpedanceText(const wendova::physics::CoilDetails& d) {
    const std::vector<wendova::ImpedancePoint> curve = wendova::ImpedanceCurve(d, ImpedanceSamples);
    if (curve.empty()) {
        return {};
    }
    std::string text =
        "marks " + wendova::ShortNumber(d.Frequency) + ' ' +
        wendova::ShortNumber(d.SelfResonance.Estimated() ? d.SelfResonance.Value : 0.0) + '\n';
    for (const wendova::ImpedancePoint& point : curve) {
        text += wendova::ShortNumber(point.Hertz) + ' ' + wendova::ShortNumber(point.Ohms) + '\n';
    }
    return text;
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

// The menu of values a field offers (control/fieldmenu.h): its caption, then one line
// an entry, in the user's decimal mark; empty for a field without one.
EMSCRIPTEN_KEEPALIVE const char* WendovaMenu(WebWindow* window, const char* field) {
    window->Text.clear();
    const std::optional<wendova::FieldId> id = wendova::names::Named(wendova::names::Fields, field);
    const wendova::FieldMenu* menu = id ? wendova::MenuOf(*id) : nullptr;
    if (menu != nullptr) {
        window->Text = menu->Caption;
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

// The details window of the answer on a panel opens: its figures are worked out at the
// default frequency and kept. Its title ("Details: " and the question), the default
// frequency as the field shows it and the power of ten of its unit (3 for kHz, 6 for
// MHz), separated by tabs; nothing for a panel with no answer.
EMSCRIPTEN_KEEPALIVE const char* WendovaOpenDetails(WebWindow* window, const char* panel) {
    window->Text.clear();
    window->Details.reset();
    const std::optional<wendova::PanelId> id = wendova::names::Named(wendova::names::Panels, panel);
    const std::optional<wendova::DetailsRequest> request =
        id ? wendova::DetailsRequestOn(window->Control.State(), *id) : std::nullopt;
    if (!request) {
        return window->Text.c_str();
    }
    window->Details = OpenDetails{*request, wendova::WorkOutDetails(*request)};
    const double hertz = window->Details->Figures.Frequency;
    const bool mega = hertz >= 1e6;
    window->Text = "Details: " + request->Question + '\t' +
                   wendova::PlainNumberText(hertz / (mega ? 1e6 : 1e3), request->Mark, 6) + '\t' +
                   (mega ? "6" : "3");
    return window->Text.c_str();
}

// The open details window at the frequency typed, read with the reports' decimal mark in
// the unit of the given power of ten: an accepted one moves the kept figures to it, a
// refused one leaves them where they are. The first line says which: "accepted", or
// "refused", the reason and "The figures are for …." separated by tabs. Then the table
// as the desktop's details window shows it, a line a row: its figure, value, note and 1
// when outside its method's range (0 within), separated by tabs; then an empty line and
// the curve of |Z| (ImpedanceText).
EMSCRIPTEN_KEEPALIVE const char* WendovaDetailsAt(WebWindow* window, const char* frequency,
                                                  int unitPower) {
    window->Text.clear();
    if (!window->Details) {
        return window->Text.c_str();
    }
    OpenDetails& open = *window->Details;
    const char mark = open.Request.Mark;
    const wendova::FrequencyReading reading =
        wendova::ReadFrequency(frequency, mark, static_cast<wendova::FrequencyUnit>(unitPower));
    if (reading.Accepted()) {
        wendova::MoveDetails(open.Figures, reading.Hertz);
        window->Text = "accepted\n";
    } else {
        window->Text = "refused\t" + wendova::RefusalText(*reading.Refusal) +
                       "\tThe figures are for " +
                       wendova::EngineeringText(open.Figures.Frequency, "Hz", mark) + ".\n";
    }
    for (const wendova::DetailsRow& row :
         wendova::DetailsTable(open.Figures, mark, open.Request.WireNote)) {
        window->Text += row.Figure + '\t' + row.Value + '\t' + row.Note + '\t' +
                        (row.Outside ? '1' : '0') + '\n';
    }
    window->Text += '\n' + ImpedanceText(open.Figures);
    return window->Text.c_str();
}

} // extern "C"
