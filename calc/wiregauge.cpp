// SPDX-License-Identifier: MIT
#include "calc/wiregauge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

namespace wendova {

namespace {

constexpr int FirstAwg = 8, LastAwg = 44;
constexpr int FirstSwg = 10, LastSwg = 48;
constexpr int AwgCount = LastAwg - FirstAwg + 1;
constexpr int SwgCount = LastSwg - FirstSwg + 1;

// The Imperial Standard Wire Gauge of 1883, 10 SWG to 48 SWG, in ten-thousandths of an
// inch (the Order in Council's thou and tenths of a thou).
constexpr std::array<int, SwgCount> SwgTenThou = {
    1280, 1160, 1040, 920, 800, 720, 640, 560, 480, 400, // 10 to 19
    360,  320,  280,  240, 220, 200, 180, 164, 148, 136, // 20 to 29
    124,  116,  108,  100, 92,  84,  76,  68,  60,  52,  // 30 to 39
    48,   44,   40,   36,  32,  28,  24,  20,  16,       // 40 to 48
};

double ToThousandth(double mm) {
    return std::round(mm * 1000) / 1000;
}

double AwgMm(int number) {
    return 0.127 * std::pow(92.0, (36.0 - number) / 39.0);
}

std::array<WireGauge, AwgCount + SwgCount> BuildGauges() {
    std::array<WireGauge, AwgCount + SwgCount> gauges{};
    for (int i = 0; i < AwgCount; ++i) {
        const int n = FirstAwg + i;
        gauges[i] = {GaugeSystem::Awg, n, ToThousandth(AwgMm(n))};
    }
    for (int i = 0; i < SwgCount; ++i) {
        gauges[AwgCount + i] = {GaugeSystem::Swg, FirstSwg + i,
                                ToThousandth(SwgTenThou[i] * 25.4e-4)};
    }
    return gauges;
}

// IEC 60317-0-1, maximum overall diameter of enamelled round copper wire: nominal
// conductor diameter, grade 1, grade 2, millimetres. Rows up to 0.500 mm are the R40
// series, as DIN EN 60317-0-1 prints them (the sh-wire.de table; 0.043 and 0.048 mm from
// the IS 13730-0-1 table of Rajeshwari Electronics), checked against Elektrisola's
// IEC 60317 size table. Above 0.500 mm the rows are the R20 series (Elektrisola, and the
// Heermann DIN EN 60317-0-1 sheet where it overlaps); the published SWG-size table
// (avanticables.com) derives every SWG size there from these rows alone (11 SWG, 2.946 mm,
// gets 3.029 and 3.072 mm from the 3.150 mm row), so the R40 intermediates are left out.
struct EnamelRow {
    double NominalMm, Grade1Mm, Grade2Mm;
};

constexpr EnamelRow EnamelRows[] = {
    {0.040, 0.049, 0.054}, {0.043, 0.052, 0.058}, {0.045, 0.055, 0.061}, {0.048, 0.059, 0.065},
    {0.050, 0.060, 0.066}, {0.053, 0.064, 0.070}, {0.056, 0.067, 0.074}, {0.060, 0.072, 0.079},
    {0.063, 0.076, 0.083}, {0.067, 0.080, 0.088}, {0.071, 0.084, 0.091}, {0.075, 0.089, 0.095},
    {0.080, 0.094, 0.101}, {0.085, 0.100, 0.107}, {0.090, 0.105, 0.113}, {0.095, 0.111, 0.119},
    {0.100, 0.117, 0.125}, {0.106, 0.123, 0.132}, {0.112, 0.130, 0.139}, {0.118, 0.136, 0.145},
    {0.125, 0.144, 0.154}, {0.132, 0.152, 0.162}, {0.140, 0.160, 0.171}, {0.150, 0.171, 0.182},
    {0.160, 0.182, 0.194}, {0.170, 0.194, 0.205}, {0.180, 0.204, 0.217}, {0.190, 0.216, 0.228},
    {0.200, 0.226, 0.239}, {0.212, 0.240, 0.254}, {0.224, 0.252, 0.266}, {0.236, 0.267, 0.283},
    {0.250, 0.281, 0.297}, {0.265, 0.297, 0.314}, {0.280, 0.312, 0.329}, {0.300, 0.334, 0.352},
    {0.315, 0.349, 0.367}, {0.335, 0.372, 0.391}, {0.355, 0.392, 0.411}, {0.375, 0.414, 0.434},
    {0.400, 0.439, 0.459}, {0.425, 0.466, 0.488}, {0.450, 0.491, 0.513}, {0.475, 0.519, 0.541},
    {0.500, 0.544, 0.566}, {0.560, 0.606, 0.630}, {0.630, 0.679, 0.704}, {0.710, 0.762, 0.789},
    {0.800, 0.855, 0.884}, {0.900, 0.959, 0.989}, {1.000, 1.062, 1.094}, {1.120, 1.184, 1.217},
    {1.250, 1.316, 1.349}, {1.400, 1.468, 1.502}, {1.600, 1.670, 1.706}, {1.800, 1.872, 1.909},
    {2.000, 2.074, 2.112}, {2.240, 2.316, 2.355}, {2.500, 2.578, 2.618}, {2.800, 2.880, 2.922},
    {3.150, 3.233, 3.276}, {3.550, 3.635, 3.679},
};

// A diameter equal to a row's nominal, up to the rounding of its decimal text.
constexpr double SameMm = 1e-9;

bool SameLetters(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() &&
           std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

std::span<const WireGauge> WireGauges() {
    static const auto gauges = BuildGauges();
    return gauges;
}

std::string GaugeName(const WireGauge& gauge) {
    return std::to_string(gauge.Number) + (gauge.System == GaugeSystem::Awg ? " AWG" : " SWG");
}

std::optional<WireGauge> FindGauge(std::string_view name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end == name.data() || !std::isdigit(name.front())) {
        return std::nullopt;
    }
    std::string_view system = name.substr(end - name.data());
    while (!system.empty() && system.front() == ' ') {
        system.remove_prefix(1);
    }
    GaugeSystem wanted;
    if (SameLetters(system, "AWG")) {
        wanted = GaugeSystem::Awg;
    } else if (SameLetters(system, "SWG")) {
        wanted = GaugeSystem::Swg;
    } else {
        return std::nullopt;
    }
    for (const WireGauge& gauge : WireGauges()) {
        if (gauge.System == wanted && gauge.Number == number) {
            return gauge;
        }
    }
    return std::nullopt;
}

std::optional<EnamelledDiameters> OverallDiameter(double bareMm) {
    if (!(bareMm >= EnamelRows[0].NominalMm - SameMm)) {
        return std::nullopt;
    }
    const auto row =
        std::find_if(std::begin(EnamelRows), std::end(EnamelRows),
                     [bareMm](const EnamelRow& r) { return r.NominalMm >= bareMm - SameMm; });
    if (row == std::end(EnamelRows)) {
        return std::nullopt;
    }
    return EnamelledDiameters{bareMm + (row->Grade1Mm - row->NominalMm),
                              bareMm + (row->Grade2Mm - row->NominalMm)};
}

} // namespace wendova
