// SPDX-License-Identifier: MIT
#include "calc/multilayer.h"

#include "calc/numbers.h"
#include "calc/units.h"

#include <cmath>

namespace wendova {

namespace {

// The formulas work in centimetres, divided from the millimetres the lengths are given
// in. A length goes back to its millimetres first (to the 15 significant digits that
// its metres keep), so that floor(C / d) and the other comparisons meet the same values
// whatever unit the length travelled in.
double Centimetres(double metres) {
    return RoundToSignificantDigits(metres * 1000) / 10;
}

// The lengths of a request in centimetres.
struct Dimensions {
    double Core;
    double Length;
    double Wire;
};

template <typename Request> Dimensions DimensionsOf(const Request& request) {
    return {Centimetres(request.CoreDiameter), Centimetres(request.CoreLength),
            Centimetres(request.WireDiameter)};
}

// A core shorter than the wire is thick holds no turn.
bool CoreShorterThanWire(const Dimensions& cm) {
    return cm.Length < cm.Wire;
}

double TurnsPerLayer(const Dimensions& cm) {
    return std::floor(cm.Length / cm.Wire);
}

// Depth of a winding of `layers` layers (whole or not) of wire d, one wire more for a
// partial layer over more than one.
double WindingDepth(double layers, bool partialLayer, double d) {
    double depth = layers <= 1 ? d : d + ((std::floor(layers) - 1) * d) * LayerPitch;
    if (partialLayer && layers > 1) {
        depth = depth + d;
    }
    return depth;
}

// The wire of `turns` turns at the mean diameter of a winding `depth` deep, in metres,
// and its resistance; lengths in centimetres.
void WindWire(MultilayerCoil& coil, double depth, const Dimensions& cm) {
    coil.WireLength = (((depth / 2 + cm.Core / 2) * (2 * Pi)) * coil.Turns) / 100;
    coil.Resistance = WireResistance(coil.WireLength, (cm.Wire / 2) * 10);
}

} // namespace

double MultilayerFactor(double alpha, double r) {
    const double quotient = (Pi * Pi) * ((alpha + 1.3 * r) + 0.1) /
                            (((20 * alpha + 30 * r) + 10) * ((100 * alpha + 107 * r) + 7));
    return quotient * Log10(100 + 7 * (1 + r) / (2 * alpha + 3 * r));
}

TurnsIteration IterateMultilayerTurns(double microhenries, double core, double length, double d) {
    TurnsIteration run;
    double depth = core / 2;
    double previous = 0;
    double beforePrevious = 0;
    while (run.Passes < PassLimit) {
        ++run.Passes;
        const double mean = core + depth;
        const double n =
            std::sqrt(microhenries / (mean * MultilayerFactor(length / mean, depth / mean)));
        const double layers = n / std::floor(length / d);
        depth = WindingDepth(layers, layers - std::floor(layers) > 0, d);
        const double change = std::abs(n - previous);
        run.Turns = n;
        if (!std::isfinite(n) || !std::isfinite(depth)) {
            return run;
        }
        if (n == beforePrevious) {
            run.Turns = (previous + n) / 2; // alternating between two values: take the mean
            run.Settled = true;
            return run;
        }
        beforePrevious = previous;
        previous = n;
        if (change < 0.2) {
            run.Settled = true;
            return run;
        }
    }
    return run;
}

TurnsIteration IterateMultilayerTurns(const MultilayerTurnsRequest& request) {
    const Dimensions cm = DimensionsOf(request);
    if (CoreShorterThanWire(cm) || cm.Core == 0) {
        return {};
    }
    return IterateMultilayerTurns(request.Inductance * 1000000, cm.Core, cm.Length, cm.Wire);
}

Outcome<MultilayerCoil> FindMultilayerInductance(const MultilayerInductanceRequest& request) {
    const Dimensions cm = DimensionsOf(request);
    const double depth = Centimetres(request.Depth);
    if (CoreShorterThanWire(cm)) {
        return Refused<MultilayerCoil>(MessageId::WireThickerThanCore);
    }
    const double mean = cm.Core + depth;
    if (mean == 0) {
        return Refused<MultilayerCoil>(MessageId::CoreAndDepthZero);
    }
    const double alpha = cm.Length / mean;
    const double r = depth / mean;
    const double perLayer = TurnsPerLayer(cm);
    const double layers = depth < cm.Wire + cm.Wire / 2 ? 1 : depth / (LayerPitch * cm.Wire);
    const double turns = std::floor(layers) * perLayer;
    MultilayerCoil coil{.Turns = RoundToHalf(turns),
                        .TurnsPerLayer = perLayer,
                        .Layers = std::floor(layers),
                        .CoreDiameter = request.CoreDiameter,
                        .CoreLength = request.CoreLength,
                        .WireDiameter = request.WireDiameter,
                        .Depth = request.Depth,
                        .Inductance =
                            mean * ((turns * turns) * MultilayerFactor(alpha, r)) / 1000000};
    if (!AllFinite({coil.Inductance, ShownInductance(coil.Inductance), coil.Turns})) {
        return Refused<MultilayerCoil>(MessageId::OutOfRange);
    }
    WindWire(coil, depth, cm);
    return {{}, coil};
}

Outcome<MultilayerCoil> FindMultilayerTurns(const MultilayerTurnsRequest& request) {
    const Dimensions cm = DimensionsOf(request);
    if (CoreShorterThanWire(cm)) {
        return Refused<MultilayerCoil>(MessageId::WireThickerThanCore);
    }
    if (cm.Core == 0) {
        return Refused<MultilayerCoil>(MessageId::MultilayerCoreZero);
    }
    const TurnsIteration estimate = IterateMultilayerTurns(request);
    if (!estimate.Settled) {
        return Refused<MultilayerCoil>(MessageId::MultilayerDiverges);
    }
    MultilayerCoil coil{.Turns = RoundToHalf(estimate.Turns),
                        .TurnsPerLayer = TurnsPerLayer(cm),
                        .CoreDiameter = request.CoreDiameter,
                        .CoreLength = request.CoreLength,
                        .WireDiameter = request.WireDiameter,
                        .Inductance = request.Inductance};
    coil.Layers = std::floor(coil.Turns / coil.TurnsPerLayer);
    coil.TurnsLeft = coil.Turns - coil.Layers * coil.TurnsPerLayer;
    const double depth = WindingDepth(coil.Layers, coil.TurnsLeft > 0, cm.Wire);
    coil.Depth = depth / 100;
    WindWire(coil, depth, cm);
    if (!AllFinite({coil.Turns, coil.TurnsPerLayer, coil.Layers, coil.TurnsLeft, depth,
                    coil.WireLength, coil.Resistance})) {
        return Refused<MultilayerCoil>(MessageId::OutOfRange);
    }
    return {{}, coil};
}

} // namespace wendova
