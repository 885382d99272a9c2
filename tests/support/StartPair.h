// Test fixture: the start pair that the main window's creation sets, before its first recompute.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

inline void setStartPair(GearPairState& s) {
    s.z1 = 25;
    s.z2 = 47;
    s.mn = 4;
    s.x1 = 0;
    s.x2 = 0;
    s.betaDeg = 0;
    s.beta = 0;
    s.alfanDeg = 20;
    s.alfan = 20 * kPi / 180;
    s.ha1Star = 1;
    s.ha2Star = 1;
    s.c1Star = 0.25;
    s.c2Star = 0.25;
    s.rof1Star = 0.38;
    s.rof2Star = 0.38;
    s.hao1Star = s.ha2Star + s.c2Star;
    s.hao2Star = s.ha1Star + s.c1Star;
    s.da1 = 108;
    s.da2 = 196;
    s.aUsed = 144;
    s.d1 = s.dw1 = 100;
    s.d2 = s.dw2 = 188;
    s.alfawtUsed = s.alfan;
    s.facewidth = 40;
    s.np = 4;
    s.n = 10;
}

} // namespace gerolan
