// The geometry recompute in its fixed order, and the transverse contact ratio.
#include "core/GeometryRecompute.h"

#include <algorithm>
#include <cmath>

#include "core/BaseGeometry.h"
#include "core/Global.h"
#include "core/TransverseAngles.h"
#include "core/Vypocet_srazeni.h"
#include "profile/Vypocty_Fellow.h"
#include "tools/PODREZAN.h"
#include "tools/Protub.h"
#include "tools/ProtuberanceSolver.h"

namespace gerolan {

namespace {

bool isInternal(const GearPairState& s) { return s.pairKind == 2; }

double squared(double v) { return v * v; }

void transverseModuleAndPitches(GearPairState& s) {
    s.alfat = transversePressureAngle(s);
    s.mt = s.mn / std::cos(s.beta);
    s.pt = kPi * s.mt;
    s.pbt = std::cos(s.alfat) * s.pt;
}

// Pressure angle where the working involute ends at the tip; a tip at or below the base circle
// has none (0).
double tipEndAngle(GearPairState& s, double db, double da, double dTipEnd) {
    return db >= da ? 0.0 : static_cast<double>(guardedArccos(s, db / dTipEnd));
}

// The pressure angles at the ends of the working involutes.
void tipEndPressureAngles(GearPairState& s) {
    s.alfaTipEnd1 = tipEndAngle(s, s.db1, s.da1, s.dTipEnd1);
    if (!isInternal(s)) s.alfaTipEnd2 = tipEndAngle(s, s.db2, s.da2, s.dTipEnd2);
    // The internal wheel's tip is its smallest diameter; both diameters carry the sign of z2.
    else s.alfaTipEnd2 = tipEndAngle(s, std::fabs(s.db2), std::fabs(s.da2), std::fabs(s.da2));
}

// A chamfer that would start below the base circle (as the recompute before found its start) is
// switched off.
void tipEndAngles(GearPairState& s) {
    if (s.dTipEnd1 < s.db1) {
        s.dTipEnd1 = s.da1;
        s.chamfer1On = 0;
    }
    if (!isInternal(s) && s.dTipEnd2 < s.db2) {
        s.dTipEnd2 = s.da2;
        s.chamfer2On = 0;
    }
    tipEndPressureAngles(s);
}

// Runs the chamfer and protuberance steps; false when a protuberance tool has no solution. The
// angles at the ends of the involutes follow the chamfer starts found here: before, they were
// those of the starts that the recompute before had found.
bool toolSteps(GearPairState& s) {
    s.dTipEnd1 = s.da1;
    s.dTipEnd2 = s.da2;
    if (s.chamfer1On || s.chamfer2On) chamferData(s);
    tipEndPressureAngles(s);
    if (s.protub1On && !solveProtuberance(s, 1)) return false;
    if (s.protub2On && !solveProtuberance(s, 2)) return false;
    if (s.protub1On || s.protub2On) checkProtuberance(s);
    return true;
}

struct CrestCentre {
    double x, y;
};

// Centre of a rack tool's crest rounding in module units: x along the datum line from the
// middle of a tool tooth space, y below the gear's datum line.
CrestCentre crestCentre(double addendumStar, double rhoStar, double angle, double shift, double extraShift) {
    return {std::tan(angle) * (addendumStar - rhoStar) + kPi / 4 + rhoStar / std::cos(angle),
            -(addendumStar - extraShift - shift - rhoStar)};
}

void crestRoundingCentres(GearPairState& s) {
    const CrestCentre c1 = crestCentre(s.hao1Star, s.rof1Star, s.alfan, s.x1, 0.0);
    const CrestCentre c2 = crestCentre(s.hao2Star, s.rof2Star, s.alfan, s.x2, 0.0);
    const CrestCentre p1 = crestCentre(s.haprP01Star, s.rhoaP01Star, s.alphaprP01, s.x1, s.xprP01);
    const CrestCentre p2 = crestCentre(s.haprP02Star, s.rhoaP02Star, s.alphaprP02, s.x2, s.xprP02);
    s.xC1Star = c1.x;
    s.yC1Star = c1.y;
    s.xC2Star = c2.x;
    s.yC2Star = c2.y;
    s.xCpr1Star = p1.x;
    s.yCpr1Star = p1.y;
    s.xCpr2Star = p2.x;
    s.yCpr2Star = p2.y;
}

// Length along the generating line of action from the wheel's base tangent point to where the
// cutter's effective tip touches.
double cutterTipActionLength(GearPairState& s) {
    if (s.rhoa0 <= 0) {
        return std::sin(s.alfaw0) * s.a0 - std::sqrt(s.da0 * s.da0 - s.db0 * s.db0) / 2;
    }
    cutterFormPoint(s);
    return std::sin(s.alfaw0) * s.a0 - std::sin(s.alfaFa0) * s.dFa0 / 2;
}

// The internal wheel: its thickness, the cutter's flank height and form point, and its form diameter.
void internalWheelData(GearPairState& s) {
    s.sn2Star = kPi / 2 - 2 * s.x2 * std::tan(s.alfan);
    s.st2Star = s.sn2Star / std::cos(s.beta);
    s.st2 = s.st2Star * s.mn;
    cutterFlankHeight(s);
    s.alfaFf0 = static_cast<double>(std::atan(
        guardedTan(s, s.alfat) - 4 * std::cos(s.beta) * (s.hFlank0Star - s.x0) / (s.z0 * std::sin(2 * s.alfat))));
    const double length = cutterTipActionLength(s);
    s.dFf2 = -2 * std::sqrt(length * length + (s.db2 / 2) * (s.db2 / 2));
    s.alfaFf2 = static_cast<double>(guardedArccos(s, s.db2 / s.dFf2));
    s.viewToothHeight = std::max((s.da2 - s.df2) / 2, (s.db2 - s.df2) / 2);
}

} // namespace

void recomputeGeometry(GearPairState& s) {
    transverseModuleAndPitches(s);
    if (s.z2 < 0) {
        s.pairKind = 2;
        cutterBaseData(s);
    }
    baseGeometry(s);
    s.undercut1 = 0;
    s.undercut2 = 0;
    tipEndAngles(s);
    s.pitchAngle1 = 2 * kPi / s.z1;
    s.pitchAngle2 = std::fabs(2 * kPi / s.z2);
    if (s.protub1On || s.protub2On) protuberanceInvolutes(s);
    checkUndercut(s);
    if (!toolSteps(s)) return;
    crestRoundingCentres(s);
    s.viewToothHeight = std::max((s.da1 - s.df1) / 2, (s.da1 - s.db1) / 2);
    if (isInternal(s)) internalWheelData(s);
}

void computeContactRatio(GearPairState& s) {
    s.alfaFf1 = static_cast<double>(guardedArccos(s, s.db1 / s.dFf1));
    s.alfaFf2 = static_cast<double>(guardedArccos(s, s.db2 / s.dFf2));

    // Twice the length of the line of action between the base tangent points.
    const double lineOfAction = std::tan(s.alfawtUsed) * (s.db1 + s.db2);
    // The pinion diameter that meets the wheel's form circle, and the wheel diameter that meets
    // the pinion's, each kept between its base circle and its tip.
    double m1 = std::sqrt(squared(lineOfAction - std::tan(s.alfaFf2) * s.db2) + s.db1 * s.db1);
    if (m1 > s.da1) m1 = s.da1;
    if (m1 < s.db1) m1 = s.db1;
    double m2 = std::copysign(1.0, s.z2) *
                std::sqrt(squared(lineOfAction - std::tan(s.alfaFf1) * s.db1) + s.db2 * s.db2);
    if (m2 > s.da2) m2 = s.da2;
    if (std::fabs(m2) < std::fabs(s.db2)) m2 = s.db2;
    const double e1 = std::min(m1, s.dTipEnd1);
    const double e2 = std::min(m2, s.dTipEnd2);

    const double basePitch = std::cos(s.alfat) * kPi * s.mn / std::cos(s.beta);
    const double centreLength = std::sin(s.alfawtUsed) * s.aUsed;
    if (!isInternal(s)) {
        s.epsAlpha = s.db1 <= e1 && s.db2 <= e2
                         ? ((std::sqrt(e1 * e1 - s.db1 * s.db1) + std::sqrt(e2 * e2 - s.db2 * s.db2)) / 2 -
                            centreLength) / basePitch
                         : 0.0;
        // A form circle beyond the far end of the line of action leaves no contact.
        const double farEnd = std::tan(s.alfawtUsed) * (std::fabs(s.db2) + s.db1);
        if (s.alfaFf1 >= std::atan(farEnd / s.db1) || s.alfaFf2 >= std::atan(farEnd / std::fabs(s.db2)) ||
            s.epsAlpha < 0) {
            s.epsAlpha = 0;
        }
        return;
    }
    s.epsAlpha = s.db1 <= e1 && std::fabs(s.db2) <= std::fabs(e2)
                     ? ((std::sqrt(e1 * e1 - s.db1 * s.db1) - std::sqrt(e2 * e2 - s.db2 * s.db2)) / 2 -
                        centreLength) / basePitch
                     : 0.0;
    if ((s.dFf1 + s.dFf2) / 2 >= s.aUsed) s.epsAlpha = 0;
}

} // namespace gerolan
