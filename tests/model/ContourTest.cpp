// Tooth contours as the tools cut them: involutes on their involutes, fillets from root to flank, joints, mirror and thinning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "profile/ChamferProtuberanceContour.h"
#include "profile/ContourCurves.h"
#include "profile/InternalWheelContour.h"
#include "profile/RackContour.h"
#include "support/PairGeometryFixture.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

using fixture::PairInput;

// Absolute tolerance for lengths and radii. Polar angles are held to 1e-12 instead, and results
// that must come out of the same arithmetic are compared exactly.
constexpr double kMm = 1e-9;

// One gear pair and the name that failure messages give it. Fields left out at the end of a row
// keep the defaults of PairInput. Several tests pick rows of kPairs by index: 1 is the shifted
// helical pair, 5 and 6 have a sharp cutter, 7 and 8 a rounded one. A new row therefore belongs at
// the end, or those indices must be changed with it.
struct PairCase {
    const char* name;
    PairInput input;
};

// z1, z2, mn, x1, x2, betaDeg, n, np, rof1*, rof2*, z0, x0, rhoa0*
const PairCase kPairs[] = {
    {"start pair", {}},
    {"helical shifted", {19, 73, 4, 0.4, -0.2, 15, 31, 12}},
    {"largest counts", {200, 200, 4, 0, 0, 0, 200, 200}},
    {"fewest points", {30, 60, 3, 0, 0, 0, 2, 2}},
    {"three points, helical", {30, 60, 3, 0.2, 0.1, 8, 3, 3}},
    {"internal, sharp cutter", {20, -60, 4, 0, 0, 0, 10, 8}},
    {"internal shifted, sharp cutter", {20, -60, 4, 0.1, 0.3, 0, 25, 12, 0.38, 0.38, 30, 0.1}},
    {"internal, rounded cutter", {20, -60, 4, 0, 0, 0, 10, 8, 0.38, 0.38, 35, 0, 0.25}},
    {"internal helical shifted, rounded cutter", {22, -70, 3, 0.1, 0.3, 12, 40, 20, 0.38, 0.38, 30, 0.1, 0.25}},
    // Steep helices, where the transverse rounding reaches past the cutter's tip, and where the
    // stretch onto the involute start carries the fillet past the root circle.
    {"internal steep helix, rounded cutter", {25, -117, 4, 0, 0, 74.561, 10, 8, 0.38, 0.38, 35, 0, 0.4697}},
    {"internal helix of 56 degrees, rounded cutter",
     {50, -73, 6.166, 0.154, 0.367, 56.159, 10, 4, 0.38, 0.38, 35, 0, 0.251}},
};

double radius(double x, double y) { return std::hypot(x, y); }

// The polar angle from the tooth axis of a point at radius r of a flank involute: half the
// tooth thickness angle. For the internal wheel the space is the involute tooth of thickness st2
// at its pitch circle, and the tooth takes the rest of the pitch angle.
double involutePolarAngle(const GearPairState& s, int gear, double r) {
    // The internal wheel carries negative z2, d2 and db2, so magnitudes are taken before any angle
    // is formed. Half the pitch angle less half the space angle leaves half the tooth: with z2 =
    // -60, half the pitch is pi/60, or 3 degrees, and a space of 1.4 degrees to each side leaves
    // 1.6 degrees for the tooth.
    if (gear == 2 && s.pairKind == 2)
        return kPi / std::fabs(s.z2) -
               fixture::halfThicknessAngle(s.st2, std::fabs(s.d2), std::fabs(s.db2), s.alfat, r);
    return gear == 2 ? fixture::halfThicknessAngle(s.st2, s.d2, s.db2, s.alfat, r)
                     : fixture::halfThicknessAngle(s.st1, s.d1, s.db1, s.alfat, r);
}

// The generated arrays are shared by both gears, so the accessors return points of whichever gear
// generateGear was last called for, and a test that needs an earlier contour must copy it first.
// They read side 2 only, since the other side is covered by the mirror test.
class ContourTest : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;

    void SetUp() override { s.view = &view; }
    // A fresh state for every pair, so that no setting of the previous case carries over.
    void setUp(const PairInput& input) {
        s = GearPairState{};
        // The assignment above replaces the view pointer too, so it is set again before the pair
        // is built. The view itself is not emptied, so its messages add up over all the pairs of a
        // test.
        s.view = &view;
        fixture::setUpPair(s, input);
    }
    // The pinion of an internal pair is an ordinary external gear, so both the gear number and the
    // pair kind have to be asked.
    bool internalWheel(int gear) const { return gear == 2 && s.pairKind == 2; }
    // The first index 1 is side 2 of the tooth. Point indices count from 0, while the failure
    // messages count from 1.
    ContourPoint inv(int i) const { return {s.genInvX[1][i], s.genInvY[1][i]}; }
    ContourPoint fil(int i) const { return {s.genFilX[1][i], s.genFilY[1][i]}; }
    // The end of the involute that meets the fillet.
    ContourPoint involuteStart(int gear) const { return inv(internalWheel(gear) ? s.n - 1 : 0); }
};

// The tolerance applies to x and y separately, not to the distance between the points.
void expectSamePoint(ContourPoint a, ContourPoint b, double tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

// An exact comparison without rounding tolerance: a point that was recomputed by a slightly
// different route fails here, and so does a NaN. Zeros of either sign count as equal.
void expectBitEqual(ContourPoint a, ContourPoint b, const std::string& what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
}

// The tooth axis is +y, so mirroring changes the sign of x and leaves y alone. The comparison is
// exact, which means that both sides must get the same arithmetic. The row length belongs to the
// parameter type, so the compiler picks this overload or the next one by the array passed.
void expectMirrored(const double x[2][201], const double y[2][201], int count, const std::string& what) {
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(x[0][i], -x[1][i]) << what << " point " << i + 1;
        EXPECT_EQ(y[0][i], y[1][i]) << what << " point " << i + 1;
    }
}

// The same check for arrays with rows of 25 places; count must not exceed that.
void expectMirrored(const double x[2][25], const double y[2][25], int count, const std::string& what) {
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(x[0][i], -x[1][i]) << what << " point " << i + 1;
        EXPECT_EQ(y[0][i], y[1][i]) << what << " point " << i + 1;
    }
}

TEST_F(ContourTest, EveryInvolutePointLiesOnItsInvoluteFromFormToTipDiameter) {
    for (const PairCase& pair : kPairs) {
        for (int gear : {2, 1}) {
            setUp(pair.input);
            fixture::generateGear(s, gear);
            const std::string what = std::string(pair.name) + ", gear " + std::to_string(gear);
            for (int i = 0; i < s.n; ++i) {
                const double r = radius(inv(i).x, inv(i).y);
                // atan2 takes x first because the angle is measured from the +y axis. The expected
                // angle uses the radius of the point itself, so this proves only that the point
                // lies on the curve; where the curve begins and ends is checked separately below.
                EXPECT_NEAR(std::atan2(inv(i).x, inv(i).y), involutePolarAngle(s, gear, r), 1e-12)
                    << what << " point " << i + 1;
            }
            // The diameters of the internal wheel are negative, hence the magnitudes.
            const double form = (gear == 2 ? std::fabs(s.dFf2) : s.dFf1) / 2;
            const double tip = (gear == 2 ? std::fabs(s.dTipEnd2) : s.dTipEnd1) / 2;
            // The internal wheel's involute runs from its tip to its form circle.
            const int formPoint = internalWheel(gear) ? s.n - 1 : 0;
            const int tipPoint = internalWheel(gear) ? 0 : s.n - 1;
            EXPECT_NEAR(radius(inv(formPoint).x, inv(formPoint).y), form, kMm) << what;
            EXPECT_NEAR(radius(inv(tipPoint).x, inv(tipPoint).y), tip, kMm) << what;
        }
    }
    // One check after the loops is enough, as messages of all the pairs and both gears are still
    // in the view.
    EXPECT_TRUE(view.messages.empty());
}

// Only the two ends of the fillet are checked. For the pair with np = 2 they are the whole fillet,
// since point 0 lies on the root circle and point 1 is already the joint.
TEST_F(ContourTest, FilletRunsFromTheRootCircleToTheStartOfTheInvolute) {
    for (const PairCase& pair : kPairs) {
        for (int gear : {2, 1}) {
            setUp(pair.input);
            fixture::generateGear(s, gear);
            const std::string what = std::string(pair.name) + ", gear " + std::to_string(gear);
            const double root = std::fabs(gear == 2 ? s.df2 : s.df1) / 2;
            EXPECT_NEAR(radius(fil(0).x, fil(0).y), root, kMm) << what;
            // The crest rounding ends at its tangency with the straight flank, which cuts the
            // first point of the involute; the Fellows cutter ends where its tip leaves the flank.
            expectSamePoint(fil(s.np - 1), involuteStart(gear), kMm, what);
        }
    }
}

TEST_F(ContourTest, EveryPointOfTheInternalWheelLiesBetweenItsTipAndRootCircles) {
    for (const PairCase& pair : kPairs) {
        if (pair.input.z2 > 0) continue;
        setUp(pair.input);
        fixture::generateGear(s, 2);
        // On an internal wheel the teeth point inwards, so the tip circle is the smaller one and
        // gives the lower bound, while the root circle gives the upper.
        const double tip = std::fabs(s.da2) / 2;
        const double root = std::fabs(s.df2) / 2;
        for (int i = 0; i < s.n; ++i) {
            EXPECT_GE(radius(inv(i).x, inv(i).y), tip - kMm) << pair.name << " involute " << i + 1;
            EXPECT_LE(radius(inv(i).x, inv(i).y), root + kMm) << pair.name << " involute " << i + 1;
        }
        for (int i = 0; i < s.np; ++i) {
            EXPECT_GE(radius(fil(i).x, fil(i).y), tip - kMm) << pair.name << " fillet " << i + 1;
            EXPECT_LE(radius(fil(i).x, fil(i).y), root + kMm) << pair.name << " fillet " << i + 1;
        }
    }
}

TEST_F(ContourTest, SideOneMirrorsSideTwoAlsoAfterThinning) {
    const BacklashTechnology technologies[] = {BacklashTechnology::WidenCutter, BacklashTechnology::RegrindInvolute};
    for (const PairCase& pair : kPairs) {
        for (BacklashTechnology technology : technologies) {
            for (int gear : {2, 1}) {
                setUp(pair.input);
                // Chamfer and protuberance are added to external pairs only. The condition looks
                // at the pair and not at the gear, so the pinion of an internal pair goes without
                // them too, and the checks below skip those arrays on the same condition.
                if (pair.input.z2 > 0) {
                    fixture::addChamfer(s, gear);
                    fixture::addProtuberance(s, gear, 17.1608, 0.13399, 1.38399, 0.38);
                }
                fixture::setBacklash(s, 0.2, technology);
                fixture::generateGear(s, gear);
                const std::string what = std::string(pair.name) + ", gear " + std::to_string(gear);
                expectMirrored(s.genInvX, s.genInvY, s.n, what + " involute");
                expectMirrored(s.genFilX, s.genFilY, s.np, what + " fillet");
                if (pair.input.z2 > 0) {
                    expectMirrored(s.genChamX, s.genChamY, s.nCham, what + " chamfer");
                    expectMirrored(s.genProtX, s.genProtY, s.nProt, what + " protuberance");
                }
            }
        }
    }
}

// Radius and polar angle of side 2 point i of an array pair.
struct Polar {
    // The angle is measured from the tooth axis and is positive towards +x, so a smaller angle on
    // side 2 means a thinner tooth.
    double r, angle;
};

// Deducing the row length N lets one function serve the arrays of either size. The result is a
// copy, which stays valid when the next generation overwrites the arrays.
template <std::size_t N>
std::vector<Polar> polarPoints(const double (&x)[2][N], const double (&y)[2][N], int count) {
    std::vector<Polar> points;
    for (int i = 0; i < count; ++i) points.push_back({radius(x[1][i], y[1][i]), std::atan2(x[1][i], y[1][i])});
    return points;
}

// Thinning has to be a pure turn about the gear centre: each radius stays as it was and each polar
// angle drops by the same e. A positive e moves side 2 towards the axis.
void expectTurnedTowardsTheAxis(const std::vector<Polar>& before, const std::vector<Polar>& after, double e,
                                const std::string& what) {
    // This guards the indexing of after below. A failed ASSERT leaves only this helper, and the
    // calling test goes on with its next segment.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].r, before[i].r, kMm) << what << " point " << i + 1;
        EXPECT_NEAR(after[i].angle, before[i].angle - e, 1e-12) << what << " point " << i + 1;
    }
}

TEST_F(ContourTest, WidenedCutterThinsEverySegmentOfTheToothByAQuarterOfTheBacklashAngle) {
    for (int gear : {2, 1}) {
        PairInput input;
        input.n = 24;
        input.np = 16;
        setUp(input);
        fixture::addChamfer(s, gear);
        fixture::addProtuberance(s, gear, 17.1608, 0.13399, 1.38399, 0.38);
        // The first generation, before any backlash is set, gives the reference. The same state is
        // then generated again, so backlash is the only difference between the two contours.
        fixture::generateGear(s, gear);
        const auto inv0 = polarPoints(s.genInvX, s.genInvY, s.n);
        const auto fil0 = polarPoints(s.genFilX, s.genFilY, s.np);
        const auto cham0 = polarPoints(s.genChamX, s.genChamY, s.nCham);
        const auto prot0 = polarPoints(s.genProtX, s.genProtY, s.nProt);
        fixture::setBacklash(s, 0.2, BacklashTechnology::WidenCutter);
        fixture::generateGear(s, gear);
        // Each side turns by a quarter of the angle. A backlash angle of 0.004 rad gives e =
        // 0.001, and as the sides mirror each other the tooth loses 0.002 in all.
        const double e = 0.25 * (gear == 2 ? s.backlashAngle2 : s.backlashAngle1);
        const std::string what = "gear " + std::to_string(gear);
        expectTurnedTowardsTheAxis(inv0, polarPoints(s.genInvX, s.genInvY, s.n), e, what + " involute");
        expectTurnedTowardsTheAxis(fil0, polarPoints(s.genFilX, s.genFilY, s.np), e, what + " fillet");
        expectTurnedTowardsTheAxis(cham0, polarPoints(s.genChamX, s.genChamY, s.nCham), e, what + " chamfer");
        expectTurnedTowardsTheAxis(prot0, polarPoints(s.genProtX, s.genProtY, s.nProt), e, what + " protuberance");
    }
}

TEST_F(ContourTest, InternalWheelIsThinnedWithTheInternalShareOfItsNegativeBacklashAngle) {
    setUp(kPairs[5].input);
    fixture::generateGear(s, 2);
    const auto inv0 = polarPoints(s.genInvX, s.genInvY, s.n);
    const auto fil0 = polarPoints(s.genFilX, s.genFilY, s.np);
    fixture::setBacklash(s, 0.2, BacklashTechnology::WidenCutter);
    fixture::generateGear(s, 2);
    ASSERT_LT(s.backlashAngle2, 0);
    // The backlash angle of the internal wheel is negative, so the sign is turned to make e
    // positive: -0.004 rad gives e = 0.001. With the sign left as it is, the check would expect a
    // thicker tooth.
    const double e = -0.25 * s.backlashAngle2;
    expectTurnedTowardsTheAxis(inv0, polarPoints(s.genInvX, s.genInvY, s.n), e, "involute");
    expectTurnedTowardsTheAxis(fil0, polarPoints(s.genFilX, s.genFilY, s.np), e, "fillet");
}

TEST_F(ContourTest, NoThinningWithoutBacklashOrUnlessTheTeethAreWeakenedDirectly) {
    struct Case {
        const char* name;
        double jn;
        BacklashMethod method;
        BacklashTechnology technology;
    } const cases[] = {
        {"no backlash, widened cutter", 0, BacklashMethod::Direct, BacklashTechnology::WidenCutter},
        {"no backlash, reground involute", 0, BacklashMethod::Direct, BacklashTechnology::RegrindInvolute},
        {"extra shift, widened cutter", 0.2, BacklashMethod::ExtraAmc, BacklashTechnology::WidenCutter},
        {"wheel shift, reground involute", 0.2, BacklashMethod::WheelShift, BacklashTechnology::RegrindInvolute},
    };
    // One external helical pair and one internal pair with a sharp cutter, so both ways of
    // generating a wheel are covered.
    for (const PairCase* pair : {&kPairs[1], &kPairs[6]}) {
        setUp(pair->input);
        fixture::generateGear(s, 2);
        // The copy holds the contour without backlash. The cases then run one after another on the
        // same state, each setting its own backlash, technology and method before it generates
        // again.
        GearPairState reference = s;
        for (const Case& c : cases) {
            fixture::setBacklash(s, c.jn, c.technology);
            // Assigned after setBacklash, so that the method of the case is the one in force
            // during generation.
            s.method = c.method;
            fixture::generateGear(s, 2);
            for (int i = 0; i < s.n; ++i)
                expectBitEqual(inv(i), {reference.genInvX[1][i], reference.genInvY[1][i]}, c.name);
            for (int i = 0; i < s.np; ++i)
                expectBitEqual(fil(i), {reference.genFilX[1][i], reference.genFilY[1][i]}, c.name);
        }
    }
}

TEST_F(ContourTest, ChamferSegmentIsNotThinnedUnlessItHasBeenGenerated) {
    setUp({});
    // The point is written by hand and no chamfer is generated. It lies at 90 degrees to the tooth
    // axis, where even a small turn shows: e = 0.001 would change y from 0 to about 0.001.
    s.genChamX[1][0] = 1;
    s.genChamY[1][0] = 0;
    fixture::setBacklash(s, 0.2, BacklashTechnology::WidenCutter);
    thinForBacklash(s, Segment::Chamfer);
    expectBitEqual({s.genChamX[1][0], s.genChamY[1][0]}, {1, 0}, "chamfer");
}

// An undercut pinion (z1 = 10, mn = 1) whose involute starts where the crest trochoid crosses it.
class UndercutPinionTest : public ContourTest {
protected:
    void setUpUndercut(std::uint16_t np) {
        PairInput input;
        input.z1 = 10;
        input.z2 = 40;
        input.mn = 1;
        input.np = np;
        setUp(input);
        // The form diameter and its pressure angle describe the same point, so they are replaced
        // together. The diameter must stay above the base diameter for the arccosine to exist.
        s.dFf1 = 9.4512;
        s.alfaFf1 = std::acos(s.db1 / s.dFf1);
    }
    // The trochoid point of the crest at the generated parameter of fillet point i.
    ContourPoint rawFilletPoint(int i) {
        // Computed straight from the curve, without the cut at the involute or any thinning, so it
        // shows where the trochoid would run if nothing ended it.
        const RackFilletCurve crest{s.xC1Star, s.yC1Star, s.rof1Star, s.d1, s.mn, s.beta};
        double theta = kPi / 2;
        // np points make np - 1 equal steps from pi/2 at the root down to the transverse pressure
        // angle. With np = 2 a single step covers the whole range; np must be at least 2.
        const double dtheta = (kPi / 2 - s.alfat) / (s.np - 1);
        // The step is subtracted repeatedly instead of using i * dtheta, because the two can
        // differ in the last bits.
        for (int k = 0; k < i; ++k) theta = theta - dtheta;
        return rackFilletPoint(s, crest, theta);
    }
};

TEST_F(UndercutPinionTest, FilletRisingAboveTheInvoluteStartEndsExactlyThereUnderTheWidenedCutter) {
    for (std::uint16_t np : {2, 12}) {
        setUpUndercut(np);
        fixture::generateGear(s, 1);
        // A precondition of the test: unless the last trochoid point rises above the involute
        // start, there is nothing to cut off and the exact match below would not show the cut.
        ASSERT_GT(rawFilletPoint(np - 1).y, inv(0).y) << "the trochoid crosses the involute";
        expectBitEqual(fil(np - 1), inv(0), "np " + std::to_string(np));
        // The technology does not matter without backlash.
        s.technology = BacklashTechnology::RegrindInvolute;
        fixture::generateGear(s, 1);
        expectBitEqual(fil(np - 1), inv(0), "regrind without backlash, np " + std::to_string(np));
        // With backlash both are thinned alike and still meet.
        fixture::setBacklash(s, 0.1, BacklashTechnology::WidenCutter);
        fixture::generateGear(s, 1);
        expectBitEqual(fil(np - 1), inv(0), "widened cutter with backlash, np " + std::to_string(np));
    }
}

TEST_F(UndercutPinionTest, RegroundInvoluteMeetsTheUnthinnedFilletOnItsLevel) {
    for (std::uint16_t np : {2, 12}) {
        setUpUndercut(np);
        fixture::generateGear(s, 1);
        // Both points are copied by value, because the second generation writes over the arrays
        // they come from.
        const ContourPoint rootPoint = fil(0);
        const ContourPoint unthinnedStart = inv(0);
        fixture::setBacklash(s, 0.1, BacklashTechnology::RegrindInvolute);
        fixture::generateGear(s, 1);
        const std::string what = "np " + std::to_string(np);
        // Only the involute is thinned.
        expectBitEqual(fil(0), rootPoint, what);
        EXPECT_NEAR(radius(inv(0).x, inv(0).y), radius(unthinnedStart.x, unthinnedStart.y), kMm) << what;
        EXPECT_LT(inv(0).x, unthinnedStart.x) << what;
        // The joint lies on the chord of the trochoid that crosses the thinned involute's level.
        const ContourPoint joint = fil(np - 1);
        // Exact equality, because the joint takes its level from the start of the thinned
        // involute. Only its x is interpolated along the chord.
        EXPECT_EQ(joint.y, inv(0).y) << what;
        // Looks for the first trochoid point above the level of the joint, starting at 1 so that
        // there is a point before it. With np = 2 the loop does not run, and the chord joins the
        // only two points.
        int crossing = 1;
        while (crossing < np - 1 && rawFilletPoint(crossing).y <= inv(0).y) ++crossing;
        const ContourPoint below = rawFilletPoint(crossing - 1);
        const ContourPoint above = rawFilletPoint(crossing);
        // These two checks confirm that the chord really spans the level, also when the search
        // stopped at the last point without finding a crossing.
        ASSERT_LT(below.y, inv(0).y) << what;
        ASSERT_GT(above.y, inv(0).y) << what;
        // The trochoid may run towards larger or smaller x between the two points, so the bounds
        // are sorted first.
        EXPECT_GT(joint.x, std::min(below.x, above.x)) << what;
        EXPECT_LT(joint.x, std::max(below.x, above.x)) << what;
        EXPECT_GT(joint.x, inv(0).x) << what << ": the fillet keeps the unthinned tooth's width";
    }
}

TEST_F(ContourTest, ChamferInvoluteRunsFromTheEndOfTheWorkingInvoluteToTheTip) {
    for (int gear : {1, 2}) {
        setUp(kPairs[1].input);
        fixture::addChamfer(s, gear);
        fixture::generateGear(s, gear);
        const std::string what = "gear " + std::to_string(gear);
        const ContourPoint start{s.genChamX[1][0], s.genChamY[1][0]};
        expectSamePoint(start, inv(s.n - 1), kMm, what);
        const ContourPoint tip{s.genChamX[1][s.nCham - 1], s.genChamY[1][s.nCham - 1]};
        EXPECT_NEAR(radius(tip.x, tip.y), (gear == 2 ? s.da2 : s.da1) / 2, kMm) << what;
        const double d = gear == 2 ? s.d2 : s.d1;
        // The transverse tooth thickness of the chamfer flank at the pitch circle, built from the
        // chamfer's own shift and pressure angle. Without shift, mn = 4 and 15 degrees of helix
        // give (pi/2) * 4 / cos 15 = 6.505.
        const double stK = (kPi / 2 + 2 * (gear == 2 ? s.xK2 : s.xK1) * std::tan(gear == 2 ? s.alfaKP02 : s.alfaKP01)) *
                           s.mn / std::cos(s.beta);
        for (int i = 0; i < s.nCham; ++i) {
            const double r = radius(s.genChamX[1][i], s.genChamY[1][i]);
            // The chamfer is an involute of its own base circle, so dbK and alfaKt enter here
            // instead of the values of the working flank.
            EXPECT_NEAR(std::atan2(s.genChamX[1][i], s.genChamY[1][i]),
                        fixture::halfThicknessAngle(stK, d, gear == 2 ? s.dbK2 : s.dbK1,
                                                    gear == 2 ? s.alfaKt2 : s.alfaKt1, r),
                        1e-12)
                << what << " point " << i + 1;
        }
    }
}

TEST_F(ContourTest, ProtuberanceInvoluteLinksTheFilletToTheWorkingInvolute) {
    for (int gear : {1, 2}) {
        PairInput input;
        input.z1 = 30;
        input.z2 = 60;
        input.np = 24;
        setUp(input);
        fixture::addProtuberance(s, gear, 17.1608, 0.13399, 1.38399, 0.38);
        // The test needs a relief that is left on the finished tooth; without it there would be no
        // segment between fillet and involute to check.
        ASSERT_TRUE(gear == 2 ? s.protub2Present : s.protub1Present);
        fixture::generateGear(s, gear);
        const std::string what = "gear " + std::to_string(gear);
        const ContourPoint first{s.genProtX[1][0], s.genProtY[1][0]};
        const ContourPoint last{s.genProtX[1][s.nProt - 1], s.genProtY[1][s.nProt - 1]};
        EXPECT_NEAR(radius(first.x, first.y), (gear == 2 ? s.dPrStart2 : s.dPrStart1) / 2, kMm) << what;
        // Together with the next check this closes the chain: the fillet ends where the relief
        // begins, and the relief ends where the working involute begins.
        expectSamePoint(last, inv(0), kMm, what);
        expectSamePoint(fil(s.np - 1), first, kMm, what);
        EXPECT_NEAR(radius(fil(0).x, fil(0).y), (gear == 2 ? s.df2 : s.df1) / 2, kMm) << what;
        const double d = gear == 2 ? s.d2 : s.d1;
        for (int i = 0; i < s.nProt; ++i) {
            const double r = radius(s.genProtX[1][i], s.genProtY[1][i]);
            EXPECT_NEAR(std::atan2(s.genProtX[1][i], s.genProtY[1][i]),
                        fixture::halfThicknessAngle(gear == 2 ? s.stPr2 : s.stPr1, d, gear == 2 ? s.dbPr2 : s.dbPr1,
                                                    gear == 2 ? s.alfaprt2 : s.alfaprt1, r),
                        1e-12)
                << what << " point " << i + 1;
        }
    }
}

TEST_F(ContourTest, FilletOfAProtuberanceToolWithoutReliefOnTheToothJoinsTheWorkingInvolute) {
    PairInput input;
    input.z1 = 30;
    input.z2 = 60;
    input.np = 16;
    setUp(input);
    // Saved before the protuberance tool is added, so that the form diameter of the plain tooth
    // can be put back below along with its pressure angle.
    const double formDiameter = s.dFf1;
    fixture::addProtuberance(s, 1, 17.1608, 0.13399, 1.38399, 0.38);
    s.protub1Present = 0;
    s.dFf1 = formDiameter;
    s.alfaFf1 = std::acos(s.db1 / formDiameter);
    fixture::generateGear(s, 1);
    expectBitEqual(fil(s.np - 1), inv(0), "the fillet ends on the working involute");
    EXPECT_NEAR(radius(fil(0).x, fil(0).y), s.df1 / 2, kMm);
}

TEST_F(ContourTest, FullyRoundedCutterPutsTheFirstFilletPointInTheMiddleOfTheRootSpace) {
    for (const PairCase* pair : {&kPairs[7], &kPairs[8]}) {
        setUp(pair->input);
        s.fullyRounded0 = 1;
        fixture::generateGear(s, 2);
        EXPECT_NEAR(radius(fil(0).x, fil(0).y), std::fabs(s.df2) / 2, kMm) << pair->name;
        // The middle of the space lies half a pitch from the tooth axis. For z2 = -60 that is
        // pi/60 = 0.05236 rad, the angle at which both flanks of the space meet.
        EXPECT_NEAR(std::atan2(fil(0).x, fil(0).y), kPi / std::fabs(s.z2), 1e-12) << pair->name;
    }
}

TEST_F(ContourTest, RoundedCutterBeyondTheCriticalSumsKeepsTheWheelsPreviousFillet) {
    setUp(kPairs[7].input);
    fixture::generateGear(s, 2);
    const GearPairState wheel = s;
    // Generating the pinion overwrites the shared arrays. The wheel's fillet can therefore
    // reappear below only if it was kept apart from them.
    fixture::generateGear(s, 1);
    // Puts the limit 0.01 below the present sum. Here x0 and x2 are 0, so xlim0 becomes -0.01 and
    // the sum of 0 exceeds it.
    s.xlim0 = s.x0 + s.x2 - 0.01;
    fixture::generateGear(s, 2);
    for (int i = 0; i < s.np; ++i) expectBitEqual(fil(i), {wheel.genFilX[1][i], wheel.genFilY[1][i]}, "kept fillet");
    expectMirrored(s.genFilX, s.genFilY, s.np, "kept fillet");
}

TEST_F(ContourTest, RoundedCutterBeyondTheCriticalSumsWithoutAPreviousFilletShrinksItOntoTheInvolute) {
    setUp(kPairs[7].input);
    // This time the critical sum of the pair itself is exceeded, and no wheel has been generated
    // before. With no fillet to fall back on, each point collapses onto the form end of the
    // involute, which is point n - 1 on an internal wheel.
    s.xlim = s.x1 + s.x2 - 0.01;
    fixture::generateGear(s, 2);
    for (int i = 0; i < s.np; ++i) expectBitEqual(fil(i), inv(s.n - 1), "point " + std::to_string(i + 1));
    expectMirrored(s.genFilX, s.genFilY, s.np, "shrunk fillet");
}

TEST_F(ContourTest, SharpCutterIsCutWhateverTheCriticalSums) {
    setUp(kPairs[5].input);
    fixture::generateGear(s, 2);
    const GearPairState reference = s;
    // The pinion is generated in between, so a match cannot come from points left behind in the
    // shared arrays.
    fixture::generateGear(s, 1);
    s.xlim = s.x1 + s.x2 - 0.01;
    fixture::generateGear(s, 2);
    for (int i = 0; i < s.np; ++i)
        expectBitEqual(fil(i), {reference.genFilX[1][i], reference.genFilY[1][i]}, "point " + std::to_string(i + 1));
}

TEST_F(ContourTest, ImpossibleFormDiameterIsReportedAndTheContourStaysFinite) {
    setUp({});
    // A form circle inside the base circle makes db1 / dFf1 greater than 1, for example 100 / 99 =
    // 1.01, where the arccosine is not defined.
    s.dFf1 = s.db1 - 1;
    fixture::generateGear(s, 1);
    // ASSERT and not EXPECT, because front() on an empty list would be undefined.
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.front().first, kErrorCaption);
    EXPECT_EQ(view.messages.front().second, "Invalid argument for arccosinus, impossible gearing parameters");
    // The error is reported but generation still runs to its end, so no NaN or infinity may reach
    // the arrays.
    for (int i = 0; i < s.n; ++i) EXPECT_TRUE(std::isfinite(inv(i).x) && std::isfinite(inv(i).y)) << i + 1;
    for (int i = 0; i < s.np; ++i) EXPECT_TRUE(std::isfinite(fil(i).x) && std::isfinite(fil(i).y)) << i + 1;
}

} // namespace
} // namespace gerolan
