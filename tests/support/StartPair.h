// Test fixtures: the start pair as the main window's creation sets it, and the internal pair made from it.
#pragma once

#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "core/StartUp.h"

namespace gerolan {

// The start pair's values before its first recompute (25/47 teeth, module 4, spur, 20°).
inline void setStartPair(GearPairState& s) { setMainWindowStartValues(s); }

// The start pair, recomputed.
inline void putStartPair(GearPairState& s) {
    setMainWindowStartValues(s);
    recomputeGeometry(s);
}

// What typing -47 for z2 leaves: an internal pair with a sharp Fellows cutter of 35 teeth.
inline void putInternalStartPair(GearPairState& s) {
    putStartPair(s);
    s.z2 = -47;
    s.pairKind = 2;
    s.rof2Star = 0;
    s.rhoa0Star = s.rhoa0 = 0;
    s.chamfer2On = 0;
    recomputeGeometry(s);
}

} // namespace gerolan
