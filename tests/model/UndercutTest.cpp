// Undercut check and form diameters of the rack-cut gears, with the bounds of the crossing search.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Global.h"
#include "tools/PODREZAN.h"
#include "support/RackCutPair.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

class Undercut : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    void SetUp() override { s.view = &view; }
    void pinion(double z1, double mn = 1, double x1 = 0) { setUpRackCutPair(s, {z1, 47, mn, x1, 0, 0}); }
};

TEST_F(Undercut, SmallPinionsOfModuleOne) {
    struct Case { double z1, xmin1; bool undercut; double dFf1; };
    const Case cases[] = {
        {20, -0.16981, false, 18.8201},
        {17, 0.00566, true, 15.9748},
        {14, 0.18112, true, 13.1650},
        {10, 0.41508, true, 9.4512},
    };
    for (const Case& c : cases) {
        pinion(c.z1);
        checkUndercut(s);
        EXPECT_NEAR(s.hFlank1Star, 0.99997, 5e-6);
        EXPECT_NEAR(s.xmin1, c.xmin1, 5e-6) << "z1 = " << c.z1;
        EXPECT_EQ(s.undercut1 != 0, c.undercut) << "z1 = " << c.z1;
        EXPECT_NEAR(s.dFf1, c.dFf1, 5e-5) << "z1 = " << c.z1;
        EXPECT_NEAR(s.alfaFf1, std::acos(s.db1 / s.dFf1), 1e-12);
        EXPECT_GT(s.dFf1, s.db1);
    }
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Undercut, FormDiameterOfAGearWithoutUndercutAndItsPressureAngle) {
    pinion(20);
    checkUndercut(s);
    EXPECT_NEAR(s.dFfFlank1, 18.8201, 5e-5);
    EXPECT_EQ(s.dFf1, s.dFfFlank1);
    EXPECT_NEAR(s.alfaFf1 * 180 / kPi, 3.0244, 5e-5);
    EXPECT_NEAR(s.db1, 18.7939, 5e-5);
}

TEST_F(Undercut, UndercutCrossingLiesJustAboveTheBaseCircle) {
    pinion(14);
    checkUndercut(s);
    EXPECT_NEAR(s.db1, 13.1557, 5e-5);
    EXPECT_NEAR(s.dFf1, 13.1650, 5e-5);
}

TEST_F(Undercut, ShiftExactlyAtTheSmallestShiftIsNotUndercut) {
    pinion(17);
    checkUndercut(s);
    const double xmin = s.xmin1;
    pinion(17, 1, xmin);
    checkUndercut(s);
    EXPECT_EQ(s.xmin1, xmin);
    EXPECT_EQ(s.undercut1, 0);
    EXPECT_EQ(s.dFf1, s.dFfFlank1);
}

TEST_F(Undercut, UndercutGearKeepsTheFormDiameterOfItsLastFlankEnd) {
    pinion(20);
    checkUndercut(s);
    const double flankEnd = s.dFfFlank1;
    pinion(14);
    checkUndercut(s);
    EXPECT_EQ(s.dFfFlank1, flankEnd);
}

TEST_F(Undercut, WheelOfAnExternalPairIsCheckedLikeThePinion) {
    setUpRackCutPair(s, {25, 14, 1, 0, 0, 0});
    checkUndercut(s);
    EXPECT_NEAR(s.xmin2, 0.18112, 5e-6);
    EXPECT_EQ(s.undercut2, 1);
    EXPECT_NEAR(s.dFf2, 13.1650, 5e-5);
    EXPECT_NEAR(s.alfaFf2, std::acos(s.db2 / s.dFf2), 1e-12);
}

TEST_F(Undercut, InternalWheelKeepsItsFormDiameter) {
    setUpRackCutPair(s, {25, -47, 4, 0, 0, 0});
    s.undercut2 = 1;
    s.dFf2 = -190;
    s.alfaFf2 = 0.3;
    checkUndercut(s);
    EXPECT_EQ(s.undercut2, 0);
    EXPECT_EQ(s.dFf2, -190);
    EXPECT_EQ(s.alfaFf2, 0.3);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Undercut, OnlyRegroundBacklashOfThisGearMovesTheCrossing) {
    pinion(14);
    checkUndercut(s);
    const double unthinned = s.dFf1;
    s.jn = 0.1;
    struct Case { BacklashTechnology technology; Weakening weakening; bool moves; };
    const Case cases[] = {
        {BacklashTechnology::WidenCutter, Weakening::Both, false},
        {BacklashTechnology::WidenCutter, Weakening::PinionOnly, false},
        {BacklashTechnology::RegrindInvolute, Weakening::Both, true},
        {BacklashTechnology::RegrindInvolute, Weakening::PinionOnly, true},
        {BacklashTechnology::RegrindInvolute, Weakening::WheelOnly, false},
    };
    for (const Case& c : cases) {
        s.technology = c.technology;
        s.weakening = c.weakening;
        checkUndercut(s);
        if (c.moves)
            EXPECT_GT(std::fabs(s.dFf1 - unthinned), 1e-4);
        else
            EXPECT_EQ(s.dFf1, unthinned);
    }
}

TEST_F(Undercut, CrossingInsideTheBaseCircleGivesTheBaseCirclePlusAMicron) {
    // The reground flank of a small pinion is thinned so far that the trochoid meets it below db1.
    pinion(10);
    s.jn = 0.5;
    s.technology = BacklashTechnology::RegrindInvolute;
    s.weakening = Weakening::PinionOnly;
    EXPECT_EQ(undercutDiameter(s, 1), s.db1 + 0.001);
}

TEST_F(Undercut, SearchWithoutCrossingFromAnyStartEndsAsInsideTheBaseCircle) {
    // A pinion shifted well clear of undercut, with half a millimetre reground from each flank:
    // the crest trochoid meets the thinned involute nowhere between 0.15 rad and 1.5 rad, from
    // any of the lowered starts.
    pinion(20, 1, 1);
    s.jn = 0.5;
    s.technology = BacklashTechnology::RegrindInvolute;
    EXPECT_EQ(undercutDiameter(s, 1), s.db1 + 0.001);
}

TEST_F(Undercut, BisectionBoundEndsASearchThatCannotReachItsTolerance) {
    // At a module of 1e9 mm the residual in millimetres cannot fall below 1e-10 in double
    // precision; the bisection stops at its bound with the crossing of the module-one pinion.
    pinion(10, 1e9);
    checkUndercut(s);
    EXPECT_EQ(s.undercut1, 1);
    EXPECT_NEAR(s.dFf1 / 1e9, 9.4512044, 1e-7);
}

} // namespace
} // namespace gerolan
