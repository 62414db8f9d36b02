// SPDX-License-Identifier: MIT
// Time of one Calculate command, report text included, for each mode: on typical data,
// and on the slowest-converging data that slowest_data finds (typed within the fields'
// length limits, and pasted). Each benchmark shows the passes its iteration takes and
// whether the press printed a report or was refused.
#include "control/calculate.h"
#include "control/controller.h"
#include "testing/iterations.h"
#include "testing/recordingplatform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace wendova;

struct Case {
    ControlId SolveFor;
    ControlId Layers;
    std::string Inductance; // or turns, or depth
    std::string CoreDiameter;
    std::string WireDiameter;
    std::string Length;
    int Unit = StartUnitIndex;
};

// A mantissa followed by `zeros` zeros, or with `zeros` negative "0." and as many zeros
// before it: the long texts a user can only paste.
std::string Pasted(const std::string& mantissa, int zeros) {
    if (zeros >= 0) {
        return mantissa + std::string(static_cast<std::size_t>(zeros), '0');
    }
    return "0." + std::string(static_cast<std::size_t>(-zeros), '0') + mantissa;
}

void CalculateOnce(benchmark::State& run, const Case& data) {
    RecordingPlatform platform; // keeps its screen in memory, writes no transcript
    Controller controller(platform);
    controller.SelectStartMode();
    controller.FillUnitList();
    controller.DetectDecimalMark({.DecimalPoint = U'.', .GroupSeparator = U','});
    controller.SelectOption(data.SolveFor);
    controller.SelectOption(data.Layers);
    platform.SelectItem(ControlId::UnitList, data.Unit);
    platform.PasteText(FieldId::First, data.Inductance);
    platform.PasteText(FieldId::CoreDiameter, data.CoreDiameter);
    platform.PasteText(FieldId::WireDiameter, data.WireDiameter);
    platform.PasteText(FieldId::Fourth, data.Length);
    const bool printed = controller.Calculate();
    run.SetLabel(printed ? "report" : "refused");
    run.counters["passes"] = IterationOf(controller.State()).value_or(TurnsIteration{}).Passes;
    for (auto _ : run) {
        benchmark::DoNotOptimize(controller.Calculate());
    }
}

const ControlId FindL = ControlId::FindInductanceOption;
const ControlId FindN = ControlId::FindTurnsOption;
const ControlId OneLayer = ControlId::OneLayerOption;
const ControlId Layers = ControlId::MultilayerOption;

} // namespace

// Typical data.
BENCHMARK_CAPTURE(CalculateOnce, OneLayerTurns_10uH, Case{FindN, OneLayer, "10", "10", "0.5", "0"});
BENCHMARK_CAPTURE(CalculateOnce, OneLayerInductance_20turns,
                  Case{FindL, OneLayer, "20", "10", "0.5", "10"});
BENCHMARK_CAPTURE(CalculateOnce, MultilayerInductance_5mm,
                  Case{FindL, Layers, "5", "10", "0.5", "20"});
BENCHMARK_CAPTURE(CalculateOnce, MultilayerTurns_100uH,
                  Case{FindN, Layers, "100", "10", "0.5", "20"});

// The slowest data found (slowest_data), typed within the fields' limits.
BENCHMARK_CAPTURE(CalculateOnce, OneLayerTurns_worst_typed,
                  Case{FindN, OneLayer, "3020", "48.7", ".23", ".2", 0});
BENCHMARK_CAPTURE(CalculateOnce, MultilayerTurns_worst_typed,
                  Case{FindN, Layers, "9847", ".01", ".070", "4997", 0});
// No iteration in these two: the longest paths, an advisory message before the report
// and a turn count in exponent form.
BENCHMARK_CAPTURE(CalculateOnce, OneLayerInductance_worst_typed,
                  Case{FindL, OneLayer, ".001", "99999", ".008", "99999"});
BENCHMARK_CAPTURE(CalculateOnce, MultilayerInductance_worst_typed,
                  Case{FindL, Layers, "9999", "99999", ".008", "99999"});

// The slowest data found, pasted: far beyond coils, but a user can paste them. The
// multilayer one settles on the last pass the limit allows.
BENCHMARK_CAPTURE(CalculateOnce, OneLayerTurns_worst_pasted,
                  Case{FindN, OneLayer, Pasted("557", 225), Pasted("8892", 189),
                       Pasted("4630", 171), Pasted("8953", -280)});
BENCHMARK_CAPTURE(CalculateOnce, MultilayerTurns_worst_pasted,
                  Case{FindN, Layers, Pasted("2518", 216), Pasted("3184", 42), Pasted("3885", 88),
                       Pasted("2722", 116), 1});

BENCHMARK_MAIN();
