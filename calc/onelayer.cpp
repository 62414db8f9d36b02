// SPDX-License-Identifier: MIT
#include "calc/onelayer.h"

#include "calc/numbers.h"
#include "calc/units.h"

#include <cmath>

namespace wendova {

namespace {

// The radius of the turns: core radius plus wire radius.
double TurnRadius(double coreDiameter, double wireDiameter) {
    return coreDiameter / 2 + wireDiameter / 2;
}

// The wire of `turns` turns of radius r and its resistance, wire diameter d in metres.
void WindWire(OneLayerCoil& coil, double r, double d) {
    coil.WireLength = ((2 * Pi) * r) * coil.Turns;
    coil.Resistance = WireResistance(coil.WireLength, (d / 2) * 1000);
}

// The coil of a settled iteration.
OneLayerCoil CoilOf(const TurnsIteration& estimate, const OneLayerTurnsRequest& request) {
    const double d = request.WireDiameter;
    const double r = TurnRadius(request.CoreDiameter, d);
    OneLayerCoil coil{.Turns = RoundToHalf(estimate.Turns),
                      .CoreDiameter = request.CoreDiameter,
                      .WireDiameter = d,
                      .Pitch = d + request.Spacing,
                      .Inductance = request.Inductance,
                      .FormFactor = estimate.CoilLength / (2 * r)};
    // The length counts whole turns, the wire the half turn too.
    const double whole =
        coil.Turns == std::floor(coil.Turns) ? coil.Turns : std::floor(coil.Turns) + 1;
    coil.CoilLength = coil.Pitch * whole;
    WindWire(coil, r, d);
    return coil;
}

} // namespace

TurnsIteration IterateOneLayerTurns(double henries, double r, double pitch) {
    TurnsIteration run;
    run.CoilLength = r;
    double previous = 0;
    while (run.Passes < PassLimit) {
        const double f = r / run.CoilLength;
        if (!std::isfinite(f) || 1 + Pi * f == 1) {
            return run; // the logarithm term has vanished: no fixed point left
        }
        ++run.Passes;
        run.Turns = std::sqrt(henries / ((MU0 * r) * OneLayerShapeFactor(f)));
        const double change = std::abs(previous - run.Turns);
        run.CoilLength = (run.Turns * pitch) * 1.05;
        previous = run.Turns;
        if (!std::isfinite(run.Turns) || !std::isfinite(run.CoilLength)) {
            return run;
        }
        if (change < 0.2) {
            run.Settled = true;
            return run;
        }
    }
    return run;
}

TurnsIteration IterateOneLayerTurns(const OneLayerTurnsRequest& request) {
    const double d = request.WireDiameter;
    return IterateOneLayerTurns(request.Inductance, TurnRadius(request.CoreDiameter, d),
                                d + request.Spacing);
}

double OneLayerShapeFactor(double f) {
    return std::log(1 + Pi * f) + 1 / ((2.3 + 1.6 / f) + 0.44 / (f * f));
}

Outcome<OneLayerCoil> FindOneLayerTurns(const OneLayerTurnsRequest& request) {
    const TurnsIteration estimate = IterateOneLayerTurns(request);
    if (!estimate.Settled) {
        return Refused<OneLayerCoil>(MessageId::OneLayerDiverges);
    }
    const OneLayerCoil coil = CoilOf(estimate, request);
    // The report shows the form factor rounded to 0.05.
    if (!AllFinite({RoundToHalfTenth(coil.FormFactor), coil.CoilLength, coil.WireLength,
                    coil.Resistance})) {
        return Refused<OneLayerCoil>(MessageId::OutOfRange);
    }
    return {{}, coil};
}

Outcome<OneLayerCoil> FindOneLayerInductance(const OneLayerInductanceRequest& request) {
    const double n = request.Turns;
    const double l = request.CoilLength;
    const double d = request.WireDiameter;

    if (n == 0 && l == 0) {
        return Refused<OneLayerCoil>(MessageId::TurnsAndLengthZero);
    }
    if (l < (n * 0.9) * d) {
        return Refused<OneLayerCoil>(MessageId::CoilTooShort);
    }
    Outcome<OneLayerCoil> outcome;
    if (l > (n * 1.1) * d) {
        outcome.Messages.push_back(MessageId::CoilTooLong);
    }
    const double r = TurnRadius(request.CoreDiameter, d);
    const double f = r / l;
    OneLayerCoil coil{.Turns = n,
                      .CoreDiameter = request.CoreDiameter,
                      .WireDiameter = d,
                      .Pitch = l / n,
                      .CoilLength = l,
                      .Inductance = ((MU0 * (n * n)) * r) * OneLayerShapeFactor(f),
                      .FormFactor = l / (2 * r)};
    if (!AllFinite({coil.Inductance, ShownInductance(coil.Inductance)})) {
        outcome.Messages.push_back(MessageId::OutOfRange);
        return outcome;
    }
    WindWire(coil, r, d);
    outcome.Value = coil;
    return outcome;
}

} // namespace wendova
