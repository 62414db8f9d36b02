// SPDX-License-Identifier: MIT
// A computed figure with what its method says about it: within the method's stated
// range, outside it (the value is still given), or not estimated at all.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace wendova::physics {

enum class Validity { Within, Outside, NotEstimated };

struct Figure {
    double Value = std::numeric_limits<double>::quiet_NaN();
    Validity State = Validity::NotEstimated;
    // Why a figure is outside its range or not estimated; within its range, an optional
    // remark (for instance how it compares with the answer's own figure).
    std::string Note;
    // The accuracy the tests hold the figure to, as a fraction (0.03 for ±3 %); 0 where
    // none is stated.
    double Tolerance = 0;

    bool Estimated() const { return State != Validity::NotEstimated; }
};

inline Figure Within(double value) {
    return {value, Validity::Within, {}, 0};
}
inline Figure Outside(double value, std::string why) {
    return {value, Validity::Outside, std::move(why), 0};
}
inline Figure NotEstimated(std::string why) {
    return {std::numeric_limits<double>::quiet_NaN(), Validity::NotEstimated, std::move(why), 0};
}

// The figure with the accuracy its tests hold it to, a fraction.
inline Figure Toleranced(Figure f, double tolerance) {
    f.Tolerance = f.Estimated() ? tolerance : 0;
    return f;
}

// Two notes as one, "; " between them; a reason already there is not repeated, also when
// one note was itself joined from the other's reasons.
inline std::string JoinNotes(const std::string& a, const std::string& b) {
    std::string joined = a;
    const auto holds = [&joined](std::string_view reason) {
        for (std::size_t at = 0; at <= joined.size();) {
            const std::size_t end = std::min(joined.find("; ", at), joined.size());
            if (std::string_view(joined).substr(at, end - at) == reason) {
                return true;
            }
            at = end + 2;
        }
        return false;
    };
    for (std::size_t at = 0; at < b.size();) {
        const std::size_t end = std::min(b.find("; ", at), b.size());
        const std::string_view reason = std::string_view(b).substr(at, end - at);
        if (!reason.empty() && !holds(reason)) {
            joined += (joined.empty() ? "" : "; ") + std::string(reason);
        }
        at = end + 2;
    }
    return joined;
}

// The figure flagged outside its range for one more reason, its earlier notes kept. A
// figure not estimated stays so.
inline Figure Caveat(Figure f, const std::string& why) {
    if (f.Estimated()) {
        f.State = Validity::Outside;
        f.Note = JoinNotes(f.Note, why);
    }
    return f;
}

// A figure worked from others keeps the worse of their states and every reason for it:
// not estimated with the notes of those not estimated, else outside with the notes of
// those outside. (A figure within its range may carry a remark; remarks are not passed
// on.)
inline Figure Derived(double value, const Figure& a, const Figure& b = Within(0)) {
    if (!a.Estimated() || !b.Estimated()) {
        return NotEstimated(JoinNotes(a.Estimated() ? std::string() : a.Note,
                                      b.Estimated() ? std::string() : b.Note));
    }
    const std::string why = JoinNotes(a.State == Validity::Outside ? a.Note : std::string(),
                                      b.State == Validity::Outside ? b.Note : std::string());
    return why.empty() ? Within(value) : Outside(value, why);
}

} // namespace wendova::physics
