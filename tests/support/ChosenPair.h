// Test set-up: the start pair changed to other teeth, shifts, helix and typed tip diameters, recomputed.
#pragma once

#include "core/GearPairState.h"
#include "support/MeshFixture.h"

namespace gerolan {

struct PairSpec {
    double z1 = 25, z2 = 47, x1 = 0, x2 = 0, betaDeg = 0;
    // Typed tip diameters; 0 leaves the tip-diameter rule in force.
    double da1 = 0, da2 = 0;
    // Teeth of the Fellows cutter that cuts an internal wheel.
    double z0 = 35;
};

// The pair of `spec` as the entries leave it: an internal wheel gets a sharp cutter and no
// wheel tool rounding or chamfer, as typing a negative z2 does; then the recompute.
inline void putPair(GearPairState& s, View& view, const PairSpec& spec) {
    setStartPair(s, view);
    s.z1 = spec.z1;
    s.z2 = spec.z2;
    s.x1 = spec.x1;
    s.x2 = spec.x2;
    if (spec.z2 < 0) {
        s.pairKind = 2;
        s.rof2Star = 0;
        s.rhoa0Star = s.rhoa0 = 0;
        s.chamfer2On = 0;
        s.z0 = spec.z0;
    }
    if (spec.da1 != 0) {
        s.da1Typed = 1;
        s.da1 = spec.da1;
    }
    if (spec.da2 != 0) {
        s.da2Typed = 1;
        s.da2 = spec.da2;
    }
    setHelix(s, spec.betaDeg);
}

} // namespace gerolan
