// SPDX-License-Identifier: MIT
// The method-of-moments model of a helical wire fed at its middle, on which the
// self-resonance (physics/resonance.h, where the method, its sources and its range are
// described) searches: the static part of the impedance matrix worked once, the rest at
// each frequency.
#pragma once

#include <complex>
#include <memory>

namespace wendova::physics {

// Sine functions along the wire: the orders 1, 3, … of `Low` and `Ripple` more around the
// odd order nearest twice the turn count, whose period is one turn.
struct BasisCount {
    int Low = 10;
    int Ripple = 4;
};

class HelixWire {
public:
    // Metres: axis to wire centre, a turn's rise, the wire's radius. Not valid (every
    // impedance NaN) for no turns, a negative radius or a pitch below the wire diameter.
    HelixWire(double radius, double pitch, double wireRadius, double turns, BasisCount count);
    ~HelixWire();
    HelixWire(const HelixWire&) = delete;
    HelixWire& operator=(const HelixWire&) = delete;

    bool Valid() const;
    int Functions() const;
    double WireLength() const;
    // The input impedance at the middle of the wire at `frequency` hertz, ohms.
    std::complex<double> MidImpedance(double frequency) const;

private:
    struct Model;
    std::unique_ptr<Model> M;
};

// μ0/4π ∬ t·t'/R ds ds' for a uniform current with the reduced kernel (the static vector
// potential's quadrature, on its own): the helix's low-frequency inductance with the wire's
// own part taken at its surface, henries.
double ReducedKernelInductance(double radius, double pitch, double wireRadius, double turns);

} // namespace wendova::physics
