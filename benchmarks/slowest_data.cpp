// SPDX-License-Identifier: MIT
// slowest_data: searches for the data on which the two iterative calculations take the
// most passes, to benchmark Calculate on its worst case.
//
//   slowest_data [SAMPLES]     (2,000,000 a mode and kind of data without an argument)
//
// Two kinds of data: texts a user can type (digits and one point, within each field's
// length limit) and texts a user can paste (any length, values from 1e-320 to 1e320,
// written as Pasted(MANTISSA, POWER): the mantissa and POWER zeros, or "0.", -POWER
// zeros and the mantissa).
// Random samples, then a walk that keeps changing one field while the passes grow.
#include "control/calculate.h"
#include "control/names.h"
#include "testing/iterations.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace wendova;

// A field's text: typed digits, or for pasted data a mantissa and a power of ten that
// are written out in full ("0.000123", "4500000").
struct FieldChoice {
    std::string Typed;
    long Mantissa = 1;
    int Power = 0;
};

struct Candidate {
    std::array<FieldChoice, 4> Fields; // in the order of AllFields
    int Unit = 2;
    TurnsIteration Count;
};

enum class Kind { Typed, Pasted };

constexpr std::array<std::size_t, 4> TypedLimit{4, 5, 4, 5};

class Search {
public:
    // With `settledOnly`, data the calculation refuses (running away, or at the pass
    // limit) do not count.
    Search(bool multilayer, Kind kind, bool settledOnly)
        : multilayer_(multilayer), kind_(kind), settledOnly_(settledOnly) {}

    Candidate Run(long samples) {
        Candidate best;
        for (long i = 0; i < samples; ++i) {
            Candidate c;
            for (std::size_t f = 0; f < 4; ++f) {
                c.Fields[f] = Draw(f);
            }
            c.Unit = static_cast<int>(engine_() % 4);
            Keep(best, c);
        }
        for (long i = 0; i < samples; ++i) {
            Candidate c = best;
            const std::size_t f = engine_() % 5;
            if (f == 4) {
                c.Unit = static_cast<int>(engine_() % 4);
            } else if (kind_ == Kind::Typed || engine_() % 4 == 0) {
                c.Fields[f] = Draw(f);
            } else {
                Nudge(c.Fields[f]);
            }
            Keep(best, c);
        }
        return best;
    }

    std::string Text(const FieldChoice& choice) const {
        if (kind_ == Kind::Typed) {
            return choice.Typed;
        }
        const std::string digits = std::to_string(choice.Mantissa);
        if (choice.Power >= 0) {
            return digits + std::string(static_cast<std::size_t>(choice.Power), '0');
        }
        return "0." + std::string(static_cast<std::size_t>(-choice.Power), '0') + digits;
    }

    // The text as bench_calculate writes it: typed in quotes, pasted as Pasted(...).
    std::string Describe(const FieldChoice& choice) const {
        if (kind_ == Kind::Typed) {
            return '"' + choice.Typed + '"';
        }
        return "Pasted(\"" + std::to_string(choice.Mantissa) + "\", " +
               std::to_string(choice.Power) + ")";
    }

private:
    FieldChoice Draw(std::size_t field) {
        FieldChoice choice;
        if (kind_ == Kind::Typed) {
            const std::size_t length = 1 + engine_() % TypedLimit[field];
            const std::size_t point = engine_() % (2 * length);
            for (std::size_t i = 0; i < length; ++i) {
                choice.Typed += i == point ? '.' : static_cast<char>('0' + engine_() % 10);
            }
        }
        choice.Mantissa = static_cast<long>(1 + engine_() % 9999);
        choice.Power = static_cast<int>(engine_() % 601) - 300;
        return choice;
    }

    // A small step for pasted data: the power by up to 8, or the mantissa anew.
    void Nudge(FieldChoice& choice) {
        if (engine_() % 2 == 0) {
            choice.Power += static_cast<int>(engine_() % 17) - 8;
            choice.Power = choice.Power < -320 ? -320 : choice.Power > 320 ? 320 : choice.Power;
        } else {
            choice.Mantissa = static_cast<long>(1 + engine_() % 9999);
        }
    }

    // Data the Calculate command lets through to the calculation; a zero interval
    // between turns is one of them.
    bool Accepted(const std::array<std::string, 4>& texts) const {
        for (const std::string& text : texts) {
            if (text == "." || text.empty() ||
                (text == "0" && (multilayer_ || &text != &texts[3]))) {
                return false;
            }
        }
        return FieldValue(texts[2]) >= ThinnestWire;
    }

    void Keep(Candidate& best, Candidate& c) {
        const std::array<std::string, 4> texts{Text(c.Fields[0]), Text(c.Fields[1]),
                                               Text(c.Fields[2]), Text(c.Fields[3])};
        if (!Accepted(texts)) {
            return;
        }
        CalcState state;
        state.Mode = multilayer_ ? CalcMode::MultilayerTurns : CalcMode::OneLayerTurns;
        ReadFields(state, {texts[0], texts[1], texts[2], texts[3]}, c.Unit);
        c.Count = IterationOf(state).value_or(TurnsIteration{});
        const auto rank = [](const TurnsIteration& p) {
            return p.Passes * 2 + (p.Settled ? 1 : 0);
        };
        // Equal ranks move too, so that the walk can cross plateaus.
        if ((c.Count.Settled || !settledOnly_) && rank(c.Count) >= rank(best.Count)) {
            best = c;
        }
    }

    bool multilayer_;
    Kind kind_;
    bool settledOnly_;
    std::mt19937_64 engine_{20261213};
};

void PrintBest(const char* mode, const char* kind, bool multilayer, Kind what, bool settledOnly,
               long samples) {
    Search search(multilayer, what, settledOnly);
    const Candidate c = search.Run(samples);
    std::printf("%-9s %-6s %4d passes, %s, unit %d\n", mode, kind, c.Count.Passes,
                c.Count.Settled ? "settled" : "refused", c.Unit);
    for (std::size_t f = 0; f < 4; ++f) {
        std::printf("    %-7s %s\n", Name(AllFields[f]), search.Describe(c.Fields[f]).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    const long samples = argc > 1 ? std::atol(argv[1]) : 2000000;
    for (bool multilayer : {false, true}) {
        const char* mode = Name(multilayer ? CalcMode::MultilayerTurns : CalcMode::OneLayerTurns);
        for (bool settledOnly : {true, false}) {
            PrintBest(mode, "typed", multilayer, Kind::Typed, settledOnly, samples);
            PrintBest(mode, "pasted", multilayer, Kind::Pasted, settledOnly, samples);
        }
    }
    return 0;
}
