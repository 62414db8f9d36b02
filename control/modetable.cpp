// SPDX-License-Identifier: MIT
#include "control/modetable.h"

#include "calc/coilreports.h"
#include "control/requests.h"

#include <utility>

namespace wendova {

namespace {

// A calculation of a mode: its request from the values read, the calculation, and the
// report of its result; a refusal is handed on as it was.
template <typename Request, typename Coil, Request (*RequestOf)(const FieldValues&),
          Outcome<Coil> (*Find)(const Request&),
          Report (*ReportOf)(const Coil&, const QuestionLines&, char)>
Outcome<Answer> Run(const FieldValues& values, const QuestionLines& question, char mark) {
    Outcome<Coil> outcome = Find(RequestOf(values));
    Outcome<Answer> answered{std::move(outcome.Messages), std::nullopt};
    if (outcome.Value) {
        answered.Value = Answer{ReportOf(*outcome.Value, question, mark), *outcome.Value};
    }
    return answered;
}

std::string Wires(const FieldTexts& texts) {
    return ", core " + texts[FieldId::CoreDiameter] + " mm, wire " + texts[FieldId::WireDiameter] +
           " mm";
}

// An interval that reads as zero is left out.
std::string OneLayerTurnsQuestion(const CalcState& state, const FieldTexts& texts) {
    return state.InductanceLabel + Wires(texts) +
           (state.Values[FieldId::Fourth] != 0 ? ", interval " + texts[FieldId::Fourth] + " mm"
                                               : "");
}

std::string OneLayerInductanceQuestion(const CalcState&, const FieldTexts& texts) {
    return texts[FieldId::First] + " turns" + Wires(texts) + ", length " + texts[FieldId::Fourth] +
           " mm";
}

std::string MultilayerTurnsQuestion(const CalcState& state, const FieldTexts& texts) {
    return state.InductanceLabel + Wires(texts) + ", core length " + texts[FieldId::Fourth] + " mm";
}

std::string MultilayerInductanceQuestion(const CalcState&, const FieldTexts& texts) {
    return "depth " + texts[FieldId::First] + " mm" + Wires(texts) + ", core length " +
           texts[FieldId::Fourth] + " mm";
}

constexpr ModeRow Rows[] = {
    {.Mode = CalcMode::OneLayerTurns,
     .SolveFor = Solve::Turns,
     .Layers = LayerKind::OneLayer,
     .FirstCaption = "Inductance",
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Inductance,
     .FourthCaption = "Interval between turns",
     .FourthEquals = " = ",
     .FourthText = "0",
     .FourthRole = FieldRole::TurnInterval,
     .FourthZeroRefused = false,
     .FourthEmptiedOnZero = false,
     .OneLayerDiagram = true,
     .AboutCaption = "About I",
     .Help = HelpWindowId::OneLayer,
     .ShortQuestion = OneLayerTurnsQuestion,
     .Calculate = Run<OneLayerTurnsRequest, OneLayerCoil, OneLayerTurnsRequestOf, FindOneLayerTurns,
                      OneLayerTurnsReport>},
    {.Mode = CalcMode::OneLayerInductance,
     .SolveFor = Solve::Inductance,
     .Layers = LayerKind::OneLayer,
     .FirstCaption = "Turns",
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Turns,
     .FourthCaption = "Coil Lenght",
     .FourthEquals = " =",
     .FourthText = "",
     .FourthRole = FieldRole::CoilLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = false,
     .OneLayerDiagram = true,
     .AboutCaption = "About I",
     .Help = HelpWindowId::OneLayer,
     .ShortQuestion = OneLayerInductanceQuestion,
     .Calculate = Run<OneLayerInductanceRequest, OneLayerCoil, OneLayerInductanceRequestOf,
                      FindOneLayerInductance, OneLayerInductanceReport>},
    {.Mode = CalcMode::MultilayerTurns,
     .SolveFor = Solve::Turns,
     .Layers = LayerKind::Multilayer,
     .FirstCaption = "Inductance",
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Inductance,
     .FourthCaption = "Core Lenght",
     .FourthEquals = " = ",
     .FourthText = "",
     .FourthRole = FieldRole::CoreLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = true,
     .OneLayerDiagram = false,
     .AboutCaption = "About II",
     .Help = HelpWindowId::Multilayer,
     .ShortQuestion = MultilayerTurnsQuestion,
     .Calculate = Run<MultilayerTurnsRequest, MultilayerCoil, MultilayerTurnsRequestOf,
                      FindMultilayerTurns, MultilayerTurnsReport>},
    {.Mode = CalcMode::MultilayerInductance,
     .SolveFor = Solve::Inductance,
     .Layers = LayerKind::Multilayer,
     .FirstCaption = "Coil Depth",
     .FirstUnit = "mm",
     .FirstRole = FieldRole::CoilDepth,
     .FourthCaption = "Core Lenght",
     .FourthEquals = " =",
     .FourthText = "",
     .FourthRole = FieldRole::CoreLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = true,
     .OneLayerDiagram = false,
     .AboutCaption = "About II",
     .Help = HelpWindowId::Multilayer,
     .ShortQuestion = MultilayerInductanceQuestion,
     .Calculate = Run<MultilayerInductanceRequest, MultilayerCoil, MultilayerInductanceRequestOf,
                      FindMultilayerInductance, MultilayerInductanceReport>},
};

} // namespace

std::span<const ModeRow> ModeRows() {
    return Rows;
}

const ModeRow* RowOf(CalcMode mode) {
    for (const ModeRow& row : Rows) {
        if (row.Mode == mode) {
            return &row;
        }
    }
    return nullptr;
}

CalcMode ModeOf(Solve solveFor, LayerKind layers) {
    for (const ModeRow& row : Rows) {
        if (row.SolveFor == solveFor && row.Layers == layers) {
            return row.Mode;
        }
    }
    return CalcMode::Unset;
}

} // namespace wendova
