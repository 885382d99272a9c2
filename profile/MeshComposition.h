// Mesh composition: the backlash shares, the placement of every drawn tooth and the order of generation.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"
#include "profile/MeshPainter.h"
#include "profile/Respacing.h"

namespace gerolan {

inline constexpr int kMaxContourPoints = 201;
inline constexpr int kMaxExtraPoints = 25;

// One segment of a tooth, side 0 = side 1, side 1 = side 2, points from the root to the tip.
template <std::size_t N, typename T>
struct SegmentArrays {
    T x[2][N];
    T y[2][N];
};

// The placed points of one tooth in the mesh frame (mm): meshInv, meshFil, meshCham, meshProt, meshRoot.
struct ToothPoints {
    SegmentArrays<kMaxContourPoints, double> inv, fil;
    SegmentArrays<kMaxExtraPoints, double> cham, prot;
    SegmentArrays<1, double> root;
};

// The same points in pixels: pixInv, pixFil, pixCham, pixProt, pixRoot.
struct ToothPixels {
    SegmentArrays<kMaxContourPoints, std::int32_t> inv, fil;
    SegmentArrays<kMaxExtraPoints, std::int32_t> cham, prot;
    SegmentArrays<1, std::int32_t> root;
};

// The tooth being placed; reused for every tooth, so nothing is allocated per tooth.
struct PlacedTooth {
    ToothPoints mesh;
    ToothPixels pix;
};

// Receives every placed tooth of a gear in the order of placement (the data file).
class PlacedToothSink {
public:
    virtual ~PlacedToothSink() = default;
    // gear 1 pinion, 2 wheel; tooth 1.. counted from the first one placed.
    virtual void toothPlaced(const GearPairState& s, int gear, int tooth, const ToothPoints& points) = 0;
};

// The angles by which pinion and wheel are turned out of the zero-backlash position (rad).
struct BacklashShares {
    double pinion = 0;
    double wheel = 0;
};

// Which segments a gear's tooth has in this composition.
struct ToothSegments {
    bool protuberance = false;
    bool chamfer = false;
};
ToothSegments toothSegments(const GearPairState& s, int gear);

// The thinning angles of pinion and wheel (rad) that jn gives by the backlash method and the
// weakening; the wheel's is negative for an internal wheel.
struct BacklashAngles {
    double pinion = 0;
    double wheel = 0;
};
BacklashAngles backlashAnglesFromJn(const GearPairState& s);
// backlashAngle1 and backlashAngle2 from jn by the backlash method and the weakening.
void computeBacklashAngles(GearPairState& s);
// The shares of the backlash; computes the angles first when jn > 1e-9.
BacklashShares backlashShares(GearPairState& s);

// Where the teeth of a gear go: the sign sigma and the offset c (mm) of the gear, and the tooth
// angle b (rad) of each tooth, the first one `start` less `pitch`, each next one `pitch` less.
struct GearPlacement {
    double sigma = 1, c = 0, pitch = 0, start = 0;
};
GearPlacement gearPlacement(const GearPairState& s, int gear, const BacklashShares& shares);

// Calls f(k, b) for teeth k = 1..teeth with their tooth angles, by the repeated subtraction of
// the pitch that composition places them with.
template <typename F>
void forEachToothAngle(const GearPlacement& placement, int teeth, F&& f) {
    double b = placement.start;
    for (int k = 1; k <= teeth; ++k) {
        b -= placement.pitch;
        f(k, b);
    }
}

// The turn of one tooth by its angle b, taken once for all of its points.
struct ToothTurn {
    explicit ToothTurn(double b) : cb(std::cos(b)), sb(std::sin(b)) {}
    double cb, sb;
};

// A generated side 2 point (x, y) and its mirror (-x, y), side 1, in the mesh frame.
struct PlacedPair {
    ContourPoint side1, side2;
};

// Turns the generated point by the tooth's angle about the gear's centre, mirrors it to side 1,
// and places both at the offset c with the sign sigma.
inline PlacedPair placedPair(double x, double y, const ToothTurn& turn, double sigma, double c) {
    const double xc = x * turn.cb, xs = x * turn.sb;
    const double yc = y * turn.cb, ys = y * turn.sb;
    return {{-xc - ys, sigma * (c - (-xs + yc))}, {xc - ys, sigma * (c - (xs + yc))}};
}

// Generation of one gear's contour in the fixed order (sets placingWheel). Returns false when
// the gear is not generated (the wheel of an external pair with no drawn tooth).
bool generateGear(GearPairState& s, int gear, ChordSearch search = ChordSearch::FromPreviousPoint);

// Places one generated segment: sign sigma, tooth angle b (rad) and offset c (mm).
void placeSegment(const GearPairState& s, ToothSegment segment, double sigma, double b, double c, PlacedTooth& tooth);
// The generated side 2 root-space centre of gear 1 or 2, beside its tooth in the tooth's frame.
ContourPoint rootSpaceCentre(const GearPairState& s, int gear);
// The two root-space centres beside the tooth of gear 1 or 2.
void placeRootPoints(const GearPairState& s, int gear, double b, PlacedTooth& tooth);

// Generates one gear, calls its frame or circle drawing steps, then places and draws each
// drawn tooth and hands it to the sink. Composition runs it for the wheel, then the pinion.
void composeGear(GearPairState& s, int gear, const BacklashShares& shares, PlacedTooth& tooth,
                 MeshPainter* painter, PlacedToothSink* sink);

// The whole composition of one picture: nothing when inputError is 1. With a sink every
// placed tooth is handed over as well.
void composeMesh(GearPairState& s, MeshPainter* painter = nullptr, PlacedToothSink* sink = nullptr);
void composeMesh(GearPairState& s, PlacedTooth& tooth, MeshPainter* painter = nullptr, PlacedToothSink* sink = nullptr);

} // namespace gerolan
