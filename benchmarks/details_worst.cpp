// SPDX-License-Identifier: MIT
// details_worst: times the coil-details computation (the one-layer resonance search
// included) over the extremes of what the window can produce and prints the median, the
// slowest coils and their times. The fields bound the data: an inductance of
// at most 4 characters (up to 9999 H), a core of at most 5 characters in millimetres
// (0.001 to 99999), a wire from 0.008 mm to 4 characters (9999 mm), a length, depth or
// interval of at most 5 characters (99999 mm). The turn counts these give reach about
// 1e14 in a multilayer winding (99999 mm deep and long of 0.008 mm wire) and about 1e12
// in one layer (9999 H on the thinnest core and wire); the grid goes past both.
#include "physics/details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace wendova::physics;

namespace {

struct Timed {
    double Milliseconds;
    std::string Coil;
};

// The processor time of this thread, milliseconds: the other programs sharing the machine
// lengthen the wall time, not this.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double TimeOnce(const CoilWinding& winding) {
    const double start = ThreadMilliseconds();
    const CoilDetails d = Details(winding, 1e-6, 0);
    const double stop = ThreadMilliseconds();
    return d.ExactInductance.Estimated() ? stop - start : 0;
}

// The fastest of three runs: the others carry the machine's noise.
double Time(const CoilWinding& winding) {
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        best = std::min(best, TimeOnce(winding));
    }
    return best;
}

std::string Millimetres(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%g mm", metres * 1000);
    return text;
}

std::string Count(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", n);
    return text;
}

void Multilayer(std::vector<Timed>& out) {
    const double wires[] = {8e-6, 1e-4, 1e-3, 0.1, 9.999};
    const double lengths[] = {1e-5, 1e-3, 0.1, 99.999};
    const double cores[] = {1e-6, 1e-3, 0.1, 99.999};
    for (double wire : wires) {
        for (double length : lengths) {
            for (double depth : lengths) {
                for (double core : cores) {
                    if (length < wire) {
                        continue;
                    }
                    const double perLayer = std::floor(length / wire);
                    const double layers =
                        depth < 1.5 * wire ? 1 : std::floor(depth / (LayerPitchInWires * wire));
                    for (double extra : {0.0, std::floor(perLayer / 2) + 0.5}) {
                        const MultilayerWinding w{layers * perLayer + extra, perLayer, core, length,
                                                  wire};
                        out.push_back({Time(w), "multilayer: " + Count(w.Turns) + " turns, " +
                                                    Count(perLayer) + " a layer, wire " +
                                                    Millimetres(wire) + ", core " +
                                                    Millimetres(core)});
                    }
                }
            }
        }
    }
}

// The windings the AC resistance works wire by wire above its law's domain: up to 1,000 turns
// in one layer (a row, by the fast Fourier transform), 200 in several layers (from 24 turns a
// lattice, by the two-dimensional transform).
void WorkedWireByWire(std::vector<Timed>& out) {
    // Whole layers, and a part turn in a part layer (two sections worked).
    for (const double total : {100.0, 200.0}) {
        for (const double layers : {2.0, 3.0, 4.0, 5.0, 7.0, 10.0, 14.0, 20.0, 25.0, 30.0}) {
            const double perLayer = std::floor(total / layers);
            for (const double turns : {layers * perLayer, total - 0.5}) {
                const MultilayerWinding w{turns, perLayer, 10e-3, perLayer * 0.5e-3, 0.5e-3};
                out.push_back({Time(w), "multilayer: " + Count(turns) + " turns, " +
                                            Count(perLayer) + " a layer, wire 0.5 mm, core 10 mm"});
            }
        }
    }
    for (const double turns : {39.5, 100.0, 999.5}) {
        for (const double core : {10e-3, 99.999}) {
            const OneLayerWinding w{turns, core, 0.5e-3, 0.5e-3};
            out.push_back({Time(w), "one layer: " + Count(turns) + " turns, wire 0.5 mm, core " +
                                        Millimetres(core) + ", pitch 0.5 mm"});
        }
    }
    // The radial end field spread over more than 220 turns: worked from radius/depth 1.5.
    for (const double pitch : {0.5e-3, 1e-3}) {
        const OneLayerWinding w{1000, 500e-3, 0.5e-3, pitch};
        out.push_back({Time(w), "one layer: 1000 turns, wire 0.5 mm, core 500 mm, pitch " +
                                    Millimetres(pitch)});
    }
}

void OneLayer(std::vector<Timed>& out) {
    for (double turns :
         {1.5, 10.0, 55.5, 200.5, 1e3 + 0.5, 1e6 + 0.5, 1e9 + 0.5, 1e12 + 0.5, 1e15}) {
        for (double wire : {8e-6, 1e-3, 9.999}) {
            for (double core : {1e-6, 1e-2, 99.999}) {
                for (double gap : {0.0, 1e-3, 99.999}) {
                    const OneLayerWinding w{turns, core, wire, wire + gap};
                    out.push_back({Time(w), "one layer: " + Count(turns) + " turns, wire " +
                                                Millimetres(wire) + ", core " + Millimetres(core) +
                                                ", pitch " + Millimetres(wire + gap)});
                }
            }
        }
    }
}

} // namespace

int main() {
    std::vector<Timed> timed;
    Multilayer(timed);
    WorkedWireByWire(timed);
    OneLayer(timed);
    std::sort(timed.begin(), timed.end(),
              [](const Timed& a, const Timed& b) { return a.Milliseconds > b.Milliseconds; });
    std::printf("coils timed: %zu (processor time, fastest of 3 runs each)\n", timed.size());
    for (size_t i = 0; i < std::min<size_t>(5, timed.size()); ++i) {
        std::printf("%8.3f ms  %s\n", timed[i].Milliseconds, timed[i].Coil.c_str());
    }
    std::printf("median: %.3f ms (target 50 ms)\n", timed[timed.size() / 2].Milliseconds);
    std::printf("slowest: %.3f ms (target 200 ms)\n", timed.front().Milliseconds);
    return 0;
}
