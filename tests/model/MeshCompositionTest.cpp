// Tests of the mesh composition: order of the drawing steps, backlash shares, placement and lamellas.
#include <gtest/gtest.h>

#include "core/GeometryRecompute.h"
#include "core/ToolsEntry.h"
#include "core/Vypocet_srazeni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"
#include "support/MeshFixture.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// Starts from the external pair with 25 and 47 teeth and lets composeMesh report to a recording
// painter, which keeps the drawing steps, and to a recording sink, which keeps the placed teeth.
// Either may be left out, so a test passes only what it reads.
class MeshCompositionTest : public ::testing::Test {
protected:
    void SetUp() override { setStartPair(s, view); }
    GearPairState s;
    RecordingView view;
};

TEST_F(MeshCompositionTest, RefusedEntryComposesNothing) {
    s.inputError = 1;
    // Marks that any generating or placing of a gear would overwrite; they show that the refusal
    // returns before touching the state.
    s.genInvX[1][0] = 12345;
    s.placingWheel = 1;
    RecordingPainter painter;
    RecordingSink sink;
    composeMesh(s, &painter, &sink);
    EXPECT_TRUE(painter.steps.empty());
    EXPECT_TRUE(sink.teeth.empty());
    EXPECT_EQ(s.genInvX[1][0], 12345);
    EXPECT_EQ(s.placingWheel, 1);
}

TEST_F(MeshCompositionTest, DrawingStepsComeInTheOrderOfThePicture) {
    s.drawnTeeth1 = 2;
    s.drawnTeeth2 = 1;
    s.showContactZone = 1;
    RecordingPainter painter;
    composeMesh(s, &painter);
    // The wheel is completed before the pinion's circles, the contact zone and the pinion's teeth,
    // so the pinion lies on top. The numbers are the points of a segment: n = 10 on the involute,
    // np = 4 on the fillet and one at the root. The triple appears once for the wheel and twice
    // for the pinion.
    const std::vector<std::string> expected = {
        "external frame", "involute 10", "fillet 4", "root 1",
        "pinion circles", "contact zone",
        "involute 10", "fillet 4", "root 1", "involute 10", "fillet 4", "root 1"};
    EXPECT_EQ(painter.steps, expected);
    // Zero again at the end, because the pinion is placed last.
    EXPECT_EQ(s.placingWheel, 0);
}

// A ticked option is not enough for a segment. The pinion has both additions ticked and usable and
// gets them, while the wheel's are ticked but void or absent and its tooth keeps the three basic
// segments.
TEST_F(MeshCompositionTest, ChamferAndProtuberanceSegmentsAreDrawnWhereTheToothHasThem) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 1;
    s.protub1On = s.protub1Present = 1;
    s.chamfer1On = 1;
    s.chamfer2On = 1;
    s.chamfer2Void = 1;  // the wheel's chamfer would start above its tip
    s.protub2On = 1;     // the wheel's protuberance does not reach the involute
    s.protub2Present = 0;
    chamferData(s);  // the recompute finds where the pinion's chamfer starts
    // Set again after chamferData, so that the wheel's mark holds whatever that call worked out
    // for it.
    s.chamfer2Void = 1;
    RecordingPainter painter;
    composeMesh(s, &painter);
    const std::vector<std::string> expected = {
        "external frame", "involute 10", "fillet 4", "root 1",
        "pinion circles",
        "protuberance 3", "involute 10", "chamfer 2", "fillet 4", "root 1"};
    EXPECT_EQ(painter.steps, expected);
}

TEST_F(MeshCompositionTest, InternalWheelAlwaysGetsItsFrameAndNoChamfer) {
    s.z2 = -47;
    // Cleared so that a tip diameter typed for the external wheel is not held for the internal
    // one.
    s.da2Typed = 0;
    recomputePair(s);
    // No wheel teeth are asked for, yet the frame of an internal wheel is still expected; compare
    // the external wheel in the next test, which then has none.
    s.drawnTeeth2 = 0;
    s.drawnTeeth1 = 1;
    s.chamfer2On = 1;
    RecordingPainter painter;
    composeMesh(s, &painter);
    const std::vector<std::string> expected = {"internal frame", "pinion circles", "involute 10", "fillet 4", "root 1"};
    EXPECT_EQ(painter.steps, expected);
}

TEST_F(MeshCompositionTest, ExternalWheelWithoutDrawnTeethHasNoFrame) {
    s.drawnTeeth2 = 0;
    s.drawnTeeth1 = 0;
    RecordingPainter painter;
    RecordingSink sink;
    composeMesh(s, &painter, &sink);
    // The pinion's circles do not depend on the drawn teeth and remain as the only step.
    EXPECT_EQ(painter.steps, std::vector<std::string>{"pinion circles"});
    EXPECT_TRUE(sink.teeth.empty());
}

// The number k starts at 1 again for each gear, so gear and k together identify a tooth. The
// painter is null here: the sink is served without any drawing.
TEST_F(MeshCompositionTest, TeethAreHandedOverWheelFirstCountedFromTheFirstPlaced) {
    s.drawnTeeth1 = 2;
    s.drawnTeeth2 = 3;
    RecordingSink sink;
    composeMesh(s, nullptr, &sink);
    ASSERT_EQ(sink.teeth.size(), 5u);
    const int gears[] = {2, 2, 2, 1, 1}, numbers[] = {1, 2, 3, 1, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sink.teeth[i].gear, gears[i]);
        EXPECT_EQ(sink.teeth[i].k, numbers[i]);
    }
}

// Shares and angles in units of K(d) = jn/(cos(alfan)·d/2·cos(beta)).
struct ShareCase {
    // Together with weakening and position this selects the row of the rule; the remaining fields
    // are the multiples expected.
    BacklashMethod method;
    Weakening weakening;
    std::uint16_t position;
    bool internal;
    double angle1, angle2;  // backlashAngle1/K(d1), backlashAngle2/K(d2)
    double shareP, shareW;  // shareP/K(d1), shareW/K(d2)
};

TEST_F(MeshCompositionTest, BacklashSharesFollowMethodWeakeningAndPosition) {
    using M = BacklashMethod;
    using W = Weakening;
    // Direct follows the weakening: both gears turn by 1, or one of them by 2 and the other by 0.
    // The other methods give 1 and 1 whatever the weakening says. Position 0 puts the share 0.5 on
    // the wheel and position 1 on the pinion; otherwise Direct splits it 0.25 and 0.25 or gives it
    // to the one weakened gear. For an internal pair the wheel's share is negative.
    const ShareCase cases[] = {
        {M::Direct, W::Both, 0, false, 1, 1, 0, 0.5},
        {M::Direct, W::Both, 2, false, 1, 1, 0.25, 0.25},
        {M::Direct, W::Both, 1, false, 1, 1, 0.5, 0},
        {M::Direct, W::PinionOnly, 0, false, 2, 0, 0, 0.5},
        {M::Direct, W::PinionOnly, 3, false, 2, 0, 0.5, 0},
        {M::Direct, W::PinionOnly, 1, false, 2, 0, 0.5, 0},
        {M::Direct, W::WheelOnly, 0, false, 0, 2, 0, 0.5},
        {M::Direct, W::WheelOnly, 4, false, 0, 2, 0, 0.5},
        {M::Direct, W::WheelOnly, 1, false, 0, 2, 0.5, 0},
        {M::ExtraAmc, W::PinionOnly, 0, false, 1, 1, 0, 0.5},
        {M::WheelShift, W::Both, 2, false, 1, 1, 0, 0.5},
        {M::ExtraAmc, W::PinionOnly, 1, false, 1, 1, 0.5, 0},
        {M::Direct, W::Both, 0, true, 1, 1, 0, -0.5},
        {M::WheelShift, W::WheelOnly, 2, true, 1, 1, 0, -0.5},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " weakening "
                                          << static_cast<int>(c.weakening) << " position " << c.position
                                          << (c.internal ? " internal" : " external"));
        // backlashShares writes the angles into the state and the internal cases recompute the
        // pair, so each case works on its own copy.
        GearPairState t = s;
        t.jn = 0.2;
        t.method = c.method;
        t.weakening = c.weakening;
        t.teethPosition = c.position;
        if (c.internal) {
            t.z2 = -47;
            recomputePair(t);
        }
        // With jn = 0.2, 20° and no helix, d1 = 100 gives 0.2/(0.93969·50) = 0.004257 rad. The
        // wheel's d2 = 188 gives 0.002264 rad: the same backlash is a smaller angle on the larger
        // gear.
        const double k1 = t.jn / (std::cos(t.alfan) * t.d1 / 2 * std::cos(t.beta));
        const double k2 = t.jn / (std::cos(t.alfan) * t.d2 / 2 * std::cos(t.beta));
        const BacklashShares share = backlashShares(t);
        EXPECT_NEAR(t.backlashAngle1, c.angle1 * k1, 1e-15);
        EXPECT_NEAR(t.backlashAngle2, c.angle2 * k2, 1e-15);
        EXPECT_NEAR(share.pinion, c.shareP * k1, 1e-15);
        EXPECT_NEAR(share.wheel, c.shareW * k2, 1e-15);
    }
}

// Below the threshold both shares are zero, but the stored angles are left as they were. They may
// therefore date from an earlier backlash and do not show that one is in force now.
TEST_F(MeshCompositionTest, TinyBacklashGivesNoSharesAndKeepsTheLastAngles) {
    s.backlashAngle1 = 0.01;
    s.backlashAngle2 = 0.02;
    for (double jn : {0.0, 1e-9}) {
        s.jn = jn;
        const BacklashShares share = backlashShares(s);
        EXPECT_EQ(share.pinion, 0);
        EXPECT_EQ(share.wheel, 0);
        EXPECT_EQ(s.backlashAngle1, 0.01);
        EXPECT_EQ(s.backlashAngle2, 0.02);
    }
}

TEST_F(MeshCompositionTest, PixelsRoundHalfToEvenFromTheOrigin) {
    s.pixPerMm = 10;
    s.pixOriginX = 300;
    s.pixOriginY = 400;
    s.n = 3;
    // At 10 pixels per millimetre these points fall exactly halfway between two pixels, where the
    // rounding rule shows. The pixel y grows downwards: y = 0.45 gives 400 - 4 = 396.
    const double xs[] = {0.25, 0.35, -0.25}, ys[] = {0.45, 0.15, 0.05};
    for (int i = 0; i < 3; ++i) {
        s.genInvX[1][i] = xs[i];
        s.genInvY[1][i] = ys[i];
    }
    PlacedTooth tooth{};
    placeSegment(s, ToothSegment::Involute, -1, 0, 0, tooth);
    // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; 4.5 -> 4, 1.5 -> 2, 0.5 -> 0.
    const int px[] = {302, 304, 298}, py[] = {396, 398, 400};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tooth.pix.inv.x[1][i], px[i]) << i;
        EXPECT_EQ(tooth.pix.inv.y[1][i], py[i]) << i;
        // Side 0 is the mirror image about the origin column 300, so the two pixels add up to 600.
        // That needs a rounding that treats both signs alike; adding 0.5 and rounding down would
        // turn 2.5 into 3 but -2.5 into -2.
        EXPECT_EQ(tooth.pix.inv.x[0][i], 600 - px[i]) << "mirror " << i;
    }
}

TEST(RoundPixel, EqualsNearbyintInsideItsRange) {
    for (int k = -40000; k <= 40000; ++k) {
        // Quarters hit every exact half in the range, where a tie goes to the even number; the
        // second factor supplies values that are not ties.
        const double quarter = k / 4.0, odd = k * 0.3183098861837907;
        EXPECT_EQ(roundPixel(quarter), static_cast<std::int32_t>(std::nearbyint(quarter))) << quarter;
        EXPECT_EQ(roundPixel(odd), static_cast<std::int32_t>(std::nearbyint(odd))) << odd;
    }
    // The edges: halves close to 2^30, and the largest number below 0.5. Adding 0.5 to the latter
    // in double gives exactly 1, so a rounding built on that sum would return 1 instead of 0.
    for (double v : {1073741822.5, -1073741822.5, 0.49999999999999994, -0.49999999999999994, 1e-300})
        EXPECT_EQ(roundPixel(v), static_cast<std::int32_t>(std::nearbyint(v))) << v;
}

// The rule as first written: the offset held inside +-(2^30 - 1) (a value that is not a number
// at the lower end), rounded, added to the origin and the sum held inside the 32-bit range.
std::int32_t pixelByTwoClamps(std::int32_t origin, double offset) {
    constexpr double limit = 1073741823.0;
    // The comparison has to stand this way round. It is false for a value that is not a number and
    // so picks -limit; asking whether offset is less than -limit would let that value through.
    offset = offset > -limit ? offset : -limit;
    offset = offset > limit ? limit : offset;
    // The sum is formed in double, where it cannot overflow: the highest origin plus 2^30 - 1 is
    // 3221225470 and is then held at 2147483647. In 32-bit integers the addition itself would
    // already be undefined.
    const double sum = std::clamp(origin + std::nearbyint(offset), -2147483648.0, 2147483647.0);
    return static_cast<std::int32_t>(sum);
}

// The origins include both ends of the 32-bit range and places 7 short of them, so small offsets
// stay inside while large ones run over. The offsets cover ties, both sides of the limit,
// infinities and a value that is not a number, and every origin meets every offset.
TEST(PixelAt, HoldsTheOffsetAndTheSumInRangeAsTwoSeparateClampsDo) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const std::int32_t origins[] = {0, 300, -300, 1073741823, -1073741824, highest, lowest, highest - 7, lowest + 7};
    const double offsets[] = {0.5, 1.5, -2.5, 2.4999999999999996, 1073741822.5, -1073741822.5, 1073741823.5,
                              -1073741824.5, 2e9, -2e9, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::nan(""), -0.0, 1e-300};
    for (std::int32_t origin : origins)
        for (double offset : offsets)
            EXPECT_EQ(pixelAt(origin, offset), pixelByTwoClamps(origin, offset)) << origin << " + " << offset;
}

TEST_F(MeshCompositionTest, PixelsOfPointsFarOutsideStayInRange) {
    // The scale drives every finite point far beyond the pixel range, so the result comes from the
    // clamps alone. y = -1 ends at the positive side because the pixel y is turned round.
    s.pixPerMm = 1e300;
    s.n = 2;
    s.genInvX[1][0] = 1;
    s.genInvY[1][0] = -1;
    s.genInvX[1][1] = std::nan("");
    s.genInvY[1][1] = 1;
    PlacedTooth tooth{};
    placeSegment(s, ToothSegment::Involute, -1, 0, 0, tooth);
    EXPECT_GT(tooth.pix.inv.x[1][0], 1000000000);
    EXPECT_GT(tooth.pix.inv.y[1][0], 1000000000);
    EXPECT_LT(tooth.pix.inv.x[1][1], -1000000000);  // not a number: far off the picture
}

// Distance of a placed point from a centre.
double radius(double x, double y, double cy) { return std::hypot(x, y - cy); }

// A turn about the right centre keeps each point's distance from it. The pinion turns about the
// origin and the wheel about the point aUsed above it, so the generated radii have to come back,
// for both kinds of pair.
TEST_F(MeshCompositionTest, PlacementTurnsEachGearAboutItsOwnCentre) {
    for (int kind = 1; kind <= 2; ++kind) {
        SCOPED_TRACE(kind == 1 ? "external" : "internal");
        if (kind == 2) {
            s.z2 = -47;
            recomputePair(s);
        }
        // Neither a whole nor a half position, so no tooth lies symmetrically on the centre line
        // and a wrong centre cannot pass by chance.
        s.meshPosition = 1.37;
        RecordingSink sink;
        composeMesh(s, nullptr, &sink);
        // composeMesh generates the pinion last, so regenerate each gear to compare.
        for (int gear = 1; gear <= 2; ++gear) {
            generateGear(s, gear);
            const double cy = gear == 1 ? 0 : s.aUsed;
            for (const auto* t : sink.ofGear(gear))
                for (int side = 0; side < 2; ++side)
                    for (int i = 0; i < s.n; ++i)
                        EXPECT_NEAR(radius(t->points.inv.x[side][i], t->points.inv.y[side][i], cy),
                                    std::hypot(s.genInvX[1][i], s.genInvY[1][i]), 1e-9);
        }
    }
}

// With three teeth the position is 3/2 + 0.5 = 2, which puts tooth 2 on the centre line. Its two
// sides must then mirror each other in x and agree in y.
TEST_F(MeshCompositionTest, MiddleWheelToothOnTheCentreLineFacesAPinionSpace) {
    s.drawnTeeth1 = 3;
    s.drawnTeeth2 = 3;
    s.meshPosition = s.drawnTeeth2 / 2.0 + 0.5;
    RecordingSink sink;
    composeMesh(s, nullptr, &sink);
    const auto wheel = sink.ofGear(2);
    ASSERT_EQ(wheel.size(), 3u);
    const ToothPoints& middle = wheel[1]->points;
    for (int i = 0; i < s.n; ++i) {
        EXPECT_NEAR(middle.inv.x[0][i], -middle.inv.x[1][i], 1e-12);
        EXPECT_NEAR(middle.inv.y[0][i], middle.inv.y[1][i], 1e-12);
        EXPECT_LT(middle.inv.y[1][i], s.aUsed);  // the tooth points from the wheel centre to the pinion
    }
    // The root-space centre between pinion teeth 2 and 3 lies on the centre line, below the wheel tooth.
    const auto pinion = sink.ofGear(1);
    // The same root point is reached from both neighbours: it ends side 1 of tooth 2 and side 0 of
    // tooth 3, at the root radius df1/2.
    EXPECT_NEAR(pinion[1]->points.root.x[1][0], 0, 1e-12);
    EXPECT_NEAR(pinion[1]->points.root.y[1][0], s.df1 / 2, 1e-12);
    EXPECT_NEAR(pinion[2]->points.root.x[0][0], 0, 1e-12);
}

// Inside test by winding for a closed polygon.
bool inside(const std::vector<double>& px, const std::vector<double>& py, double x, double y) {
    // Each edge that crosses the height y to the right of the point flips the flag, so an odd
    // number of crossings means inside. The first condition also ensures that the two ends differ
    // in y, which keeps the division from being by zero. j starts at the last point, which closes
    // the outline without repeating its first one.
    bool in = false;
    for (std::size_t i = 0, j = px.size() - 1; i < px.size(); j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
    }
    return in;
}

// The outline of a placed tooth: fillet and involute of side 1 up, then side 2 down.
void toothOutline(const GearPairState& s, const ToothPoints& t, std::vector<double>& px, std::vector<double>& py) {
    // The caller reuses the same vectors for one tooth after another, so the previous outline has
    // to go first.
    px.clear();
    py.clear();
    for (int i = 0; i < s.np; ++i) px.push_back(t.fil.x[0][i]), py.push_back(t.fil.y[0][i]);
    for (int i = 0; i < s.n; ++i) px.push_back(t.inv.x[0][i]), py.push_back(t.inv.y[0][i]);
    // The second side runs backwards from tip to root; in forward order the outline would cross
    // itself and the inside test would give wrong answers.
    for (int i = s.n - 1; i >= 0; --i) px.push_back(t.inv.x[1][i]), py.push_back(t.inv.y[1][i]);
    for (int i = s.np - 1; i >= 0; --i) px.push_back(t.fil.x[1][i]), py.push_back(t.fil.y[1][i]);
}

// Number of wheel points that lie inside a pinion tooth.
int penetratingPoints(const GearPairState& s, const RecordingSink& sink) {
    // Tests points of the wheel against outlines of the pinion, not the reverse. A point inside
    // two pinion outlines would count twice, which does not matter to callers that ask for zero or
    // more than zero.
    int count = 0;
    std::vector<double> px, py;
    for (const auto* p : sink.ofGear(1)) {
        toothOutline(s, p->points, px, py);
        for (const auto* w : sink.ofGear(2))
            for (int side = 0; side < 2; ++side) {
                for (int i = 0; i < s.n; ++i) count += inside(px, py, w->points.inv.x[side][i], w->points.inv.y[side][i]);
                for (int i = 0; i < s.np; ++i) count += inside(px, py, w->points.fil.x[side][i], w->points.fil.y[side][i]);
            }
    }
    return count;
}

TEST_F(MeshCompositionTest, BacklashFreeExternalMeshDoesNotInterpenetrate) {
    // The inside test sees straight edges between the points. Flanks without backlash touch, so
    // finer curves than the usual 10 and 4 points are needed to keep chord errors from deciding
    // the result.
    s.n = 60;
    s.np = 20;
    s.drawnTeeth1 = 5;
    s.drawnTeeth2 = 5;
    for (double position : {2.5, 2.6, 2.75, 2.9, 3.0, 3.2}) {
        s.meshPosition = position;
        RecordingSink sink;
        composeMesh(s, nullptr, &sink);
        EXPECT_EQ(penetratingPoints(s, sink), 0) << "meshPosition " << position;
    }
    // The check has teeth: the wheel turned by a tenth of a pitch runs into the pinion.
    s.meshPosition = 2.75;
    RecordingSink sink;
    // No turn for the pinion and a tenth of a pitch for the wheel. composeGear is called directly
    // because composeMesh takes no shares from its caller.
    const BacklashShares turned{0, 0.1 * s.pitchAngle2};
    PlacedTooth tooth{};
    composeGear(s, 2, turned, tooth, nullptr, &sink);
    composeGear(s, 1, turned, tooth, nullptr, &sink);
    EXPECT_GT(penetratingPoints(s, sink), 0);
}

// The lamellas start from the placed point itself, without any turn. For the pinion the values are
// compared exactly; the wheel turns about a centre away from the origin, so a rounding error is
// allowed for.
TEST_F(MeshCompositionTest, FirstLamellaIsThePlacedPoint) {
    s.nLam = 3;
    s.facewidth = 30;
    setHelix(s, 15);
    // Called after the number of lamellas and the face width are set, since the thickness comes
    // from both.
    updateLamellaThickness(s);
    double lamX[kMaxLamellas], lamY[kMaxLamellas];
    const LamellaTurn pinion = lamellaTurn(s, 1);
    rotateThroughLamellas(pinion, -3.25, 51.5, lamX, lamY);
    EXPECT_EQ(lamX[0], -3.25);
    EXPECT_EQ(lamY[0], 51.5);
    const LamellaTurn wheel = lamellaTurn(s, 2);
    rotateThroughLamellas(wheel, 2.5, 52.75, lamX, lamY);
    EXPECT_NEAR(lamX[0], 2.5, 1e-13);
    EXPECT_NEAR(lamY[0], 52.75, 1e-13);
}

TEST_F(MeshCompositionTest, LamellasTurnByTheHelix) {
    s.nLam = 4;
    s.facewidth = 40;
    setHelix(s, 15);
    updateLamellaThickness(s);
    EXPECT_DOUBLE_EQ(s.lamThick, 10);
    // A plate of thickness b turns the gear by 2·b·tan(beta)/d, and with d = z·mn/cos(beta) this
    // becomes sin(beta)·2·b/(z·mn). For 15° and 10 mm the pinion turns 0.2588·20/100 = 0.05176 rad
    // per plate and the wheel 0.02753 rad.
    const double twist1 = std::sin(s.beta) * 2 * 10 / (25 * 4), twist2 = std::sin(s.beta) * 2 * 10 / (47 * 4);
    // A right-handed pinion turns clockwise from plate to plate, the external wheel the other way
    // about its centre, an internal wheel the same way about its centre; a left hand reverses all.
    struct Case { const char* hand; int kind; int gear; double turnPerPlate; };
    const Case cases[] = {{"prava", 1, 1, -twist1}, {"prava", 1, 2, twist2}, {"leva", 1, 1, twist1},
                          {"leva", 1, 2, -twist2}, {"prava", 2, 2, -twist2}, {"leva", 2, 2, twist2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hand << " kind " << c.kind << " gear " << c.gear);
        GearPairState t = s;
        t.helixHand = c.hand;
        if (c.kind == 2) {
            t.z2 = -47;
            recomputePair(t);
        }
        const double cy = c.gear == 1 ? 0 : t.aUsed;
        // The point lies almost straight above the centre, at about 1.5 rad. Four plates turn it
        // by at most 0.21 rad, so atan2 does not reach its jump at half a turn and the differences
        // can be compared directly.
        const double x = 3, y = cy + 40;
        double lamX[kMaxLamellas], lamY[kMaxLamellas];
        rotateThroughLamellas(lamellaTurn(t, c.gear), x, y, lamX, lamY);
        const double start = std::atan2(y - cy, x);
        // Four plates have five faces, so the indices run from 0 to 4, with 0 the unturned face.
        for (int j = 0; j <= 4; ++j) {
            EXPECT_NEAR(std::hypot(lamX[j], lamY[j] - cy), std::hypot(x, y - cy), 1e-9);
            EXPECT_NEAR(std::atan2(lamY[j] - cy, lamX[j]) - start, j * c.turnPerPlate, 1e-12) << "lamella " << j;
        }
    }
}

// A chamfering edge ticked in the tools window has no segment until the recompute has found where
// it starts: until then the tooth keeps its plain tip, with no message, and the state says so.
TEST_F(MeshCompositionTest, ChamferTickedSinceTheLastRecomputeHasNoSegmentYet) {
    // The box is ticked in the view first because the click handler is given only its name and
    // takes the state from the view.
    view.setChecked(Window::Tools, "CheckBox3", true);
    toolsCheckBoxClicked(s, "CheckBox3");
    EXPECT_EQ(s.chamfer2On, 1);
    // The void mark keeps the ticked edge out of the tooth's segments until its start is known;
    // toothSegments needs chamfer2On set and this mark clear.
    EXPECT_EQ(s.chamfer2Void, 1);
    EXPECT_FALSE(toothSegments(s, 2).chamfer);
    RecordingPainter painter;
    composeMesh(s, &painter);
    for (const std::string& step : painter.steps) EXPECT_EQ(step.find("chamfer"), std::string::npos) << step;
    EXPECT_TRUE(view.messages.empty());

    // The recompute finds the start and clears the mark, after which the same tooth has its
    // chamfer segment without another click.
    recomputeGeometry(s);
    EXPECT_EQ(s.chamfer2Void, 0);
    EXPECT_TRUE(toothSegments(s, 2).chamfer);
}

} // namespace
} // namespace gerolan
