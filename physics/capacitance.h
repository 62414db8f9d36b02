// SPDX-License-Identifier: MIT
// Self-capacitance of a coil.
#pragma once

#include "physics/figure.h"
#include "physics/winding.h"

namespace wendova::physics {

// Medhurst's self-capacitance of a one-layer solenoid, C = H·D (R. G. Medhurst, "H.F.
// resistance and self-capacitance of single-layer solenoids", Wireless Engineer 24,
// 1947), with H in pF per cm of coil diameter D read from Medhurst's measured table
// (l/D from 0.1 to 50, l the coil length), interpolated linearly in ln(l/D). D. W.
// Knight's factor 1/cos²ψ ("The self-resonance and self-capacitance of solenoid coils",
// 2010), ψ the pitch angle, tan ψ = pitch / (π·D), is applied. D is the diameter through
// the wire centres, l = turns × pitch. Within range for l/D from 0.1 to 50, the span of
// the table; beyond it the fit below extrapolates and the figure is flagged outside.
Figure SelfCapacitance(const OneLayerWinding& w);

// Self-capacitance of a winding of two or more layers wound back and forth, by the energy
// method of the layered winding with the turn-to-turn cell of A. Massarini and M. K.
// Kazimierczuk ("Self-capacitance of inductors", IEEE Trans. Power Electronics 12(4),
// 1997): neighbouring enamelled turns touching, each turn nesting on two of the layer
// below, the cell capacitance of one such pair of turns
//   C_tt = ε0·l_t·[εr·θ*/ln(Do/d) + cot(θ*/2) − cot(π/12)], θ* = arccos(1 − ln(Do/d)/εr),
// l_t the mean turn length of the two layers, d the copper and Do the enamelled diameter.
// The voltage runs evenly along the wire; where a layer turns back into the next, two
// turns x turns from the turn-back differ by 2x turn voltages, so that a layer pair whose
// outer layer holds n turns stores ½·2C_tt·Σ(2x·V/N)², and the whole winding of N turns
//   C = (8/3)·Σ_pairs C_tt·n³ / N²,
// which for m equal layers of n turns is (4/3)·C_layer·(m − 1)/m², C_layer = 2n·C_tt.
// Enamel: grade 1, half the minimum increase in diameter of IEC 60317-0-1 (Table 1),
// interpolated in the wire diameter; relative permittivity 3.5 (polyurethane). Leaves
// out the capacitance within each layer (turns one turn voltage apart) and to the
// surroundings; holds for the first resonance of two or more layers. A winding of one
// layer takes Medhurst's figure above at a pitch of one wire.
Figure SelfCapacitance(const MultilayerWinding& w);

// Radial thickness of grade-1 enamel on copper wire of `wireDiameter` metres, metres.
double EnamelThickness(double wireDiameter);

// Massarini and Kazimierczuk's capacitance of the cell between two touching enamelled
// turns, farads per metre of turn.
double TurnToTurnCapacitance(double wireDiameter, double enamelThickness, double permittivity);

// The closed-form fit to Medhurst's table quoted by Knight, pF per cm of diameter:
// H = 0.1126·(l/D) + 0.08 + 0.27/√(l/D); within 8 % of the table over its span.
double MedhurstFactor(double lengthOverDiameter);

// H from Medhurst's table, interpolated in ln(l/D); the fit outside the table.
double MedhurstTableFactor(double lengthOverDiameter);

} // namespace wendova::physics
