// The start pair as the main window's creation leaves it, and the internal pair made from it by z2 = -47.
#pragma once

#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"

namespace gerolan {

// z1 25, z2 47, mn 4, alfan 20°, ha* 1, c* 0.25, rof* 0.38, da 108 / 196, then the first recompute.
inline void putStartPair(GearPairState& s) {
    s.z1 = 25;
    s.z2 = 47;
    s.mn = 4;
    s.x1 = s.x2 = 0;
    s.betaDeg = s.beta = 0;
    s.alfanDeg = 20;
    s.alfan = 20 * kPi / 180;
    s.ha1Star = s.ha2Star = 1;
    s.c1Star = s.c2Star = 0.25;
    s.rof1Star = s.rof2Star = 0.38;
    s.hao1Star = s.hao2Star = 1.25;
    s.da1 = 108;
    s.da2 = 196;
    s.pairKind = 1;
    s.aUsed = 144;
    s.alfawtUsed = s.alfan;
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
