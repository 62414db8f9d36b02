// SPDX-License-Identifier: MIT
#include "tests/accuracy/accuracytable.h"

#include "calc/multilayer.h"
#include "calc/numbers.h"
#include "calc/onelayer.h"
#include "tests/reference/referencemodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace wendova::accuracy {

namespace {

// Any turns and radius do: the deviation depends on the proportions only.
constexpr double SweepTurns = 20;
constexpr double SweepRadius = 0.01;

struct Extremes {
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();
    MultilayerCase LowCase{};
    MultilayerCase HighCase{};
    int Count = 0;
};

reference::Winding FilledWinding(const MultilayerCase& c, int targetTurns) {
    const double pitch = std::sqrt(c.Depth * c.CoreLength / targetTurns);
    const int layers = std::max(1, static_cast<int>(std::lround(c.Depth / pitch)));
    const int perLayer = std::max(1, static_cast<int>(std::lround(c.CoreLength / pitch)));
    return {c.CoreDia / 1000, c.Depth / 1000, c.CoreLength / 1000, layers, perLayer};
}

Extremes MultilayerExtremes(const std::vector<MultilayerCase>& cases, const ShapeRegion& region) {
    Extremes e;
    for (const MultilayerCase& c : cases) {
        if (!InRegion(c, region)) {
            continue;
        }
        const double deviation = MultilayerDeviation(c, ReferenceTurns);
        if (deviation < e.Low) {
            e.Low = deviation;
            e.LowCase = c;
        }
        if (deviation > e.High) {
            e.High = deviation;
            e.HighCase = c;
        }
        ++e.Count;
    }
    return e;
}

std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    std::string text(512, '\0');
    text.resize(std::snprintf(text.data(), text.size(), pattern, a, b, c, d));
    return text;
}

std::string Percent(double deviation, int decimals) {
    char text[40];
    std::snprintf(text, sizeof text, "%+.*f %%", decimals, deviation * 100);
    return text;
}

std::string CaseText(const MultilayerCase& c) {
    return Format("core %g mm, depth %g mm, core length %g mm", c.CoreDia, c.Depth, c.CoreLength);
}

constexpr double OneLayerRows[] = {0.001, 0.01, 0.1, 0.2, 0.5, 1, 2, 5, 10, 100, 1000};

std::string OneLayerMarkdown() {
    std::string out = "One layer: the formula against the exact inductance of a uniform current "
                      "sheet of the same turns, radius and length.\n\n"
                      "| Diameter / length | Deviation |\n|---:|---:|\n";
    for (double ratio : OneLayerRows) {
        out += Format("| %g | ", ratio) + Percent(OneLayerDeviation(ratio), 4) + " |\n";
    }
    double low = 1;
    double high = -1;
    double lowAt = 0;
    double highAt = 0;
    for (double ratio : LogSweep(0.001, 1000, 100)) {
        const double deviation = OneLayerDeviation(ratio);
        if (deviation < low) {
            low = deviation;
            lowAt = ratio;
        }
        if (deviation > high) {
            high = deviation;
            highAt = ratio;
        }
    }
    out += "\nOver diameter/length 0.001 to 1000 (100 steps a decade) the formula lies between " +
           Percent(low, 5) + Format(" (at %.3g) and ", lowAt) + Percent(high, 4) +
           Format(" (at %.3g) above the sheet.\n", highAt);
    return out;
}

const std::vector<ShapeRegion>& TableRows() {
    static const std::vector<ShapeRegion> rows = {
        {"under 0.25", 0, 0.25, 0, 1},
        {"0.25 to 1", 0.25, 1, 0, 1},
        {"1 to 4", 1, 4, 0, 1},
        {"4 and over", 4, 1e9, 0, 1},
    };
    return rows;
}

constexpr double DepthColumns[][2] = {{0, 0.1}, {0.1, 0.4}, {0.4, 1}};

std::string RangeCell(const Extremes& e) {
    if (e.Count == 0) {
        return " – |";
    }
    std::string cell = " ";
    cell += Percent(e.Low, 1);
    cell += " to ";
    cell += Percent(e.High, 1);
    return cell + " |";
}

std::string MultilayerMarkdown() {
    const std::vector<MultilayerCase> cases = RealisticWindings();
    std::string out =
        Format("Multilayer: the formula against the filament sum of %g windings (core "
               "2, 5, 10, 20, 50 mm; depth 0.5, 1, 2, 5, 10, 20 mm; core length 2, "
               "5, 10, 20, 50 mm), each filled with about %g touching round turns.\n\n",
               static_cast<double>(cases.size()), ReferenceTurns);
    out += "| Core length / mean diameter | Depth / mean diameter under 0.1 | 0.1 to 0.4 | "
           "0.4 and over |\n|---|---:|---:|---:|\n";
    for (const ShapeRegion& row : TableRows()) {
        out += std::string("| ") + row.Name + " |";
        for (const auto& column : DepthColumns) {
            const ShapeRegion cell{row.Name, row.LengthFrom, row.LengthTo, column[0], column[1]};
            out += RangeCell(MultilayerExtremes(cases, cell));
        }
        out += "\n";
    }
    const Extremes all = MultilayerExtremes(cases, {"all", 0, 1e9, 0, 1});
    out += "\nMean diameter = core diameter + depth. Worst: " + Percent(all.High, 1) + " (" +
           CaseText(all.HighCase) + "): long coils wound deep on a small core read high. " +
           "Lowest: " + Percent(all.Low, 1) + " (" + CaseText(all.LowCase) +
           "): short, deep coils on a small core read low.\n";
    return out;
}

} // namespace

double OneLayerDeviation(double diameterOverLength) {
    const double length = 2 * SweepRadius / diameterOverLength;
    const double formula =
        MU0 * SweepTurns * SweepTurns * SweepRadius * OneLayerShapeFactor(SweepRadius / length);
    return formula / reference::CurrentSheetInductance(SweepTurns, SweepRadius, length) - 1;
}

std::vector<double> LogSweep(double from, double to, int perDecade) {
    const int steps = static_cast<int>(std::lround(std::log10(to / from) * perDecade));
    std::vector<double> ratios;
    for (int i = 0; i <= steps; ++i) {
        ratios.push_back(from * std::pow(10.0, static_cast<double>(i) / perDecade));
    }
    return ratios;
}

double LengthRatio(const MultilayerCase& c) {
    return c.CoreLength / (c.CoreDia + c.Depth);
}
double DepthRatio(const MultilayerCase& c) {
    return c.Depth / (c.CoreDia + c.Depth);
}

double MultilayerDeviation(const MultilayerCase& c, int targetTurns) {
    const reference::Winding w = FilledWinding(c, targetTurns);
    const double turns = static_cast<double>(w.Layers) * w.TurnsPerLayer;
    const double mean = (c.CoreDia + c.Depth) / 10; // centimetres
    const double microhenries =
        mean * turns * turns * MultilayerFactor(c.CoreLength / 10 / mean, c.Depth / 10 / mean);
    return microhenries / 1e6 / reference::FilamentSumInductance(w) - 1;
}

std::vector<MultilayerCase> RealisticWindings() {
    std::vector<MultilayerCase> cases;
    for (double core : {2.0, 5.0, 10.0, 20.0, 50.0}) {
        for (double depth : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0}) {
            for (double length : {2.0, 5.0, 10.0, 20.0, 50.0}) {
                cases.push_back({core, depth, length});
            }
        }
    }
    return cases;
}

bool InRegion(const MultilayerCase& c, const ShapeRegion& region) {
    const double alpha = LengthRatio(c);
    const double r = DepthRatio(c);
    return alpha >= region.LengthFrom && alpha < region.LengthTo && r >= region.DepthFrom &&
           r < region.DepthTo;
}

std::string AccuracyMarkdown() {
    return OneLayerMarkdown() + "\n" + MultilayerMarkdown();
}

} // namespace wendova::accuracy
