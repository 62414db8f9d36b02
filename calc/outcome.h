// SPDX-License-Identifier: MIT
// What a calculation hands back: its result, or the refusal that stopped it, as data.
#pragma once

#include "calc/messageid.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace wendova {

// The messages to show, in order, and the result, if the calculation was not refused.
// An advisory message may come with a result.
template <typename Result> struct Outcome {
    std::vector<MessageId> Messages;
    std::optional<Result> Value;
};

// A calculation refused with one message.
template <typename Result> Outcome<Result> Refused(MessageId message) {
    return Outcome<Result>{{message}, std::nullopt};
}

// Whether every value can be printed: no infinity, no NaN.
inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Most passes an iteration may take; sensible coil data need fewer than 40.
inline constexpr int PassLimit = 1000;

// Where an iteration of the turn count ended.
struct TurnsIteration {
    // Left by a convergence test, not by running away or by the pass limit.
    bool Settled = false;
    int Passes = 0;
    double Turns = 0;
    // The one-layer coil length of the last pass, in metres.
    double CoilLength = 0;
};

} // namespace wendova
