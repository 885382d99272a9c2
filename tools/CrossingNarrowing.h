// Narrowing of a bracketed sign change of a residual by moving each end halfway towards the other.
#pragma once

#include <cmath>
#include <optional>

namespace gerolan {

inline constexpr int kMaxConsecutiveHalvings = 150;
// Each round halves the bracket at least once, so a bracket reaches the resolution of a double
// within some sixty rounds; a bracket that stops moving (a residual exactly zero or not a number
// at a midpoint) ends at this bound.
inline constexpr int kMaxNarrowingRounds = 1000;

// The bracket has Q(v) < 0 at its lower end v and Q(u) >= 0 at its upper end u. Each round
// first moves v up, halfway to u, while Q stays negative there, and keeps the last negative
// point; then moves u down, halfway to v, while Q stays positive, and keeps the last positive
// point. Returns v once |Q(v)| < 1e-10, or nothing when a phase needs more than 150
// consecutive halvings or the rounds run out.
template <class Residual>
std::optional<double> narrowCrossing(Residual&& Q, double u, double v) {
    for (int round = 0; round < kMaxNarrowingRounds; ++round) {
        double last = v;
        for (int halvings = 0; Q(v) < 0; ++halvings) {
            if (halvings == kMaxConsecutiveHalvings) return std::nullopt;
            last = v;
            v = v + (u - v) / 2;
        }
        v = last;
        last = u;
        for (int halvings = 0; Q(u) > 0; ++halvings) {
            if (halvings == kMaxConsecutiveHalvings) return std::nullopt;
            last = u;
            u = u - (u - v) / 2;
        }
        u = last;
        if (std::fabs(Q(v)) < 1e-10) return v;
    }
    return std::nullopt;
}

} // namespace gerolan
