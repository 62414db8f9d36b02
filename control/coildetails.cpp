// SPDX-License-Identifier: MIT
#include "control/coildetails.h"

#include "calc/floattext.h"
#include "control/detailstable.h"

#include <cmath>

namespace wendova {

namespace {

physics::CoilWinding Winding(const OneLayerCoil& coil) {
    return physics::OneLayerWinding{.Turns = coil.Turns,
                                    .CoreDiameter = coil.CoreDiameter,
                                    .WireDiameter = coil.WireDiameter,
                                    .Pitch = coil.Pitch};
}

physics::CoilWinding Winding(const MultilayerCoil& coil) {
    return physics::MultilayerWinding{.Turns = coil.Turns,
                                      .TurnsPerLayer = coil.TurnsPerLayer,
                                      .CoreDiameter = coil.CoreDiameter,
                                      .CoreLength = coil.CoreLength,
                                      .WireDiameter = coil.WireDiameter};
}

// The value, "±3 %" where the tests hold it to an accuracy, then any note, in English:
// the replay driver's lines are the same whatever the user's language.
std::string FigureText(const physics::Figure& figure, const Voice& english) {
    const std::string note = NoteWords(english, figure.Note);
    std::string value = ShortNumber(figure.Value);
    if (figure.Tolerance > 0) {
        value += " ±" + GeneralText(figure.Tolerance * 100, 2) + " %";
    }
    switch (figure.State) {
    case physics::Validity::Within:
        return note.empty() ? value : value + " (" + note + ")";
    case physics::Validity::Outside:
        return value + " (outside: " + note + ")";
    case physics::Validity::NotEstimated:
        break;
    }
    return "none (" + note + ")";
}

std::string Line(const char* name, const std::string& value) {
    return std::string("detail ") + name + ": " + value;
}

} // namespace

physics::CoilWinding WindingOf(const CoilResult& coil) {
    return std::visit([](const auto& c) { return Winding(c); }, coil);
}

double FormulaInductanceOf(const CoilResult& coil) {
    return std::visit([](const auto& c) { return c.Inductance; }, coil);
}

physics::CoilDetails DetailsOf(const CoilResult& coil, double frequency) {
    // The modes that find the inductance report no resistance (0 in the result).
    const double reported = std::visit([](const auto& c) { return c.Resistance; }, coil);
    return physics::Details(WindingOf(coil), FormulaInductanceOf(coil), frequency,
                            reported > 0 ? reported : std::nan(""));
}

std::string ShortNumber(double value) {
    return GeneralText(value, 6);
}

std::vector<std::string> DetailLines(const std::optional<CoilResult>& coil, double frequency) {
    if (!coil) {
        return {Line("none", "empty panel")};
    }
    const physics::CoilDetails d = DetailsOf(*coil, frequency);
    const Catalogue english;
    const Voice voice{&english, '.'};
    const auto FigureText = [&voice](const physics::Figure& figure) {
        return wendova::FigureText(figure, voice);
    };
    return {Line("turns", ShortNumber(d.Turns)),
            Line("inductance_formula_H", FigureText(d.FormulaInductance)),
            Line("inductance_exact_H", FigureText(d.ExactInductance)),
            Line("formula_deviation_percent", FigureText(d.FormulaDeviationPercent)),
            Line("self_capacitance_F", FigureText(d.SelfCapacitance)),
            Line("self_resonance_Hz", FigureText(d.SelfResonance)),
            Line("dc_resistance_ohm", FigureText(d.DcResistance)),
            Line("frequency_Hz", ShortNumber(d.Frequency)),
            Line("ac_resistance_ohm", FigureText(d.AcResistance)),
            Line("q", FigureText(d.Q)),
            Line("reactance_ohm", FigureText(d.Reactance)),
            Line("effective_inductance_H", FigureText(d.EffectiveInductance)),
            Line("half_wave_Hz", FigureText(d.HalfWaveFrequency))};
}

} // namespace wendova
