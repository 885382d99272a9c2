// Protuberance angle of the rack tools and the protuberance involute checks of the gears.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <optional>

#include "core/Global.h"
#include "tools/CrossingNarrowing.h"
#include "tools/PODREZAN.h"
#include "tools/Protub.h"
#include "tools/ProtuberanceSolver.h"
#include "support/RackCutPair.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

double degrees(double radians) { return radians * 180 / kPi; }

// Both fixtures hand the state a RecordingView, so a test can read back the label texts and
// messages the solver produced. GoogleTest builds a new fixture for each test, so inputs changed
// in one test do not reach the next.
class ProtuberanceAngle : public ::testing::Test {
protected:
    RecordingView view;
    // Declared after the view it points to, so it is destroyed first and its pointer stays valid
    // for its whole life.
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        s.mn = 1;
    }
    std::string label(const char* name) const { return view.text(Window::Tools, name); }
};

TEST_F(ProtuberanceAngle, DefaultToolAtThreeModules) {
    struct Case { double mn, angle; const char* text; };
    const Case cases[] = {{1, 6.0530, "6.0530°"}, {2, 13.9763, "13.9763°"}, {4, 17.1608, "17.1608°"}};
    // The size prP01 is a length, while the starred values are multiples of the module. The same
    // 0.05 is therefore 0.05 of a module at mn = 1 but 0.0125 at mn = 4, and the angle climbs
    // towards the 20° flank.
    for (const Case& c : cases) {
        s.mn = c.mn;
        EXPECT_TRUE(solveProtuberance(s, 1)) << "mn = " << c.mn;
        EXPECT_NEAR(degrees(s.alphaprP01), c.angle, 5e-5) << "mn = " << c.mn;
        EXPECT_EQ(s.noSolution1, 0);
        EXPECT_EQ(label("Label35"), c.text);
    }
    // These values belong to the last case, mn = 4, because the loop leaves its final solve in the
    // state: 1.25 + 0.13399 = 1.38399.
    EXPECT_NEAR(s.xprP01, 0.13399, 5e-6);
    EXPECT_NEAR(s.haprP01Star, 1.38399, 5e-6);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ProtuberanceAngle, ModuleOneEquivalentRack) {
    ASSERT_TRUE(solveProtuberance(s, 1));
    EXPECT_NEAR(s.alphaprP01, 0.10564, 5e-6);
    EXPECT_NEAR(s.xprP01, 1.82432, 5e-6);
    EXPECT_EQ(s.haprP01Star, s.haP01Star + s.xprP01);
}

TEST_F(ProtuberanceAngle, WheelToolWritesItsOwnMembersAndLabel) {
    s.mn = 4;
    s.prP02 = 0.05;
    ASSERT_TRUE(solveProtuberance(s, 2));
    // With the same inputs as the pinion tool at four modules, the wheel tool must give the same
    // angle.
    EXPECT_NEAR(degrees(s.alphaprP02), 17.1608, 5e-5);
    EXPECT_EQ(label("Label36"), "17.1608°");
    EXPECT_EQ(s.xprP01, 0);
}

TEST_F(ProtuberanceAngle, FailuresSayNoSolutionAndKeepTheEquivalentRack) {
    struct Case { const char* what; double rho, hF, size; };
    const Case cases[] = {
        {"crest radius so large that the crest centre crosses the tool axis", 1.0, 0.75, 0.05},
        {"start point inside the crest rounding", 0.38, 1.0, 0.05},
        {"size beyond the limit of a sharp crest", 0.0, 0.75, 0.2},
        {"start point on the very tip of a sharp crest, no size", 0.0, 1.25, 0.0},
    };
    // In the second case the height ha - hF - rho is 1.25 - 1.0 - 0.38 = -0.13, below the crest
    // centre. In the third the limit at module one is sin 20° * (1.25 - 0.75) = 0.171, so 0.2 is
    // too large.
    for (const Case& c : cases) {
        // Without clearing, the text left by the previous case would satisfy the label check even
        // if this solve wrote nothing.
        view.controlTexts.clear();
        // Marker values that no solve produced: finding them unchanged afterwards proves that a
        // failed solve leaves the equivalent rack alone. The flag starts at 0 so that the 1 must
        // come from this call.
        s.xprP01 = 0.123;
        s.haprP01Star = 1.373;
        s.noSolution1 = 0;
        s.rhoaP01Star = c.rho;
        s.hFaP01Star = c.hF;
        s.prP01 = c.size;
        EXPECT_FALSE(solveProtuberance(s, 1)) << c.what;
        EXPECT_EQ(s.noSolution1, 1) << c.what;
        EXPECT_EQ(label("Label35"), "No solution") << c.what;
        EXPECT_EQ(s.xprP01, 0.123) << c.what;
        EXPECT_EQ(s.haprP01Star, 1.373) << c.what;
    }
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ProtuberanceAngle, EdgeParallelToTheToothAxisHasNoEquivalentRack) {
    // A sharp crest and the largest size the tools window accepts, computed and as typed with 15
    // decimals at four modules: the angle comes out zero to within the rounding of the solve, in
    // either direction.
    s.rhoaP01Star = 0;
    s.mn = 4;
    // With the starting values this is sin 20° * (1.25 - 0.75) * 4 = 0.68404. The neighbouring
    // doubles on both sides are tried too, since rounding may push the solved angle to either side
    // of zero.
    const double limit = std::sin(s.alfan) * (s.haP01Star - s.hFaP01Star) * s.mn;
    for (const double size : {limit, 0.684040286651337, std::nextafter(limit, 1.0), std::nextafter(limit, 0.0)}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << size);
        view.controlTexts.clear();
        s.prP01 = size;
        s.xprP01 = 0.123;
        EXPECT_FALSE(solveProtuberance(s, 1));
        // The comparison is exact: an angle that is zero but for rounding must be stored as 0, or
        // a huge but finite rack could be derived from it.
        EXPECT_EQ(s.alphaprP01, 0);
        EXPECT_EQ(s.noSolution1, 1);
        EXPECT_EQ(label("Label35"), "0.0000°") << "the angle is shown, not \"No solution\"";
        EXPECT_EQ(s.xprP01, 0.123);
    }
    // A size a millionth below the limit still has an edge, steep but with a finite rack.
    s.prP01 = limit * (1 - 1e-6);
    EXPECT_TRUE(solveProtuberance(s, 1));
    EXPECT_GT(s.alphaprP01, 1e-7);
    EXPECT_TRUE(std::isfinite(s.xprP01));
}

TEST_F(ProtuberanceAngle, EdgeAtTheFlankAngleOrSteeperIsRefusedButShown) {
    s.prP01 = -0.01;  // the crest rounding inside the flank line
    EXPECT_FALSE(solveProtuberance(s, 1));
    // Unlike the cases without a solution, the angle is still stored and displayed here, although
    // the flag is set and the call returns false.
    EXPECT_GE(s.alphaprP01, s.alfan);
    EXPECT_EQ(s.noSolution1, 1);
    EXPECT_EQ(label("Label35"), angleFieldText(s, degrees(s.alphaprP01), 6));
}

TEST_F(ProtuberanceAngle, VerySmallSizeComesCloseToTheFlankAngle) {
    s.prP01 = 1e-6;
    ASSERT_TRUE(solveProtuberance(s, 1));
    EXPECT_LT(s.alphaprP01, s.alfan);
    EXPECT_NEAR(s.alphaprP01, s.alfan, 1e-4);
}

TEST_F(ProtuberanceAngle, StartPointLevelWithTheCrestCentre) {
    s.mn = 8;
    // 1.25, 1.0 and 0.25 are exact in binary, so the height is exactly zero and not a small
    // rounding remainder.
    s.rhoaP01Star = 0.25;
    s.hFaP01Star = 1.0;  // ha - hF - rho = 1.25 - 1 - 0.25 = 0
    ASSERT_TRUE(solveProtuberance(s, 1));
    const double level = s.alphaprP01;
    // Just below that height the plain arctangent leads to the same edge.
    s.hFaP01Star = 1.0 - 1e-9;
    ASSERT_TRUE(solveProtuberance(s, 1));
    EXPECT_NEAR(s.alphaprP01, level, 1e-7);
}

// ---- The protuberance involute ----

class ProtuberanceInvolute : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    void SetUp() override { s.view = &view; }
    // The pinion of the pair with the default tool, its protuberance switched on and solved.
    void pinion(double z1, double mn, double x1) {
        s.prP01 = 0.05;
        setUpRackCutPair(s, {z1, 47, mn, x1, 0, 0});
        s.protub1On = 1;
        // A failed ASSERT leaves this helper but not the calling test, which runs on already
        // marked as failed.
        ASSERT_TRUE(solveProtuberance(s, 1));
    }
};

TEST_F(ProtuberanceInvolute, ModuleFourCrossingAboveTheStartShowsTheProtuberance) {
    pinion(30, 4, 0);
    checkProtuberance(s);
    EXPECT_NEAR(s.hFlankPr1Star, 1.11611, 5e-6);
    // Follows from hFlankPr1Star - z1 * sin²(alphaprP01) / 2 = 1.11611 - 15 * 0.087057. It lies
    // below xprP01 + x1 = 0.13399, so the protuberance involute is not undercut.
    EXPECT_NEAR(s.xminPr1, -0.18974, 5e-6);
    EXPECT_EQ(s.undercutPr1, 0);
    // z1 * mn * cos(alphaprP01) = 120 * cos 17.1608° = 114.6577.
    EXPECT_NEAR(s.dbPr1, 114.6577, 5e-5);
    EXPECT_NEAR(s.dPrStart1, 114.9932, 5e-5);
    EXPECT_NEAR(s.dXPr1, 115.4107, 5e-5);
    EXPECT_EQ(s.protub1Present, 1);
    EXPECT_EQ(s.dTPr1, 0);
    // The crossing at 115.4107 lies above the start of the protuberance involute at 114.9932, so
    // the working involute ends there and the crossing becomes the form diameter. The angle
    // alfaFf1 has to follow it.
    EXPECT_EQ(s.dFf1, s.dXPr1);
    EXPECT_NEAR(s.alfaFf1, std::acos(s.db1 / s.dFf1), 1e-12);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ProtuberanceInvolute, ModuleFourWithPositiveShift) {
    pinion(30, 4, 0.5);
    checkProtuberance(s);
    EXPECT_NEAR(s.dPrStart1, 116.8127, 5e-5);
    EXPECT_NEAR(s.dXPr1, 118.1510, 5e-5);
    EXPECT_EQ(s.protub1Present, 1);
    EXPECT_EQ(s.dFf1, s.dXPr1);
}

TEST_F(ProtuberanceInvolute, ModuleOneUndercutProtuberanceEndsAtTheTrochoid) {
    pinion(20, 1, 0);
    checkProtuberance(s);
    EXPECT_NEAR(s.xminPr1, 2.62320, 5e-6);
    EXPECT_EQ(s.undercutPr1, 1);
    // A positive difference means undercut: the required shift 2.62320 exceeds the available
    // 1.82432 + 0.
    EXPECT_NEAR(s.xminPr1 - (s.xprP01 + s.x1), 0.79888, 5e-6);
    // The first unknown is the start diameter as a ratio to the base circle: 1.014922 * 19.8885 =
    // 20.1853.
    EXPECT_NEAR(s.newtonU[0], 1.014922, 5e-7);
    EXPECT_NEAR(s.dPrStart1, 20.1853, 5e-5);
    EXPECT_EQ(s.protub1Present, 0);
    EXPECT_EQ(s.dXPr1, 0) << "the working involute is the thinner one at dbPr1: no crossing";
    EXPECT_NEAR(s.dTPr1, 19.3449, 5e-5);
    // The trochoid crossing at 19.3449 lies above the flank end at 18.8201, so it sets the form
    // diameter, while dFfFlank1 keeps the flank's own value.
    EXPECT_EQ(s.dFf1, s.dTPr1);
    EXPECT_NEAR(s.dFfFlank1, 18.8201, 5e-5);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ProtuberanceInvolute, NewtonStartSolvesTheThreeEquations) {
    pinion(20, 1, 0);
    protuberanceInvolutes(s);
    // Evaluating the equations again at the stored unknowns tests the root itself, whereas the
    // iteration stops on the size of its corrections.
    evaluateSystem(s, 1);
    for (double residual : s.newtonF) EXPECT_NEAR(residual, 0, 1e-12);
    EXPECT_EQ(s.dPrStart1, s.newtonU[0] * s.dbPr1);
}

TEST_F(ProtuberanceInvolute, NewtonWithoutConvergenceStartsTheInvoluteAtItsBaseCircle) {
    // An equivalent rack far too deep for the gear: the unknowns grow so large that no
    // correction gets below 1e-11.
    pinion(20, 1, 0);
    // Overwritten after the tool was solved, because a later solve would replace it with haP01Star
    // + xprP01.
    s.haprP01Star = 1e10;
    protuberanceInvolutes(s);
    EXPECT_EQ(s.undercutPr1, 1);
    EXPECT_EQ(s.dPrStart1, s.dbPr1);
}

TEST_F(ProtuberanceInvolute, WheelOfAnExternalPairIsTreatedLikeThePinion) {
    s.prP02 = 0.05;
    // The wheel gets the 30 teeth, module 4 and zero shift of the first pinion test, so the same
    // diameters are expected.
    setUpRackCutPair(s, {25, 30, 4, 0, 0, 0});
    s.protub2On = 1;
    ASSERT_TRUE(solveProtuberance(s, 2));
    checkProtuberance(s);
    EXPECT_NEAR(s.dPrStart2, 114.9932, 5e-5);
    EXPECT_NEAR(s.dXPr2, 115.4107, 5e-5);
    EXPECT_EQ(s.protub2Present, 1);
    EXPECT_EQ(s.dFf2, s.dXPr2);
    EXPECT_EQ(s.protub1Present, 0) << "the pinion's protuberance is off";
}

TEST_F(ProtuberanceInvolute, InternalWheelIsNotTreated) {
    setUpRackCutPair(s, {25, -47, 4, 0, 0, 0});
    s.protub2On = 1;
    // Markers for values that must stay untouched; the form diameter is negative like the tooth
    // count of the internal wheel.
    s.dFf2 = -190;
    s.dPrStart2 = 7;
    checkProtuberance(s);
    EXPECT_EQ(s.undercutPr2, 0);
    EXPECT_EQ(s.dPrStart2, 7);
    EXPECT_EQ(s.protub2Present, 0);
    EXPECT_EQ(s.dFf2, -190);
}

TEST_F(ProtuberanceInvolute, DirectThinningFollowsTheWeakenedGear) {
    pinion(30, 4, 0);
    checkProtuberance(s);
    // Taken before jn is set, as the reference for the cases below.
    const double unthinned = s.dXPr1;
    s.jn = 0.2;
    struct Case { Weakening weakening; BacklashTechnology technology; bool moves; };
    const Case cases[] = {
        {Weakening::WheelOnly, BacklashTechnology::RegrindInvolute, false},
        {Weakening::WheelOnly, BacklashTechnology::WidenCutter, false},
        {Weakening::Both, BacklashTechnology::RegrindInvolute, true},
        {Weakening::PinionOnly, BacklashTechnology::RegrindInvolute, true},
        {Weakening::PinionOnly, BacklashTechnology::WidenCutter, false},
    };
    // The crossing moves when the pinion is among the weakened gears and the involute is reground;
    // either condition alone leaves it in place. All cases share one state, so the last one, which
    // expects the unthinned value right after two that moved it, also shows that no thinning
    // carries over between calls.
    for (const Case& c : cases) {
        s.weakening = c.weakening;
        s.technology = c.technology;
        checkProtuberance(s);
        if (c.moves)
            EXPECT_LT(s.dXPr1, unthinned - 0.01) << "a thinner working involute crosses lower";
        else
            EXPECT_NEAR(s.dXPr1, unthinned, 1e-9);
    }
}

TEST_F(ProtuberanceInvolute, TrochoidSearchEndsAtItsHalvingBound) {
    // The module-one pinion scaled to a module of 1e8 mm: the residual cannot reach 1e-10 and the
    // narrowing runs into its bound of halvings; the form diameter then falls back to the flank end.
    s.prP01 = 0.05e8;
    setUpRackCutPair(s, {20, 47, 1e8, 0, 0, 0});
    s.protub1On = 1;
    ASSERT_TRUE(solveProtuberance(s, 1));
    checkProtuberance(s);
    EXPECT_EQ(s.dTPr1, 0);
    EXPECT_EQ(s.undercut1, 0);
    EXPECT_EQ(s.dFf1, s.dFfFlank1);
}

// ---- The narrowing of the trochoid crossing ----

TEST(NarrowCrossing, FindsTheSignChangeOfAResidual) {
    const auto Q = [](double t) { return 0.3 - std::cos(t); };
    // The two numbers are the ends of the bracket, upper end first. Q(1.6) is about 0.33 and
    // Q(1.0) about -0.24, so the sign changes between them.
    const std::optional<double> v = narrowCrossing(Q, 1.6, 1.0);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(*v, std::acos(0.3), 1e-9);
    EXPECT_LT(std::fabs(Q(*v)), 1e-10);
}

TEST(NarrowCrossing, ResidualThatNeverGetsSmallEndsAfterOneHundredFiftyHalvings) {
    int evaluations = 0;
    // The sign changes at 0.7, inside the bracket, but the residual jumps from -1 to 1, so halving
    // goes on without ever meeting the tolerance. The counter shows that the search stays bounded.
    const auto Q = [&evaluations](double t) { ++evaluations; return t < 0.7 ? -1.0 : 1.0; };
    EXPECT_FALSE(narrowCrossing(Q, 1.0, 0.5).has_value());
    EXPECT_LT(evaluations, 2000);
}

TEST(NarrowCrossing, BracketThatStopsMovingEndsAtTheRoundBound) {
    // Q is exactly zero at the midpoint: neither end moves.
    int evaluations = 0;
    const auto Q = [&evaluations](double t) { ++evaluations; return t - 0.75; };
    EXPECT_FALSE(narrowCrossing(Q, 1.0, 0.5).has_value());
    // Every round evaluates Q at least once, so a count this high shows that the search ran up to
    // its bound on rounds.
    EXPECT_GE(evaluations, kMaxNarrowingRounds);
}

} // namespace
} // namespace gerolan
