// SPDX-License-Identifier: MIT
// The AC resistance of a winding of round copper wire: skin and proximity effect as one
// figure, for one-layer and multilayer windings.
//
// Method. Each turn's loss is the loss of a straight round wire in its surroundings, in
// three parts that do not mix (they are different cylindrical harmonics of the wire's
// section, and the surface integral of the loss keeps harmonics apart):
// - its own current: Rayleigh's skin effect (J. W. Strutt, Lord Rayleigh, "On the
//   self-induction and resistance of straight conductors", Phil. Mag. 21, 1886), with the
//   non-uniform field of the close neighbours in its layer;
// - the transverse field the rest of the winding puts at its place, along the layer
//   (axial) and across it (radial), each with the loss of a wire of that row in a uniform
//   field (Ferreira's proximity term, J. A. Ferreira, IEEE Trans. PE 9(1), 1994, for a
//   lone wire; less where the neighbours shield it).
// The row's part comes from the two-dimensional endless row of round wires solved by
// cylindrical harmonics with lattice sums (physics/wirerow.h): it holds the mutual
// shielding of close neighbours that makes Ferreira's lone-wire term, and Dowell's layer
// model (P. L. Dowell, Proc. IEE 113(8), 1966) with its equal-area squares, read high or
// low for close-wound wire. The field's geometry is worked once per winding from the turns
// as coaxial loops (the field of a circular loop by the complete elliptic integrals):
// axial and radial field at the centre of sample turns from all the other turns (near
// turns one by one, far ones as the Euler–Maclaurin integral), plus the turn's own bend
// field I/(4πR)·(ln(8R/a) − c) (Lamb's vortex ring of uniform core has c = 1/4; c = 1.25
// is fitted to the brute force of lone rings; LoopBendField, physics/loops.h). The split of
// a coil's loss into each wire's own skin effect and its eddy loss in the field of the rest
// is Butterworth's (S. Butterworth, "Eddy-current losses in cylindrical conductors, with
// special applications to the alternating current resistances of short coils", Phil.
// Trans. R. Soc. A 222, 1922); Medhurst measured one-layer coils against it (R. G.
// Medhurst, "H.F. resistance and self-capacitance of single-layer solenoids", Wireless
// Engineer 24, 1947); none of his rows are held in the tests (none were found to copy).
//
// Fitted to the brute force, not derived: the bend's field offset c, and the weight w(k)
// that puts the loss of the radial field near a layer's ends between the lone wire's and
// the endless row's, a table of twelve knots over k, the turns that field spreads over
// (about min(turn radius / pitch, turns / 2)), fitted to the one-layer rows of the
// committed brute-force table (acresistance.cpp). The weight that fits each brute-force
// coil alone is much the same from radius/depth 2.5 to 12, so the row's growing
// shielding ratio carries the figure's frequency dependence. Several layers: the wires of
// neighbouring layers touch as well (hexagonal nesting), and a field component is shielded
// as along the row where it runs along the long side of the winding's section and crosses
// the wires as across the row where it runs along the short side; the loss of each
// component lies between the lone wire's and the row's on a law in the section's shape
// (turns a layer over the layers' depth), the layers and the frequency, with seven
// constants fitted to the layered rows of the brute-force table (acresistance.cpp), the
// radial field at the layers' ends taking the one-layer weight w(k) of the turns a layer.
// This is a fitted correction, not a solution of the layered lattice, and it holds only up
// to radius/depth 3: above, the touching wires of the layers keep the field out of the
// section's inside more and more (the brute force's loss grows as q^1.1 to q^1.55 between
// radius/depth 10 and 30), which the law, built on the field of the turns as loops, does
// not know: it reads high for deep windings and low for long shallow ones.
//
// Above the law's domain windings are worked wire by wire, on turns of at least 8 wire
// radii: one layer of turns closer than 1.5 wire diameters above radius/depth 6, and one
// layer whose radial end field spreads over more than 220 turns above 1.5, up to 1,000
// turns; several layers above 3, up to 200 turns (physics/wiresection.h: the section's
// wires by cylindrical harmonics, the bend taken from the coaxial loops; no constant fitted
// to the brute force beyond the lone ring's bend offset; one layer, a row, by the fast
// Fourier transform, several layers, a lattice, by the transform in two dimensions). It is worked
// at knots of radius/depth from the law's limit to 30, and ln(factor) between them is the cubic in
// ln(q) through the two knots either side (within 0.4 % of working it there). A part turn is in the
// section over its share of the circumference only: the sections with and without it are both
// worked and their losses added by those shares, except in one layer of 40 or more whole turns,
// where one turn more changes the figure by under 0.9 % and the nearest whole number is worked.
//
// Accuracy (tests/physics/test_acresistance.cpp against the committed brute-force table,
// which the figure must meet wherever it says it is within its domain): one layer within
// 3 % for pitch 1 to 10 wire diameters, winding length over diameter 0.1 to 10 and 2 to 1,000
// turns (as far as the brute force reaches: up to 200 turns at radius/depth up to 6, 300 to
// 1,000 turns at 0.5 to 3.8), at radius/depth up to 6, and for turns 1.5 or more wire
// diameters apart up to 30 (6 to 60 turns held within 0.4 % at 10 to 30); closer turns above
// 6 worked wire by wire (20 rows of 10 to 100 turns on 12 to 60 wire radii at 8 to 30,
// within 2.8 %; the model itself within 0.4 % of the 20 rows of 100 to 1,000 turns);
// every one-layer row within the domain within 2.8 %. The figure is carried on to radius/depth 30
// by the same law. Medhurst's proximity factor of spaced coils (pitch 1.67 to 10 wire diameters) is
// met within 5 %. It is flagged outside its domain where the brute force found it off or has no
// coil: turns closer than 1.5 wire diameters and under 6 wire radii in a winding longer than 3
// diameters, above radius/depth 2 (5 to 6 % high for 24 and 40 touching turns on a core three wire
// diameters across); a radial field spread over more than 220 turns (k) in several layers, above
// radius/depth 1.5 (the weight is held at its last knot, and the figure may read low; at a spread
// of 216 it read 2.3 % low); turns closer than 1.5 wire diameters above radius/depth 6 in windings
// not worked wire by wire (more than 1,000 turns, or turns of under 8 wire radii), where the law
// may be off either way (against the brute force from 19 % low, 24 touching turns on 12 wire radii
// at 20, to 5.5 % high, 20 on 21 at 30); several layers above radius/depth 3 not worked wire by
// wire (more than 200 turns, or turns of under 8 wire radii), where the layered law may be off
// either way: high, the more so the deeper the winding against its length (against the brute
// force, 10 layers of 2 turns: 12 % at radius/depth 4, 27 % at 6, 2.5 times at 30; 4 layers of
// 10: 17 % at 6; 10 of 30: 15 % at 6; 2 layers of 6 within 2 % up to 30), low for long shallow
// ones (4 layers of 100: 9 % at 4); more than 1,000 turns, 30 layers or radius/depth 30.
// Several layers within 5 % (shown as such): 2 to 30 layers of 2 to 40 touching turns on
// cores 8 to 40 wire radii across, at radius/depth up to 3; 47 layered rows (2 to 30
// layers, radius/depth 0.5 to 3), all of them in the fit of the seven constants, within
// 3.9 %; a fit to 37 of them put the 10 it left out (3 layers of 16, 4 of 20, 4 of 5, 20 of
// 3, 11 of 40) within 3.6 %, so 5 % is the claim and not more. Above radius/depth 3, worked
// wire by wire: 47 layered rows (2 to 30 layers of 2 to 20 turns on 8 to 100 wire radii, 4
// to 30; 80 to 200 turns in 4 to 10 layers at 4 to 10) within 2.5 %; the model alone within
// 0.7 % of 300 to 500 turns in 4 to 20 layers at 4 to 6, where the figure is outside.

#pragma once

#include "physics/figure.h"
#include "physics/winding.h"
#include "physics/wiresection.h"

#include <span>
#include <utility>
#include <vector>

namespace wendova::physics {

class WindingResistance {
public:
    // The field's geometry is worked out once.
    explicit WindingResistance(const OneLayerWinding& w);
    explicit WindingResistance(const MultilayerWinding& w);

    // Ratio of AC to DC resistance at `frequency` hertz: within inside the stated domain,
    // outside (value still given, the note says why) beyond it, not estimated where the
    // winding cannot be worked.
    Figure Factor(double frequency) const;

    // The accuracy the tests hold inside the domain, percent: 3 one layer, 5 multilayer.
    double AccuracyPercent() const { return layers_ > 1 ? 5 : 3; }

private:
    void DeepWinding(const TurnLattice& lattice);
    // The fitted law's ratio at radius/depth q.
    double LawFactor(double q) const;
    // Works the section's wires at the knots `depths` from radius/depth `from` up: the
    // whole turns, and a part turn of `fraction` at `partial`. The section has the part turn
    // over its share of the circumference and not over the rest: both sections are worked,
    // and their losses add by their shares, as do their DC resistances.
    void SolveSection(std::vector<SectionTurn> turns, SectionTurn partial, double fraction,
                      std::span<const double> depths, double from);

    Reasons refusal_;
    Reasons outside_; // why the winding itself lies outside the domain
    double wireRadius_ = 0;
    double pitchOverDiameter_ = 1;
    double layers_ = 1;
    // Σ over the turns of length × (π·d·H/I)², axial and radial, over Σ length.
    double axial_ = 0;
    double radial_ = 0;
    // Weight of the endless row's across loss against the lone wire's (acresistance.cpp).
    double acrossWeight_ = 0;
    // Several layers: the winding section's axial extent over its radial extent.
    double sectionShape_ = 1;
    // Mean share of the endless row's neighbour loss the turns have (ends see one side).
    double neighbours_ = 1;
    // The radial field spreads over more turns than the brute force reached: outside the
    // domain above radius/depth 1.5.
    bool wideSpread_ = false;
    // Thick wire on a small core in a long winding: outside the domain above radius/depth 2.
    bool tightBend_ = false;
    // One layer of close turns: outside the domain above radius/depth 6, where it may be off
    // either way.
    bool closeTurns_ = false;
    // Several layers: outside the domain above radius/depth 3, where the law reads high.
    bool multilayerShielding_ = false;
    // Windings worked wire by wire: above the first knot (where the law's domain ends) the
    // figure is the section's wires' (physics/wiresection.h), worked at knots of
    // radius/depth and interpolated between them.
    std::vector<std::pair<double, double>> sectionKnots_; // radius/depth, ln(factor)
};

} // namespace wendova::physics
