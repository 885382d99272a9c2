// The internal wheel's involute and the fillet cut by the Fellows cutter (sharp or rounded tip).
#include "profile/InternalWheelContour.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "profile/RackContour.h"
#include "profile/Vypocty_Fellow.h"

namespace gerolan {

namespace {

ContourPoint involuteRootEnd(GearPairState& s) {
    return side2Point(involuteArrays(s, CurveKind::InternalInvolute, s.n), s.n - 1);
}

// The kept fillet is the program's picture's; a copy generating a wide contour leaves it alone.
void keepCutterFillet(GearPairState& s) {
    if (s.wideContour) return;
    std::copy(&s.genFilX[0][0], &s.genFilX[0][0] + 2 * 201, &s.keptCutterFilX[0][0]);
    std::copy(&s.genFilY[0][0], &s.genFilY[0][0] + 2 * 201, &s.keptCutterFilY[0][0]);
    s.keptCutterFilCount = s.np;
}

// The fillet of the last cut again; without one of the same number of points, the fillet
// shrinks onto the root end of the involute.
void restoreCutterFillet(GearPairState& s) {
    if (!s.wideContour && s.keptCutterFilCount == s.np) {
        std::copy(&s.keptCutterFilX[0][0], &s.keptCutterFilX[0][0] + 2 * 201, &s.genFilX[0][0]);
        std::copy(&s.keptCutterFilY[0][0], &s.keptCutterFilY[0][0] + 2 * 201, &s.genFilY[0][0]);
        return;
    }
    const ContourCurve curve = filletArrays(s, CurveKind::SharpCutterFillet, s.np);
    for (int i = 0; i < curve.count; ++i) storeMirrored(curve, i, involuteRootEnd(s));
}

void cutSharpTipFillet(GearPairState& s, ChordSearch search) {
    ContourCurve curve = filletArrays(s, CurveKind::SharpCutterFillet, s.np);
    curve.sharpCutter = {s.a0, s.da0, s.u02, s.etaTip0};
    double psi = s.etaTip0 / s.u02;
    const double dpsi = ((s.alfaa0 - s.alfaw0) / s.u02) / (curve.count - 1);
    s.rollStep2 = dpsi;
    curve.firstParameter = psi;
    curve.parameterStep = dpsi;
    const bool joins = s.jn > 0 && s.method == BacklashMethod::Direct;
    FilletJoint joint(involuteRootEnd(s), curve.count, s.technology == BacklashTechnology::RegrindInvolute, true,
                      true);
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint p = sharpCutterPoint(curve.sharpCutter, psi);
        const ContourPoint previous = side2Point(curve, i > 0 ? i - 1 : 0);
        storeMirrored(curve, i, joins ? joint.stored(p, i + 1, i > 0 ? &previous : nullptr) : p);
        psi = psi + dpsi;
    }
    respaceEqualChords(s, curve, search);
}

// The generating mesh of the virtual pair and the envelope of the tip rounding on it.
RoundedCutterCurve roundedCutterOnVirtualPair(GearPairState& s) {
    const double dCn = s.dan0 - 2 * s.rhoa0Star * s.mn;
    const double alfaCn = static_cast<double>(guardedArccos(s, s.dbn0 / dCn));
    const double tip = static_cast<double>(guardedTan(s, alfaCn)) * s.dbn0 / 2 + s.rhoa0Star * s.mn;
    const double dFn = 2 * std::sqrt(tip * tip + (s.dbn0 / 2) * (s.dbn0 / 2));
    const double alfaFn = static_cast<double>(guardedArccos(s, s.dbn0 / dFn));
    const double sFn = static_cast<double>((s.sn0Star / s.zn0 + inv(s, s.alfan) - inv(s, alfaFn)) * dFn);
    const double psiC = sFn / dFn + alfaCn - alfaFn;
    const double tauTip = kPi / s.zn0 - psiC;
    const double tauF = kPi / s.zn0 - sFn / dFn;
    // Without a root of the inverse involute the virtual mesh keeps the flank angle.
    double alfawn = s.alfan;
    invInv(s, static_cast<double>(guardedTan(s, s.alfan) * 2 * (s.x0 + s.x2) / (s.zn0 + s.zn2) + inv(s, s.alfan)),
           alfawn);
    const double an0 = (s.dbn0 + s.dbn2) / 2 / std::cos(alfawn);
    const double dwn0 = s.dbn0 / std::cos(alfawn);
    const double step = (alfaFn - alfawn + tauF - tauTip) / (s.np - 1);
    return {dwn0, dCn, dFn, step, s.rhoa0, tauTip, s.u02, an0};
}

// From the normal section of the virtual pair back to the transverse section of the wheel.
void mapToTransverseSection(GearPairState& s, const ContourCurve& curve) {
    const double tanBeta = static_cast<double>(guardedTan(s, s.beta));
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint p = side2Point(curve, i);
        const double dn = 2 * std::sqrt(p.x * p.x + p.y * p.y);
        const double n = -dn - s.dn2 + s.d2;
        const double b = std::cos(std::atan(tanBeta * n / s.d2));
        const double l = -dn * std::atan(p.x / p.y) / (b * n);
        storeMirrored(curve, i, {(-n / 2) * std::sin(l), (-n / 2) * std::cos(l)});
    }
}

// Point 1 of a fully rounded tip is the middle of the root space.
void putFirstPointOnRootMiddle(GearPairState& s, const ContourCurve& curve) {
    storeMirrored(curve, 0, {std::sin(kPi / s.z2) * s.df2 / 2, -std::cos(kPi / s.z2) * s.df2 / 2});
}

// The point where the involute of the internal wheel starts, on the form diameter.
ContourPoint involuteStartOnFormCircle(GearPairState& s) {
    const double halfThickness =
        static_cast<double>((kPi - 4 * s.x2 * guardedTan(s, s.alfan)) / 2 / std::fabs(s.z2) + inv(s, s.alfat) -
                            inv(s, guardedArccos(s, s.db2 / s.dFf2)));
    const double o = s.dFf2 * kPi / s.z2 - halfThickness * std::fabs(s.dFf2);
    const double t = -o / s.dFf2;
    return {-std::sin(t) * s.dFf2 / 2, -std::cos(t) * s.dFf2 / 2};
}

// A helical wheel's mapped fillet ends off the involute: it is stretched point by point
// onto the involute's start, and its first point is put back on the root circle.
void stretchOntoInvoluteStart(GearPairState& s, const ContourCurve& curve) {
    const int last = curve.count - 1;
    const ContourPoint target = involuteStartOnFormCircle(s);
    const ContourPoint end = side2Point(curve, last);
    const double v = (target.x - end.x) / end.x;
    const double a = (target.y - end.y) / end.y;
    for (int i = 1; i < last; ++i) {
        const ContourPoint p = side2Point(curve, i);
        const double share = static_cast<double>(i) / last;
        storeMirrored(curve, i, {p.x * (1 + v * share), p.y * (1 + a * share)});
    }
    storeMirrored(curve, last, target);
    const double x = curve.x[1][0];
    storeMirrored(curve, 0, {x, std::sqrt((s.df2 / 2) * (s.df2 / 2) - x * x)});
}

// The cutter's tip circle bounds the cut: a fillet point that the mapping from the normal section
// or the stretch carries past the root circle lies on it. Points within rounding stay as they are.
void keepWithinRootCircle(GearPairState& s, const ContourCurve& curve) {
    constexpr double kRounding = 1e-9;
    const double root = std::fabs(s.df2) / 2;
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint p = side2Point(curve, i);
        const double r = std::hypot(p.x, p.y);
        if (r - root > kRounding) storeMirrored(curve, i, {p.x * root / r, p.y * root / r});
    }
}

void cutRoundedTipFillet(GearPairState& s, ChordSearch search) {
    virtualSpurPair(s);
    ContourCurve curve = filletArrays(s, CurveKind::RoundedCutterFillet, s.np);
    curve.roundedCutter = roundedCutterOnVirtualPair(s);
    const double d = curve.roundedCutter.step;
    s.rollStep2 = -d / s.u02;
    curve.firstParameter = 0;
    curve.parameterStep = d;
    for (int i = 0; i < curve.count; ++i)
        storeMirrored(curve, i, roundedCutterPoint(s, curve.roundedCutter, i * d));
    respaceEqualChords(s, curve, search);
    mapToTransverseSection(s, curve);
    if (s.fullyRounded0) putFirstPointOnRootMiddle(s, curve);
    if (s.beta > 0) stretchOntoInvoluteStart(s, curve);
    keepWithinRootCircle(s, curve);
}

} // namespace

void generateInternalInvolute(GearPairState& s, ChordSearch search) {
    ContourCurve curve = involuteArrays(s, CurveKind::InternalInvolute, s.n);
    curve.internalInvolute = {s.d2, s.st2, s.alfat, s.z2};
    fillInvolute(s, curve, s.alfat, -s.sn2Star / s.z2, s.alfaTipEnd2, s.alfaFf2);
    respaceEqualChords(s, curve, search);
    if (regrindsInvolute(s)) thinForBacklash(s, Segment::Involute);
}

void generateCutterFillet(GearPairState& s, ChordSearch search) {
    if (s.rhoa0Star > 0 && (s.x1 + s.x2 > s.xlim || s.x0 + s.x2 > s.xlim0)) {
        restoreCutterFillet(s);
    } else {
        if (s.rhoa0Star > 0) {
            cutRoundedTipFillet(s, search);
        } else {
            cutSharpTipFillet(s, search);
        }
        keepCutterFillet(s);
    }
    thinWholeToothForWidenedCutter(s, false, false);
}

} // namespace gerolan
