// SPDX-License-Identifier: MIT
#include "layout/controltable.h"

#include "control/fieldtable.h"
#include "control/names.h"

#include <array>

namespace wendova {

namespace {

using enum ControlKind;

// The names of the controls the calculator never reaches that the table names more than
// once; the others' names come from control/names.
constexpr const char* ModeFrame = "Frame1";
constexpr const char* LayersFrame = "Frame3";
constexpr const char* IconPicture = "Picture1";
constexpr const char* CoreCaption = "Label3";
constexpr const char* WireCaption = "Label5";
constexpr const char* NoticeBar = "Line1";

using namespace colour;
constexpr FontStyle Default{};
constexpr FontStyle FrameTitle{9.75, true};
constexpr FontStyle Medium{9.75};
constexpr FontStyle FieldFont{8.25, true};

// Line1 runs from 100,275 to 1600,275 inside Frame2, 8 pixels thick: the bar is the
// 8-pixel band centred on that line.
constexpr int BarHalf = 4 * 15;

// One control a row: name and caption, place, dress.
// clang-format off
constexpr std::array Controls{
    ControlRow{.Name = ModeFrame, .Kind = Frame, .Parent = nullptr,
               .Caption = WordId::ModeFrameCaption, .Text = nullptr,
               .X = 120, .Y = 120, .Width = 2655, .Height = 1215,
               .Back = Maroon, .Fore = Aqua, .Font = FrameTitle},
    ControlRow{.Name = Name(ControlId::FindInductanceOption), .Kind = Option, .Parent = ModeFrame,
               .Caption = WordId::FindInductanceCaption, .Text = nullptr,
               .X = 120, .Y = 360, .Width = 2415, .Height = 255,
               .Back = Maroon, .Fore = Silver, .Font = Default},
    ControlRow{.Name = Name(ControlId::FindTurnsOption), .Kind = Option, .Parent = ModeFrame,
               .Caption = WordId::FindTurnsCaption, .Text = nullptr,
               .X = 120, .Y = 720, .Width = 2415, .Height = 375,
               .Back = Maroon, .Fore = White, .Font = Default},
    ControlRow{.Name = IconPicture, .Kind = Picture, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 3480, .Y = 600, .Width = 615, .Height = 495,
               .Back = Maroon, .Fore = NoColour, .Font = Default},
    ControlRow{.Name = LayersFrame, .Kind = Frame, .Parent = nullptr,
               .Caption = WordId::LayersFrameCaption, .Text = nullptr,
               .X = 4800, .Y = 480, .Width = 4575, .Height = 615,
               .Back = Maroon, .Fore = Aqua, .Font = FrameTitle},
    ControlRow{.Name = Name(ControlId::OneLayerOption), .Kind = Option, .Parent = LayersFrame,
               .Caption = WordId::OneLayerCaption, .Text = nullptr,
               .X = 480, .Y = 240, .Width = 1695, .Height = 255,
               .Back = Maroon, .Fore = White, .Font = Medium},
    ControlRow{.Name = Name(ControlId::MultilayerOption), .Kind = Option, .Parent = LayersFrame,
               .Caption = WordId::SeveralLayersCaption, .Text = nullptr,
               .X = 2640, .Y = 240, .Width = 1815, .Height = 255,
               .Back = Maroon, .Fore = Silver, .Font = Medium},
    ControlRow{.Name = "Label10", .Kind = Label, .Parent = nullptr,
               .Caption = WordId::WindowHeading, .Text = nullptr,
               .X = 5160, .Y = 0, .Width = 4215, .Height = 495,
               .Back = NoColour, .Fore = LightSlateBlue, .Font = FontStyle{18, true, true}},
    ControlRow{.Name = Name(ControlId::InductanceCaption), .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 120, .Y = 1560, .Width = 1695, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(FieldId::First), .Kind = Field, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 2280, .Y = 1560, .Width = 1095, .Height = 315,
               .Back = Silver, .Fore = Black, .Font = FieldFont},
    ControlRow{.Name = Name(ControlId::MillimetreLabel), .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "mm",
               .X = 3600, .Y = 1560, .Width = 495, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(ControlId::UnitList), .Kind = Combo, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 3480, .Y = 1560, .Width = 750, .Height = 315,
               .Back = White, .Fore = Black, .Font = Default},
    ControlRow{.Name = CoreCaption, .Kind = Label, .Parent = nullptr,
               .Caption = FieldRowOf(FieldId::CoreDiameter).Caption, .Text = nullptr,
               .X = 120, .Y = 2040, .Width = 1575, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(FieldId::CoreDiameter), .Kind = Field, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 2280, .Y = 2040, .Width = 1095, .Height = 285,
               .Back = Silver, .Fore = Black, .Font = FieldFont},
    ControlRow{.Name = "Label4", .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "mm",
               .X = 3600, .Y = 2040, .Width = 375, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = WireCaption, .Kind = Label, .Parent = nullptr,
               .Caption = FieldRowOf(FieldId::WireDiameter).Caption, .Text = nullptr,
               .X = 120, .Y = 2520, .Width = 1695, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(FieldId::WireDiameter), .Kind = Field, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 2280, .Y = 2520, .Width = 1095, .Height = 285,
               .Back = Silver, .Fore = Black, .Font = FieldFont},
    ControlRow{.Name = "Label6", .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "mm",
               .X = 3600, .Y = 2520, .Width = 375, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(ControlId::LengthCaption), .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 120, .Y = 3000, .Width = 2055, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(FieldId::Fourth), .Kind = Field, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "0",
               .X = 2280, .Y = 3000, .Width = 1095, .Height = 285,
               .Back = Silver, .Fore = Black, .Font = FieldFont},
    ControlRow{.Name = "Label9", .Kind = Label, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "mm",
               .X = 3600, .Y = 3000, .Width = 375, .Height = 255,
               .Back = NoColour, .Fore = Lime, .Font = Default},
    ControlRow{.Name = Name(ControlId::OneLayerDiagram), .Kind = Image, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "onelayer.svg",
               .X = 5040, .Y = 1155, .Width = 4395, .Height = 2850,
               .Back = NoColour, .Fore = NoColour, .Font = Default, .Hidden = true},
    ControlRow{.Name = Name(ControlId::MultilayerDiagram), .Kind = Image, .Parent = nullptr,
               .Caption = std::nullopt, .Text = "multilayer.svg",
               .X = 5040, .Y = 1200, .Width = 4395, .Height = 2850,
               .Back = NoColour, .Fore = NoColour, .Font = Default, .Hidden = true},
    ControlRow{.Name = CalculateButtonName, .Kind = Button, .Parent = nullptr,
               .Caption = WordId::CalculateCaption, .Text = nullptr,
               .X = 1920, .Y = 3480, .Width = 1815, .Height = 495,
               .Back = NoColour, .Fore = NoColour, .Font = FontStyle{12, true}},
    ControlRow{.Name = "Label7", .Kind = Label, .Parent = nullptr,
               .Caption = WordId::ResultsCaption, .Text = nullptr,
               .X = 360, .Y = 3840, .Width = 1095, .Height = 255,
               .Back = NoColour, .Fore = White, .Font = Default},
    ControlRow{.Name = Name(PanelId::Left), .Kind = Panel, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 0, .Y = 4100, .Width = 3100, .Height = 2415,
               .Back = Silver, .Fore = Black, .Font = Default},
    ControlRow{.Name = Name(PanelId::Middle), .Kind = Panel, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 3200, .Y = 4100, .Width = 3100, .Height = 2415,
               .Back = Silver, .Fore = Black, .Font = Default},
    ControlRow{.Name = Name(PanelId::Right), .Kind = Panel, .Parent = nullptr,
               .Caption = std::nullopt, .Text = nullptr,
               .X = 6400, .Y = 4100, .Width = 3100, .Height = 2415,
               .Back = Silver, .Fore = Black, .Font = Default},
    ControlRow{.Name = Name(ControlId::FormFactorNotice), .Kind = Notice, .Parent = nullptr,
               .Caption = WordId::FormFactorCaption, .Text = nullptr,
               .X = 1080, .Y = 6520, .Width = 1695, .Height = 375,
               .Back = Maroon, .Fore = White, .Font = FieldFont, .Hidden = true},
    ControlRow{.Name = NoticeBar, .Kind = Bar, .Parent = Name(ControlId::FormFactorNotice),
               .Caption = std::nullopt, .Text = nullptr,
               .X = 100, .Y = 275 - BarHalf, .Width = 1500, .Height = 2 * BarHalf,
               .Back = Red, .Fore = NoColour, .Font = Default},
    ControlRow{.Name = Name(ControlId::AboutButton), .Kind = Button, .Parent = nullptr,
               .Caption = WordId::AboutOneLayer, .Text = nullptr,
               .X = 3840, .Y = 6600, .Width = 2175, .Height = 255,
               .Back = NoColour, .Fore = NoColour, .Font = FrameTitle},
    ControlRow{.Name = "Label11", .Kind = Label, .Parent = nullptr,
               .Caption = WordId::VersionCaption, .Text = WENDOVA_VERSION,
               .X = 7200, .Y = 6600, .Width = 2190, .Height = 255,
               .Back = NoColour, .Fore = DarkGrey, .Font = Default},
};
// clang-format on

constexpr std::array AccessibleNames{
    AccessibleNameRow{Name(FieldId::First), Name(ControlId::InductanceCaption), std::nullopt},
    AccessibleNameRow{Name(FieldId::CoreDiameter), CoreCaption, std::nullopt},
    AccessibleNameRow{Name(FieldId::WireDiameter), WireCaption, std::nullopt},
    AccessibleNameRow{Name(FieldId::Fourth), Name(ControlId::LengthCaption), std::nullopt},
    AccessibleNameRow{Name(ControlId::UnitList), nullptr, WordId::UnitListName},
    AccessibleNameRow{IconPicture, nullptr, WordId::IconName},
    AccessibleNameRow{Name(ControlId::OneLayerDiagram), nullptr, WordId::OneLayerDiagramName},
    AccessibleNameRow{Name(ControlId::MultilayerDiagram), nullptr, WordId::MultilayerDiagramName},
    AccessibleNameRow{Name(PanelId::Left), nullptr, WordId::LeftPanelName},
    AccessibleNameRow{Name(PanelId::Middle), nullptr, WordId::MiddlePanelName},
    AccessibleNameRow{Name(PanelId::Right), nullptr, WordId::RightPanelName},
    AccessibleNameRow{NoticeBar, nullptr, WordId::OutOfRangeName},
};

constexpr std::array<const char*, 12> TabOrder{
    Name(ControlId::FindInductanceOption),
    Name(ControlId::FindTurnsOption),
    Name(ControlId::OneLayerOption),
    Name(ControlId::MultilayerOption),
    Name(FieldId::First),
    Name(FieldId::CoreDiameter),
    Name(FieldId::WireDiameter),
    Name(FieldId::Fourth),
    Name(ControlId::UnitList),
    CalculateButtonName,
    Name(ControlId::FormFactorNotice),
    Name(ControlId::AboutButton),
};

constexpr HelpLayout OneLayerLayout{.Name = Name(HelpWindowId::OneLayer),
                                    .Caption = WordId::OneLayerHelpCaption,
                                    .Width = 8040,
                                    .Height = 5670,
                                    .OkX = 5760,
                                    .OkY = 1320,
                                    .OkWidth = 1935,
                                    .OkHeight = 615,
                                    .OkPoints = 13.5,
                                    .Content = "help/about1.html",
                                    .Dialog = true};
constexpr HelpLayout MultilayerLayout{.Name = Name(HelpWindowId::Multilayer),
                                      .Caption = WordId::MultilayerHelpCaption,
                                      .Width = 8535,
                                      .Height = 6735,
                                      .OkX = 5760,
                                      .OkY = 2400,
                                      .OkWidth = 2055,
                                      .OkHeight = 855,
                                      .OkPoints = 18,
                                      .Content = "help/about2.html",
                                      .Dialog = false};

} // namespace

const HelpLayout& HelpLayoutOf(HelpWindowId window) {
    switch (window) {
    case HelpWindowId::OneLayer:
        return OneLayerLayout;
    case HelpWindowId::Multilayer:
        break;
    }
    return MultilayerLayout;
}

std::span<const ControlRow> MainWindowControls() {
    return Controls;
}

std::string ShownText(const ControlRow& row, const Catalogue& words) {
    const std::string text = row.Text != nullptr ? row.Text : "";
    return row.Caption ? Fill(words(*row.Caption), std::span<const std::string>(&text, 1)) : text;
}

std::span<const AccessibleNameRow> MainWindowAccessibleNames() {
    return AccessibleNames;
}

std::span<const char* const> MainWindowTabOrder() {
    return TabOrder;
}

} // namespace wendova
