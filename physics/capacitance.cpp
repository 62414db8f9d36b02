// SPDX-License-Identifier: MIT
#include "physics/capacitance.h"

#include "physics/loops.h"

#include <cmath>
#include <iterator>

namespace wendova::physics {

namespace {

// Medhurst's measured table: coil length / diameter, then H in pF per cm of diameter.
struct MedhurstRow {
    double Ratio;
    double H;
};
constexpr MedhurstRow MedhurstTable[] = {
    {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57},
    {0.40, 0.54}, {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46},
    {0.90, 0.46}, {1.0, 0.46},  {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},
    {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},  {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},
    {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},   {20, 2.36},   {25, 2.9},
    {30, 3.4},    {40, 4.6},    {50, 5.8},
};

} // namespace

double MedhurstTableFactor(double lengthOverDiameter) {
    const double x = lengthOverDiameter;
    if (!(x >= MedhurstTable[0].Ratio) || x > std::end(MedhurstTable)[-1].Ratio) {
        return MedhurstFactor(x);
    }
    const MedhurstRow* hi = std::begin(MedhurstTable) + 1;
    while (hi->Ratio < x) {
        ++hi;
    }
    const MedhurstRow* lo = hi - 1;
    const double t = std::log(x / lo->Ratio) / std::log(hi->Ratio / lo->Ratio);
    return lo->H + t * (hi->H - lo->H);
}

double MedhurstFactor(double lengthOverDiameter) {
    const double x = lengthOverDiameter;
    return 0.1126 * x + 0.08 + 0.27 / std::sqrt(x);
}

Figure SelfCapacitance(const OneLayerWinding& w) {
    if (Reasons why = Refusal(w); !why.empty()) {
        return NotEstimated(why);
    }
    const double diameter = 2 * MeanTurnRadius(w);
    const double ratio = w.Turns * w.Pitch / diameter;
    const double tanPsi = w.Pitch / (Pi * diameter);
    const double cos2Psi = 1 / (1 + tanPsi * tanPsi);
    // H is in pF per centimetre of diameter.
    const double farads = MedhurstTableFactor(ratio) * (diameter * 100) * 1e-12 / cos2Psi;
    if (!(ratio >= MedhurstTable[0].Ratio) || ratio > std::end(MedhurstTable)[-1].Ratio) {
        return Outside(farads, WordId::PhysicsMedhurstSpan);
    }
    return Within(farads);
}

namespace {

// IEC 60317-0-1, Table 1: nominal copper diameter and the grade-1 minimum increase in
// diameter, millimetres.
struct EnamelRow {
    double Wire;
    double Increase;
};
constexpr EnamelRow EnamelTable[] = {{0.1, 0.008}, {0.5, 0.024}, {1.0, 0.034}};

// Relative permittivity of the enamel (polyurethane).
constexpr double EnamelPermittivity = 3.5;

} // namespace

double EnamelThickness(double wireDiameter) {
    const double mm = wireDiameter * 1000;
    // Interpolated, and extrapolated beyond the table, along straight lines in log-log.
    const EnamelRow* lo = &EnamelTable[mm < EnamelTable[1].Wire ? 0 : 1];
    const EnamelRow* hi = lo + 1;
    const double slope = std::log(hi->Increase / lo->Increase) / std::log(hi->Wire / lo->Wire);
    return lo->Increase * std::pow(mm / lo->Wire, slope) / 2 / 1000;
}

double TurnToTurnCapacitance(double wireDiameter, double enamelThickness, double permittivity) {
    const double logRatio = std::log((wireDiameter + 2 * enamelThickness) / wireDiameter);
    const double theta = std::acos(1 - logRatio / permittivity);
    return Epsilon0 *
           (permittivity * theta / logRatio + 1 / std::tan(theta / 2) - 1 / std::tan(Pi / 12));
}

Figure SelfCapacitance(const MultilayerWinding& w) {
    if (Reasons why = Refusal(w); !why.empty()) {
        return NotEstimated(why);
    }
    const double d = w.WireDiameter;
    if (w.Turns <= w.TurnsPerLayer) {
        return SelfCapacitance(OneLayerWinding{w.Turns, w.CoreDiameter, d, d});
    }
    const double cell = TurnToTurnCapacitance(d, EnamelThickness(d), EnamelPermittivity);
    const double fullLayers = std::floor(w.Turns / w.TurnsPerLayer);
    const double rest = w.Turns - fullLayers * w.TurnsPerLayer;
    const auto radius = [&](double layer) {
        return (w.CoreDiameter + d) / 2 + layer * LayerPitchInWires * d;
    };
    // Pairs of full layers: the turn length grows linearly with the layer, so the sum of
    // the mean turn lengths is the pair count times the middle pair's.
    const double pairs = fullLayers - 1;
    double sum =
        pairs * 2 * Pi * (radius(0) + radius(fullLayers - 1)) / 2 * std::pow(w.TurnsPerLayer, 3);
    if (rest > 0) {
        sum += 2 * Pi * (radius(fullLayers - 1) + radius(fullLayers)) / 2 * std::pow(rest, 3);
    }
    return Within(8.0 / 3 * cell * sum / (w.Turns * w.Turns));
}

} // namespace wendova::physics
