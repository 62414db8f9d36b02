// SPDX-License-Identifier: MIT
// wendova-helix-resonance: prints the first self-resonance of a free one-layer coil as
// physics/resonance.h works it out, in hertz, for the tests that hold it to NEC-2
// (tools/nec-resonance). The coil is given as tools/nec-resonance takes it, in mm:
//
//   wendova-helix-resonance TURNS MEAN_DIAMETER PITCH WIRE_DIAMETER
#include "calc/floattext.h"
#include "physics/resonance.h"

#include <cstdio>
#include <string_view>

namespace {

bool Parse(std::string_view text, double& value) {
    const wendova::ReadNumber read = wendova::ReadDouble(text, wendova::NumberSyntax::Exponent);
    value = read.Value;
    return read.Read && read.Length == text.size() && value > 0;
}

} // namespace

int main(int argc, char** argv) {
    double turns = 0;
    double diameter = 0;
    double pitch = 0;
    double wire = 0;
    if (argc != 5 || !Parse(argv[1], turns) || !Parse(argv[2], diameter) ||
        !Parse(argv[3], pitch) || !Parse(argv[4], wire)) {
        std::fputs("usage: wendova-helix-resonance TURNS MEAN_DIAMETER_MM PITCH_MM "
                   "WIRE_DIAMETER_MM\n",
                   stderr);
        return 2;
    }
    constexpr double mm = 1e-3;
    const double hertz =
        wendova::physics::HelixSelfResonance(diameter / 2 * mm, pitch * mm, wire / 2 * mm, turns);
    std::printf("%s\n", wendova::GeneralText(hertz, 9).c_str());
    return 0;
}
