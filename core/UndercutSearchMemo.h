// The last crossing search of one gear's crest trochoid, kept with the state so that a recompute
// on the same tool and gear does not search again.
#pragma once

#include <array>

namespace gerolan {

// Everything the search reads: the trochoid's centre and the transverse tooth thickness on the
// tool, its rounding, the reference and base diameters, mn, beta and alfat.
using TrochoidConstants = std::array<double, 9>;

// Held only for a search that showed no message; an empty memo (the state's start) holds nothing.
struct UndercutSearchMemo {
    bool held = false;
    TrochoidConstants constants{};
    double diameter = 0;
};

} // namespace gerolan
