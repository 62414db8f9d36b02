// SPDX-License-Identifier: MIT
// control/: what the user may type, the Calculate command, the modes and the result
// panels, over the Platform interface. Standard library only.
//
// The identifiers of the window's parts and of the calculator's modes. The names the
// window and its transcripts give them stand in one table (control/names.h).
#pragma once

#include <cstddef>
#include <iterator>

namespace wendova {

// What the user asks for: the inductance of given dimensions, or the turns (and the
// rest of the winding) of a given inductance.
enum class Solve { Unset, Inductance, Turns };
enum class LayerKind { Unset, OneLayer, Multilayer };
// The four calculations, from the two choices above.
enum class CalcMode {
    Unset,
    OneLayerTurns,
    OneLayerInductance,
    MultilayerTurns,
    MultilayerInductance
};
// The decimal mark of the user's locale.
enum class DecimalMark { Unset, Point, Comma };

// The four entry fields, by position: the diameters mean the same in every mode; what
// the first and the fourth hold, the mode's row says (control/modetable.h). The field
// table (control/fieldtable.h) says how each is read.
enum class FieldId {
    First,        // the inductance, the turns or the coil depth
    CoreDiameter, // mm
    WireDiameter, // mm
    Fourth        // the interval between turns, the coil length or the core length, mm
};

// The three result panels, left to right.
enum class PanelId { Left, Middle, Right };

// The controls whose caption, colour or visibility the calculator changes.
enum class ControlId {
    FindInductanceOption,
    FindTurnsOption,
    OneLayerOption,
    MultilayerOption,
    InductanceCaption, // the caption of the first field, which follows the mode
    MillimetreLabel,   // the unit right of the first field when it holds a depth
    LengthCaption,     // the caption of the fourth field
    UnitList,
    OneLayerDiagram,
    MultilayerDiagram,
    AboutButton,
    FormFactorNotice
};

enum class HelpWindowId { OneLayer, Multilayer };

// The window's colours as 0xRRGGBB, by their names: the one place they are stated.
namespace colour {
inline constexpr unsigned White = 0xFFFFFF;
inline constexpr unsigned Grey = 0xC0C0C0; // also the silver of fields and panels
inline constexpr unsigned Silver = Grey;
inline constexpr unsigned DarkGrey = 0x808080; // the credit line
inline constexpr unsigned Black = 0x000000;
inline constexpr unsigned Red = 0xFF0000;
inline constexpr unsigned Maroon = 0x800000;
inline constexpr unsigned Lime = 0x00FF00;
inline constexpr unsigned Aqua = 0x00FFFF;
inline constexpr unsigned LightSlateBlue = 0x8080FF;
} // namespace colour

inline constexpr ControlId AllOptions[] = {ControlId::FindInductanceOption,
                                           ControlId::FindTurnsOption, ControlId::OneLayerOption,
                                           ControlId::MultilayerOption};
inline constexpr FieldId AllFields[] = {FieldId::First, FieldId::CoreDiameter,
                                        FieldId::WireDiameter, FieldId::Fourth};
inline constexpr std::size_t FieldCount = std::size(AllFields);
inline constexpr PanelId AllPanels[] = {PanelId::Left, PanelId::Middle, PanelId::Right};

} // namespace wendova
