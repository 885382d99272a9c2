// Test set-up of a gear pair: the base geometry of the recompute, without its tool steps.
#pragma once

#include <cmath>

#include "core/GearPairState.h"
#include "core/BaseGeometry.h"
#include "core/TransverseAngles.h"

namespace gerolan {

struct PairData {
    double z1 = 25, z2 = 47, mn = 4, x1 = 0, x2 = 0, betaDeg = 0;
};

// Sets the inputs of `data` (the other inputs keep their values at program load) and derives
// angles, working mesh, diameters, tip diameters and tooth thicknesses of the pair, without the
// undercut, chamfer and protuberance steps that the tests then run themselves.
inline void setUpRackCutPair(GearPairState& s, const PairData& data) {
    s.z1 = data.z1;
    s.z2 = data.z2;
    s.mn = data.mn;
    s.x1 = data.x1;
    s.x2 = data.x2;
    s.betaDeg = data.betaDeg;
    s.beta = data.betaDeg * kPi / 180;
    s.pairKind = s.z2 < 0 ? 2 : 1;
    s.hao1Star = s.ha2Star + s.c2Star;
    s.hao2Star = s.ha1Star + s.c1Star;
    s.alfawt = s.alfat = transversePressureAngle(s);
    baseGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    s.dTipEnd1 = s.da1;
    s.dTipEnd2 = s.da2;
}

} // namespace gerolan
