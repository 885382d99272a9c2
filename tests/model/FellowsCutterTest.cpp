// Tests of the Fellows cutter geometry: tip thickness and rounding, generating mesh, full rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "profile/Vypocty_Fellow.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

constexpr double kDeg = kPi / 180;

double involute(double alpha) { return std::tan(alpha) - alpha; }

struct Point {
    double x, y;
};

double distance(Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The point at polar angle `angle` from the tooth axis (+y) on the circle of diameter d.
Point onCircle(double d, double angle) { return {d / 2 * std::sin(angle), d / 2 * std::cos(angle)}; }

// Distance of the origin from the line through p and q.
double originToLine(Point p, Point q) { return std::fabs(p.x * q.y - p.y * q.x) / distance(p, q); }

class FellowsCutter : public ::testing::Test {
protected:
    GearPairState s;
    RecordingView view;

    void SetUp() override {
        s.view = &view;
        setStartPair(s);
        // As in the program: the start pair is recomputed, then the wheel becomes internal with a
        // sharp cutter and the pair is recomputed before the cutter gets a rounding.
        recomputeGeometry(s);
        makeInternal(-47, 35);
        recomputeGeometry(s);
    }

    void makeInternal(double z2, double z0) {
        s.z2 = z2;
        s.z0 = z0;
        s.pairKind = 2;
        s.rof2Star = 0;
        s.rhoa0Star = 0;
        s.rhoa0 = 0;
    }

    void setRounding(double factor) {
        s.rhoa0Star = factor;
        s.rhoa0 = factor * s.mn;
    }

    // The right flank of a spur cutter tooth at diameter d, from the cutter's own tooth thickness.
    Point flankPoint(double d) const {
        const double half = (kPi / 2 + 2 * s.x0 * std::tan(s.alfan)) / s.z0 + involute(s.alfat) -
                            involute(std::acos(s.db0 / d));
        return onCircle(d, half);
    }

    // The tip rounding of a spur cutter must touch its involute flank at the form point: the centre
    // lies one radius from that point, on the flank's normal (a tangent of the base circle).
    void expectRoundingTouchesTheFlank(double centreAngle) const {
        const Point centre = onCircle(s.dC0, centreAngle);
        const Point form = flankPoint(s.dFa0);
        EXPECT_NEAR(distance(centre, form), s.rhoa0, 1e-9);
        EXPECT_NEAR(originToLine(centre, form), s.db0 / 2, 1e-9);
        EXPECT_NEAR(s.dC0 / 2 + s.rhoa0, s.da0 / 2, 1e-12);
    }
};

TEST_F(FellowsCutter, SharpTipHasNoRoundingValues) {
    s.dC0 = s.dFa0 = s.ca0 = -1;
    recomputeGeometry(s);
    EXPECT_NEAR(s.d0, 140, 1e-12);
    EXPECT_NEAR(s.da0, 150, 1e-12);
    EXPECT_NEAR(s.db0, 140 * std::cos(20 * kDeg), 1e-12);
    EXPECT_NEAR(s.u02, -47.0 / 35.0, 1e-15);
    EXPECT_NEAR(s.alfaa0, 0.5011171043561362, 1e-14);
    EXPECT_NEAR(s.sn0Star, kPi / 2, 1e-15);
    EXPECT_NEAR(s.sa0, 1.9721260407466774, 1e-12);
    EXPECT_NEAR(s.san0, s.sa0, 0);
    EXPECT_NEAR(s.etaTip0, 0.07661228316425434, 1e-14);
    EXPECT_EQ(s.dC0, -1);
    EXPECT_EQ(s.dFa0, -1);
    EXPECT_EQ(s.ca0, -1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, RoundedTipTouchesTheInvoluteAtItsFormPoint) {
    setRounding(0.38);
    recomputeGeometry(s);
    EXPECT_NEAR(s.dC0, 150 - 2 * 1.52, 1e-12);
    EXPECT_GT(s.ca0, 0);
    EXPECT_LT(s.ca0, s.rhoa0);
    EXPECT_NEAR(s.alfaFa0, std::acos(s.db0 / s.dFa0), 1e-15);
    // The tip land lies between the rays through the two rounding centres.
    expectRoundingTouchesTheFlank(s.sa0 / s.da0);
    EXPECT_GT(s.sa0, 0);
    EXPECT_LT(s.sa0, 1.9721260407466774);  // thinner than the sharp tip
    // The space angle is taken at the form point.
    const Point form = flankPoint(s.dFa0);
    EXPECT_NEAR(s.etaTip0, kPi / s.z0 - std::atan2(form.x, form.y), 1e-12);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, HelicalRoundedTipUsesTheTransverseRoundingRadius) {
    s.betaDeg = 15;
    s.beta = 15 * kDeg;
    setRounding(0.38);
    recomputeGeometry(s);
    EXPECT_NEAR(s.betaa0, std::atan(std::tan(15 * kDeg) * s.da0 / s.d0), 1e-15);
    EXPECT_NEAR(s.san0, std::cos(s.betaa0) * s.sa0, 1e-15);
    const double roll = std::sqrt(s.dFa0 * s.dFa0 - s.db0 * s.db0) / 2;
    const double centreRoll = std::sqrt(s.dC0 * s.dC0 - s.db0 * s.db0) / 2;
    EXPECT_NEAR(roll - centreRoll, 1.52 / std::cos(s.betab), 1e-9);
    EXPECT_TRUE(view.messages.empty());
}

// Stretched by 1/cos(betab) along the base tangent, the transverse rounding of a steep helix
// would touch the flank beyond the tip; the form point then lies on the tip circle, and the
// wheel's form circle within its root circle.
TEST_F(FellowsCutter, OnASteepHelixTheFormPointLiesNoFurtherOutThanTheTip) {
    makeInternal(-117, 35);
    s.betaDeg = 74.561;
    s.beta = 74.561 * kDeg;
    setRounding(0.4697);
    recomputeGeometry(s);
    EXPECT_EQ(s.dFa0, s.da0);
    EXPECT_EQ(s.ca0, 0);
    EXPECT_NEAR(s.alfaFa0, s.alfaa0, 1e-15);
    EXPECT_LT(std::fabs(s.dFf2), std::fabs(s.df2));
    EXPECT_GT(std::fabs(s.dFf2), std::fabs(s.da2));
}

TEST_F(FellowsCutter, FullRoundingPutsTheRoundingCentresOnTheToothAxis) {
    recomputeGeometry(s);
    fullRoundingRadius(s);
    EXPECT_EQ(s.fullyRounded0, 1);
    EXPECT_EQ(s.sa0, 0);
    EXPECT_EQ(s.san0, 0);
    EXPECT_NEAR(s.rhoa0, 1.6086801358493368, 1e-10);
    EXPECT_NEAR(s.rhoa0Star, s.rhoa0 / 4, 1e-15);
    expectRoundingTouchesTheFlank(0);
    // The tip geometry of a rounding this size, not held at zero, has no land left.
    s.fullyRounded0 = 0;
    cutterTipGeometry(s);
    EXPECT_NEAR(s.sa0, 0, 1e-9);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, FullRoundingFactorLeavesTheRoundingInForce) {
    setRounding(0.2);
    recomputeGeometry(s);
    EXPECT_NEAR(fullRoundingFactor(s), 1.6086801358493368 / 4, 1e-10);
    EXPECT_EQ(s.rhoa0Star, 0.2);
    EXPECT_EQ(s.rhoa0, 0.8);
    EXPECT_EQ(s.fullyRounded0, 0);
}

TEST_F(FellowsCutter, HelicalFullRoundingTendsToTheSpurOne) {
    recomputeGeometry(s);
    const double spur = fullRoundingFactor(s);
    s.beta = 1e-7;
    recomputeGeometry(s);
    EXPECT_NEAR(fullRoundingFactor(s), spur, 1e-9);
    s.beta = 15 * kDeg;
    recomputeGeometry(s);
    EXPECT_GT(std::fabs(fullRoundingFactor(s) - spur), 1e-4);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, RoundingsThatCannotMeetBelowTheModuleGiveTheModule) {
    // A cutter with a very low addendum has a tip so wide that the roundings would need more than mn.
    makeInternal(-120, 100);
    s.ha1Star = 0.1;
    s.c1Star = 0;
    s.hao2Star = 0.1;
    recomputeGeometry(s);
    refreshCutterBase(s);
    EXPECT_LT(fullRoundingResidual(s, 0.99 * s.mn), 0);
    fullRoundingRadius(s);
    EXPECT_EQ(s.rhoa0, 4);
    EXPECT_EQ(s.rhoa0Star, 1);
    EXPECT_EQ(s.fullyRounded0, 1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, NothingIsRoundedBeyondTheCriticalSums) {
    setRounding(0.2);
    recomputeGeometry(s);
    s.x1 = s.xlim + 0.01;  // the pair's critical sum of the last recompute is exceeded
    fullRoundingRadius(s);
    EXPECT_EQ(s.rhoa0Star, 0.2);
    EXPECT_EQ(s.fullyRounded0, 0);
    EXPECT_EQ(fullRoundingFactor(s), 0.2);
    const double dC0 = s.dC0;
    s.rhoa0Star = 0.3;
    cutterFormPoint(s);
    EXPECT_EQ(s.dC0, dC0);
}

TEST(RoundingRadiusSearch, BisectsTheFirstSignChange) {
    const double root = roundingRadiusSearch([](double r) { return (r - 0.7) * (r - 2.5); }, 4.0);
    EXPECT_NEAR(root, 0.7, 1e-11);
}

TEST(RoundingRadiusSearch, GivesTheLimitWithoutASignChange) {
    EXPECT_EQ(roundingRadiusSearch([](double r) { return r - 10; }, 4.0), 4.0);
}

TEST(RoundingRadiusSearch, StopsAtItsBoundWhenTheResidualNeverVanishes) {
    int evaluations = 0;
    const double root = roundingRadiusSearch(
        [&evaluations](double r) {
            ++evaluations;
            return r < 0.3 ? -1.0 : 1.0;
        },
        4.0);
    EXPECT_GE(evaluations, 2 * kRoundingSearchPasses);
    EXPECT_NEAR(root, 0.3, 1e-12);
}

TEST_F(FellowsCutter, GeneratingMeshSolvesTheInvoluteOfTheShiftSum) {
    s.x0 = 0.05;
    s.x2 = 0.1;
    recomputeGeometry(s);
    EXPECT_NEAR(involute(s.alfaw0), involute(s.alfat) + 2 * std::tan(s.alfan) * 0.15 / (35 - 47), 1e-11);
    EXPECT_LT(s.alfaw0, s.alfat);
    EXPECT_NEAR(s.a0, (35 - 47) * 4 / 2.0 * std::cos(s.alfat) / std::cos(s.alfaw0), 1e-9);
    EXPECT_NEAR(s.dw0, s.db0 / std::cos(s.alfaw0), 1e-9);
    EXPECT_NEAR(s.df2, 2 * s.a0 - s.da0, 1e-12);
    // The generation refreshes the manufacturing critical sum but leaves the pair's own in place.
    s.xlim = 7;
    s.z0 = 30;
    generatingMesh(s);
    EXPECT_EQ(s.xlim, 7);
    EXPECT_EQ(s.xlim0, criticalSumManufacturing(s));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(FellowsCutter, GeneratingMeshBeyondTheCriticalSumKeepsThePreviousMesh) {
    recomputeGeometry(s);
    const double alfaw0 = s.alfaw0, a0 = s.a0, dw0 = s.dw0;
    s.x0 = 0.3;  // x0 + x2 above xlim0 gives no positive involute
    generatingMesh(s);
    EXPECT_EQ(s.alfaw0, alfaw0);
    EXPECT_EQ(s.a0, a0);
    EXPECT_EQ(s.dw0, dw0);
}

TEST_F(FellowsCutter, CutterBaseRefreshDerivesTheWheelRootAndTheUntypedTips) {
    recomputeGeometry(s);
    s.da1Typed = 1;
    s.da1 = 111;
    s.x0 = 0.1;
    refreshCutterBase(s);
    EXPECT_NEAR(s.da0, 150 + 2 * 0.1 * 4, 1e-12);
    EXPECT_NEAR(s.df2, 2 * s.a0 - s.da0, 1e-12);
    EXPECT_EQ(s.da1, 111);
    EXPECT_NEAR(s.da2, 2 * (s.a - 1) - s.df1, 1e-12);
    // The virtual spur cutter of a spur pair is the cutter itself.
    EXPECT_NEAR(s.zn0, 35, 1e-12);
    EXPECT_NEAR(s.zn2, -47, 1e-12);
    EXPECT_NEAR(s.dan0, s.da0, 1e-12);
    EXPECT_NEAR(s.dbn0, s.db0, 1e-12);
    EXPECT_NEAR(s.dbn2, s.db2, 1e-12);
}

TEST_F(FellowsCutter, CutterBaseRefreshWithoutModuleFallsBackOnAUnitModule) {
    recomputeGeometry(s);
    s.mn = 0;
    refreshCutterBase(s);
    EXPECT_EQ(s.mn, 1);
    EXPECT_EQ(s.z2, -80);
    EXPECT_NEAR(s.d0, 35, 1e-12);
    EXPECT_NEAR(s.da0, 37.5, 1e-12);
}

} // namespace
} // namespace gerolan
