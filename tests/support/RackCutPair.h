// Test set-up of a gear pair: the members the geometry recompute derives, computed by its formulas.
#pragma once

#include <cmath>

#include "core/GearPairState.h"
#include "core/Global.h"

namespace gerolan {

struct PairData {
    double z1 = 25, z2 = 47, mn = 4, x1 = 0, x2 = 0, betaDeg = 0;
};

// Sets the inputs of `data` (the other inputs keep their values at program load) and derives
// angles, working mesh, diameters, tip diameters and tooth thicknesses of the pair.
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
    const double cb = std::cos(s.beta);
    s.alfat = std::atan(std::tan(s.alfan) / cb);
    s.invAlfat = std::tan(s.alfat) - s.alfat;
    s.mt = s.mn / cb;
    s.pt = kPi * s.mt;
    s.pbt = std::cos(s.alfat) * s.pt;
    s.ad = (s.z1 + s.z2) * s.mn / (2 * cb);
    s.alfawt = s.alfat;
    invInv(s, s.invAlfat + std::tan(s.alfan) * 2 * (s.x1 + s.x2) / (s.z1 + s.z2), s.alfawt);
    s.a = (s.z1 + s.z2) * s.mn / 2 / cb * std::cos(s.alfat) / std::cos(s.alfawt);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    s.d1 = s.mn * s.z1 / cb;
    s.d2 = s.mn * s.z2 / cb;
    s.db1 = std::cos(s.alfat) * s.d1;
    s.db2 = std::cos(s.alfat) * s.d2;
    s.xsuma = s.x1 + s.x2;
    s.k = s.xsuma - (s.a - s.ad) / s.mn;
    s.hf1 = (s.ha2Star + s.c2Star - s.x1) * s.mn;
    s.hf2 = (s.ha1Star + s.c1Star - s.x2) * s.mn;
    s.df1 = s.d1 - 2 * s.hf1;
    s.df2 = s.d2 - 2 * s.hf2;
    s.da1 = 2 * (s.a - s.c1Star * s.mn) - s.df2;
    s.da2 = 2 * (s.a - s.c2Star * s.mn) - s.df1;
    s.dTipEnd1 = s.da1;
    s.dTipEnd2 = s.da2;
    s.sn1Star = kPi / 2 + 2 * s.x1 * std::tan(s.alfan);
    s.sn2Star = kPi / 2 + 2 * s.x2 * std::tan(s.alfan);
    s.st1Star = s.sn1Star / cb;
    s.st2Star = s.sn2Star / cb;
    s.st1 = s.st1Star * s.mn;
    s.st2 = s.st2Star * s.mn;
}

} // namespace gerolan
