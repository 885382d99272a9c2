// How deep a rack tool can be at its flank angle: the addendum factor at which its two flanks meet.
#pragma once

#include <cmath>
#include <numbers>

namespace gerolan {

// Beyond this addendum factor the tool's tooth has come to a point before its crest, so that no
// crest radius, not even 0, fits on it (tanAlfan > 0).
inline double deepestRackToolAddendum(double tanAlfan) { return std::numbers::pi / (4 * tanAlfan); }

// True when a tool of addendum factor h at the flank angle alfan has come to a point before its
// crest: its largest crest radius would be negative. (An obtuse alfan is judged by the critical sum.)
inline bool rackToolComesToAPoint(double alfan, double h) {
    const double tanAlfan = std::tan(alfan);
    return tanAlfan > 0 && h > deepestRackToolAddendum(tanAlfan);
}

// The largest crest radius factor that a rack tool of addendum factor h carries at the flank
// angle alfan (tan alfan given): the crest rounding then touches the tooth's axis.
inline double largestCrestRadiusFactor(double alfan, double tanAlfan, double h) {
    return std::cos(alfan) * (std::numbers::pi / 4 - tanAlfan * h) / (1 - std::sin(alfan));
}

// Whether the crest radius field takes a factor as typed against that largest one: it allows
// the last digit shown, and cuts back what lies beyond.
inline bool crestRadiusFits(double rhoaStar, double largest) { return rhoaStar >= 0 && rhoaStar <= largest + 1e-4; }

} // namespace gerolan
