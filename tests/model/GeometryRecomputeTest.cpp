// Tests of the geometry recompute, the working mesh, the tip-diameter rule and the contact ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "core/BaseGeometry.h"
#include "core/GeometryRecompute.h"
#include "core/TipDiameters.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

constexpr double kDeg = kPi / 180;

// Involute function of an angle in radians, written out here so that solved working angles are
// checked against the equation itself.
double involute(double alpha) { return std::tan(alpha) - alpha; }

// The fixture hands over the start pair with its inputs set but nothing recomputed. Each test
// calls recomputeGeometry itself, often twice, because several rules depend on what the previous
// recompute left in the state.
class GeometryRecompute : public ::testing::Test {
protected:
    GearPairState s;
    RecordingView view;

    void SetUp() override {
        // The recorder is attached first, so messages raised by later calls can be counted by the
        // tests.
        s.view = &view;
        setStartPair(s);
    }

    // As an accepted z2 of an internal wheel leaves the pair: sharp cutter, fewer cutter teeth.
    void makeInternal(double z2) {
        s.z2 = z2;
        s.pairKind = 2;
        s.rof2Star = 0;
        s.rhoa0Star = 0;
        s.rhoa0 = 0;
        // The cutter must have fewer teeth than the ring it cuts. A wheel of -25 brings the start
        // cutter of 35 teeth down to 24, while a wheel of -47 leaves it at 35.
        if (s.z0 >= std::fabs(z2)) s.z0 = std::fabs(z2) - 1;
    }
};

TEST_F(GeometryRecompute, StartPairGivesTheWorkedValues) {
    recomputeGeometry(s);
    EXPECT_NEAR(s.alfat, 20 * kDeg, 1e-15);
    // The working angle is compared less tightly than the closed-form values, and lengths that
    // depend on it are given 1e-9.
    EXPECT_NEAR(s.alfawt, 20 * kDeg, 1e-11);
    EXPECT_NEAR(s.mt, 4, 1e-15);
    EXPECT_NEAR(s.ad, 144, 1e-12);
    EXPECT_NEAR(s.a, 144, 1e-9);
    EXPECT_NEAR(s.d1, 100, 1e-12);
    EXPECT_NEAR(s.d2, 188, 1e-12);
    EXPECT_NEAR(s.db1, 93.96926207859084, 1e-12);
    EXPECT_NEAR(s.db2, 176.6622127077508, 1e-12);
    EXPECT_NEAR(s.df1, 90, 1e-12);
    EXPECT_NEAR(s.df2, 178, 1e-12);
    // The tip follows from the centre distance, the clearance c*·mn = 1 and the mating root:
    // 2·(144 - 1) - 178 = 108. For the wheel it is 2·(144 - 1) - 90 = 196.
    EXPECT_NEAR(s.da1, 108, 1e-9);
    EXPECT_NEAR(s.da2, 196, 1e-9);
    EXPECT_NEAR(s.k, 0, 1e-9);
    EXPECT_NEAR(s.dw1, 100, 1e-9);
    EXPECT_NEAR(s.dw2, 188, 1e-9);
    EXPECT_EQ(s.dTipEnd1, s.da1);
    EXPECT_EQ(s.dTipEnd2, s.da2);
    EXPECT_NEAR(s.alfaTipEnd1, std::acos(s.db1 / s.da1), 1e-15);
    EXPECT_NEAR(s.pitchAngle2, 2 * kPi / 47, 1e-15);
    EXPECT_NEAR(s.st1, kPi / 2 * 4, 1e-12);
    EXPECT_NEAR(s.viewToothHeight, 9, 1e-9);
    EXPECT_EQ(s.pairKind, 1);
    EXPECT_TRUE(view.messages.empty());
}

// Needs the real undercut check for the form diameters.
TEST_F(GeometryRecompute, StartPairContactRatioWithTheUndercutCheck) {
    recomputeGeometry(s);
    computeContactRatio(s);
    EXPECT_NEAR(s.dFf1, 94.589, 5e-4);
    EXPECT_NEAR(s.dFf2, 181.337, 5e-4);
    EXPECT_NEAR(s.epsAlpha, 1.6777, 5e-5);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GeometryRecompute, StartPairContactRatioIsLimitedByBothTips) {
    recomputeGeometry(s);
    // The form diameters are set by hand after the recompute, so this ratio does not depend on the
    // undercut check. The contact path is about 19.81 mm and the base pitch about 11.81 mm, which
    // gives 1.6777.
    s.dFf1 = 94.589;
    s.dFf2 = 181.337;
    computeContactRatio(s);
    // Both tips limit the contact: the path runs from tip circle to tip circle.
    const double path = (std::sqrt(s.da1 * s.da1 - s.db1 * s.db1) + std::sqrt(s.da2 * s.da2 - s.db2 * s.db2)) / 2 -
                        144 * std::sin(20 * kDeg);
    EXPECT_NEAR(s.epsAlpha, path / (kPi * 4 * std::cos(20 * kDeg)), 1e-12);
    EXPECT_NEAR(s.epsAlpha, 1.6777, 5e-5);
}

TEST_F(GeometryRecompute, NoContactWhenAFormCircleLiesBeyondTheFarEndOfTheLineOfAction) {
    recomputeGeometry(s);
    struct Case {
        double dFf1, dFf2;
    };
    // The line of action is 144·sin 20° = 49.25 mm long. A pinion form circle of 140 lies 51.9 mm
    // along it from the pinion's tangent point, and a wheel form circle of 205 lies 52.0 mm from
    // the wheel's. Either one is past the far end, so the ratio must be exactly 0 and not
    // negative.
    for (const Case c : {Case{140, 181.337}, Case{94.589, 205}}) {
        s.dFf1 = c.dFf1;
        s.dFf2 = c.dFf2;
        computeContactRatio(s);
        EXPECT_EQ(s.epsAlpha, 0) << c.dFf1 << " " << c.dFf2;
    }
}

TEST_F(GeometryRecompute, HelixAngleEnlargesTheReferenceDiameters) {
    // The same helix angle is held in degrees and in radians, and both are set so that they agree.
    s.betaDeg = 15;
    s.beta = 15 * kDeg;
    recomputeGeometry(s);
    const double c = std::cos(15 * kDeg);
    const double alfat = std::atan(std::tan(20 * kDeg) / c);
    EXPECT_NEAR(s.alfat, alfat, 1e-15);
    EXPECT_NEAR(s.alfawt, alfat, 1e-11);
    EXPECT_NEAR(s.betab, std::asin(std::sin(15 * kDeg) * std::cos(20 * kDeg)), 1e-15);
    EXPECT_NEAR(s.mt, 4 / c, 1e-14);
    EXPECT_NEAR(s.d1, 100 / c, 1e-12);
    EXPECT_NEAR(s.d2, 188 / c, 1e-12);
    EXPECT_NEAR(s.ad, 144 / c, 1e-12);
    EXPECT_NEAR(s.a, 144 / c, 1e-9);
    EXPECT_NEAR(s.db1, 100 / c * std::cos(alfat), 1e-12);
    // Addenda and dedenda stay normal-module heights.
    EXPECT_NEAR(s.df1, 100 / c - 10, 1e-12);
    EXPECT_NEAR(s.da1, 100 / c + 8, 1e-9);
    EXPECT_NEAR(s.da2, 188 / c + 8, 1e-9);
    EXPECT_NEAR(s.st1, kPi / 2 * 4 / c, 1e-12);
}

TEST_F(GeometryRecompute, PositiveShiftSumWidensTheCentreDistanceAndShortensTheTips) {
    s.x1 = 0.5;
    s.x2 = 0.3;
    recomputeGeometry(s);
    EXPECT_GT(s.alfawt, s.alfat);
    // Here 0.8 is x1 + x2 and 72 is z1 + z2. Putting the solved angle back into the involute
    // equation checks it independently of the stored number below.
    EXPECT_NEAR(involute(s.alfawt), involute(s.alfat) + 2 * std::tan(s.alfan) * 0.8 / 72, 1e-11);
    EXPECT_NEAR(s.alfawt, 22.98202500049859 * kDeg, 1e-11);
    EXPECT_NEAR(s.a, 146.98208954221778, 1e-8);
    // k is the part of the shift sum that the centre distance does not take up: 0.8 - (146.98209 -
    // 144)/4 = 0.05448.
    EXPECT_NEAR(s.k, 0.05447761444555543, 1e-9);
    EXPECT_GT(s.k, 0);
    // The working pitch circles touch at the working centre distance.
    EXPECT_NEAR((s.dw1 + s.dw2) / 2, s.a, 1e-9);
    EXPECT_NEAR(s.dw1 / s.dw2, 25.0 / 47.0, 1e-12);
    // Each tip is shortened by k·mn from d + 2(ha* + x)mn and keeps c*·mn against the mating root.
    EXPECT_NEAR(s.da1, 100 + 2 * (1 + 0.5) * 4 - 2 * s.k * 4, 1e-9);
    EXPECT_NEAR(s.da2, 188 + 2 * (1 + 0.3) * 4 - 2 * s.k * 4, 1e-9);
    EXPECT_NEAR(s.da1, 111.56417908443555, 1e-8);
    EXPECT_NEAR(s.da2, 197.96417908443556, 1e-8);
    EXPECT_NEAR(s.a - (s.da1 + s.df2) / 2, 0.25 * 4, 1e-9);
    EXPECT_NEAR(s.a - (s.da2 + s.df1) / 2, 0.25 * 4, 1e-9);
    EXPECT_NEAR(s.ha1, (1 + 0.5 - s.k) * 4, 1e-12);
    EXPECT_NEAR(s.hf1, (1.25 - 0.5) * 4, 1e-12);
    EXPECT_NEAR(s.sn1Star, kPi / 2 + 2 * 0.5 * std::tan(20 * kDeg), 1e-15);
    EXPECT_TRUE(view.messages.empty());
}

// The first recompute supplies the 20° that must survive. A sum of -10 has no working angle, so
// the previous one stays and the centre distance remains 144.
TEST_F(GeometryRecompute, ShiftSumBelowTheCriticalKeepsThePreviousWorkingAngle) {
    recomputeGeometry(s);
    s.x1 = -5;
    s.x2 = -5;
    recomputeGeometry(s);
    EXPECT_NEAR(s.alfawt, 20 * kDeg, 1e-11);
    EXPECT_NEAR(s.a, 144, 1e-9);
    // A repeat with the same sum must not add a second message, since the warning is given once
    // until the sum becomes valid again.
    recomputeGeometry(s);
    ASSERT_EQ(view.messages.size(), 1u);
    // rfind with start 0 tests for a prefix, which leaves the critical value at the end of the
    // message out of the comparison.
    EXPECT_EQ(view.messages[0].second.rfind("Sum of Addendum Modification Coefficients x1+x2 is smaller than critical. ", 0),
              0u);
}

// With 25 and -25 teeth the tooth sum is 0, so the involute equation would divide by zero. The
// recompute assigns fixed values instead: pitch diameters of ±1e20 and a working angle of pi/2.
// The centre distance then comes from the shifts alone, sin 20°·4·(-0.3) = -0.41.
TEST_F(GeometryRecompute, CoaxialPairHasPitchCirclesAtInfinity) {
    makeInternal(-25);
    s.x1 = 0.1;
    s.x2 = -0.4;
    recomputeGeometry(s);
    EXPECT_EQ(s.dw1, 1e20);
    EXPECT_EQ(s.dw2, -1e20);
    EXPECT_EQ(s.alfawt, 1.5707963267948966);
    EXPECT_NEAR(s.a, std::sin(20 * kDeg) * 4 * (0.1 - 0.4), 1e-12);
    EXPECT_EQ(s.ad, 0);
    EXPECT_NEAR(s.d2, -s.d1, 1e-12);
    EXPECT_TRUE(view.messages.empty());
}

// A negative z2 makes the wheel's diameters and the centre distances negative, and the same
// formulas then serve both kinds of pair. The wheel tip is 2·(-44 - 1) - 90 = -180 and the root
// 2·(-24) - 150 = -198.
TEST_F(GeometryRecompute, InternalPairCarriesTheSignOfTheWheel) {
    makeInternal(-47);
    recomputeGeometry(s);
    EXPECT_EQ(s.pairKind, 2);
    EXPECT_NEAR(s.d2, -188, 1e-12);
    EXPECT_NEAR(s.db2, -176.6622127077508, 1e-12);
    EXPECT_NEAR(s.ad, -44, 1e-12);
    EXPECT_NEAR(s.a, -44, 1e-9);
    EXPECT_NEAR(s.dw2, -188, 1e-9);
    // Cutter and wheel without shifts mesh at their reference circles.
    EXPECT_NEAR(s.alfaw0, 20 * kDeg, 1e-11);
    EXPECT_NEAR(s.a0, (35 - 47) * 4 / 2.0, 1e-9);
    EXPECT_NEAR(s.da0, 150, 1e-12);
    // The root is where the cutter tip runs: 2·a0 - da0, here d2 - 2(ha1* + c1*)mn.
    EXPECT_NEAR(s.df2, 2 * s.a0 - s.da0, 1e-12);
    EXPECT_NEAR(s.df2, -188 - 2 * 1.25 * 4, 1e-9);
    // The internal tip is the wheel's smallest diameter, one addendum inside the reference circle.
    EXPECT_NEAR(s.da2, -188 + 2 * 4, 1e-9);
    EXPECT_NEAR(s.da1, 108, 1e-9);
    EXPECT_NEAR(s.alfaTipEnd2, std::acos(s.db2 / s.da2), 1e-15);
    // The wheel's form circle is where the sharp cutter tip meets the generating line of action.
    const double db0 = 140 * std::cos(20 * kDeg);
    // Here 24 is the size of a0 and 75 the cutter's tip radius. The two parts add up to about
    // 44.24 mm, measured from the wheel's tangent point, and the hypotenuse with the base radius
    // 88.33 gives a form radius of 98.79.
    const double fromWheelTangent = 24 * std::sin(20 * kDeg) + std::sqrt(75.0 * 75 - db0 * db0 / 4);
    EXPECT_NEAR(s.dFf2, -2 * std::hypot(fromWheelTangent, s.db2 / 2), 1e-9);
    EXPECT_NEAR(s.dFf2, -197.58000773981334, 1e-9);
    EXPECT_NEAR(s.alfaFf2, std::acos(s.db2 / s.dFf2), 1e-12);
    EXPECT_EQ(s.hFlank0Star, 1);
    EXPECT_NEAR(s.alfaFf0, 10.546200846579659 * kDeg, 1e-12);
    EXPECT_NEAR(s.viewToothHeight, (s.db2 - s.df2) / 2, 1e-12);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GeometryRecompute, InternalWheelThicknessGrowsWithNegativeShift) {
    makeInternal(-47);
    s.x2 = -0.2;
    recomputeGeometry(s);
    // The shift term has the opposite sign to that of an external gear: x2 = -0.2 raises the
    // factor from 1.5708 to 1.7164.
    EXPECT_NEAR(s.sn2Star, kPi / 2 + 0.4 * std::tan(20 * kDeg), 1e-15);
    EXPECT_NEAR(s.st2, s.sn2Star * 4, 1e-12);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GeometryRecompute, TypedTipBelowTheBaseCircleEndsTheInvoluteNowhere) {
    recomputeGeometry(s);
    s.da1Typed = 1;
    // The typed 90 is below the base diameter 93.97, so db1/da1 exceeds 1 and has no arccosine.
    // The typed diameter is kept and the end angle becomes 0.
    s.da1 = 90;
    s.chamfer1On = 1;
    recomputeGeometry(s);
    EXPECT_EQ(s.da1, 90);
    EXPECT_EQ(s.alfaTipEnd1, 0);
    EXPECT_EQ(s.dTipEnd1, 90);
    // The next recompute finds the involute's end below the base circle and drops the chamfer.
    recomputeGeometry(s);
    EXPECT_EQ(s.chamfer1On, 0);
    EXPECT_EQ(s.alfaTipEnd1, 0);
}

TEST_F(GeometryRecompute, ProtuberanceWithoutSolutionEndsTheRecompute) {
    recomputeGeometry(s);
    // These values are saved from a valid recompute because a failed protuberance must leave them
    // as they were.
    const double xC1 = s.xC1Star, yC1 = s.yC1Star, height = s.viewToothHeight;
    s.protub1On = 1;
    s.rhoaP01Star = 3;  // a crest radius that leaves no room for the protuberance
    // The changed shift moves the tip, which shows that the base geometry ran before the recompute
    // stopped.
    s.x1 = 0.3;
    recomputeGeometry(s);
    EXPECT_NE(s.da1, 108);  // the base geometry ran
    EXPECT_EQ(s.xC1Star, xC1);
    EXPECT_EQ(s.yC1Star, yC1);
    EXPECT_EQ(s.viewToothHeight, height);
}

TEST_F(GeometryRecompute, CrestRoundingCentresOfTheRackTools) {
    s.x1 = 0.2;
    recomputeGeometry(s);
    const double t = std::tan(20 * kDeg), c = std::cos(20 * kDeg);
    EXPECT_NEAR(s.xC1Star, t * (1.25 - 0.38) + kPi / 4 + 0.38 / c, 1e-15);
    EXPECT_NEAR(s.yC1Star, -(1.25 - 0.2 - 0.38), 1e-15);
    EXPECT_NEAR(s.yC2Star, -(1.25 - 0.38), 1e-15);
}

// With this method the centre distance follows xsuma0 = 0, not the actual x1 + x2 = -0.1. The
// shifts still reach the tips: da1 = 100 + 2·0.95·4 = 107.6.
TEST_F(GeometryRecompute, ExtraShiftMovesTheTipsAtTheSameCentreDistance) {
    recomputeGeometry(s);
    s.method = BacklashMethod::ExtraAmc;
    s.xsuma0 = 0;
    s.xsumaNew = -0.1;
    s.x1 = s.x1New = -0.05;
    s.x2 = s.x2New = -0.05;
    recomputeGeometry(s);
    EXPECT_NEAR(s.a, 144, 1e-9);
    EXPECT_NEAR(s.alfawt, 20 * kDeg, 1e-11);
    EXPECT_EQ(s.xsuma, 0);
    EXPECT_NEAR(s.k, 0, 1e-9);
    EXPECT_NEAR(s.da1, 100 + 2 * (1 - 0.05) * 4, 1e-9);
    EXPECT_NEAR(s.da2, 188 + 2 * (1 - 0.05) * 4, 1e-9);
}

TEST_F(GeometryRecompute, WheelShiftKeepsTheTeethAndOpensThePitchCircles) {
    recomputeGeometry(s);
    s.method = BacklashMethod::WheelShift;
    s.xsuma0 = 0;
    s.aNoBacklash = 144;
    s.alfawtNew = 21 * kDeg;
    // Clearing d1 makes the base geometry's work visible, since the 100 below can then come only
    // from workingMesh.
    s.d1 = 0;
    workingMesh(s);  // runs the base geometry
    EXPECT_NEAR(s.d1, 100, 1e-12);
    // The pitch circles use the new angle of 21°, giving dw1 of about 100.66, while alfawt and the
    // tips keep the values of the 20° mesh.
    EXPECT_NEAR(s.dw1, s.db1 / std::cos(21 * kDeg), 1e-12);
    EXPECT_NEAR(s.dw2, s.db2 / std::cos(21 * kDeg), 1e-12);
    EXPECT_NEAR(s.alfawt, 20 * kDeg, 1e-11);
    EXPECT_NEAR(s.k, 0, 1e-9);
    EXPECT_NEAR(s.da1, 108, 1e-9);
    EXPECT_NEAR(s.da2, 196, 1e-9);
}

TEST_F(GeometryRecompute, TipDiametersKeepTypedValuesAndFallBackOnTheReferenceCentreDistance) {
    recomputeGeometry(s);
    // A working centre distance of 0 counts as not available, so ad is used: 2·(150 - 1) - 178 =
    // 120. The typed wheel tip is not recalculated.
    s.a = 0;
    s.ad = 150;
    s.da2Typed = 1;
    s.da2 = 200;
    deriveTipDiameters(s);
    EXPECT_NEAR(s.da1, 2 * (150 - 1) - 178, 1e-12);
    EXPECT_EQ(s.da2, 200);
}

} // namespace
} // namespace gerolan
