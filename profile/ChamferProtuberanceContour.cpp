// Tip-chamfer involute, protuberance involute and the fillet of a protuberance tool.
#include "profile/ChamferProtuberanceContour.h"

#include <cmath>

#include "core/Global.h"
#include "profile/RackContour.h"

namespace gerolan {

namespace {

// Where the fillet of a protuberance tool is stored. The joint is taken afresh for every point:
// the start of the protuberance involute when the tooth has one, else the start of the working
// involute; a regrind without protuberance involute moves it onto the fillet at its level.
class ProtuberanceFilletJoint {
public:
    explicit ProtuberanceFilletJoint(GearPairState& s, int gear)
        : present_((gear == 2 ? s.protub2Present : s.protub1Present) != 0),
          regrind_(s.technology == BacklashTechnology::RegrindInvolute), backlash_(s.jn > 0), last_(s.np),
          start_(present_ ? side2Point(protuberanceArrays(s, s.nProt), 0)
                          : side2Point(involuteArrays(s, CurveKind::RackInvolute, s.n), 0)) {}

    // The point to store for fillet point `number` (1-based) computed at p; `joined` tells
    // whether it is the joint.
    ContourPoint stored(ContourPoint p, int number, const ContourPoint* previous, bool& joined) {
        ContourPoint joint = start_;
        const bool above = std::fabs(p.y) > std::fabs(joint.y);
        if (!present_ && regrind_ && crossing_ == kNoCrossing && above) {
            if (previous) joint.x = jointAtLevel(p, *previous, joint.y).x;
            if (number < last_) crossing_ = number;
        }
        joined = above || (number >= crossing_ && !present_ && backlash_);
        return joined ? joint : p;
    }

private:
    bool present_;
    bool regrind_;
    bool backlash_;
    int last_;
    ContourPoint start_;
    int crossing_ = kNoCrossing;
};

} // namespace

void generateChamferInvolute(GearPairState& s, int gear) {
    const bool wheel = gear == 2;
    const double d = wheel ? s.d2 : s.d1;
    const double dbK = wheel ? s.dbK2 : s.dbK1;
    const double alfaKt = wheel ? s.alfaKt2 : s.alfaKt1;
    const double xK = wheel ? s.xK2 : s.xK1;
    const double stK = static_cast<double>(
        (kPi / 2 + 2 * xK * guardedTan(s, wheel ? s.alfaKP02 : s.alfaKP01)) * s.mn / std::cos(s.beta));
    ContourCurve curve = chamferArrays(s, s.nCham);
    curve.rackInvolute = {d, stK, alfaKt};
    const long double alfaS = guardedArccos(s, dbK / (wheel ? s.dTipEnd2 : s.dTipEnd1));
    const long double alfaE = guardedArccos(s, dbK / (wheel ? s.da2 : s.da1));
    fillInvolute(s, curve, alfaKt, stK / d, alfaS, alfaE);
}

void generateProtuberanceInvolute(GearPairState& s, int gear, ChordSearch search) {
    const bool wheel = gear == 2;
    const double d = wheel ? s.d2 : s.d1;
    const double dbPr = wheel ? s.dbPr2 : s.dbPr1;
    const double stPr = wheel ? s.stPr2 : s.stPr1;
    const double alfaprt = wheel ? s.alfaprt2 : s.alfaprt1;
    ContourCurve curve = protuberanceArrays(s, s.nProt);
    curve.rackInvolute = {d, stPr, alfaprt};
    const long double alfaS = guardedArccos(s, dbPr / (wheel ? s.dPrStart2 : s.dPrStart1));
    const long double alfaE = guardedArccos(s, dbPr / (wheel ? s.dFf2 : s.dFf1));
    fillInvolute(s, curve, alfaprt, stPr / d, alfaS, alfaE);
    s.respacingProtuberance = 1;
    respaceEqualChords(s, curve, search);
    s.respacingProtuberance = 0;
}

void generateProtuberanceFillet(GearPairState& s, int gear, ChordSearch search) {
    const bool wheel = gear == 2;
    ContourCurve curve = filletArrays(s, CurveKind::RackFillet, s.np);
    curve.rackFillet = {wheel ? s.xCpr2Star : s.xCpr1Star, wheel ? s.yCpr2Star : s.yCpr1Star,
                        wheel ? s.rhoaP02Star : s.rhoaP01Star, wheel ? s.d2 : s.d1, s.mn, s.beta};
    double theta = kPi / 2;
    const double dtheta = (kPi / 2 - (wheel ? s.alfaprt2 : s.alfaprt1)) / (curve.count - 1);
    curve.firstParameter = theta;
    curve.parameterStep = -dtheta;
    ProtuberanceFilletJoint joint(s, gear);
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint previous = side2Point(curve, i > 0 ? i - 1 : 0);
        bool joined = false;
        storeMirrored(curve, i, joint.stored(rackFilletPoint(s, curve.rackFillet, theta), i + 1,
                                             i > 0 ? &previous : nullptr, joined));
        // Once at the joint the fillet stays there: the parameter is held.
        if (!joined) theta = theta - dtheta;
    }
    s.respacingProtuberance = 1;
    respaceEqualChords(s, curve, search);
    s.respacingProtuberance = 0;
    thinWholeToothForWidenedCutter(s, wheel ? s.chamfer2On : s.chamfer1On,
                                   (wheel ? s.protub2Present : s.protub1Present) != 0);
}

} // namespace gerolan
