// SPDX-License-Identifier: MIT
// A computed figure with what its method says about it: within the method's stated
// range, outside it (the value is still given), or not estimated at all.
#pragma once

#include "words/phrase.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace wendova::physics {

enum class Validity { Within, Outside, NotEstimated };

// What a method says about a figure: one phrase a reason, said in the user's language
// by the front end, each on its own ("; " between them in English).
using Reasons = std::vector<Phrase>;

inline Reasons Reason(WordId id, std::vector<WordArg> args = {}) {
    return {Phrase{id, std::move(args)}};
}

struct Figure {
    double Value = std::numeric_limits<double>::quiet_NaN();
    Validity State = Validity::NotEstimated;
    // Why a figure is outside its range or not estimated; within its range, an optional
    // remark (for instance how it compares with the answer's own figure).
    Reasons Note;
    // The accuracy the tests hold the figure to, as a fraction (0.03 for ±3 %); 0 where
    // none is stated.
    double Tolerance = 0;

    bool Estimated() const { return State != Validity::NotEstimated; }
};

inline Figure Within(double value) {
    return {value, Validity::Within, {}, 0};
}
inline Figure Outside(double value, Reasons why) {
    return {value, Validity::Outside, std::move(why), 0};
}
inline Figure Outside(double value, WordId why) {
    return Outside(value, Reason(why));
}
inline Figure NotEstimated(Reasons why) {
    return {std::numeric_limits<double>::quiet_NaN(), Validity::NotEstimated, std::move(why), 0};
}
inline Figure NotEstimated(WordId why) {
    return NotEstimated(Reason(why));
}

// The figure with the accuracy its tests hold it to, a fraction.
inline Figure Toleranced(Figure f, double tolerance) {
    f.Tolerance = f.Estimated() ? tolerance : 0;
    return f;
}

// Two notes as one, the reasons of the first then those of the second; a reason already
// there is not repeated, also when one note was itself joined from the other's reasons.
inline Reasons JoinNotes(const Reasons& a, const Reasons& b) {
    Reasons joined = a;
    for (const Phrase& reason : b) {
        if (std::find(joined.begin(), joined.end(), reason) == joined.end()) {
            joined.push_back(reason);
        }
    }
    return joined;
}

// The figure flagged outside its range for one more reason, its earlier notes kept. A
// figure not estimated stays so.
inline Figure Caveat(Figure f, const Reasons& why) {
    if (f.Estimated()) {
        f.State = Validity::Outside;
        f.Note = JoinNotes(f.Note, why);
    }
    return f;
}
inline Figure Caveat(Figure f, WordId why) {
    return Caveat(std::move(f), Reason(why));
}

// A figure worked from others keeps the worse of their states and every reason for it:
// not estimated with the notes of those not estimated, else outside with the notes of
// those outside. (A figure within its range may carry a remark; remarks are not passed
// on.)
inline Figure Derived(double value, const Figure& a, const Figure& b = Within(0)) {
    if (!a.Estimated() || !b.Estimated()) {
        return NotEstimated(
            JoinNotes(a.Estimated() ? Reasons() : a.Note, b.Estimated() ? Reasons() : b.Note));
    }
    const Reasons why = JoinNotes(a.State == Validity::Outside ? a.Note : Reasons(),
                                  b.State == Validity::Outside ? b.Note : Reasons());
    return why.empty() ? Within(value) : Outside(value, why);
}

} // namespace wendova::physics
