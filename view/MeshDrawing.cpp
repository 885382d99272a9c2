// The mesh picture: frames, circles, line of action, the zone of contact and the dots of the placed teeth.
#include "view/MeshDrawing.h"

#include <cmath>
#include <limits>

#include "core/Global.h"
#include "profile/MeshPainter.h"
#include "view/StartingPosition.h"

namespace gerolan {

namespace {

// Pixel offsets rounded to the nearest integer, ties to even, and held inside the 32-bit range.
std::int64_t roundPixels(double v) { return static_cast<std::int64_t>(roundedOffset(v)); }

int toInt(std::int64_t v) { return static_cast<int>(v); }

// Pinion centre on the canvas in pixels, with the pixels per mm. 64-bit coordinates leave room to
// add an offset from roundPixels before toInt narrows the sum.
struct Origin {
    std::int64_t x, y;
    double scale;
};

Origin originOf(const GearPairState& s) { return {s.pixOriginX, s.pixOriginY, s.pixPerMm}; }

void line(Canvas& canvas, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    canvas.line(toInt(x1), toInt(y1), toInt(x2), toInt(y2));
}

void pen(Canvas& canvas, Rgb color, PenStyle style) {
    canvas.setPenColor(color);
    canvas.setPenStyle(style);
}

// A sum within 0.001 of zero counts as zero: 0.3 and -0.2995 give 0.0005, so no separate working
// circle, unless the method is WheelShift, which counts as different whatever the sum.
bool workingCirclesDiffer(const GearPairState& s) {
    const double sum = s.x1 + s.x2;
    return sum < -0.001 || sum > 0.001 || s.method == BacklashMethod::WheelShift;
}

// The reference, base and (where they differ) working circles about one centre; pen back to white.
void gearCircles(Canvas& canvas, std::int64_t cx, std::int64_t cy, double scale, double d, double db, double dw,
                 bool drawWorking) {
    pen(canvas, kGrey, PenStyle::DashDot);
    guardedCircle(canvas, cx, cy, roundPixels(d / 2 * scale));
    pen(canvas, kBlue, PenStyle::Solid);
    guardedCircle(canvas, cx, cy, roundPixels(db / 2 * scale));
    if (drawWorking) {
        pen(canvas, kRed, PenStyle::Solid);
        guardedCircle(canvas, cx, cy, roundPixels(dw / 2 * scale));
    }
    // Only the colour goes back; the style stays Solid, so a caller that wants dashes again must
    // set them.
    canvas.setPenColor(kWhite);
}

// Just the horizontal stroke, 30 pixels at every scale. The vertical one is the line of centres,
// which the frames run 15 pixels past a drawn gear's centre.
void centreCross(Canvas& canvas, std::int64_t cx, std::int64_t cy) { line(canvas, cx - 15, cy, cx + 15, cy); }

struct TangentPoints {
    std::int64_t t1x, t1y, t2x, t2y;
};

// The points where the line of action touches the two base circles. With alfawtUsed 30 degrees,
// aUsed 100 and both base diameters 86.6, they lie 21.65 mm left and 37.5 mm up, and 21.65 mm
// right and 62.5 mm up, so the line crosses the line of centres at 50 mm.
TangentPoints tangentPoints(const GearPairState& s, const Origin& o) {
    const double sa = std::sin(s.alfawtUsed), ca = std::cos(s.alfawtUsed);
    return {o.x - roundPixels(sa * s.db1 / 2 * o.scale), o.y - roundPixels(ca * s.db1 / 2 * o.scale),
            o.x + roundPixels(sa * s.db2 / 2 * o.scale), o.y - roundPixels((s.aUsed - ca * s.db2 / 2) * o.scale)};
}

// The line of centres and the crosses are drawn dashed in white, one pixel wide.
void dashedWhitePen(Canvas& canvas) {
    // The width must be set here because drawContactZone leaves the pen 3 pixels wide.
    canvas.setPenWidth(1);
    pen(canvas, kWhite, PenStyle::Dash);
}

// In yellow: the line of action from (x1, y1) to (x2, y2), and the radii to its tangent points.
void lineOfAction(Canvas& canvas, const Origin& o, std::int64_t a, const TangentPoints& t, std::int64_t x1,
                  std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    pen(canvas, kYellow, PenStyle::Solid);
    line(canvas, x1, y1, x2, y2);
    line(canvas, t.t1x, t.t1y, o.x, o.y);
    // Screen y grows downwards, so a positive `a` puts the wheel centre above the pinion centre
    // and a negative one below it.
    line(canvas, o.x, o.y - a, t.t2x, t.t2y);
}

// The frame both pair kinds share once the line of centres is drawn: the crosses and the wheel's circles.
// Returns false when no wheel tooth is drawn (the frame ends there).
bool crossesAndWheelCircles(const GearPairState& s, Canvas& canvas, const Origin& o, std::int64_t wheelCentreY,
                            double wheelRadiusSign, bool drawWorking) {
    if (s.drawnTeeth1 > 0) centreCross(canvas, o.x, o.y);
    if (s.drawnTeeth2 == 0) return false;
    // The crosses need the dashed white pen of the caller, so they come before gearCircles, which
    // changes colour and style.
    centreCross(canvas, o.x, wheelCentreY);
    gearCircles(canvas, o.x, wheelCentreY, o.scale * wheelRadiusSign, s.d2, s.db2, s.dw2, drawWorking);
    return true;
}

// The one contact line that starts at `start` (screen offsets in mm from the pinion centre) and
// runs `length` mm across the zone, inclined by the base helix angle.
void contactLine(const GearPairState& s, Canvas& canvas, double startX, double startY, double endX, double endY) {
    const Origin o = originOf(s);
    line(canvas, o.x + roundPixels(startX * o.scale), o.y + roundPixels(startY * o.scale),
         o.x + roundPixels(endX * o.scale), o.y + roundPixels(endY * o.scale));
}

// The share of the backlash that the gear of the basic position carries, for the tracked contact point.
double basicPositionBacklashShare(const GearPairState& s) {
    // With jn = 0.2, Both gives 0.1 in every position. PinionOnly gives 0.2 in position 0 and
    // nothing in position 1; the remaining weakening does the reverse. The tracking reads the
    // share in positions 0 and 1 only.
    if (s.method != BacklashMethod::Direct) return 0;
    if (s.weakening == Weakening::Both) return s.jn / 2;
    const bool pinionOnly = s.weakening == Weakening::PinionOnly;
    if (s.teethPosition == 0) return pinionOnly ? s.jn : 0;
    if (s.teethPosition == 1) return pinionOnly ? 0 : s.jn;
    return 0;
}

// Keeps the tracked contact point within one base pitch of the path of contact.
void wrapContactPos(GearPairState& s, double pathEnd) {
    // Moves by a whole base pitch, which is also the spacing of the contact lines, so the lines
    // keep their places. With pbt 3 and a path of 4.5, -0.2 becomes 2.8 and 4.7 becomes 1.7;
    // exactly 0 becomes 3.
    if (s.contactPos < 0.001 * s.pbt) s.contactPos += s.pbt;
    if (s.contactPos > pathEnd) s.contactPos -= s.pbt;
}

// contactPos is the distance from A towards E. Until the first rotation it is derived afresh from
// the basic position on each call; afterwards each pending rotation adds one step, and clearing
// rotationPending keeps a mere repaint from moving the point again.
void trackContactPoint(GearPairState& s) {
    const double share = basicPositionBacklashShare(s);
    const double ca = std::cos(s.alfawtUsed);
    if (!s.rotatedSinceStart) {
        switch (s.teethPosition) {
        case 0: s.contactPos = s.AC + ca * (s.sw1 - share) / 2; break;
        case 1: s.contactPos = s.AC - ca * (s.sw2 - share) / 2; break;
        case 2: s.contactPos = 0; break;
        case 3: s.contactPos = s.AC; break;
        default: s.contactPos = s.AC + s.CE; break;
        }
        // Whole pitches do not shift the pattern of contact lines, only which stretch of it the
        // limited number of lines covers.
        if (s.teethPosition <= 1 && s.CE < 0) s.contactPos -= 4 * s.pbt;
        return;
    }
    if (!s.rotationPending) return;
    // rotStep is a fraction of one pitch: with dw1 60, z1 20, a cosine of 0.94 and rotStep 0.1 the
    // point moves 0.886 mm along the line of action.
    const double step = ca * kPi * s.rotStep / s.z1 * s.dw1;
    s.contactPos += s.rotatingLeft ? -step : step;
    wrapContactPos(s, s.AC + s.CE);
    s.rotationPending = 0;
}

double cot(double x) { return 1 / std::tan(x); }

// The smallest q >= 1 with q times the angular pitch beyond the angle.
int pitchesBeyond(const GearPairState& s, double angle) {
    // An angle of -0.7 with a pitch of 0.3 gives 3, since 0.6 is not beyond 0.7 and 0.9 is. The
    // cap of a million ends the loop when the pitch is zero or negative.
    int q = 1;
    while (q * s.pitchAngle1 <= std::fabs(angle) && q < 1000000) ++q;
    return q;
}

void trackCoaxialContactPoint(GearPairState& s) {
    const double share = basicPositionBacklashShare(s);
    if (!s.rotatedSinceStart) {
        switch (s.teethPosition) {
        case 0: {
            const int q = pitchesBeyond(s, s.alfaA);
            // The diameter at which a line db1 / 2 from the centre meets the ray q pitches round.
            // The thickness there is scaled to the base circle, and the difference of cotangents
            // times db1 / 2 is the distance along that line from A.
            const double dU = s.db1 / std::sin(q * s.pitchAngle1);
            const double k = pinionThickness(s, dU) * s.db1 / dU;
            s.contactPos = ((k - share) - (cot(std::fabs(s.alfaA)) - cot(q * s.pitchAngle1)) * s.db1) / 2;
            break;
        }
        case 1: {
            const int q = pitchesBeyond(s, s.alfaE);
            // The same construction from the other end of the path, with the ray half a pitch
            // further on: q = 3 and a pitch of 0.3 give 1.05. Here the share is added to the
            // thickness instead of taken off.
            const double dU = s.db1 / std::sin((q + 0.5) * s.pitchAngle1);
            const double k = pinionThickness(s, dU) * s.db1 / dU;
            s.contactPos = s.pathLengthDegenerate -
                           ((cot(std::fabs(s.alfaE)) - cot((q + 0.5) * s.pitchAngle1)) * s.db1 - k - share) / 2;
            break;
        }
        case 2: s.contactPos = 0; break;
        case 3: s.contactPos = s.pbt; break;
        default: s.contactPos = s.pathLengthDegenerate; break;
        }
        return;
    }
    if (!s.rotationPending) return;
    const double step = s.pbt * s.rotStep;
    s.contactPos += s.rotatingLeft ? -step : step;
    wrapContactPos(s, s.pathLengthDegenerate);
    s.rotationPending = 0;
}

void drawCoaxialContactZone(GearPairState& s, Canvas& canvas) {
    trackCoaxialContactPoint(s);
    const Origin o = originOf(s);
    canvas.setPenColor(kAqua);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    // The zone stands upright here. With db1 60, mn 3 and facewidth 20 it runs from 24 to 4 mm
    // left of the pinion centre; startX below is that right edge, -4, and the contact lines run
    // left from it.
    const std::int64_t x1 = o.x - roundPixels((s.db1 / 2 - 2 * s.mn) * o.scale);
    const std::int64_t x2 = x1 + roundPixels(s.facewidth * o.scale);
    const std::int64_t yA = o.y + roundPixels(s.db1 / 2 * cot(s.alfaA) * o.scale);
    const std::int64_t yE = o.y + roundPixels(s.db1 / 2 * cot(s.alfaE) * o.scale);
    const PixelPoint zone[] = {{toInt(x1), toInt(yA)}, {toInt(x1), toInt(yE)}, {toInt(x2), toInt(yE)}, {toInt(x2), toInt(yA)}};
    for (int i = 0; i < 4; ++i) canvas.line(zone[i].x, zone[i].y, zone[(i + 1) % 4].x, zone[(i + 1) % 4].y);
    canvas.setClipPolygon(zone, 4);
    canvas.setPenWidth(3);
    const double startX = -(s.db1 / 2 - 2 * s.mn - s.facewidth);
    // A larger contactPos lies higher on the screen, because the distance from A is subtracted
    // from a downward y.
    const double startY = s.db1 / 2 * cot(s.alfaA) - s.contactPos;
    // Any helixHand other than "prava" takes the opposite slope. A facewidth of 20 and a betab of
    // 0.35 rad give 7.3 mm across the zone.
    const double rise = (s.helixHand == "prava" ? -1 : 1) * s.facewidth * std::tan(s.betab);
    for (int i = -s.contactLineCount; i <= s.contactLineCount; ++i) {
        const double shift = i * s.pbt;
        contactLine(s, canvas, startX, startY + shift, startX - s.facewidth, startY + shift + rise);
    }
    canvas.removeClip();
}

} // namespace

void pointDot(Canvas& canvas, int x, int y) {
    const std::int32_t px = x, py = y;
    canvas.whiteDots({&px, 1}, {&py, 1});
}

void guardedCircle(Canvas& canvas, std::int64_t cx, std::int64_t cy, std::int64_t radius) {
    const std::int64_t left = cx - radius, top = cy - radius, right = cx + radius, bottom = cy + radius;
    // The radius cancels out of this sum, which is twice cx + cy: a centre at (8000, 8383) gives
    // 32766 and is skipped, one at (8000, 8382) goes on to the next test.
    if (std::llabs(left + top + right + bottom) >= 32766) return;
    // Beyond the 32-bit range the box cannot be drawn at all.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    if (std::llabs(left) > limit || std::llabs(top) > limit || std::llabs(right) > limit || std::llabs(bottom) > limit)
        return;
    canvas.ellipse(toInt(left), toInt(top), toInt(right), toInt(bottom));
}

bool workingCirclesDrawn(const GearPairState& s) { return !isCoaxial(s) && workingCirclesDiffer(s); }

void drawPinionCircles(const GearPairState& s, Canvas& canvas) {
    if (s.drawnTeeth1 == 0) return;
    const Origin o = originOf(s);
    // gearCircles sets colour and style but no width, so the width is set first.
    canvas.setPenWidth(1);
    gearCircles(canvas, o.x, o.y, o.scale, s.d1, s.db1, s.dw1, workingCirclesDrawn(s));
}

void drawExternalFrame(const GearPairState& s, Canvas& canvas) {
    if (s.drawnTeeth1 == 0 && s.drawnTeeth2 == 0) return;
    const Origin o = originOf(s);
    const std::int64_t a = roundPixels(s.aUsed * o.scale);
    dashedWhitePen(canvas);
    // With only the wheel drawn, the line starts 10 pixels below the top of the pinion's df1
    // circle instead of at its centre.
    if (s.drawnTeeth1 == 0) line(canvas, o.x, o.y - roundPixels(s.df1 / 2 * o.scale) + 10, o.x, o.y - a - 15);
    else if (s.drawnTeeth2 == 0) line(canvas, o.x, o.y + 15, o.x, o.y - roundPixels(s.da1 / 2 * o.scale) - 10);
    else line(canvas, o.x, o.y + 15, o.x, o.y - a - 15);
    if (!crossesAndWheelCircles(s, canvas, o, o.y - a, 1, workingCirclesDiffer(s))) return;
    if (s.drawnTeeth1 == 0) return;
    const TangentPoints t = tangentPoints(s, o);
    lineOfAction(canvas, o, a, t, t.t1x, t.t1y, t.t2x, t.t2y);
}

void drawInternalFrame(const GearPairState& s, Canvas& canvas) {
    if (s.drawnTeeth1 == 0 && s.drawnTeeth2 == 0) return;
    const Origin o = originOf(s);
    const std::int64_t a = roundPixels(s.aUsed * o.scale);
    dashedWhitePen(canvas);
    if (s.drawnTeeth2 == 0 && s.drawnTeeth1 > 0)
        line(canvas, o.x, o.y + 15, o.x, o.y - roundPixels(s.da1 / 2 * o.scale) - 10);
    else
        line(canvas, o.x, o.y - a + 15, o.x, o.y - roundPixels((s.aUsed - s.df2 / 2) * o.scale) - 15);
    // The sign -1 turns a negative wheel diameter into a positive pixel radius.
    if (!crossesAndWheelCircles(s, canvas, o, o.y - a, -1, workingCirclesDrawn(s))) return;
    if (s.drawnTeeth1 == 0) return;
    const TangentPoints t = tangentPoints(s, o);
    const double sa = std::sin(s.alfawtUsed), ca = std::cos(s.alfawtUsed);
    std::int64_t px, py;
    if (!isCoaxial(s)) {
        // The far end mirrors the wheel's tangent point across the line of centres and stays on
        // the line of action. For db2 -80 and 30 degrees it goes from 20 mm left to 20 mm right
        // and rises 23.1 mm, a slope of tan 30.
        px = o.x - roundPixels(sa * s.db2 / 2 * o.scale);
        py = o.y + roundPixels(((2 / ca - ca) * s.db2 / 2 - s.aUsed) * o.scale);
    } else {
        // No angle enters here, which avoids the 2 / ca term that grows without bound towards 90
        // degrees.
        px = o.x + roundPixels(s.db2 / 2 * o.scale);
        py = o.y + roundPixels((s.db2 / 2 - s.aUsed) * o.scale);
    }
    lineOfAction(canvas, o, a, t, t.t2x, t.t2y, px, py);
}

void drawContactZone(GearPairState& s, Canvas& canvas) {
    if (isCoaxial(s)) {
        drawCoaxialContactZone(s, canvas);
        return;
    }
    // Must precede the drawing, which places the contact lines by contactPos.
    trackContactPoint(s);
    canvas.setPenColor(kAqua);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    // Screen offsets (y down) from the pinion centre, in mm.
    const double ca = std::cos(s.alfawtUsed), sa = std::sin(s.alfawtUsed);
    const double ux = ca, uy = -sa;             // along the line of action, towards E
    const double nx = sa, ny = ca;              // its normal towards the pinion centre
    const double cx = 0, cy = -s.dw1 / 2;       // the pitch point C
    const double ax = cx - s.AC * ux, ay = cy - s.AC * uy;
    const double ex = cx + s.CE * ux, ey = cy + s.CE * uy;
    const double nearOffset = 2 * s.mn, farOffset = 2 * s.mn + s.facewidth;
    // The order runs round the outline: near A, near E, far E, far A. The edges, the clip polygon
    // and the use of corners[3] as the start of the contact lines depend on it.
    const double corners[4][2] = {{ax + nearOffset * nx, ay + nearOffset * ny},
                                  {ex + nearOffset * nx, ey + nearOffset * ny},
                                  {ex + farOffset * nx, ey + farOffset * ny},
                                  {ax + farOffset * nx, ay + farOffset * ny}};
    const Origin o = originOf(s);
    PixelPoint zone[4];
    for (int i = 0; i < 4; ++i)
        zone[i] = {toInt(o.x + roundPixels(corners[i][0] * o.scale)), toInt(o.y + roundPixels(corners[i][1] * o.scale))};
    for (int i = 0; i < 4; ++i) canvas.line(zone[i].x, zone[i].y, zone[(i + 1) % 4].x, zone[(i + 1) % 4].y);
    canvas.setClipPolygon(zone, 4);
    canvas.setPenWidth(3);
    const double length = s.facewidth / std::cos(s.betab);
    const bool rightHanded = s.helixHand == "prava";
    // The direction back to the near edge, turned by betab towards E for "prava" and towards A
    // otherwise. Dividing facewidth by the cosine makes each line end exactly on that edge.
    const double dirX = rightHanded ? std::sin(s.betab - s.alfawtUsed) : -std::sin(s.betab + s.alfawtUsed);
    const double dirY = rightHanded ? -std::cos(s.betab - s.alfawtUsed) : -std::cos(s.betab + s.alfawtUsed);
    const double startX = corners[3][0] + s.contactPos * ux, startY = corners[3][1] + s.contactPos * uy;
    for (int i = -s.contactLineCount; i <= s.contactLineCount; ++i) {
        const double x = startX + i * s.pbt * ux, y = startY + i * s.pbt * uy;
        contactLine(s, canvas, x, y, x + length * dirX, y + length * dirY);
    }
    // Without this, later drawing would stay confined to the zone.
    canvas.removeClip();
}

} // namespace gerolan
