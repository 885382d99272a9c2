// The mesh picture as a test expects it, worked out from the pair's geometry with vectors in the
// mesh frame (mm, origin at the pinion centre, +y towards the wheel centre) and rounded once to
// pixels.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "profile/MeshComposition.h"
#include "support/RecordingCanvas.h"

namespace gerolan::expected {

struct Vec {
    double x, y;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

// Nearest integer, ties to the even one.
inline int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

// Where the picture puts the pinion centre, and its scale.
struct ViewFrame {
    int ox, oy;
    double scale;
};
inline ViewFrame viewOf(const GearPairState& s) { return {s.pixOriginX, s.pixOriginY, s.pixPerMm}; }

// A model point in the picture: x to the right, y downwards.
inline PixelPoint pixelOf(const ViewFrame& v, Vec p) {
    return {v.ox + rounded(p.x * v.scale), v.oy - rounded(p.y * v.scale)};
}
inline PixelPoint shifted(PixelPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

inline Element line(Rgb color, int width, PenStyle style, PixelPoint a, PixelPoint b) {
    return {Shape::Line, color, width, style, {a, b}};
}

// A circle of radius r mm about a pixel centre: the ellipse of its bounding box.
inline Element circle(const ViewFrame& v, Rgb color, PenStyle style, PixelPoint centre, double r) {
    const int radius = rounded(std::fabs(r) * v.scale);
    return {Shape::Ellipse, color, 1, style, {shifted(centre, -radius, -radius), shifted(centre, radius, radius)}};
}

inline Element dot(PixelPoint p) { return {Shape::Ellipse, kWhite, 1, PenStyle::Solid, {shifted(p, -1, -1), shifted(p, 1, 1)}}; }

// The direction of the line of action from A to E, and its normal towards the pinion centre.
inline Vec alongAction(const GearPairState& s) { return {std::cos(s.alfawtUsed), std::sin(s.alfawtUsed)}; }
inline Vec towardsPinion(const GearPairState& s) { return {std::sin(s.alfawtUsed), -std::cos(s.alfawtUsed)}; }

inline Vec pinionCentre() { return {0, 0}; }
inline Vec wheelCentre(const GearPairState& s) { return {0, s.aUsed}; }
inline Vec pitchPoint(const GearPairState& s) { return {0, s.dw1 / 2}; }

// The tangent points of the line of action on the base circles: each lies on the normal of the
// line through its gear's centre (the internal wheel's signed base radius turns it round).
inline Vec pinionTangentPoint(const GearPairState& s) { return -(s.db1 / 2) * towardsPinion(s); }
inline Vec wheelTangentPoint(const GearPairState& s) { return wheelCentre(s) + (s.db2 / 2) * towardsPinion(s); }

// The reference, base and working pitch circles about one centre.
inline std::vector<Element> gearCircles(const ViewFrame& v, PixelPoint centre, double d, double db, double dw,
                                        bool working) {
    std::vector<Element> out = {circle(v, kGrey, PenStyle::DashDot, centre, d / 2),
                                circle(v, kBlue, PenStyle::Solid, centre, db / 2)};
    if (working) out.push_back(circle(v, kRed, PenStyle::Solid, centre, dw / 2));
    return out;
}

inline Element dashed(PixelPoint a, PixelPoint b) { return line(kWhite, 1, PenStyle::Dash, a, b); }
inline Element yellow(PixelPoint a, PixelPoint b) { return line(kYellow, 1, PenStyle::Solid, a, b); }
inline Element cross(PixelPoint centre) { return dashed(shifted(centre, -15, 0), shifted(centre, 15, 0)); }

// Which line of centres a frame draws: between both centres; from the pinion's root circle to the
// wheel centre; from the pinion centre to its tip; from the internal wheel's centre to its far root.
enum class Centres { Meshed, FromPinionRoot, ToPinionTip, InternalWheel };
// Which line of action: none, the external, the internal, the one of the coaxial pair.
enum class Action { None, External, Internal, Coaxial };

struct FrameParts {
    Centres centres;
    bool pinionCross;
    bool wheel;  // the wheel's cross and circles
    bool wheelWorkingCircle;
    Action action;
};

inline Element lineOfCentres(const GearPairState& s, const ViewFrame& v, Centres centres) {
    const PixelPoint o1 = pixelOf(v, pinionCentre()), o2 = pixelOf(v, wheelCentre(s));
    switch (centres) {
    case Centres::Meshed: return dashed(shifted(o1, 0, 15), shifted(o2, 0, -15));
    case Centres::FromPinionRoot: return dashed(shifted(pixelOf(v, {0, s.df1 / 2}), 0, 10), shifted(o2, 0, -15));
    case Centres::ToPinionTip: return dashed(shifted(o1, 0, 15), shifted(pixelOf(v, {0, s.da1 / 2}), 0, -10));
    case Centres::InternalWheel:
        return dashed(shifted(o2, 0, 15), shifted(pixelOf(v, wheelCentre(s) - Vec{0, s.df2 / 2}), 0, -15));
    }
    return {};
}

// The far end of the internal pair's line of action: T2 mirrored in the pitch point, or for the
// coaxial pair (vertical line of action) one base radius beyond T2.
inline Vec internalActionEnd(const GearPairState& s, Action action) {
    const double rb2 = std::fabs(s.db2 / 2);
    if (action == Action::Coaxial) return wheelTangentPoint(s) + Vec{0, rb2};
    return wheelTangentPoint(s) + (2 * rb2 * std::tan(s.alfawtUsed)) * alongAction(s);
}

inline std::vector<Element> lineOfAction(const GearPairState& s, const ViewFrame& v, Action action) {
    if (action == Action::None) return {};
    const PixelPoint o1 = pixelOf(v, pinionCentre()), o2 = pixelOf(v, wheelCentre(s));
    const PixelPoint t1 = pixelOf(v, pinionTangentPoint(s)), t2 = pixelOf(v, wheelTangentPoint(s));
    const Element first = action == Action::External ? yellow(t1, t2) : yellow(t2, pixelOf(v, internalActionEnd(s, action)));
    return {first, yellow(t1, o1), yellow(o2, t2)};
}

inline PicturePart frame(const GearPairState& s, const FrameParts& parts) {
    const ViewFrame v = viewOf(s);
    PicturePart out{"frame", {lineOfCentres(s, v, parts.centres)}, false};
    if (parts.pinionCross) out.elements.push_back(cross(pixelOf(v, pinionCentre())));
    if (!parts.wheel) return out;
    const PixelPoint o2 = pixelOf(v, wheelCentre(s));
    out.elements.push_back(cross(o2));
    for (const Element& e : gearCircles(v, o2, s.d2, s.db2, s.dw2, parts.wheelWorkingCircle)) out.elements.push_back(e);
    for (const Element& e : lineOfAction(s, v, parts.action)) out.elements.push_back(e);
    return out;
}

inline PicturePart pinionCircles(const GearPairState& s, bool working) {
    const ViewFrame v = viewOf(s);
    return {"pinion circles", gearCircles(v, pixelOf(v, pinionCentre()), s.d1, s.db1, s.dw1, working), false};
}

// ---- Zone of contact ----

struct ZoneOutline {
    PixelPoint corners[4];
};

inline PicturePart outlineAndClip(const std::string& name, const ZoneOutline& z) {
    PicturePart out{name, {}, false};
    for (int i = 0; i < 4; ++i) out.elements.push_back(line(kAqua, 1, PenStyle::Solid, z.corners[i], z.corners[(i + 1) % 4]));
    out.elements.push_back({Shape::Clip, {}, 0, PenStyle::Solid, {z.corners, z.corners + 4}});
    return out;
}

// +1 when the contact lines lean towards E (right-handed pinion helix), -1 towards A.
inline double handSign(const GearPairState& s) { return s.helixHand == "prava" ? 1.0 : -1.0; }

struct ContactLine {
    Vec start, end;
};

inline PicturePart contactLines(const GearPairState& s, const std::vector<ContactLine>& lines) {
    const ViewFrame v = viewOf(s);
    PicturePart out{"contact lines", {}, true};
    for (const ContactLine& l : lines) out.elements.push_back(line(kAqua, 3, PenStyle::Solid, pixelOf(v, l.start), pixelOf(v, l.end)));
    return out;
}

// The zone of a pair with a pitch point: the path of contact A..E set off by 2 mn from the line of
// action towards the pinion centre, as wide as the facewidth. The contact lines start on the far
// edge at the tracked point and its neighbours one base pitch apart, and cross the zone inclined
// by the base helix angle.
inline Picture contactZone(const GearPairState& s, double contactPos) {
    const ViewFrame v = viewOf(s);
    const Vec u = alongAction(s), n = towardsPinion(s);
    const Vec a = pitchPoint(s) - s.AC * u, e = pitchPoint(s) + s.CE * u;
    const double nearSide = 2 * s.mn, farSide = 2 * s.mn + s.facewidth;
    const Vec k4 = a + farSide * n;
    const ZoneOutline z{{pixelOf(v, a + nearSide * n), pixelOf(v, e + nearSide * n), pixelOf(v, e + farSide * n),
                         pixelOf(v, k4)}};
    std::vector<ContactLine> lines;
    const Vec across = -s.facewidth * n + (handSign(s) * s.facewidth * std::tan(s.betab)) * u;
    for (int i = -s.contactLineCount; i <= s.contactLineCount; ++i) {
        const Vec start = k4 + (contactPos + i * s.pbt) * u;
        lines.push_back({start, start + across});
    }
    return {outlineAndClip("zone outline", z), contactLines(s, lines), {"zone end", {{Shape::Unclip, {}, 0, PenStyle::Solid, {}}}, false}};
}

inline double cot(double angle) { return std::cos(angle) / std::sin(angle); }

// The coaxial pair's zone: the vertical path of contact at the pinion's base tangent, from the
// height of A to that of E, set off by 2 mn towards the pinion centre.
inline Picture coaxialContactZone(const GearPairState& s, double contactPos) {
    const ViewFrame v = viewOf(s);
    const double rb1 = s.db1 / 2;
    const double nearX = -(rb1 - 2 * s.mn);
    const double heightA = -rb1 * cot(s.alfaA), heightE = -rb1 * cot(s.alfaE);
    const int x1 = pixelOf(v, {nearX, 0}).x;
    const int x2 = x1 + rounded(s.facewidth * v.scale);
    const int yA = pixelOf(v, {0, heightA}).y, yE = pixelOf(v, {0, heightE}).y;
    const ZoneOutline z{{{x1, yA}, {x1, yE}, {x2, yE}, {x2, yA}}};
    std::vector<ContactLine> lines;
    const Vec across{-s.facewidth, handSign(s) * s.facewidth * std::tan(s.betab)};
    for (int i = -s.contactLineCount; i <= s.contactLineCount; ++i) {
        const Vec start{nearX + s.facewidth, heightA + contactPos + i * s.pbt};
        lines.push_back({start, start + across});
    }
    return {outlineAndClip("zone outline", z), contactLines(s, lines), {"zone end", {{Shape::Unclip, {}, 0, PenStyle::Solid, {}}}, false}};
}

// ---- Dots of the placed teeth ----

struct Segments {
    bool protuberance = false;
    bool chamfer = false;
};

template <std::size_t N>
PicturePart segmentDots(const ViewFrame& v, const std::string& name, const SegmentArrays<N, double>& placed,
                        int first, int count) {
    PicturePart out{name, {}, true};
    for (int side = 0; side < 2; ++side)
        for (int i = first; i < count; ++i) out.elements.push_back(dot(pixelOf(v, {placed.x[side][i], placed.y[side][i]})));
    return out;
}

// The dots of one placed tooth in the order of its steps: protuberance, involute, chamfer from
// its second point, fillet, then the two root points.
inline Picture toothDots(const GearPairState& s, const std::string& tooth, const ToothPoints& placed, Segments segments) {
    const ViewFrame v = viewOf(s);
    Picture out;
    if (segments.protuberance) out.push_back(segmentDots(v, tooth + " protuberance", placed.prot, 0, s.nProt));
    out.push_back(segmentDots(v, tooth + " involute", placed.inv, 0, s.n));
    if (segments.chamfer) out.push_back(segmentDots(v, tooth + " chamfer", placed.cham, 1, s.nCham));
    out.push_back(segmentDots(v, tooth + " fillet", placed.fil, 0, s.np));
    out.push_back(segmentDots(v, tooth + " root points", placed.root, 0, 1));
    return out;
}

inline void append(Picture& to, const Picture& more) { to.insert(to.end(), more.begin(), more.end()); }

} // namespace gerolan::expected
