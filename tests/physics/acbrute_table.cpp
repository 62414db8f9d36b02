// SPDX-License-Identifier: MIT
// Prints rows of tests/physics/data/ac_resistance_brute.tsv: the filament brute force
// (filamentbrute.h) of a one-layer or multilayer winding at several radius/skin depths.
//   acbrute-table one TURNS PITCH/D RADIUS/A CELLS Q...
//   acbrute-table multi LAYERS TURNS_PER_LAYER RADIUS/A CELLS Q...
//   acbrute-table --near K one|multi ...
// RADIUS/A is the innermost turn's radius over the wire radius; the grid is refined by
// CELLS (a row is printed at CELLS and at 1.5 × CELLS, and the Richardson extrapolation of
// the two as the figure, the grid error going as the cell size squared). With --near K,
// turns more than K wire radii apart (centre to centre) are coupled through their moments
// (filamentbrute.h), for windings too big to couple filament by filament.
#include "filamentbrute.h"
#include "physics/losses.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace wendova;

int main(int argc, char** argv) {
    double nearRadii = 0;
    std::string option;
    if (argc > 2 && std::string(argv[1]) == "--near") {
        nearRadii = std::atof(argv[2]);
        option = std::string("--near ") + argv[2] + " ";
        argc -= 2;
        argv += 2;
    }
    if (argc < 7) {
        std::fprintf(stderr, "usage: acbrute-table one|multi N P R CELLS Q...\n");
        return 2;
    }
    const std::string kind = argv[1];
    const double n = std::atof(argv[2]);
    const double third = std::atof(argv[3]);
    const double radius = std::atof(argv[4]);
    const double cells = std::atof(argv[5]);
    const double a = 0.5e-3;
    const double d = 2 * a;
    std::vector<brute::Turn> turns;
    bool symmetric = true;
    if (kind == "one") {
        for (int i = 0; i < static_cast<int>(n); ++i) {
            turns.push_back({radius * a, (i - (n - 1) / 2) * third * d});
        }
    } else {
        symmetric = false;
        for (int layer = 0; layer < static_cast<int>(n); ++layer) {
            const double shift = layer % 2 != 0 ? d / 2 : 0;
            for (int i = 0; i < static_cast<int>(third); ++i) {
                turns.push_back(
                    {radius * a + layer * physics::LayerPitchInWires * d, i * d + shift});
            }
        }
    }
    double qMax = 0;
    for (int k = 6; k < argc; ++k) {
        qMax = std::max(qMax, std::atof(argv[k]));
    }
    const brute::Winding coarse(turns, a, cells, a / qMax, symmetric, nearRadii * a);
    const brute::Winding fine(turns, a, 1.5 * cells, a / qMax, symmetric, nearRadii * a);
    std::fprintf(stderr, "unknowns %d and %d\n", coarse.Unknowns(), fine.Unknowns());
    for (int k = 6; k < argc; ++k) {
        const double q = std::atof(argv[k]);
        const double depth = a / q;
        const double f = physics::CopperResistivity / (physics::Pi * physics::Mu0 * depth * depth);
        const double c = coarse.Resistance(f) / coarse.DcResistance();
        const double m = fine.Resistance(f) / fine.DcResistance();
        if (!std::isfinite(c) || !std::isfinite(m)) {
            // No row rather than a row of nan: some large layered windings give none on the
            // coarser grid (4 layers of 20 at radius/depth 4 on 3 cells; 4 cells give one).
            std::fprintf(stderr,
                         "no finite ratio at radius/depth %g (%g and %g on the two grids)\n", q, c,
                         m);
            return 1;
        }
        const double extrapolated = m + (m - c) / (1.5 * 1.5 - 1);
        std::printf("%s\t%g\t%g\t%g\t%g\t%.4f\t%.4f\t%.4f\tacbrute-table %s%s %g %g %g %g %g\n",
                    kind.c_str(), n, third, radius, q, extrapolated, c, m, option.c_str(),
                    kind.c_str(), n, third, radius, cells, q);
        std::fflush(stdout);
    }
    return 0;
}
