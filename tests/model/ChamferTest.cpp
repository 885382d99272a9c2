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

TEST_F(TipChamfer, InverseInvoluteWithoutAnAngleGivesNoMeetingPoint) {
    const double d = involuteIntersection(s, s.dbK1, s.db1, -0.5);
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, "Impossible gearing parameters");
}

} // namespace
} // namespace gerolan
