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
          Report (*ReportOf)(const Coil&, const QuestionLines&, const Voice&)>
Outcome<Answer> Run(const FieldValues& values, const QuestionLines& question, const Voice& voice) {
    Outcome<Coil> outcome = Find(RequestOf(values));
    Outcome<Answer> answered{std::move(outcome.Messages), std::nullopt};
    if (outcome.Value) {
        answered.Value = Answer{ReportOf(*outcome.Value, question, voice), *outcome.Value};
    }
    return answered;
}

WordArg Text(const FieldTexts& texts, FieldId field) {
    return WordArg::Verbatim(texts[field]);
}

// The first field's text (or the inductance with its unit), the core, the wire and the
// fourth field's text, in the words of `question`.
std::string Quoted(const Voice& voice, WordId question, std::string first,
                   const FieldTexts& texts) {
    return Say(voice, question,
               {WordArg::Verbatim(std::move(first)), Text(texts, FieldId::CoreDiameter),
                Text(texts, FieldId::WireDiameter), Text(texts, FieldId::Fourth)});
}

// An interval that reads as zero is left out.
std::string OneLayerTurnsQuestion(const Voice& voice, const CalcState& state,
                                  const FieldTexts& texts) {
    return Quoted(voice,
                  state.Values[FieldId::Fourth] != 0 ? WordId::ShortQuestionOneLayerTurnsInterval
                                                     : WordId::ShortQuestionOneLayerTurns,
                  state.InductanceLabel, texts);
}

std::string OneLayerInductanceQuestion(const Voice& voice, const CalcState&,
                                       const FieldTexts& texts) {
    return Quoted(voice, WordId::ShortQuestionOneLayerInductance, texts[FieldId::First], texts);
}

std::string MultilayerTurnsQuestion(const Voice& voice, const CalcState& state,
                                    const FieldTexts& texts) {
    return Quoted(voice, WordId::ShortQuestionMultilayerTurns, state.InductanceLabel, texts);
}

std::string MultilayerInductanceQuestion(const Voice& voice, const CalcState&,
                                         const FieldTexts& texts) {
    return Quoted(voice, WordId::ShortQuestionMultilayerInductance, texts[FieldId::First], texts);
}

constexpr ModeRow Rows[] = {
    {.Mode = CalcMode::OneLayerTurns,
     .SolveFor = Solve::Turns,
     .Layers = LayerKind::OneLayer,
     .FirstCaption = WordId::CaptionInductance,
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Inductance,
     .FourthCaption = WordId::CaptionTurnInterval,
     .FourthQuestion = WordId::QuestionLine,
     .FourthText = "0",
     .FourthRole = FieldRole::TurnInterval,
     .FourthZeroRefused = false,
     .FourthEmptiedOnZero = false,
     .OneLayerDiagram = true,
     .AboutCaption = WordId::AboutOneLayer,
     .Help = HelpWindowId::OneLayer,
     .ShortQuestion = OneLayerTurnsQuestion,
     .Calculate = Run<OneLayerTurnsRequest, OneLayerCoil, OneLayerTurnsRequestOf, FindOneLayerTurns,
                      OneLayerTurnsReport>},
    {.Mode = CalcMode::OneLayerInductance,
     .SolveFor = Solve::Inductance,
     .Layers = LayerKind::OneLayer,
     .FirstCaption = WordId::CaptionTurns,
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Turns,
     .FourthCaption = WordId::CaptionCoilLength,
     .FourthQuestion = WordId::QuestionLineClose,
     .FourthText = "",
     .FourthRole = FieldRole::CoilLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = false,
     .OneLayerDiagram = true,
     .AboutCaption = WordId::AboutOneLayer,
     .Help = HelpWindowId::OneLayer,
     .ShortQuestion = OneLayerInductanceQuestion,
     .Calculate = Run<OneLayerInductanceRequest, OneLayerCoil, OneLayerInductanceRequestOf,
                      FindOneLayerInductance, OneLayerInductanceReport>},
    {.Mode = CalcMode::MultilayerTurns,
     .SolveFor = Solve::Turns,
     .Layers = LayerKind::Multilayer,
     .FirstCaption = WordId::CaptionInductance,
     .FirstUnit = nullptr,
     .FirstRole = FieldRole::Inductance,
     .FourthCaption = WordId::CaptionCoreLength,
     .FourthQuestion = WordId::QuestionLine,
     .FourthText = "",
     .FourthRole = FieldRole::CoreLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = true,
     .OneLayerDiagram = false,
     .AboutCaption = WordId::AboutMultilayer,
     .Help = HelpWindowId::Multilayer,
     .ShortQuestion = MultilayerTurnsQuestion,
     .Calculate = Run<MultilayerTurnsRequest, MultilayerCoil, MultilayerTurnsRequestOf,
                      FindMultilayerTurns, MultilayerTurnsReport>},
    {.Mode = CalcMode::MultilayerInductance,
     .SolveFor = Solve::Inductance,
     .Layers = LayerKind::Multilayer,
     .FirstCaption = WordId::CaptionCoilDepth,
     .FirstUnit = "mm",
     .FirstRole = FieldRole::CoilDepth,
     .FourthCaption = WordId::CaptionCoreLength,
     .FourthQuestion = WordId::QuestionLineClose,
     .FourthText = "",
     .FourthRole = FieldRole::CoreLength,
     .FourthZeroRefused = true,
     .FourthEmptiedOnZero = true,
     .OneLayerDiagram = false,
     .AboutCaption = WordId::AboutMultilayer,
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
