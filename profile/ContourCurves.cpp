// The point formulas of the contour curves, shared by the generators and the equal-chord search.
#include "profile/ContourCurves.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Global.h"
#include "profile/WideContour.h"

namespace gerolan {

// The pitch point sits at angle phi on the circle d, and s is the distance from it to the flank
// along the flank's normal. At phi = st / d that distance is zero and the point lies on the pitch
// circle itself: with d = 100 and st = 6, phi = 0.06 gives an arc of 3 from the tooth axis, half
// the thickness.
ContourPoint rackInvolutePoint(const RackInvoluteCurve& c, double phi) {
    const double s = c.cosAlfa * (c.st - c.d * phi) / 2;
    return {(c.d / 2) * std::sin(phi) + s * std::cos(phi - c.alfa),
            (c.d / 2) * std::cos(phi) - s * std::sin(phi - c.alfa)};
}

ContourPoint internalInvolutePoint(const InternalInvoluteCurve& c, double phi) {
    const double s = std::cos(c.alfat) * (c.d2 * phi + c.st2) / 2;
    const double x = -(c.d2 / 2) * std::sin(phi) + s * std::cos(phi - c.alfat);
    const double y = -(c.d2 / 2) * std::cos(phi) - s * std::sin(phi - c.alfat);
    // Turned from the space frame of the envelope into the wheel's tooth frame.
    const double angle = std::atan(x / y);
    // The arctangent loses the quadrant, so the radius takes the sign of y; together they still
    // describe the same point. With z2 = -60 a point at angle a ends at pi/60 - a.
    const double radius = y / std::cos(angle);
    const double turned = -kPi / c.z2 - angle;
    return {radius * std::sin(turned), radius * std::cos(turned)};
}

namespace {

// The guarded wide tangent of the crest normal, rounded to double, as kept for its angle. A double
// angle is never the guarded pi/2, so what is kept shows no message when it is taken again.
double filletTangent(GearPairState& s, double theta) {
    // The key is theta alone: cosBeta is applied by the caller, so one kept tangent serves curves
    // of any helix angle.
    if (const std::optional<double> kept = s.filletTangents.find(theta)) return *kept;
    const double tangent = static_cast<double>(guardedTan(s, theta));
    s.filletTangents.keep(theta, tangent);
    return tangent;
}

} // namespace

// The angle goes to the normal section, where the rounding is a true circle; only the length along
// the pitch line is divided by cosBeta on the way back, heights being equal in both sections. The
// roll angle phi is the one at which the crest normal passes through the pitch point. At theta =
// pi/2 the point lies at radius d/2 + v: d = 100 and v = -2.5 give 47.5. Theta must stay off zero,
// since v is divided by its sine.
ContourPoint rackFilletPoint(GearPairState& s, const RackFilletCurve& c, double theta) {
    const double thetaN = std::atan(filletTangent(s, theta) * c.cosBeta);
    const double u = (c.xCStar - c.rhoStar * std::cos(thetaN)) * c.mn / c.cosBeta;
    const double v = (c.yCStar - c.rhoStar * std::sin(thetaN)) * c.mn;
    const double normal = v / std::sin(theta);
    const double phi = (u - normal * std::cos(theta)) * 2 / c.d;
    return {(c.d / 2) * std::sin(phi) + normal * std::cos(theta - phi),
            (c.d / 2) * std::cos(phi) + normal * std::sin(theta - phi)};
}

// At psi = etaTip0 / u02, where the sharp fillet starts, t equals psi, so the corner lies on the
// line of centres at distance |a0 - da0/2| from the wheel's centre.
ContourPoint sharpCutterPoint(const SharpCutterCurve& c, double psi) {
    const double t = psi * (c.u02 + 1) - c.etaTip0;
    return {std::sin(psi) * c.a0 - std::sin(t) * c.da0 / 2,
            -(std::cos(psi) * c.a0 - std::cos(t) * c.da0 / 2)};
}

ContourPoint roundedCutterPoint(GearPairState& s, const RoundedCutterCurve& c, double w) {
    const double pitchRadius = c.dwn0 / 2;
    const double centreRadius = c.dCn / 2;
    const double rcMagnitude = std::sqrt(pitchRadius * pitchRadius + centreRadius * centreRadius -
                                         std::cos(w) * c.dwn0 * c.dCn / 2);
    // The sign tells on which side of the pitch point the rounding centre lies. At w = 0 with dwn0
    // = 46, dFn = 45, dCn = 42 and rhoa0 = 0.5, rc = -2 makes r2 = 23 - 1.5 = 21.5, the crest of
    // the rounding; a positive rc would give 25.5.
    const double rc = (c.dwn0 > c.dFn || c.step <= 0) ? -rcMagnitude : rcMagnitude;
    const double g1 = static_cast<double>(guardedArcsin(s, std::sin(w) * centreRadius / rc));
    const double reach = rc + c.rhoa0;
    const double r2 = std::sqrt(pitchRadius * pitchRadius + reach * reach - std::cos(kPi - g1) * reach * c.dwn0);
    const double g2 = static_cast<double>(guardedArcsin(s, std::sin(kPi - g1) * reach / r2));
    const double p = w + c.tauTip;
    const double phi2 = -p / c.u02;
    const double q = g2 - phi2;
    return {-std::sin(q) * r2 - std::sin(phi2) * c.an0, std::cos(q) * r2 - std::cos(phi2) * c.an0};
}

// Reads only the constants that belong to the curve's kind, so these must be filled in before the
// first call.
ContourPoint curvePoint(GearPairState& s, const ContourCurve& curve, double p) {
    switch (curve.kind) {
    case CurveKind::RackInvolute: return rackInvolutePoint(curve.rackInvolute, p);
    case CurveKind::InternalInvolute: return internalInvolutePoint(curve.internalInvolute, p);
    case CurveKind::RackFillet: return rackFilletPoint(s, curve.rackFillet, p);
    case CurveKind::SharpCutterFillet: return sharpCutterPoint(curve.sharpCutter, p);
    case CurveKind::RoundedCutterFillet: return roundedCutterPoint(s, curve.roundedCutter, p);
    }
    // Reached only by a value outside the enumerators; without a default case compilers can warn
    // of a new kind left out above.
    return {};
}

bool pointFormulaMayReport(CurveKind kind) { return kind == CurveKind::RoundedCutterFillet; }

// A const curve still lets its points be written, as it holds only pointers to them. The index is
// not checked: i must be below the count.
void storeMirrored(const ContourCurve& curve, int i, ContourPoint p) {
    curve.x[1][i] = p.x;
    curve.y[1][i] = p.y;
    curve.x[0][i] = -p.x;
    curve.y[0][i] = p.y;
}

ContourPoint side2Point(const ContourCurve& curve, int i) { return {curve.x[1][i], curve.y[1][i]}; }

namespace {

template <std::size_t N>
ContourCurve boundTo(double (&x)[2][N], double (&y)[2][N], CurveKind kind, int count) {
    ContourCurve curve;
    curve.kind = kind;
    curve.x[0] = x[0];
    curve.x[1] = x[1];
    curve.y[0] = y[0];
    curve.y[1] = y[1];
    // The counts are validated on entry; the clamp keeps a stray count inside the arrays.
    curve.count = std::clamp(count, 0, static_cast<int>(N));
    return curve;
}

// The segment's number is the index into the wide arrays, so the order of the Segment enumerators
// must match their layout. The curve borrows the storage and must not outlive it.
ContourCurve boundToWide(WideContour& wide, Segment segment, CurveKind kind, int count) {
    const auto k = static_cast<std::size_t>(segment);
    ContourCurve curve;
    curve.kind = kind;
    for (int side = 0; side < 2; ++side) {
        curve.x[side] = wide.x[k][side].data();
        curve.y[side] = wide.y[k][side].data();
    }
    curve.count = std::clamp(count, 0, wide.capacity);
    return curve;
}

} // namespace

// Sets the kind, the arrays and the count only; the caller adds the formula's constants and, for
// respacing, the parameters. A wide contour takes precedence, leaving the state's own arrays
// untouched.
ContourCurve involuteArrays(GearPairState& s, CurveKind kind, int count) {
    if (s.wideContour) return boundToWide(*s.wideContour, Segment::Involute, kind, count);
    return boundTo(s.genInvX, s.genInvY, kind, count);
}

ContourCurve filletArrays(GearPairState& s, CurveKind kind, int count) {
    if (s.wideContour) return boundToWide(*s.wideContour, Segment::Fillet, kind, count);
    return boundTo(s.genFilX, s.genFilY, kind, count);
}

// The kind is fixed because a chamfer flank uses the working involute's formula with its own st
// and alfa; the protuberance below does the same.
ContourCurve chamferArrays(GearPairState& s, int count) {
    if (s.wideContour) return boundToWide(*s.wideContour, Segment::Chamfer, CurveKind::RackInvolute, count);
    return boundTo(s.genChamX, s.genChamY, CurveKind::RackInvolute, count);
}

ContourCurve protuberanceArrays(GearPairState& s, int count) {
    if (s.wideContour) return boundToWide(*s.wideContour, Segment::Protuberance, CurveKind::RackInvolute, count);
    return boundTo(s.genProtX, s.genProtY, CurveKind::RackInvolute, count);
}

} // namespace gerolan
