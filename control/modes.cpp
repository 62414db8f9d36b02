// SPDX-License-Identifier: MIT
#include "control/modes.h"

#include "control/modetable.h"
#include "control/panels.h"

namespace wendova {

namespace {

// The mode's captions in `words`: the two fields' and the About button's.
void Caption(Platform& platform, const ModeRow& row, const Catalogue& words) {
    platform.SetCaption(ControlId::InductanceCaption, std::string(words(row.FirstCaption)));
    platform.SetCaption(ControlId::LengthCaption, std::string(words(row.FourthCaption)));
    platform.SetCaption(ControlId::AboutButton, std::string(words(row.AboutCaption)));
}

// Dresses the window for a mode: the captions, the unit list or the mm label, the
// fourth field's text, the diagram and the About button.
void Dress(Platform& platform, const ModeRow& row, const Catalogue& words) {
    const bool showsMillimetres = row.FirstUnit != nullptr;
    platform.SetCaption(ControlId::InductanceCaption, std::string(words(row.FirstCaption)));
    if (showsMillimetres) {
        platform.SetCaption(ControlId::MillimetreLabel, row.FirstUnit);
    }
    platform.SetVisible(ControlId::MillimetreLabel, showsMillimetres);
    platform.SetVisible(ControlId::UnitList, row.ReadsInductance());
    platform.SetCaption(ControlId::LengthCaption, std::string(words(row.FourthCaption)));
    platform.SetFieldText(FieldId::Fourth, row.FourthText);
    platform.SetVisible(ControlId::OneLayerDiagram, row.OneLayerDiagram);
    platform.SetVisible(ControlId::MultilayerDiagram, !row.OneLayerDiagram);
    platform.SetCaption(ControlId::AboutButton, std::string(words(row.AboutCaption)));
}

// What each option button chooses, and the partner it is paired with.
struct OptionRow {
    ControlId Option;
    ControlId Partner;
    Solve SolveFor;
    LayerKind Layers;
};

constexpr OptionRow Options[] = {
    {.Option = ControlId::FindInductanceOption,
     .Partner = ControlId::FindTurnsOption,
     .SolveFor = Solve::Inductance,
     .Layers = LayerKind::Unset},
    {.Option = ControlId::FindTurnsOption,
     .Partner = ControlId::FindInductanceOption,
     .SolveFor = Solve::Turns,
     .Layers = LayerKind::Unset},
    {.Option = ControlId::OneLayerOption,
     .Partner = ControlId::MultilayerOption,
     .SolveFor = Solve::Unset,
     .Layers = LayerKind::OneLayer},
    {.Option = ControlId::MultilayerOption,
     .Partner = ControlId::OneLayerOption,
     .SolveFor = Solve::Unset,
     .Layers = LayerKind::Multilayer},
};

const OptionRow* RowOf(ControlId option) {
    for (const OptionRow& row : Options) {
        if (row.Option == option) {
            return &row;
        }
    }
    return nullptr;
}

// Sets what the option button chooses.
void Choose(CalcState& state, ControlId option) {
    const OptionRow* row = RowOf(option);
    if (row == nullptr) {
        return;
    }
    if (row->SolveFor != Solve::Unset) {
        state.SolveFor = row->SolveFor;
    }
    if (row->Layers != LayerKind::Unset) {
        state.Layers = row->Layers;
    }
}

} // namespace

ControlId PartnerOf(ControlId option) {
    const OptionRow* row = RowOf(option);
    return row == nullptr ? option : row->Partner;
}

void SelectOption(CalcState& state, Platform& platform, const Catalogue& words, ControlId option) {
    platform.CheckOption(option);
    platform.SetCaptionColour(option, colour::White);
    platform.SetCaptionColour(PartnerOf(option), colour::Grey);
    Choose(state, option);
    ApplyMode(state, platform, words);
}

void ApplyMode(CalcState& state, Platform& platform, const Catalogue& words) {
    if (state.SolveFor != Solve::Unset && state.Layers != LayerKind::Unset) {
        state.Mode = ModeOf(state.SolveFor, state.Layers);
    }
    ResetResultPanels(state, platform);
    if (const ModeRow* row = RowOf(state.Mode)) {
        Dress(platform, *row, words);
    }
    platform.SetFocus(FieldId::First);
}

void DressCaptions(const CalcState& state, Platform& platform, const Catalogue& words) {
    if (const ModeRow* row = RowOf(state.Mode)) {
        Caption(platform, *row, words);
    }
}

} // namespace wendova
