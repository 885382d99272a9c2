// Involute and trochoidal fillet of a tooth cut by a rack tool, and the backlash thinning of its segments.
#include "profile/RackContour.h"

#include <cmath>

#include "core/Global.h"

namespace gerolan {

namespace {

ContourCurve segmentArrays(GearPairState& s, Segment segment) {
    switch (segment) {
    case Segment::Chamfer: return chamferArrays(s, s.nCham);
    case Segment::Involute: return involuteArrays(s, CurveKind::RackInvolute, s.n);
    case Segment::Protuberance: return protuberanceArrays(s, s.nProt);
    case Segment::Fillet: return filletArrays(s, CurveKind::RackFillet, s.np);
    }
    return {};
}

// A chamfer involute above the tooth's centre: one was generated for this tooth.
bool chamferGenerated(GearPairState& s) { return side2Point(chamferArrays(s, s.nCham), 0).y > 0; }

// Each flank turns by a quarter of the gear's backlash angle, so the tooth loses half of it. An
// internal wheel's angle and factor are both negative: -0.004 gives +0.001, again towards the
// tooth's centre line.
double thinningAngle(const GearPairState& s) {
    if (!s.placingWheel) return 0.25 * s.backlashAngle1;
    return (s.pairKind == 2 ? -0.25 : 0.25) * s.backlashAngle2;
}

} // namespace

bool regrindsInvolute(const GearPairState& s) {
    return s.jn > 0 && s.method == BacklashMethod::Direct && s.technology == BacklashTechnology::RegrindInvolute;
}

double fillInvolute(GearPairState& s, ContourCurve& curve, double alfa, double thicknessAngle, long double alfaStart,
                    long double alfaEnd) {
    // phi is tan(alfa) + thicknessAngle less the tangent of the pressure angle, whose tangent runs
    // evenly from alfaStart to alfaEnd. 201 points make 200 steps; the count must be at least 2.
    double phi = static_cast<double>(guardedTan(s, alfa) + thicknessAngle - guardedTan(s, alfaStart));
    const double dphi = static_cast<double>((guardedTan(s, alfaEnd) - guardedTan(s, alfaStart)) / (curve.count - 1));
    curve.firstParameter = phi;
    curve.parameterStep = -dphi;
    for (int i = 0; i < curve.count; ++i) {
        storeMirrored(curve, i, curvePoint(s, curve, phi));
        phi = phi - dphi;
    }
    return dphi;
}

FilletJoint::FilletJoint(ContourPoint involuteEnd, int count, bool regrind, bool forcesLaterPoints, bool pastWhenBelow)
    : end_(involuteEnd), joint_(involuteEnd), crossing_(kNoCrossing), count_(count), regrind_(regrind),
      forcesLaterPoints_(forcesLaterPoints), pastWhenBelow_(pastWhenBelow) {}

// Replaces a point past the level of the involute's end. Without regrinding it becomes that end
// itself. A reground involute has already been turned away from the fillet, so the joint is then
// the fillet's own point at that level, fixed at the first crossing.
ContourPoint FilletJoint::stored(ContourPoint p, int number, const ContourPoint* previous) {
    const bool past = pastWhenBelow_ ? std::fabs(p.y) < std::fabs(end_.y) : std::fabs(p.y) > std::fabs(end_.y);
    if (!regrind_) return past ? end_ : p;
    if (crossing_ == kNoCrossing && past) {
        if (previous) joint_ = jointAtLevel(p, *previous, end_.y);
        if (number < count_) crossing_ = number;
    }
    // With forcesLaterPoints_ the points after the crossing stay on the joint even if they fall
    // back across the level; otherwise each is judged by itself.
    return past || (forcesLaterPoints_ && number >= crossing_) ? joint_ : p;
}

ContourPoint jointAtLevel(ContourPoint p, ContourPoint previous, double y0) {
    return {p.x + (previous.x - p.x) * (p.y - y0) / (p.y - previous.y), y0};
}

void generateRackInvolute(GearPairState& s, int gear, ChordSearch search) {
    const bool wheel = gear == 2;
    const double d = wheel ? s.d2 : s.d1;
    const double db = wheel ? s.db2 : s.db1;
    ContourCurve curve = involuteArrays(s, CurveKind::RackInvolute, s.n);
    curve.rackInvolute = {d, wheel ? s.st2 : s.st1, s.alfat};
    const double thicknessAngle = wheel ? s.sn2Star / s.z2 : s.sn1Star / s.z1;
    const long double alfaA = guardedArccos(s, db / (wheel ? s.dTipEnd2 : s.dTipEnd1));
    const long double alfaF = guardedArccos(s, db / (wheel ? s.dFf2 : s.dFf1));
    // alfaF is passed as the start, so point 0 is the root end, which generateRackFillet takes as
    // its joint.
    const double dphi = fillInvolute(s, curve, s.alfat, thicknessAngle, alfaF, alfaA);
    if (wheel) s.rollStep2 = dphi;
    respaceEqualChords(s, curve, search);
    // Thinning is a turn about the gear's centre, so the chords keep their lengths.
    if (regrindsInvolute(s)) thinForBacklash(s, Segment::Involute);
}

void generateRackFillet(GearPairState& s, int gear, ChordSearch search) {
    const bool wheel = gear == 2;
    ContourCurve curve = filletArrays(s, CurveKind::RackFillet, s.np);
    curve.rackFillet = {wheel ? s.xC2Star : s.xC1Star, wheel ? s.yC2Star : s.yC1Star,
                        wheel ? s.rof2Star : s.rof1Star, wheel ? s.d2 : s.d1, s.mn, s.beta};
    double theta = kPi / 2;
    const double dtheta = (kPi / 2 - s.alfat) / (curve.count - 1);
    curve.firstParameter = theta;
    curve.parameterStep = -dtheta;
    // Needs the involute of the same gear in place. A reground one is already thinned here; for a
    // widened cutter the thinning waits until the fillet has been joined.
    const ContourPoint involuteStart = side2Point(involuteArrays(s, CurveKind::RackInvolute, s.n), 0);
    FilletJoint joint(involuteStart, curve.count, regrindsInvolute(s), gear == 1, false);
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint previous = side2Point(curve, i > 0 ? i - 1 : 0);
        storeMirrored(curve, i, joint.stored(rackFilletPoint(s, curve.rackFillet, theta), i + 1,
                                             i > 0 ? &previous : nullptr));
        theta = theta - dtheta;
    }
    respaceEqualChords(s, curve, search);
    thinWholeToothForWidenedCutter(s, wheel ? s.chamfer2On : s.chamfer1On, false);
}

void thinWholeToothForWidenedCutter(GearPairState& s, bool withChamfer, bool withProtuberance) {
    if (!(s.jn > 0 && s.technology == BacklashTechnology::WidenCutter)) return;
    // The segments turn by the same angle after being joined, so their joints hold.
    thinForBacklash(s, Segment::Involute);
    if (withProtuberance) thinForBacklash(s, Segment::Protuberance);
    if (withChamfer && chamferGenerated(s)) thinForBacklash(s, Segment::Chamfer);
    thinForBacklash(s, Segment::Fillet);
}

void thinForBacklash(GearPairState& s, Segment segment) {
    if (s.method != BacklashMethod::Direct) return;
    if (segment == Segment::Chamfer && !chamferGenerated(s)) return;
    const double e = thinningAngle(s);
    const ContourCurve curve = segmentArrays(s, segment);
    for (int i = 0; i < curve.count; ++i) {
        const ContourPoint p = side2Point(curve, i);
        // The angle is measured from the tooth's centre line, the y axis, so taking off e moves
        // the flank inwards at constant radius. With e 0.001 the point (1, 50) goes from 0.0200 to
        // 0.0190 rad and its x to 0.95.
        const double angle = std::atan(p.x / p.y);
        const double radius = std::sqrt(p.x * p.x + p.y * p.y);
        storeMirrored(curve, i, {radius * std::sin(angle - e), radius * std::cos(angle - e)});
    }
}

} // namespace gerolan
