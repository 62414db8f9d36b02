// SPDX-License-Identifier: MIT
#include "control/fieldmenu.h"

#include "calc/wiregauge.h"
#include "control/decimal.h"

#include <cmath>
#include <string>

namespace wendova {

namespace {

// The gauges' diameters are published to 0.001 mm.
constexpr int GaugeDecimals = 3;

// `value` (not negative) to `decimals` places with `mark`, whatever the process locale
// (the window's is the user's, and printf would follow it).
std::string Places(double value, int decimals, char mark) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const long long units = std::llround(value * static_cast<double>(scale));
    std::string text = std::to_string(units / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(units % scale);
        text += mark + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
                fraction;
    }
    return text;
}

// As Places, trailing zeros and a bare mark dropped.
std::string Fixed(double value, int decimals, char mark) {
    std::string text = Places(value, decimals, mark);
    if (text.find(mark) != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == mark) {
            text.pop_back();
        }
    }
    return text;
}

std::string MillimetresLabel(double mm, char mark) {
    return Places(mm, GaugeDecimals, mark) + " mm";
}

} // namespace

std::vector<MenuEntry> WireGaugeEntries(char mark, std::size_t maxLength) {
    std::vector<MenuEntry> entries;
    for (const WireGauge& gauge : WireGauges()) {
        const std::string name = GaugeName(gauge);
        entries.push_back({.Label = name + " \u2013 " + MillimetresLabel(gauge.DiameterMm, mark),
                           .Text = TypableNumber(gauge.DiameterMm, mark, maxLength),
                           .Note = name});
    }
    return entries;
}

std::optional<std::size_t> WireGaugeNamed(std::string_view name) {
    const std::optional<WireGauge> found = FindGauge(name);
    const std::span<const WireGauge> gauges = WireGauges();
    for (std::size_t i = 0; found && i < gauges.size(); ++i) {
        if (gauges[i].System == found->System && gauges[i].Number == found->Number) {
            return i;
        }
    }
    return std::nullopt;
}

std::string TypableNumber(double value, char mark, std::size_t maxLength) {
    for (int decimals = GaugeDecimals; decimals > 0; --decimals) {
        std::string text = Fixed(value, decimals, mark);
        if (text.size() > maxLength && text.size() > 1 && text[0] == '0' && text[1] == mark) {
            text.erase(0, 1);
        }
        if (text.size() <= maxLength) {
            return text;
        }
    }
    return Fixed(value, 0, mark);
}

std::string WireGaugeNote(double wireMm, const Voice& voice, std::size_t maxLength) {
    std::string note;
    for (const WireGauge& gauge : WireGauges()) {
        const std::string typed = TypableNumber(gauge.DiameterMm, '.', maxLength);
        if (std::abs(ParseDecimal(typed) - wireMm) > 1e-9 * wireMm) {
            continue;
        }
        std::string named = GaugeName(gauge);
        if (const std::optional<EnamelledDiameters> over = OverallDiameter(gauge.DiameterMm)) {
            named = Say(voice, WordId::GaugeEnamelled,
                        {WordArg::Verbatim(named),
                         WordArg::Verbatim(Places(over->Grade1Mm, GaugeDecimals, voice.Mark)),
                         WordArg::Verbatim(Places(over->Grade2Mm, GaugeDecimals, voice.Mark))});
        }
        note = note.empty() ? named
                            : Say(voice, WordId::GaugeOr,
                                  {WordArg::Verbatim(note), WordArg::Verbatim(named)});
    }
    return note.empty() ? note : Say(voice, WordId::GaugeNote, {WordArg::Verbatim(note)});
}

} // namespace wendova
