// SPDX-License-Identifier: MIT
#include "calc/units.h"

#include "calc/numbers.h"

namespace wendova {

namespace {

std::string Rounded(double scaled, WordId unit, const Voice& voice) {
    return Say(voice, unit, {WordArg::Verbatim(NumberText(RoundToHalfTenth(scaled), voice.Mark))});
}

// The scale and unit of an inductance; only millihenries keep one decimal digit.
struct InductanceUnit {
    double Scale;
    const char* Text;
    bool OneDecimal = false;
};

InductanceUnit InductanceUnitOf(double henries) {
    if (henries < 1e-9) {
        return {1e12, " pH"};
    }
    if (henries < 1e-6) {
        return {1e9, " nH"};
    }
    if (henries < 0.001) {
        return {1e6, MicroHenryUnit};
    }
    if (henries < 1) {
        return {1e3, " mH", true};
    }
    return {1, " H"};
}

} // namespace

double ShownInductance(double henries) {
    return RoundToHalfTenth(henries * InductanceUnitOf(henries).Scale);
}

std::string FormatInductance(double henries, char mark) {
    const InductanceUnit unit = InductanceUnitOf(henries);
    const double shown = RoundToHalfTenth(henries * unit.Scale);
    if (unit.OneDecimal) {
        return OneDecimalText(shown, mark) + unit.Text;
    }
    return NumberText(shown, mark) + unit.Text;
}

std::string FormatLength(double metres, const Voice& voice) {
    if (metres == 0) {
        return "0";
    }
    if (metres < 0.01) {
        return Rounded(metres * 1000, WordId::LengthMillimetres, voice);
    }
    if (metres < 1) {
        return Rounded(metres * 100, WordId::LengthCentimetres, voice);
    }
    if (metres < 1000) {
        return Rounded(metres, WordId::LengthMetres, voice);
    }
    return Rounded(metres / 1000, WordId::LengthKilometres, voice);
}

std::string FormatResistance(double ohms, const Voice& voice) {
    if (ohms == 0) {
        return Rounded(0, WordId::ResistanceOhms, voice);
    }
    if (ohms < 1) {
        return Rounded(ohms * 1000, WordId::ResistanceMilliohms, voice);
    }
    if (ohms < 1000) {
        return Rounded(ohms, WordId::ResistanceOhms, voice);
    }
    if (ohms < 1000000) {
        return Rounded(ohms / 1000, WordId::ResistanceKilohms, voice);
    }
    return Rounded(ohms / 1000000, WordId::ResistanceMegohms, voice);
}

} // namespace wendova
