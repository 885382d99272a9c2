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

} // namespace gerolan
