// SPDX-License-Identifier: MIT
// The calculator behind the page: the functions the page calls for the window's events,
// as the Qt window calls its Controller. The page holds the window they act on.
#include "control/coildetails.h"
#include "control/controller.h"
#include "control/names.h"
#include "control/panels.h"
#include "web/webplatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

// Points of the curve of |Z| against frequency, as the desktop's plot samples it.
constexpr int ImpedanceSamples = 200;

// "HERTZ OHMS" lines from a decade below the details' frequency to above the
// self-resonance (or two decades above the frequency when it is not known), after a
// first line "marks FREQUENCY RESONANCE" (0 for a resonance not estimated).
std::string ImpedanceCurve(const wendova::physics::CoilDetails& d) {
    if (!d.DcResistance.Estimated() || !d.ExactInductance.Estimated() || !(d.Frequency > 0)) {
        return {};
    }
    const double low = d.Frequency / 10;
    double high = d.Frequency * 100;
    if (d.SelfResonance.Estimated()) {
        high = std::max(d.SelfResonance.Value * 3, d.Frequency * 10);
    }
    std::string text =
        "marks " + wendova::ShortNumber(d.Frequency) + ' ' +
        wendova::ShortNumber(d.SelfResonance.Estimated() ? d.SelfResonance.Value : 0.0) + '\n';
    const double step = std::log(high / low) / (ImpedanceSamples - 1);
    for (int i = 0; i < ImpedanceSamples; ++i) {
        const double hertz = low * std::exp(step * i);
        const double ohms = std::abs(wendova::physics::Impedance(d, hertz));
        if (std::isfinite(ohms) && ohms > 0) {
            text += wendova::ShortNumber(hertz) + ' ' + wendova::ShortNumber(ohms) + '\n';
        }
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

// The curve of |Z| of the answer on a panel at `frequency` hertz (0: the default one),
// empty for a panel with no answer or a coil with no impedance.
EMSCRIPTEN_KEEPALIVE const char* WendovaImpedance(WebWindow* window, const char* panel,
                                                  double frequency) {
    window->Text.clear();
    if (const std::optional<wendova::PanelId> id = PanelNamed(panel)) {
        if (const auto& coil = wendova::CoilOn(window->Control.State(), *id)) {
            window->Text = ImpedanceCurve(wendova::DetailsOf(*coil, frequency));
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
