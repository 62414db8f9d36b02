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
std::string ReactanceText(double ohms, const Voice& voice) {
    const std::string value = EngineeringText(ohms, "Ω", voice.Mark);
    return ohms < 0 ? Say(voice, WordId::DetailsCapacitive, {WordArg::Verbatim(value)}) : value;
}

// `value` is the figure's value as shown; a figure not estimated shows that instead.
// Where the tests hold the figure to an accuracy, the value says it: "851.2 mΩ ±3 %".
DetailsRow Row(WordId figure, std::string_view at, const physics::Figure& f, std::string value,
               const Voice& voice) {
    const bool outside = f.State == physics::Validity::Outside;
    if (f.Tolerance > 0) {
        value += " ±" + PlainNumberText(f.Tolerance * 100, voice.Mark, 2) + " %";
    }
    const std::string note = NoteWords(voice, f.Note);
    return {
        .Figure = Say(voice, figure, {WordArg::Verbatim(std::string(at))}),
        .Value = f.Estimated() ? std::move(value) : std::string(voice(WordId::DetailsNotEstimated)),
        .Note = outside ? Say(voice, WordId::DetailsOutsideRange, {WordArg::Verbatim(note)}) : note,
        .Outside = outside};
}

} // namespace

std::string_view MethodsLine(const Catalogue& words) {
    return words(WordId::DetailsMethodsLine);
}

std::string NoteWords(const Voice& voice, const physics::Reasons& reasons) {
    std::string note;
    for (const Phrase& reason : reasons) {
        if (!note.empty()) {
            note += voice(WordId::DetailsNoteSeparator);
        }
        note += Say(voice, reason);
    }
    return note;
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

std::string RefusalLine(const Voice& voice, FrequencyRefusal refusal,
                        std::optional<double> figuresHertz) {
    std::string line =
        Say(voice, WordId::DetailsWindowRefused, {WordArg::Words(RefusalWords(refusal))});
    if (figuresHertz) {
        line += ' ' + Say(voice, WordId::DetailsWindowFiguresFor,
                          {WordArg::Verbatim(EngineeringText(*figuresHertz, "Hz", voice.Mark))});
    }
    return line;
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

std::array<DetailsRow, DetailsRowCount>
DetailsTable(const physics::CoilDetails& d, const Voice& voice, std::string_view wireNote) {
    const char mark = voice.Mark;
    const std::string at = EngineeringText(d.Frequency, "Hz", mark);
    const auto in = [mark](const physics::Figure& f, std::string_view unit) {
        return EngineeringText(f.Value, unit, mark);
    };
    const auto row = [&voice](WordId figure, const physics::Figure& f, std::string value,
                              std::string_view frequency = {}) {
        return Row(figure, frequency, f, std::move(value), voice);
    };
    DetailsRow winding =
        row(WordId::DetailsRealInductance, d.ExactInductance, in(d.ExactInductance, "H"));
    if (!wireNote.empty()) {
        winding.Note = std::string(wireNote) +
                       (winding.Note.empty()
                            ? ""
                            : std::string(voice(WordId::DetailsNoteSeparator)) + winding.Note);
    }
    return {{
        row(WordId::DetailsFormulaInductance, d.FormulaInductance, in(d.FormulaInductance, "H")),
        std::move(winding),
        row(WordId::DetailsDeviation, d.FormulaDeviationPercent,
            SignedPercent(d.FormulaDeviationPercent.Value, mark)),
        row(WordId::DetailsSelfCapacitance, d.SelfCapacitance,
            Picofarads(d.SelfCapacitance.Value, mark)),
        row(WordId::DetailsSelfResonance, d.SelfResonance, in(d.SelfResonance, "Hz")),
        row(WordId::DetailsHalfWave, d.HalfWaveFrequency, in(d.HalfWaveFrequency, "Hz")),
        row(WordId::DetailsDcResistance, d.DcResistance, in(d.DcResistance, "Ω")),
        row(WordId::DetailsAcResistanceAt, d.AcResistance, in(d.AcResistance, "Ω"), at),
        row(WordId::DetailsReactanceAt, d.Reactance, ReactanceText(d.Reactance.Value, voice), at),
        row(WordId::DetailsEffectiveInductanceAt, d.EffectiveInductance,
            in(d.EffectiveInductance, "H"), at),
        row(WordId::DetailsQAt, d.Q, PlainNumberText(d.Q.Value, mark, 3), at),
    }};
}

} // namespace wendova
