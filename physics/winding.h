// SPDX-License-Identifier: MIT
// The real winding of each calculation's coil and its exact low-frequency inductance.
//
// How the calculations' coils map onto these records (lengths in metres):
// - one layer, turns found from an inductance: Turns = the answer's turns (half turns
//   kept), Pitch = wire diameter + interval between turns;
// - one layer, inductance found from dimensions: Turns as typed, Pitch = coil length /
//   turns;
// - multilayer, inductance found from dimensions: Turns = the guessed turns (whole layers
//   times turns per layer), TurnsPerLayer = floor(core length / wire diameter) as the
//   calculation counts it;
// - multilayer, turns found from an inductance: Turns = the answer's total turns (half
//   turns kept), TurnsPerLayer as above.
#pragma once

#include "physics/figure.h"
#include "physics/latticesum.h"

namespace wendova::physics {

// Turns side by side in one layer on a core, centre to centre `Pitch` apart.
struct OneLayerWinding {
    double Turns = 0;
    double CoreDiameter = 0;
    double WireDiameter = 0;
    double Pitch = 0;
};

// Layers of `TurnsPerLayer` turns wound outwards from the core, the last layer partial.
// Layers stand 0.866 wire diameters apart, each nesting in the grooves of the one below,
// so odd layers sit half a wire further along the axis.
struct MultilayerWinding {
    double Turns = 0;
    double TurnsPerLayer = 0;
    double CoreDiameter = 0;
    double CoreLength = 0;
    double WireDiameter = 0;
};

// Radial distance between layer centres, in wire diameters (hexagonal nesting).
inline constexpr double LayerPitchInWires = 0.866;
// Resistivity of copper at 20 °C as the reports use it: 0.017 Ω·mm²/m.
inline constexpr double CopperResistivity = 0.017e-6;

// Why a winding cannot be worked at all; empty when it can.
Reasons Refusal(const OneLayerWinding& w);
Reasons Refusal(const MultilayerWinding& w);

// The winding's turns as coaxial loops where they lie: layers LayerPitchInWires apart,
// odd layers shifted half a wire, the last layer partial, a fractional turn last.
TurnLattice LoopLattice(const MultilayerWinding& w);

// Exact low-frequency inductance of the winding as it is wound. One layer: the helix of
// round wire (physics/helix.h), a fractional turn as that fraction of a helix turn.
// Several layers: every pair of turns as coaxial loops (Maxwell's mutual inductance,
// physics/latticesum.h), with each layer's own turns taken as its helix instead of its
// loops (each layer's helix less its loops is added; between the layers a helix turn and
// its loop link the same flux, a fractional turn by its fraction, and the layers' axial
// runs, wound back and forth, nearly cancel: tests/physics holds the whole against the
// brute-force integral of helical layers within 0.1 %). Within range while the wire
// radius is at most a quarter of the innermost turn radius (the thin-wire self term) and,
// in one layer, the pitch is at least the wire diameter (the turns do not overlap).
Figure ExactInductance(const OneLayerWinding& w);
Figure ExactInductance(const MultilayerWinding& w);

// The part of a multilayer winding's inductance that the layers' axial runs add between
// layers: each layer's current advances along the axis by the layer's length, so the
// layers meet as coaxial tubes of axial current, each pair as two parallel filaments at
// the outer radius (their geometric mean distance), a partial layer level with one end.
// Σ over ordered pairs of s_i·s_j·M_ij, the signs alternating when `woundBack` (each
// layer wound back over the last, as the multilayer calculations wind), all alike
// otherwise (for checking against layers all wound one way). Henries.
double LayerRunsMutual(const MultilayerWinding& w, bool woundBack);

// Length of wire in the winding's turns (each turn a circle through the wire's centre).
double WireLength(const OneLayerWinding& w);
double WireLength(const MultilayerWinding& w);

// Mean radius of the turns, metres: the radius whose circle times the turns gives the
// wire length.
double MeanTurnRadius(const OneLayerWinding& w);

} // namespace wendova::physics
