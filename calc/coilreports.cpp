// SPDX-License-Identifier: MIT
#include "calc/coilreports.h"

#include "calc/numbers.h"
#include "calc/units.h"

#include <utility>

namespace wendova {

namespace {

void AddLine(Report& report, std::string text, ItemStyle style = ItemStyle::Plain) {
    report.Items.push_back({std::move(text), style});
}

// What a turn count left with no answer prints: empty lines where the answer would be.
void AddEmptyLines(Report& report, int count) {
    report.Items.insert(report.Items.end(), count, {"", ItemStyle::Plain});
}

std::string Number(double value, const Voice& voice) {
    return NumberText(value, voice.Mark);
}

// A value line, "Turns = 12".
std::string Line(const Voice& voice, WordId words, std::string value) {
    return Say(voice, words, {WordArg::Verbatim(std::move(value))});
}

// "1 turn", "40 turns".
std::string TurnCount(double count, const Voice& voice) {
    return Line(voice, count == 1 ? WordId::OneTurn : WordId::SeveralTurns, Number(count, voice));
}

// "(3 layers of 40 turns + 21 turns)" and its variants; the turns of a coil with no
// whole layer lie in one.
std::string LayerBreakdown(const MultilayerCoil& coil, const Voice& voice) {
    std::string layers;
    if (coil.Layers == 0) {
        layers = Line(voice, WordId::OneLayerOf, TurnCount(coil.TurnsLeft, voice));
        return Line(voice, WordId::LayerBreakdown, layers);
    }
    const std::string perLayer = TurnCount(coil.TurnsPerLayer, voice);
    layers = coil.Layers == 1
                 ? Line(voice, WordId::OneLayerOf, perLayer)
                 : Say(voice, WordId::LayersOf,
                       {WordArg::Verbatim(Number(coil.Layers, voice)), WordArg::Verbatim(perLayer)});
    if (coil.TurnsLeft == 0) {
        return Line(voice, WordId::LayerBreakdown, layers);
    }
    return Say(voice, WordId::LayerBreakdownWithRest,
               {WordArg::Verbatim(layers), WordArg::Verbatim(TurnCount(coil.TurnsLeft, voice))});
}

} // namespace

Report OneLayerTurnsReport(const OneLayerCoil& coil, const QuestionLines& question,
                           const Voice& voice) {
    Report report = StartReport(question, voice);
    AddLine(report, Line(voice, WordId::TurnsLine, Number(coil.Turns, voice)));
    if (coil.Turns == 0) {
        AddEmptyLines(report, 2);
        return report;
    }
    const double formFactor = RoundToHalfTenth(coil.FormFactor);
    const bool outOfRange = formFactor < 0.5 || formFactor > 2;
    AddLine(report, Line(voice, WordId::FormFactorLine, Number(formFactor, voice)),
            outOfRange ? ItemStyle::Warning : ItemStyle::Plain);
    AddLine(report,
            JoinLines({Line(voice, WordId::CoilLengthLine, FormatLength(coil.CoilLength, voice)),
                       Line(voice, WordId::WireLengthLine, FormatLength(coil.WireLength, voice)),
                       Line(voice, WordId::WireResistanceLine,
                            FormatResistance(coil.Resistance, voice))}));
    report.ShowFormFactorNotice = outOfRange;
    return report;
}

Report OneLayerInductanceReport(const OneLayerCoil& coil, const QuestionLines& question,
                                const Voice& voice) {
    Report report = StartReport(question, voice);
    AddLine(report,
            Line(voice, WordId::InductanceLine, FormatInductance(coil.Inductance, voice.Mark)));
    return report;
}

Report MultilayerInductanceReport(const MultilayerCoil& coil, const QuestionLines& question,
                                  const Voice& voice) {
    Report report = StartReport(question, voice);
    AddLine(report,
            Line(voice, WordId::InductanceLine, FormatInductance(coil.Inductance, voice.Mark)));
    AddLine(report, Line(voice, WordId::GuessedTurnsLine, Number(coil.Turns, voice)));
    return report;
}

Report MultilayerTurnsReport(const MultilayerCoil& coil, const QuestionLines& question,
                             const Voice& voice) {
    Report report = StartReport(question, voice);
    AddLine(report, Line(voice, WordId::TotalTurnsLine, Number(coil.Turns, voice)));
    if (coil.Turns == 0) {
        AddEmptyLines(report, 3);
        return report;
    }
    AddLine(report, LayerBreakdown(coil, voice));
    AddLine(report,
            JoinLines({Line(voice, WordId::CoilDepthLine, FormatLength(coil.Depth, voice)),
                       Line(voice, WordId::MultilayerWireLengthLine,
                            FormatLength(coil.WireLength, voice))}));
    AddLine(report, Line(voice, WordId::MultilayerWireResistanceLine,
                         FormatResistance(coil.Resistance, voice)));
    return report;
}

} // namespace wendova
