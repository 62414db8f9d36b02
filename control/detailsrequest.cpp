// SPDX-License-Identifier: MIT
#include "control/detailsrequest.h"

#include "control/coildetails.h"
#include "control/entry.h"
#include "control/fieldmenu.h"
#include "control/panels.h"
#include "control/requests.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace wendova {

std::optional<DetailsRequest> DetailsRequestOn(const CalcState& state, PanelId panel,
                                               const Catalogue& words) {
    const std::optional<CoilResult>& coil = CoilOn(state, panel);
    if (!coil) {
        return std::nullopt;
    }
    const double wireMetres = std::visit([](const auto& c) { return c.WireDiameter; }, *coil);
    const char mark = ReportMark(state.Mark);
    return DetailsRequest{.Panel = panel,
                          .Coil = *coil,
                          .Question = QuestionOn(state, panel),
                          .Mark = mark,
                          .WireNote = WireGaugeNote(wireMetres * MillimetresPerMetre, Voice{&words, mark},
                                                    MaxLength(FieldId::WireDiameter))};
}

physics::CoilDetails WorkOutDetails(const DetailsRequest& request) {
    return DetailsOf(request.Coil, 0);
}

void MoveDetails(physics::CoilDetails& details, double hertz) {
    physics::SetFrequency(details, hertz);
}

std::vector<ImpedancePoint> ImpedanceCurve(const physics::CoilDetails& d, int samples) {
    std::vector<ImpedancePoint> curve;
    if (!d.DcResistance.Estimated() || !d.ExactInductance.Estimated() || !(d.Frequency > 0) ||
        samples < 2) {
        return curve;
    }
    const double low = d.Frequency / 10;
    double high = d.Frequency * 100;
    if (d.SelfResonance.Estimated()) {
        high = std::max(d.SelfResonance.Value * 1.5, d.Frequency * 10);
    }
    const double step = std::log(high / low) / (samples - 1);
    for (int i = 0; i < samples; ++i) {
        const double hertz = low * std::exp(step * i);
        const double ohms = std::abs(physics::Impedance(d, hertz));
        if (std::isfinite(ohms) && ohms > 0) {
            curve.push_back({hertz, ohms});
        }
    }
    return curve;
}

std::vector<std::string> DetailsReply(const CalcState& state, PanelId panel,
                                      const std::optional<std::string>& hertz) {
    double frequency = 0;
    if (hertz) {
        const FrequencyReading reading = ReadFrequency(*hertz, '.', FrequencyUnit::Hertz);
        if (!reading.Accepted()) {
            return {"details refused: " + RefusalText(*reading.Refusal)};
        }
        frequency = reading.Hertz;
    }
    return DetailLines(CoilOn(state, panel), frequency);
}

DetailsShown DetailsShownOn(const CalcState& state, PanelId panel,
                            const std::optional<std::string>& hertz, const Catalogue& words) {
    const std::optional<DetailsRequest> request = DetailsRequestOn(state, panel, words);
    if (!request) {
        return {};
    }
    physics::CoilDetails details = WorkOutDetails(*request);
    if (hertz) {
        const FrequencyReading reading = ReadFrequency(*hertz, '.', FrequencyUnit::Hertz);
        if (!reading.Accepted()) {
            return {.Refused = reading.Refusal, .Figures = std::nullopt, .Rows = {}};
        }
        MoveDetails(details, reading.Hertz);
    }
    const auto rows = DetailsTable(details, Voice{&words, request->Mark}, request->WireNote);
    return {.Refused = std::nullopt, .Figures = details, .Rows = {rows.begin(), rows.end()}};
}

} // namespace wendova
