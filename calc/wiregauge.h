// SPDX-License-Identifier: MIT
// Wire gauges: the bare copper diameter of an AWG or SWG number, and the largest overall
// diameter that enamel of grade 1 or grade 2 may give a round copper wire.
//
// AWG (American Wire Gauge, ASTM B258) is defined by a formula: 36 AWG is 0.005 in
// (0.127 mm), 0000 AWG is 0.46 in, and the 39 steps between them share one ratio, so
//   d = 0.127 mm · 92^((36 − n)/39).
// Published metric tables give the formula's millimetres to 0.001 mm (24 AWG 0.511 mm,
// 30 AWG 0.255 mm, 12 AWG 2.053 mm, 10 AWG 2.588 mm: the AWG-to-mm table of cms.ua), and
// so does this one; 0.001 mm also keeps every entry within a field's five characters
// ("0.050" for 44 AWG).
//
// SWG (the Imperial Standard Wire Gauge, fixed by Order in Council of 23 August 1883 on
// the Board of Trade's proposal, legal from 1 March 1884; later BS 3737) lists each number
// in thousandths of an inch, to a tenth of a thou from 27 SWG on (30 SWG 0.0124 in). The
// millimetres are the inches times 25.4, to 0.001 mm (30 SWG 0.315 mm, 10 SWG 3.251 mm),
// as the enamelled-wire tables on the SWG sizes print them (avanticables.com, basis
// IS 13730-0-1).
//
// Enamelled round copper wire: IEC 60317-0-1 (identical: EN 60317-0-1, IS 13730-0-1)
// tabulates, for each nominal conductor diameter, the maximum overall diameter of grade 1
// and grade 2 enamel. The table does not interpolate: a diameter between two nominals
// takes the increase (overall minus nominal) of the next larger nominal, as the published
// SWG-size table on the same basis does (42 SWG, 0.102 mm, gets 0.119 and 0.128 mm from
// the 0.106 mm row). See wiregauge.cpp for the rows and their sources.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wendova {

enum class GaugeSystem { Awg, Swg };

struct WireGauge {
    GaugeSystem System;
    int Number;
    double DiameterMm; // bare copper, as the published tables round
};

// AWG 8 to 44, then SWG 10 to 48, thickest first within each.
std::span<const WireGauge> WireGauges();

// "24 AWG", "30 SWG".
std::string GaugeName(const WireGauge& gauge);

// The gauge a name denotes: "24 AWG", "24AWG", "24 awg"; nothing for a number the tables
// do not hold or any other text.
std::optional<WireGauge> FindGauge(std::string_view name);

struct EnamelledDiameters {
    double Grade1Mm, Grade2Mm;
};

// The IEC 60317-0-1 maximum overall diameters over grade-1 and grade-2 enamel of a round
// copper wire of `bareMm`; nothing outside the table's rows (0.040 to 3.550 mm).
std::optional<EnamelledDiameters> OverallDiameter(double bareMm);

} // namespace wendova
