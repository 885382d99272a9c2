// Mesh composition: the backlash shares, the placement of every drawn tooth and the order of generation.
#include "profile/MeshComposition.h"

#include <cmath>

#include "profile/ChamferProtuberanceContour.h"
#include "profile/InternalWheelContour.h"
#include "profile/RackContour.h"

namespace gerolan {

namespace {

bool isInternal(const GearPairState& s) { return s.pairKind == 2; }

// K(d): the backlash jn as a turn of a gear of reference diameter d.
double backlashTurn(const GearPairState& s, double d) {
    // Dividing jn by cos(alfan)·cos(beta) gives an arc on the reference circle, and dividing by
    // d/2 makes it an angle. With jn 0.1, alfan 20°, beta 0 and d 50 that is 0.1/(0.9397·25) =
    // 0.00426 rad. A negative d gives a negative turn.
    return s.jn / (std::cos(s.alfan) * (d / 2) * std::cos(s.beta));
}

bool shiftsBacklash(const GearPairState& s) {
    return s.method == BacklashMethod::ExtraAmc || s.method == BacklashMethod::WheelShift;
}

// Turns the generated side 2 points by b about the gear's centre, mirrors them to side 1, places
// them at the offset c with the sign sigma, and rounds them to pixels:
// px = Round(pixPerMm·X) + pixOriginX, py = pixOriginY - Round(pixPerMm·Y).
template <std::size_t N>
void placeArrays(const double (&genX)[2][N], const double (&genY)[2][N], int count, double sigma, double b,
                 double c, const GearPairState& s, SegmentArrays<N, double>& mesh,
                 SegmentArrays<N, std::int32_t>& pix) {
    const ToothTurn turn(b);
    const int used = count < static_cast<int>(N) ? count : static_cast<int>(N);
    // In locals, the origins and the scale cannot change under the stores, so the loop takes
    // several points at once.
    const std::int32_t originX = s.pixOriginX, originY = s.pixOriginY;
    const PixelOffsetRange rangeX = pixelOffsetRange(originX), rangeY = pixelOffsetRange(originY);
    const double scale = s.pixPerMm;
    for (int i = 0; i < used; ++i) {
        // Only row 1 of the generated arrays is read. Side 1 is its mirror image, formed before
        // the turn, so both flanks turn by the same tooth angle.
        const PlacedPair placed = placedPair(genX[1][i], genY[1][i], turn, sigma, c);
        const double x0 = placed.side1.x, y0 = placed.side1.y;
        const double x1 = placed.side2.x, y1 = placed.side2.y;
        mesh.x[0][i] = x0;
        mesh.y[0][i] = y0;
        mesh.x[1][i] = x1;
        mesh.y[1][i] = y1;
        pix.x[0][i] = pixelAt(originX, scale * x0, rangeX);
        // Pixel rows grow downwards, so the height is negated before rounding. Ties go to even,
        // which is symmetric about zero, so this equals subtracting the rounded height: 2.5 gives
        // -2 either way.
        pix.y[0][i] = pixelAt(originY, -(scale * y0), rangeY);
        pix.x[1][i] = pixelAt(originX, scale * x1, rangeX);
        pix.y[1][i] = pixelAt(originY, -(scale * y1), rangeY);
    }
}

// The spans point into the tooth's own arrays, which the next tooth overwrites, so a painter has
// to use them during the call. `count` is an end index, not a length: first 1 and count 25 give 24
// points.
template <std::size_t N>
PixelPoints pixelsOf(const SegmentArrays<N, std::int32_t>& pix, int first, int count) {
    PixelPoints p;
    const int used = count > first ? count - first : 0;
    for (int side = 0; side < 2; ++side) {
        p.x[side] = std::span<const std::int32_t>(pix.x[side] + first, static_cast<std::size_t>(used));
        p.y[side] = std::span<const std::int32_t>(pix.y[side] + first, static_cast<std::size_t>(used));
    }
    return p;
}

void draw(GearPairState& s, MeshPainter* painter, ToothSegment segment, const PixelPoints& points) {
    if (painter) painter->drawToothSegment(s, segment, points);
}

// Tooth angle of the first tooth before the loop subtracts the first pitch.
double startAngle(const GearPairState& s, int gear, const BacklashShares& shares) {
    // forEachToothAngle takes off one pitch before its first call. With meshPosition 0 and no
    // shares the wheel's first tooth therefore stands at -1 pitch and the pinion's at -0.5 pitch,
    // which sets teeth opposite spaces.
    if (gear == 2) return s.meshPosition * s.pitchAngle2 + shares.wheel;
    return (s.meshPosition + 0.5) * s.pitchAngle1 - shares.pinion;
}

} // namespace

GearPlacement gearPlacement(const GearPairState& s, int gear, const BacklashShares& shares) {
    const bool wheel = gear == 2;
    GearPlacement placement;
    placement.sigma = wheel && !isInternal(s) ? 1.0 : -1.0;
    // The gear's centre lies at height sigma·c: 0 for the pinion, +aUsed for either kind of wheel.
    // An external wheel's sigma of +1 points its teeth down towards the pinion, while an internal
    // wheel's point up like the pinion's.
    placement.c = !wheel ? 0.0 : (isInternal(s) ? -s.aUsed : s.aUsed);
    placement.pitch = wheel ? s.pitchAngle2 : s.pitchAngle1;
    placement.start = startAngle(s, gear, shares);
    return placement;
}

ToothSegments toothSegments(const GearPairState& s, int gear) {
    if (gear == 1) return {s.protub1On && s.protub1Present, s.chamfer1On && !s.chamfer1Void};
    // The internal wheel is cut by the Fellows cutter: it has neither segment.
    if (isInternal(s)) return {false, false};
    return {s.protub2On && s.protub2Present, s.chamfer2On && !s.chamfer2Void};
}

BacklashAngles backlashAnglesFromJn(const GearPairState& s) {
    const double k1 = backlashTurn(s, s.d1), k2 = backlashTurn(s, s.d2);
    if (s.method == BacklashMethod::Direct) {
        switch (s.weakening) {
        // All three weakenings remove the same total arc on the reference circles: one K(d) from
        // each gear, or 2·K(d) from the single gear that is weakened.
        case Weakening::Both: return {k1, k2};
        case Weakening::PinionOnly: return {2 * k1, 0};
        case Weakening::WheelOnly: return {0, 2 * k2};
        }
    }
    return {k1, k2};
}

void computeBacklashAngles(GearPairState& s) {
    const BacklashAngles angles = backlashAnglesFromJn(s);
    s.backlashAngle1 = angles.pinion;
    s.backlashAngle2 = angles.wheel;
}

BacklashShares backlashShares(GearPairState& s) {
    BacklashShares share;
    if (s.jn <= 1e-9) return share;
    // Has to run before the cases below, which read both angles, and before either gear is
    // generated, because the thinning of the flanks reads them too.
    computeBacklashAngles(s);
    const bool basic1 = s.teethPosition == 0;
    if (s.method == BacklashMethod::Direct) {
        switch (s.weakening) {
        case Weakening::Both:
            share.pinion = basic1 ? 0 : s.backlashAngle1 / 4;
            share.wheel = basic1 ? s.backlashAngle2 / 2 : s.backlashAngle2 / 4;
            break;
        case Weakening::PinionOnly:
            share.pinion = basic1 ? 0 : s.backlashAngle1 / 4;
            // backlashAngle2 is 0 when only the pinion is weakened, so K(d2) is taken directly. At
            // teethPosition 0 the wheel thus turns by K(d2)/2 for each weakening; WheelOnly
            // reaches it as 2·K(d2)/4.
            share.wheel = basic1 ? backlashTurn(s, s.d2) / 2 : 0;
            break;
        case Weakening::WheelOnly:
            share.pinion = 0;
            share.wheel = s.backlashAngle2 / 4;
            break;
        }
    }
    if (shiftsBacklash(s)) {
        share.pinion = 0;
        share.wheel = s.backlashAngle2 / 2;
    }
    // The internal wheel's angle is negative, so this change of sign makes its share positive.
    if (isInternal(s)) share.wheel = -share.wheel;
    // Replaces the shares set above: the pinion alone is turned, by K(d1)/2. PinionOnly stores
    // 2·K(d1) and so divides by 4; WheelOnly stores 0 for the pinion and so starts from K(d1).
    if (s.teethPosition == 1) {
        share.wheel = 0;
        switch (s.weakening) {
        case Weakening::Both: share.pinion = s.backlashAngle1 / 2; break;
        case Weakening::PinionOnly: share.pinion = s.backlashAngle1 / 4; break;
        case Weakening::WheelOnly: share.pinion = backlashTurn(s, s.d1) / 2; break;
        }
        // These methods store a single K(d1) whatever the weakening, so the quarter taken for
        // PinionOnly would give only half the turn.
        if (shiftsBacklash(s)) share.pinion = s.backlashAngle1 / 2;
    }
    return share;
}

bool generateGear(GearPairState& s, int gear, ChordSearch search) {
    // Set before anything is generated, because the thinning picks the gear's backlash angle and
    // its sign by this flag.
    s.placingWheel = gear == 2 ? 1 : 0;
    if (gear == 2 && isInternal(s)) {
        generateInternalInvolute(s, search);
        generateCutterFillet(s, search);
        return true;
    }
    if (gear == 2 && s.drawnTeeth2 <= 0) return false;
    const bool protubOn = gear == 1 ? s.protub1On : s.protub2On;
    const ToothSegments segments = toothSegments(s, gear);
    if (segments.protuberance) generateProtuberanceInvolute(s, gear, search);
    generateRackInvolute(s, gear, search);
    if (segments.chamfer) generateChamferInvolute(s, gear);
    // The fillet comes last: the rack fillet joins the involute's first point and ends by thinning
    // the segments stored before it. The On flag alone decides here, so a tooth without a
    // protuberance segment can still get the protuberance fillet.
    if (protubOn) generateProtuberanceFillet(s, gear, search);
    else generateRackFillet(s, gear, search);
    return true;
}

void placeSegment(const GearPairState& s, ToothSegment segment, double sigma, double b, double c, PlacedTooth& tooth) {
    switch (segment) {
    case ToothSegment::Involute:
        placeArrays(s.genInvX, s.genInvY, s.n, sigma, b, c, s, tooth.mesh.inv, tooth.pix.inv);
        return;
    case ToothSegment::Fillet:
        placeArrays(s.genFilX, s.genFilY, s.np, sigma, b, c, s, tooth.mesh.fil, tooth.pix.fil);
        return;
    case ToothSegment::Chamfer:
        placeArrays(s.genChamX, s.genChamY, s.nCham, sigma, b, c, s, tooth.mesh.cham, tooth.pix.cham);
        return;
    case ToothSegment::Protuberance:
        placeArrays(s.genProtX, s.genProtY, s.nProt, sigma, b, c, s, tooth.mesh.prot, tooth.pix.prot);
        return;
    case ToothSegment::RootPoints:
        return;  // placed by placeRootPoints, which knows the gear
    }
}

// The point lies on the root circle, half a pitch (pi/z) from the tooth's centre line. With z 20
// and df 45 that is 9° at radius 22.5, or (3.52, 22.22). The absolute values allow for negative z
// and df.
ContourPoint rootSpaceCentre(const GearPairState& s, int gear) {
    const double z = std::fabs(gear == 1 ? s.z1 : s.z2);
    const double r = std::fabs(gear == 1 ? s.df1 : s.df2) / 2;
    return {r * std::sin(kPi / z), r * std::cos(kPi / z)};
}

void placeRootPoints(const GearPairState& s, int gear, double b, PlacedTooth& tooth) {
    const ContourPoint centre = rootSpaceCentre(s, gear);
    double rootX[2][1] = {{-centre.x}, {centre.x}};
    double rootY[2][1] = {{centre.y}, {centre.y}};
    // Has to agree with gearPlacement, or the root points would part from their tooth.
    const double sigma = gear == 1 || isInternal(s) ? -1.0 : 1.0;
    const double c = gear == 1 ? 0.0 : (isInternal(s) ? -s.aUsed : s.aUsed);
    placeArrays(rootX, rootY, 1, sigma, b, c, s, tooth.mesh.root, tooth.pix.root);
}

void composeGear(GearPairState& s, int gear, const BacklashShares& shares, PlacedTooth& tooth,
                 MeshPainter* painter, PlacedToothSink* sink) {
    const bool wheel = gear == 2;
    // The generated arrays hold one gear at a time, so a gear is generated and completely placed
    // before the next one.
    const bool generated = generateGear(s, gear);
    if (painter) {
        if (wheel && isInternal(s)) painter->drawInternalFrame(s);
        else if (wheel && generated) painter->drawExternalFrame(s);
        if (!wheel) {
            painter->drawPinionCircles(s);
            if (s.showContactZone) painter->drawContactZone(s);
        }
    }
    if (!generated) return;

    const GearPlacement placement = gearPlacement(s, gear, shares);
    const double sigma = placement.sigma, c = placement.c;
    const ToothSegments segments = toothSegments(s, gear);
    forEachToothAngle(placement, wheel ? s.drawnTeeth2 : s.drawnTeeth1, [&](int k, double b) {
        if (segments.protuberance) {
            placeSegment(s, ToothSegment::Protuberance, sigma, b, c, tooth);
            draw(s, painter, ToothSegment::Protuberance, pixelsOf(tooth.pix.prot, 0, s.nProt));
        }
        placeRootPoints(s, gear, b, tooth);
        placeSegment(s, ToothSegment::Involute, sigma, b, c, tooth);
        draw(s, painter, ToothSegment::Involute, pixelsOf(tooth.pix.inv, 0, s.n));
        if (segments.chamfer) {
            placeSegment(s, ToothSegment::Chamfer, sigma, b, c, tooth);
            draw(s, painter, ToothSegment::Chamfer, pixelsOf(tooth.pix.cham, 1, s.nCham));
        }
        placeSegment(s, ToothSegment::Fillet, sigma, b, c, tooth);
        draw(s, painter, ToothSegment::Fillet, pixelsOf(tooth.pix.fil, 0, s.np));
        draw(s, painter, ToothSegment::RootPoints, pixelsOf(tooth.pix.root, 0, 1));
        if (painter) painter->drawPlacedTooth(s, gear, sigma, c, b);
        // The sink sees storage that the next tooth reuses, so it must copy what it keeps. cham
        // and prot are written only when toothSegments reports them for this gear; otherwise they
        // hold what was there before.
        if (sink) sink->toothPlaced(s, gear, k, tooth.mesh);
    });
}

void composeMesh(GearPairState& s, PlacedTooth& tooth, MeshPainter* painter, PlacedToothSink* sink) {
    if (s.inputError == 1) return;
    const BacklashShares shares = backlashShares(s);
    composeGear(s, 2, shares, tooth, painter, sink);
    composeGear(s, 1, shares, tooth, painter, sink);
}

void composeMesh(GearPairState& s, MeshPainter* painter, PlacedToothSink* sink) {
    PlacedTooth tooth{};
    composeMesh(s, tooth, painter, sink);
}

} // namespace gerolan
