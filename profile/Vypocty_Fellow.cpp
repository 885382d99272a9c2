// Geometry of the Fellows shaper cutter: tip thickness and rounding, space angle, generating mesh and full rounding.
#include "profile/Vypocty_Fellow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Global.h"
#include "core/TipDiameters.h"
#include "core/TransverseAngles.h"

namespace gerolan {

namespace {

// The form point and the full rounding are only meaningful while both critical sums hold.
bool criticalSumsAllowCutter(const GearPairState& s) { return s.x1 + s.x2 <= s.xlim && s.x0 + s.x2 <= s.xlim0; }

void cutterThicknessFactor(GearPairState& s) { s.sn0Star = kPi / 2 + 2 * s.x0 * std::tan(s.alfan); }

// Half-thickness angle plus involute terms: sn0*/z0 + inv(alfat) - inv(alpha), the tooth
// thickness of the cutter divided by the diameter at pressure angle alpha.
long double thicknessPerDiameter(GearPairState& s, long double alpha) {
    return s.sn0Star / s.z0 + inv(s, s.alfat) - inv(s, alpha);
}

std::optional<double> searchFullRounding(GearPairState& s) {
    if (!criticalSumsAllowCutter(s)) return std::nullopt;
    refreshCutterBase(s);
    return roundingRadiusSearch([&s](double r) { return fullRoundingResidual(s, r); }, s.mn);
}

} // namespace

void cutterBaseData(GearPairState& s) {
    if (!(s.z0 > 0)) return;
    s.d0 = s.z0 * s.mt;
    s.da0 = 2 * s.mn * (s.hao2Star + s.x0) + s.d0;
    s.db0 = std::cos(s.alfat) * s.d0;
    s.u02 = s.z2 / s.z0;
    s.alfaa0 = static_cast<double>(guardedArccos(s, s.db0 / s.da0));
    cutterTipGeometry(s);
    cutterSpaceAngle(s);
    generatingMesh(s);
}

void cutterTipGeometry(GearPairState& s) {
    cutterThicknessFactor(s);
    if (s.rhoa0 <= 0) {
        s.sa0 = static_cast<double>(thicknessPerDiameter(s, s.alfaa0) * s.da0);
    } else {
        cutterFormPoint(s);
        s.alfaFa0 = static_cast<double>(guardedArccos(s, s.db0 / s.dFa0));
        s.sFa0 = static_cast<double>(thicknessPerDiameter(s, s.alfaFa0) * s.dFa0);
        // The tip land between the two roundings, on the rays through their centres.
        s.sa0 = s.da0 * (s.sFa0 / s.dFa0 + s.alfaC0 - s.alfaFa0);
    }
    if (s.fullyRounded0) s.sa0 = 0;
    s.betaa0 = std::atan(std::tan(s.beta) * s.da0 / s.d0);
    s.san0 = std::cos(s.betaa0) * s.sa0;
}

void cutterFormPoint(GearPairState& s) {
    if (!criticalSumsAllowCutter(s)) return;
    refreshCutterBase(s);
    const double rho = s.rhoa0Star * s.mn;
    s.dC0 = s.da0 - 2 * rho;
    s.alfaC0 = static_cast<double>(guardedArccos(s, s.db0 / s.dC0));
    // The rounding touches the involute one (transverse) radius further along the base tangent.
    // On a steep helix that radius, stretched by 1/cos(betab), would reach past the tip, where
    // the cutter has no flank: the form point then lies on the tip circle.
    const double roll = std::tan(s.alfaC0) * s.db0 / 2 + rho / std::cos(s.betab);
    s.dFa0 = std::min(2 * std::sqrt(roll * roll + (s.db0 / 2) * (s.db0 / 2)), s.da0);
    s.ca0 = (s.da0 - s.dFa0) / 2;
}

void cutterSpaceAngle(GearPairState& s) {
    s.etaTip0 = s.rhoa0 > 0 ? kPi / s.z0 - s.sFa0 / s.dFa0 : kPi / s.z0 - s.sa0 / s.da0;
}

void generatingMesh(GearPairState& s) {
    const long double target = std::tan(s.alfan) * 2 * (s.x0 + s.x2) / (s.z0 + s.z2) + inv(s, s.alfat);
    if (!(target > 0)) return;
    // The inverse involute also refreshes both critical sums; the pair's own keeps its value.
    const double xlimBefore = s.xlim;
    invInv(s, static_cast<double>(target), s.alfaw0);
    s.xlim = xlimBefore;
    s.a0 = (s.z0 + s.z2) * s.mn / (2 * std::cos(s.beta)) * std::cos(s.alfat) / std::cos(s.alfaw0);
    s.dw0 = std::cos(s.alfat) * s.d0 / std::cos(s.alfaw0);
}

void cutterFlankHeight(GearPairState& s) {
    s.hFlank0Star = s.ha2Star + s.c2Star - (1 - std::sin(s.alfan)) * s.clearanceRounding0Star;
    if (s.hFlank0Star > 0.99996 && s.hFlank0Star < 1.00004) s.hFlank0Star = 1;
}

void refreshCutterBase(GearPairState& s) {
    transverseAngles(s);
    cutterFlankHeight(s);
    // A pair without a module has no cutter; the geometry falls back on a unit module and an
    // 80-tooth internal wheel rather than divide by zero.
    if (s.mn == 0) {
        s.mn = 1;
        s.z2 = -80;
    }
    s.d0 = s.mn * s.z0 / std::cos(s.beta);
    s.db0 = std::cos(s.alfat) * s.d0;
    s.da0 = (s.z0 / (2 * std::cos(s.beta)) + s.x0 + s.ha1Star + s.c1Star) * 2 * s.mn;
    cutterThicknessFactor(s);
    generatingMesh(s);
    s.df2 = 2 * s.a0 - s.da0;
    deriveTipDiameters(s);
    virtualSpurPair(s);
}

double fullRoundingResidual(GearPairState& s, double r) {
    const double dC = s.da0 - 2 * r;
    // Tooth thickness on the circle of the rounding centres.
    const long double sC = thicknessPerDiameter(s, guardedArccos(s, s.db0 / dC)) * dC;
    if (s.beta > 0) {
        return static_cast<double>(r * (s.dan0 - 2 * r) -
                                   std::cos(std::atan(std::tan(s.beta) * dC / s.d0)) * sC * s.dbn0 / 2);
    }
    return static_cast<double>(r * dC - sC * s.db0 / 2);
}

double roundingRadiusSearch(const std::function<double(double)>& residual, double limit) {
    const double step = limit / 100;
    double a = 0, b = step;
    bool bisecting = false;
    for (int pass = 0; pass < kRoundingSearchPasses; ++pass) {
        const bool signA = residual(a) >= 0;
        const bool signB = residual(b) >= 0;
        if (signA != signB) {
            b = (a + b) / 2;
            bisecting = true;
        } else if (bisecting) {
            // b becomes the middle of the remaining bracket.
            const double previous = a;
            a = b;
            b = b + (b - previous) / 2;
        } else {
            a = b;
            b = b + step;
            if (b >= limit) return limit;
            continue;
        }
        if (std::fabs(residual(b)) < 1e-11) return b;
    }
    return b;
}

void fullRoundingRadius(GearPairState& s) {
    const std::optional<double> radius = searchFullRounding(s);
    if (!radius) return;
    s.rhoa0 = *radius;
    s.rhoa0Star = s.rhoa0 / s.mn;
    s.fullyRounded0 = 1;
    s.san0 = 0;
    s.sa0 = 0;
    s.dC0 = s.da0 - 2 * s.rhoa0Star * s.mn;
    cutterFormPoint(s);
}

double fullRoundingFactor(GearPairState& s) {
    const std::optional<double> radius = searchFullRounding(s);
    return radius ? *radius / s.mn : s.rhoa0Star;
}

// The virtual spur cutter and wheel of the normal section (equal to the transverse ones when beta = 0).
void virtualSpurPair(GearPairState& s) {
    const double c = std::cos(s.betab);
    const double factor = c * c * std::cos(s.beta);
    s.zn0 = s.z0 / factor;
    s.zn2 = s.z2 / factor;
    s.dn0 = s.mn * s.zn0;
    s.dn2 = s.mn * s.zn2;
    s.dan0 = s.da0 - s.d0 + s.dn0;
    s.dbn0 = std::cos(s.alfan) * s.dn0;
    s.dbn2 = std::cos(s.alfan) * s.dn2;
}

} // namespace gerolan
