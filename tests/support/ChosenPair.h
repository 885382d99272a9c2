// Test set-up: the start pair changed to other teeth, shifts, helix and typed tip diameters, recomputed.
#pragma once

#include "core/GearPairState.h"
#include "support/MeshFixture.h"

namespace gerolan {

struct PairChoice {
    double z1 = 25, z2 = 47, x1 = 0, x2 = 0, betaDeg = 0;
    // Typed tip diameters; 0 leaves the tip-diameter rule in force.
    double da1 = 0, da2 = 0;
    // Teeth of the Fellows cutter that cuts an internal wheel.
    double z0 = 35;
};

// The chosen pair as the entries leave it: an internal wheel gets a sharp cutter and no
// wheel tool rounding or chamfer, as typing a negative z2 does; then the recompute.
inline void putPair(GearPairState& s, View& view, const PairChoice& pair) {
    setStartPair(s, view);
    s.z1 = pair.z1;
    s.z2 = pair.z2;
    s.x1 = pair.x1;
    s.x2 = pair.x2;
    if (pair.z2 < 0) {
        s.pairKind = 2;
        s.rof2Star = 0;
        s.rhoa0Star = s.rhoa0 = 0;
        s.chamfer2On = 0;
        s.z0 = pair.z0;
    }
    if (pair.da1 != 0) {
        s.da1Typed = 1;
        s.da1 = pair.da1;
    }
    if (pair.da2 != 0) {
        s.da2Typed = 1;
        s.da2 = pair.da2;
    }
    setHelix(s, pair.betaDeg);
}

} // namespace gerolan
