// Start of the tip chamfer: the chamfer rack, the meeting point of the two involutes and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Global.h"
#include "core/Vypocet_srazeni.h"
#include "support/RackCutPair.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

class TipChamfer : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        setUpRackCutPair(s, {});  // the start pair: z1 25, z2 47, mn 4
        s.chamfer1On = 1;
    }
    void setChamferAngle(double degrees) {
        s.alfaKP01Deg = degrees;
        s.alfaKP01 = degrees * kPi / 180;
    }
    // Transverse arc thickness of the pinion's working involute at diameter d.
    double workingThickness(double d) {
        const double alpha = std::acos(s.db1 / d);
        return d * (s.st1 / s.d1 + s.invAlfat - (std::tan(alpha) - alpha));
    }
};

TEST_F(TipChamfer, StartPairWithTheDefaultToolStartsBetweenBaseAndTip) {
    chamferData(s);
    EXPECT_NEAR(s.xK1, 0.75 * (1 - std::tan(20 * kPi / 180)), 1e-15);
    EXPECT_NEAR(s.xK1, 0.47702, 5e-6);
    EXPECT_NEAR(s.alfaKt1 * 180 / kPi, 45, 1e-12);
    EXPECT_NEAR(s.dbK1, 70.7107, 5e-5);
    EXPECT_GT(s.dTipEnd1, s.db1);
    EXPECT_LT(s.dTipEnd1, s.da1);
    EXPECT_EQ(s.chamfer1Void, 0);
    EXPECT_TRUE(view.messages.empty());
    // There the chamfer involute is exactly as thick as the working involute.
    EXPECT_NEAR(chamferThickness(s, 1, s.dTipEnd1), workingThickness(s.dTipEnd1), 1e-9);
}

TEST_F(TipChamfer, WidenedCutterKeepsTheStartAndRegrindingMovesItOutwards) {
    chamferData(s);
    const double unthinned = s.dTipEnd1;
    s.jn = 0.2;
    for (Weakening w : {Weakening::Both, Weakening::PinionOnly}) {
        s.weakening = w;
        s.technology = BacklashTechnology::WidenCutter;
        chamferData(s);
        EXPECT_NEAR(s.dTipEnd1, unthinned, 1e-9);
        s.technology = BacklashTechnology::RegrindInvolute;
        chamferData(s);
        EXPECT_GT(s.dTipEnd1, unthinned + 0.05) << "a thinner working involute meets the chamfer higher up";
        EXPECT_LT(s.dTipEnd1, s.da1);
    }
    // Regrinding all of the backlash into the pinion moves its start further than half of it.
    s.weakening = Weakening::Both;
    chamferData(s);
    const double halfShare = s.dTipEnd1;
    s.weakening = Weakening::PinionOnly;
    chamferData(s);
    EXPECT_GT(s.dTipEnd1, halfShare);
    // The wheel alone carrying the backlash leaves the pinion as it was.
    s.weakening = Weakening::WheelOnly;
    chamferData(s);
    EXPECT_NEAR(s.dTipEnd1, unthinned, 1e-9);
}

TEST_F(TipChamfer, OnlyTheDirectMethodThinsTheInvolute) {
    chamferData(s);
    const double unthinned = s.dTipEnd1;
    s.jn = 0.2;
    s.technology = BacklashTechnology::RegrindInvolute;
    s.method = BacklashMethod::ExtraAmc;
    chamferData(s);
    EXPECT_EQ(s.dTipEnd1, unthinned);
}

TEST_F(TipChamfer, ChamferStartingAboveTheTipIsVoid) {
    s.hFfP01Star = 1.5;
    chamferData(s);
    EXPECT_EQ(s.chamfer1Void, 1);
    EXPECT_EQ(s.dTipEnd1, s.da1);
}

TEST_F(TipChamfer, WheelOfAnExternalPairGetsItsOwnStart) {
    s.chamfer1On = 0;
    s.chamfer2On = 1;
    chamferData(s);
    EXPECT_EQ(s.dTipEnd1, s.da1);
    EXPECT_NEAR(s.dbK2, s.d2 * std::cos(kPi / 4), 1e-12);
    EXPECT_GT(s.dTipEnd2, s.db2);
    EXPECT_LT(s.dTipEnd2, s.da2);
    EXPECT_EQ(s.chamfer2Void, 0);
}

TEST_F(TipChamfer, InternalWheelHasNoChamfer) {
    setUpRackCutPair(s, {25, -47, 4, 0, 0, 0});
    s.chamfer2On = 1;
    s.chamfer2Void = 0;
    chamferData(s);
    EXPECT_EQ(s.dTipEnd2, s.da2);
    EXPECT_EQ(s.chamfer2Void, 0);
}

TEST_F(TipChamfer, SlowlyConvergingMeetingPointWithinTheStepBound) {
    // 20.1° against the 20° flank: the iteration contracts slowly but settles.
    setChamferAngle(20.1);
    chamferData(s);
    EXPECT_EQ(s.chamfer1Void, 0);
    EXPECT_NEAR(chamferThickness(s, 1, s.dTipEnd1), workingThickness(s.dTipEnd1), 1e-9);
}

TEST_F(TipChamfer, MeetingPointNotSettledWithinTheStepBoundLeavesNoChamfer) {
    // 20.001° against 20°: the two involutes differ by nanometres and the iteration hardly moves.
    setChamferAngle(20.001);
    chamferData(s);
    EXPECT_EQ(s.chamfer1Void, 1);
    EXPECT_EQ(s.dTipEnd1, s.da1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(TipChamfer, ChamferEdgeAlongTheFlankHasNoMeetingPoint) {
    setChamferAngle(20);
    chamferData(s);
    EXPECT_EQ(s.xK1, s.x1);
    EXPECT_EQ(s.chamfer1Void, 1);
    EXPECT_EQ(s.dTipEnd1, s.da1);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, "Impossible gearing parameters");
}

// The meeting point of two involutes as the plain fixed-point iteration finds it, without its
// step bound: the written form, the oracle of the accelerated search.
double plainMeetingPoint(GearPairState& s, double dbK, double db, double c) {
    double alpha = 0;
    if (!invInv(s, c, alpha)) return std::numeric_limits<double>::infinity();
    double r = (dbK / 2) / std::cos(alpha);
    for (int step = 0; step < 10'000'000; ++step) {
        const double beta = guardedArccos(s, (db / 2) / r);
        if (!invInv(s, c + guardedTan(s, beta) - beta, alpha)) return std::numeric_limits<double>::infinity();
        const double next = (dbK / 2) / std::cos(alpha);
        if (std::fabs(r - next) < 1e-13) return 2 * next;
        r = next;
    }
    return std::numeric_limits<double>::infinity();
}

double involuteAt(double db, double d) {
    const double alpha = std::acos(db / d);
    return std::tan(alpha) - alpha;
}

// Two involutes that meet at a known diameter: fast (a chamfer edge), slow (a protuberance
// involute beside the working one) and slower still. The plain search is the written iteration
// itself. The extrapolated one gives the plain iteration's very point where that settles within a
// few dozen steps; elsewhere a point within 1e-9 mm of the true meeting point and nearer to it.
TEST_F(TipChamfer, MeetingPointOfTwoInvolutesIsThePlainIterations) {
    struct Case {
        double dbK, db, d;
        bool fast;
    };
    const Case cases[] = {
        {70.71067811865476, 93.96926207859084, 104, true},
        {93.969262078590845, 94.55912338616757, 97, false},
        {93.969262078590845, 94.55912338616757, 104, false},
        {93.969262078590845, 94.1, 96, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const double offset = involuteAt(c.dbK, c.d) - involuteAt(c.db, c.d);
        const double plain = plainMeetingPoint(s, c.dbK, c.db, offset);
        const double found = involuteIntersection(s, c.dbK, c.db, offset, IntersectionSearch::ExtrapolatedWhereSlow);
        EXPECT_EQ(involuteIntersection(s, c.dbK, c.db, offset, IntersectionSearch::Plain), plain);
        if (c.fast) {
            EXPECT_EQ(found, plain);
        } else {
            // The plain iteration settles on its inverse involute's tolerance of 1e-11, which a
            // slow contraction magnifies by a thousand: the extrapolation is the nearer.
            EXPECT_NEAR(found, plain, 1e-8);
            EXPECT_LT(std::fabs(found - c.d), std::fabs(plain - c.d) + 1e-12);
        }
        EXPECT_NEAR(found, c.d, 1e-9);
    }
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(TipChamfer, InverseInvoluteWithoutAnAngleGivesNoMeetingPoint) {
    const double d = involuteIntersection(s, s.dbK1, s.db1, -0.5, IntersectionSearch::Plain);
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, "Impossible gearing parameters");
}

} // namespace
} // namespace gerolan
