// SPDX-License-Identifier: MIT
#include "control/detailstable.h"

#include "calc/floattext.h"

#include <array>

#include <cmath>

namespace wendova {

namespace {

constexpr std::string_view Dash = "—";
constexpr std::string_view MinusSign = "−";

struct Prefix {
    double Scale;
    std::string_view Text;
};
constexpr std::array<Prefix, 10> Prefixes{{{1e-15, "f"},
                                           {1e-12, "p"},
                                           {1e-9, "n"},
                                           {1e-6, "µ"},
                                           {1e-3, "m"},
                                           {1, ""},
                                           {1e3, "k"},
                                           {1e6, "M"},
                                           {1e9, "G"},
                                           {1e12, "T"}}};
constexpr std::size_t NoPrefix = 5;

// Coil builders read self-capacitance in picofarads, also below one.
std::string Picofarads(double farads, char mark) {
    return PlainNumberText(farads * 1e12, mark, 4) + " pF";
}

// A deviation carries its sign: positive when the formula reads high.
std::string SignedPercent(double value, char mark) {
    std::string text = value > 0 ? "+" : "";
    text += PlainNumberText(value, mark, 3);
    text += " %";
    return text;
}

// A reactance below zero is the self-capacitance's: the coil is capacitive there.
std::string ReactanceText(double ohms, char mark) {
    const std::string value = EngineeringText(ohms, "Ω", mark);
    return ohms < 0 ? value + ", capacitive" : value;
}

// A note's decimal numbers in the mark of the values beside it: "above 2.5 skin depths"
// reads "above 2,5 skin depths" next to "990,5 mΩ".
std::string NoteText(std::string note, char mark) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < note.size(); ++i) {
        if (note[i] == '.' && digit(note[i - 1]) && digit(note[i + 1])) {
            note[i] = mark;
        }
    }
    return note;
}

// `value` is the figure's value as shown; a figure not estimated shows that instead.
// Where the tests hold the figure to an accuracy, the value says it: "851.2 mΩ ±3 %".
DetailsRow Row(std::string figure, const physics::Figure& f, std::string value, char mark) {
    const bool outside = f.State == physics::Validity::Outside;
    if (f.Tolerance > 0) {
        value += " ±" + PlainNumberText(f.Tolerance * 100, mark, 2) + " %";
    }
    return {.Figure = std::move(figure),
            .Value = f.Estimated() ? std::move(value) : "not estimated",
            .Note = NoteText(outside ? "outside its range: " + f.Note : f.Note, mark),
            .Outside = outside};
}

} // namespace

std::string_view MethodsLine() {
    return "Inductance: the wire as wound, a helix (Neumann's integral with the wire's "
           "geometric mean distance); layers over coaxial loops. Self-resonance: one layer, "
           "the helical wire solved full-wave (held against NEC-2 and measured coils); several "
           "layers, Massarini and Kazimierczuk's layer capacitance. One impedance for table "
           "and plot: Knight's line model (one layer), (R + jωL) ∥ C (several). AC "
           "resistance: skin and proximity effect of the winding's own current distribution.";
}

std::string PlainNumberText(double value, char mark, int digits) {
    if (!std::isfinite(value)) {
        return std::string(Dash);
    }
    std::string text;
    for (const char c : GeneralText(value, digits)) {
        if (c == '.') {
            text += mark;
        } else if (c == '-') {
            text += MinusSign;
        } else {
            text += c;
        }
    }
    return text;
}

std::string EngineeringText(double value, std::string_view unit, char mark, int digits) {
    if (!std::isfinite(value)) {
        return std::string(Dash);
    }
    // The largest prefix that leaves a number of at least 1; the smallest below them all.
    const Prefix* chosen = &Prefixes.front();
    for (const Prefix& p : Prefixes) {
        if (std::abs(value) >= p.Scale * 0.99995) {
            chosen = &p;
        }
    }
    if (value == 0) {
        chosen = &Prefixes[NoPrefix];
    }
    return PlainNumberText(value / chosen->Scale, mark, digits) + ' ' + std::string(chosen->Text) +
           std::string(unit);
}

std::array<DetailsRow, DetailsRowCount> DetailsTable(const physics::CoilDetails& d, char mark,
                                                     std::string_view wireNote) {
    const std::string at = " at " + EngineeringText(d.Frequency, "Hz", mark);
    const auto in = [mark](const physics::Figure& f, std::string_view unit) {
        return EngineeringText(f.Value, unit, mark);
    };
    const auto row = [mark](std::string figure, const physics::Figure& f, std::string value) {
        return Row(std::move(figure), f, std::move(value), mark);
    };
    DetailsRow winding =
        row("Inductance, real winding", d.ExactInductance, in(d.ExactInductance, "H"));
    if (!wireNote.empty()) {
        winding.Note = std::string(wireNote) + (winding.Note.empty() ? "" : "; " + winding.Note);
    }
    return {{
        row("Inductance, formula", d.FormulaInductance, in(d.FormulaInductance, "H")),
        std::move(winding),
        row("Deviation of the formula", d.FormulaDeviationPercent,
            SignedPercent(d.FormulaDeviationPercent.Value, mark)),
        row("Self-capacitance", d.SelfCapacitance, Picofarads(d.SelfCapacitance.Value, mark)),
        row("Self-resonant frequency", d.SelfResonance, in(d.SelfResonance, "Hz")),
        row("Half-wave frequency of the wire", d.HalfWaveFrequency, in(d.HalfWaveFrequency, "Hz")),
        row("DC resistance (copper, 20 °C)", d.DcResistance, in(d.DcResistance, "Ω")),
        row("AC resistance" + at, d.AcResistance, in(d.AcResistance, "Ω")),
        row("Reactance" + at, d.Reactance, ReactanceText(d.Reactance.Value, mark)),
        row("Effective inductance" + at, d.EffectiveInductance, in(d.EffectiveInductance, "H")),
        row("Q" + at, d.Q, PlainNumberText(d.Q.Value, mark, 3)),
    }};
}

} // namespace wendova
