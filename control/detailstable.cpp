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

// The worse state of two figures with every caveat of both, for a row showing both.
physics::Figure Joined(const physics::Figure& a, const physics::Figure& b) {
    if (!a.Estimated() || !b.Estimated()) {
        return a.Estimated() ? b : a;
    }
    physics::Figure joined = a.State == physics::Validity::Outside ? a : b;
    if (a.Note != b.Note && !a.Note.empty() && !b.Note.empty()) {
        joined.Note = a.Note + "; " + b.Note;
    } else {
        joined.Note = a.Note.empty() ? b.Note : a.Note;
    }
    return joined;
}

// The AC resistance range: the lower and higher methods' figures, or one where they agree.
std::string RangeText(const physics::Figure& low, const physics::Figure& high, char mark) {
    const std::string lowText = EngineeringText(low.Value, "Ω", mark);
    if (low.Value == high.Value) {
        return lowText;
    }
    return lowText + " – " + EngineeringText(high.Value, "Ω", mark);
}

// `value` is the figure's value as shown; a figure not estimated shows that instead.
DetailsRow Row(std::string figure, const physics::Figure& f, std::string value) {
    const bool outside = f.State == physics::Validity::Outside;
    return {.Figure = std::move(figure),
            .Value = f.Estimated() ? std::move(value) : "not estimated",
            .Note = outside ? "outside its range: " + f.Note : f.Note,
            .Outside = outside};
}

} // namespace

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

std::array<DetailsRow, DetailsRowCount> DetailsTable(const physics::CoilDetails& d, char mark) {
    const std::string at = " at " + EngineeringText(d.Frequency, "Hz", mark);
    const auto in = [mark](const physics::Figure& f, std::string_view unit) {
        return EngineeringText(f.Value, unit, mark);
    };
    return {{
        Row("Inductance, formula", d.FormulaInductance, in(d.FormulaInductance, "H")),
        Row("Inductance, real winding", d.ExactInductance, in(d.ExactInductance, "H")),
        Row("Deviation of the formula", d.FormulaDeviationPercent,
            SignedPercent(d.FormulaDeviationPercent.Value, mark)),
        Row("Self-capacitance", d.SelfCapacitance, Picofarads(d.SelfCapacitance.Value, mark)),
        Row("Self-resonant frequency", d.SelfResonance, in(d.SelfResonance, "Hz")),
        Row("Half-wave resonance bound", d.SelfResonanceBound, in(d.SelfResonanceBound, "Hz")),
        Row("DC resistance (copper, 20 °C)", d.DcResistance, in(d.DcResistance, "Ω")),
        Row("AC resistance" + at, d.AcResistance, in(d.AcResistance, "Ω")),
        Row("AC resistance range" + at, Joined(d.AcResistanceLow, d.AcResistanceHigh),
            RangeText(d.AcResistanceLow, d.AcResistanceHigh, mark)),
        Row("Reactance" + at, d.Reactance, ReactanceText(d.Reactance.Value, mark)),
        Row("Effective inductance" + at, d.EffectiveInductance, in(d.EffectiveInductance, "H")),
        Row("Q" + at, d.Q, PlainNumberText(d.Q.Value, mark, 3)),
    }};
}

} // namespace wendova
