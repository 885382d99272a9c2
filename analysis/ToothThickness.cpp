// The tooth of one gear as the program cuts it: its thickness at the reference circle and at the tip, backlash thinning included.
#include "analysis/ToothThickness.h"

#include <cmath>

#include "profile/MeshComposition.h"

namespace gerolan {

namespace {

bool isInternalWheel(const GearPairState& s, int gear) { return gear == 2 && s.z2 < 0; }

// Half the transverse angle of the chamfer involute's tooth at diameter dy: the chamfer rack
// (shift xK, normal flank angle alfaKP0) rolls on the reference circle d.
double chamferHalfAngleAt(const GearPairState& s, int gear, double d, double dy) {
    const bool wheel = gear == 2;
    const double alfaKn = wheel ? s.alfaKP02 : s.alfaKP01;
    const double xK = wheel ? s.xK2 : s.xK1;
    const double alfaKt = wheel ? s.alfaKt2 : s.alfaKt1;
    const double dbK = std::fabs(wheel ? s.dbK2 : s.dbK1);
    const double stK = (kPi / 2 + 2 * xK * std::tan(alfaKn)) * s.mn / std::cos(s.beta);
    return stK / d + involute(alfaKt) - involute(pressureAngleAt(dbK, dy));
}

} // namespace

double involute(double alpha) { return std::tan(alpha) - alpha; }

double pressureAngleAt(double db, double dy) { return dy > db ? std::acos(db / dy) : 0.0; }

double inverseInvolute(double v) {
    if (!(v > 0)) return 0;
    // inv(a) > a^3/3: the start lies above the root, from where Newton's method on the convex,
    // rising involute falls monotonically onto it.
    double alpha = std::fmin(std::cbrt(3 * v), 1.5);
    for (int i = 0; i < 60; ++i) {
        const double t = std::tan(alpha);
        const double step = (t - alpha - v) / (t * t);
        alpha -= step;
        if (std::fabs(step) < 1e-16) break;
    }
    return alpha;
}

double flankThinningAngle(const GearPairState& s, int gear) {
    if (s.method != BacklashMethod::Direct || !(s.jn > 0)) return 0;
    // The composition computes the angles afresh only above 1e-9 mm; below, the last ones stay.
    const BacklashAngles angles =
        s.jn > 1e-9 ? backlashAnglesFromJn(s) : BacklashAngles{s.backlashAngle1, s.backlashAngle2};
    if (gear == 1) return 0.25 * angles.pinion;
    return (s.pairKind == 2 ? -0.25 : 0.25) * angles.wheel;
}

CutTooth cutTooth(const GearPairState& s, int gear) {
    const bool wheel = gear == 2;
    CutTooth t;
    t.internal = isInternalWheel(s, gear);
    t.z = std::fabs(wheel ? s.z2 : s.z1);
    t.d = std::fabs(wheel ? s.d2 : s.d1);
    t.db = std::fabs(wheel ? s.db2 : s.db1);
    t.x = wheel ? s.x2 : s.x1;
    t.thinning = flankThinningAngle(s, gear);
    const double st = wheel ? s.st2 : s.st1;
    // The internal wheel is generated as the space of width st2 between two teeth.
    const double nominalHalfAngle = t.internal ? kPi / t.z - st / t.d : st / t.d;
    t.halfAngle = nominalHalfAngle - t.thinning;
    t.st = t.halfAngle * t.d;
    t.sn = t.st * std::cos(s.beta);
    return t;
}

CutTooth withThicknessAllowance(const GearPairState& s, CutTooth tooth, double allowance) {
    tooth.halfAngle += allowance / (tooth.d * std::cos(s.beta));
    tooth.st = tooth.halfAngle * tooth.d;
    tooth.sn = tooth.st * std::cos(s.beta);
    return tooth;
}

double halfToothAngleAt(const GearPairState& s, const CutTooth& tooth, double dy) {
    const double change = involute(pressureAngleAt(tooth.db, dy)) - involute(s.alfat);
    return tooth.internal ? tooth.halfAngle + change : tooth.halfAngle - change;
}

TipThickness normalTipThickness(const GearPairState& s, int gear) {
    const CutTooth tooth = cutTooth(s, gear);
    const double da = std::fabs(gear == 2 ? s.da2 : s.da1);
    double halfAngle = halfToothAngleAt(s, tooth, da);
    if (toothSegments(s, gear).chamfer) {
        const bool widened = s.technology == BacklashTechnology::WidenCutter;
        halfAngle = chamferHalfAngleAt(s, gear, tooth.d, da) - (widened ? tooth.thinning : 0.0);
    }
    const double betaA = std::atan(std::tan(s.beta) * da / tooth.d);
    TipThickness tip;
    tip.san = halfAngle * da * std::cos(betaA);
    tip.pointed = tip.san < s.sanMinStar * s.mn;
    return tip;
}

} // namespace gerolan
