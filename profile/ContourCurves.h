// The point formulas of the contour curves, shared by the generators and the equal-chord search.
#pragma once

#include <cmath>

#include "core/GearPairState.h"

namespace gerolan {

struct ContourPoint {
    double x = 0;
    double y = 0;
};

// The envelope of a straight rack flank of transverse angle `alfa`, rolled by `phi` on the
// pitch circle `d`; `st` is the tooth thickness on that circle (the rack's space width).
// Serves the working, the chamfer and the protuberance involutes of a rack-cut gear.
struct RackInvoluteCurve {
    RackInvoluteCurve() = default;
    RackInvoluteCurve(double d, double st, double alfa) : d(d), st(st), alfa(alfa), cosAlfa(std::cos(alfa)) {}
    double d = 0, st = 0, alfa = 0;
    // cos(alfa), taken once for all the points of the curve.
    double cosAlfa = 1;
};

// The involute of an internal wheel: the rack envelope on the negative diameter `d2`,
// turned into the wheel's tooth frame (tooth axis along +y).
struct InternalInvoluteCurve {
    double d2 = 0, st2 = 0, alfat = 0, z2 = 0;
};

// The trochoid traced by the crest rounding of a rack tool: centre (xCStar, yCStar) and radius
// rhoStar in module units, in the rack's normal section; theta is the transverse angle of the
// crest circle's normal measured from the pitch line.
struct RackFilletCurve {
    RackFilletCurve() = default;
    RackFilletCurve(double xCStar, double yCStar, double rhoStar, double d, double mn, double beta)
        : xCStar(xCStar), yCStar(yCStar), rhoStar(rhoStar), d(d), mn(mn), beta(beta), cosBeta(std::cos(beta)) {}
    double xCStar = 0, yCStar = 0, rhoStar = 0, d = 0, mn = 0, beta = 0;
    // cos(beta), taken once for all the points of the curve.
    double cosBeta = 1;
};

// The path of the sharp tip corner of the Fellows cutter relative to the wheel; psi is the
// wheel's turn.
struct SharpCutterCurve {
    double a0 = 0, da0 = 0, u02 = 0, etaTip0 = 0;
};

// The envelope of the Fellows cutter's tip rounding on the virtual spur pair of the normal
// section; w is the cutter's turn from the position where the rounding centre lies on the
// line of centres.
struct RoundedCutterCurve {
    double dwn0 = 0, dCn = 0, dFn = 0, step = 0, rhoa0 = 0, tauTip = 0, u02 = 0, an0 = 0;
};

ContourPoint rackInvolutePoint(const RackInvoluteCurve& c, double phi);
ContourPoint internalInvolutePoint(const InternalInvoluteCurve& c, double phi);
// The guarded tangent may report a domain error through the state's view.
ContourPoint rackFilletPoint(GearPairState& s, const RackFilletCurve& c, double theta);
ContourPoint sharpCutterPoint(const SharpCutterCurve& c, double psi);
// The guarded arcsine may report a domain error through the state's view.
ContourPoint roundedCutterPoint(GearPairState& s, const RoundedCutterCurve& c, double w);

// The generated curves of a tooth, in the order in which WideContour holds them.
enum class Segment { Chamfer, Involute, Protuberance, Fillet };

enum class CurveKind { RackInvolute, InternalInvolute, RackFillet, SharpCutterFillet, RoundedCutterFillet };

// True where the point formula of the kind may report a domain error: the rounded cutter's
// guarded arcsines. The rack fillet's tangent is guarded at the widest type's pi/2 alone, which
// no parameter held in double equals, and the other formulas have no guard.
bool pointFormulaMayReport(CurveKind kind);

// One generated curve: which formula, its constants, the arrays that hold its points and the
// parameter of its first point and its parameter step as generated.
struct ContourCurve {
    CurveKind kind = CurveKind::RackInvolute;
    RackInvoluteCurve rackInvolute;
    InternalInvoluteCurve internalInvolute;
    RackFilletCurve rackFillet;
    SharpCutterCurve sharpCutter;
    RoundedCutterCurve roundedCutter;
    // Rows of the point arrays: index 0 side 1 (mirror), index 1 side 2 (computed).
    double* x[2] = {nullptr, nullptr};
    double* y[2] = {nullptr, nullptr};
    int count = 0;
    double firstParameter = 0;
    double parameterStep = 0;
};

// The point of `curve` at parameter p, by the formula of its kind.
ContourPoint curvePoint(GearPairState& s, const ContourCurve& curve, double p);

// Stores `p` as point i (0-based) of side 2 and its mirror (-x, y) as point i of side 1.
void storeMirrored(const ContourCurve& curve, int i, ContourPoint p);
ContourPoint side2Point(const ContourCurve& curve, int i);

// Curves bound to the generated arrays of the state, or to its wide contour where it has one.
ContourCurve involuteArrays(GearPairState& s, CurveKind kind, int count);
ContourCurve filletArrays(GearPairState& s, CurveKind kind, int count);
ContourCurve chamferArrays(GearPairState& s, int count);
ContourCurve protuberanceArrays(GearPairState& s, int count);

} // namespace gerolan
