// Tests of the starting position: the five positions, the signs of the angles, the contact lines and the space task.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "support/ChosenPair.h"
#include "support/MeshFixture.h"
#include "support/RecordingView.h"
#include "view/StartingPosition.h"

namespace gerolan {
namespace {

// Gives each test its own start pair in `s`, with `view` recording texts, messages, focus changes
// and repaints. `s` holds a pointer to its view, so a test that copies `s` still reports to this
// recorder unless it sets another one.
class StartingPositionTest : public ::testing::Test {
protected:
    void SetUp() override { setStartPair(s, view); }
    GearPairState s;
    RecordingView view;
};

TEST_F(StartingPositionTest, BasicPositionsSetTheirPitchesWhateverThePair) {
    struct Pair { double z1, z2, x1, x2, beta; };
    const Pair pairs[] = {{25, 47, 0, 0, 0}, {17, 80, 0.4, -0.1, 12}, {30, -70, 0.2, 0.3, 0}};
    for (const Pair& p : pairs) {
        // A fresh copy per pair keeps values from one pair out of the next.
        GearPairState t = s;
        t.z1 = p.z1;
        t.z2 = p.z2;
        t.x1 = p.x1;
        t.x2 = p.x2;
        setHelix(t, p.beta);
        t.teethPosition = BasicPosition1;
        computeStartingPosition(t);
        EXPECT_EQ(t.meshPosition, 1.5);
        // The expected angle is written in the pair's own pitch angle, so it holds for any tooth
        // count. For 25 teeth one pitch is 360/25 = 14.4 degrees, which gives -14.4 here and -21.6
        // for the second basic position.
        EXPECT_NEAR(t.gammaAxis, -t.pitchAngle1, 1e-15);
        t.teethPosition = BasicPosition2;
        computeStartingPosition(t);
        EXPECT_EQ(t.meshPosition, 2.0);
        EXPECT_NEAR(t.gammaAxis, -1.5 * t.pitchAngle1, 1e-15);
    }
}

TEST_F(StartingPositionTest, PathOfContactOfTheStartPair) {
    computeStartingPosition(s);
    // The transverse contact ratio of the start pair is 1.6777.
    EXPECT_EQ(fixed((s.AC + s.CE) / s.pbt, 4), "1.6777");
    EXPECT_GT(s.AC, 0);
    EXPECT_GT(s.CE, 0);
    // E is where the pinion tip meets the line of action; A lies on the pinion where the wheel tip meets it.
    EXPECT_NEAR(s.dE1, 108, 1e-9);
    const double w = s.alfawtUsed, rb1 = s.db1 / 2;
    // Distance from the point where the line of action touches the pinion's base circle to A. The
    // whole tangent length between the base circles is a·sin(w), and the wheel's part up to its
    // tip circle of radius 98 is taken off it.
    const double t1a = std::sin(w) * s.aUsed - std::sqrt(98.0 * 98.0 - (s.db2 / 2) * (s.db2 / 2));
    // The pinion centre, the tangent point and A form a right triangle with legs `rb1` and `t1a`,
    // so the hypotenuse is the radius at A.
    EXPECT_NEAR(s.dA1, 2 * std::hypot(t1a, rb1), 1e-9);
    // A lies left of the vertical axis, E right of it; the first tooth axis is one pitch to the left.
    EXPECT_LT(s.alfaA, 0);
    EXPECT_GT(s.alfaE, 0);
    // One pitch of the 25-tooth pinion, 360/25 degrees, with the minus sign for the left side.
    EXPECT_EQ(view.text(Window::StartPosition, "Label13"), "-14.4000°");
    EXPECT_EQ(view.text(Window::StartPosition, "Label14"), fixed(s.alfaA * 180 / kPi, 4, 7) + "°");
}

// Smallest distance from a point to the placed involute flanks of the pinion.
double distanceToPinionFlanks(const GearPairState& s, const RecordingSink& sink, double x, double y) {
    // Infinity remains if the sink holds no pinion tooth, so a caller's upper limit then fails
    // instead of passing on an empty drawing.
    double best = std::numeric_limits<double>::infinity();
    for (const auto* t : sink.ofGear(1))
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i + 1 < s.n; ++i) {
                // Each flank is a chain of `s.n` points and so of `s.n - 1` segments. `s.n` must
                // still have the value the teeth were composed with.
                const double ax = t->points.inv.x[side][i], ay = t->points.inv.y[side][i];
                const double bx = t->points.inv.x[side][i + 1], by = t->points.inv.y[side][i + 1];
                const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
                // Position of the perpendicular foot along the segment, 0 at its first point and 1
                // at its second.
                double u = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len2;
                // Without the clamp the distance would be taken to the endless line. For a segment
                // from (0,0) to (2,0) and the point (3,1), u is 1.5 and becomes 1, which gives the
                // true distance of 1.414 instead of 1.
                u = std::clamp(u, 0.0, 1.0);
                best = std::min(best, std::hypot(x - ax - u * (bx - ax), y - ay - u * (by - ay)));
            }
    return best;
}

TEST_F(StartingPositionTest, PinionFlankStandsOnTheChosenPointOfTheLineOfAction) {
    // The distance is measured to straight chords, not to the curve itself. Many points per flank
    // keep the gap between the two below the 1e-4 allowed further down.
    s.n = 200;
    s.drawnTeeth1 = 3;
    const double w = s.alfawtUsed, rb1 = s.db1 / 2;
    const double ux = std::cos(w), uy = std::sin(w);
    // Tangent point on the pinion's base circle, with the pinion centre at the origin. Its radius
    // is perpendicular to (`ux`, `uy`), which makes the line through it in that direction the line
    // of action.
    const double t1x = -std::sin(w) * rb1, t1y = std::cos(w) * rb1;
    for (std::uint16_t position : {StartingPoint, PitchPoint, EndPoint}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(choosePosition(s, position), position);
        const double t1c = std::sin(w) * s.dw1 / 2;
        // Distances run from the tangent point: A lies AC before the pitch point and E lies CE
        // after it. For the pitch point the sum lands on the vertical axis at the working pitch
        // radius, (0, 50) for a working pitch diameter of 100.
        const double along = position == StartingPoint ? t1c - s.AC : position == PitchPoint ? t1c : t1c + s.CE;
        RecordingSink sink;
        composeMesh(s, nullptr, &sink);
        // The smallest distance over the drawn teeth is enough, because the test need not know
        // which tooth or which side touches.
        EXPECT_LT(distanceToPinionFlanks(s, sink, t1x + along * ux, t1y + along * uy), 1e-4);
        EXPECT_EQ(s.rotatedSinceStart, 0);
        EXPECT_EQ(s.activeField, kNoMainField);
    }
}

TEST_F(StartingPositionTest, PitchPointAboveThePinionTipSwitchesToStartingPoint) {
    EXPECT_TRUE(pitchPointReachable(s));
    s.da1Typed = 1;
    s.da1 = 99;  // the working pitch circle (100) lies above the tip involute
    recomputePair(s);
    // Read after the recompute, so that only repaints made by the choice itself are counted.
    const int repaints = view.repaints;
    EXPECT_EQ(choosePosition(s, PitchPoint), StartingPoint);
    EXPECT_EQ(s.teethPosition, StartingPoint);
    EXPECT_EQ(view.repaints, repaints + 1);
}

TEST_F(StartingPositionTest, ContactLinesOfSpurAndHelicalPairs) {
    computeStartingPosition(s);
    contactZoneSwitched(s, true);
    EXPECT_EQ(s.showContactZone, 1);
    // A spur pair gets one line more than its rounded contact ratio: 1.6777 rounds to 2, and 1 + 2
    // gives 3.
    EXPECT_EQ(s.contactLineCount, 1 + static_cast<int>(std::nearbyint((s.AC + s.CE) / s.pbt)));
    EXPECT_EQ(s.contactLineCount, 3);

    setHelix(s, 15);
    // The count uses the stored `AC` and `CE`, so the path of contact has to be renewed after the
    // helix changes and before the facewidth is entered.
    computeStartingPosition(s);
    ASSERT_TRUE(facewidthEntry(s, "60"));
    const double axialPitch = s.pbt / std::tan(s.betab);
    EXPECT_DOUBLE_EQ(s.contactLineAxialPitch, axialPitch);
    // The helical count has no extra one: it adds the whole axial pitches that fit in the
    // facewidth to the rounded contact ratio.
    EXPECT_EQ(s.contactLineCount, static_cast<int>(std::trunc(60 / axialPitch) + std::nearbyint((s.AC + s.CE) / s.pbt)));
    // A facewidth of astronomic size does not make a loop of astronomic length.
    ASSERT_TRUE(facewidthEntry(s, "1e300"));
    EXPECT_EQ(s.contactLineCount, kMostContactLines);
}

TEST_F(StartingPositionTest, PlatesEntry) {
    s.facewidth = 40;
    struct Case { const char* text; bool accepted; std::uint16_t nLam; const char* message; };
    // The order matters, since all cases run on one state. The refused entries expect the 4 left
    // by the first case, and the closing 200 shows that the limit itself is allowed and that a
    // good entry clears the error.
    const Case cases[] = {{"4", true, 4, nullptr},
                          {"201", false, 4, "Number of lamels must not be greater than 200."},
                          {"0", false, 4, "Invalid input of the number of lamels"},
                          {"-3", false, 4, "Invalid input of the number of lamels"},
                          {"two", false, 4, "Invalid input of the number of lamels"},
                          {"200", true, 200, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view.messages.clear();
        view.focusChanges.clear();
        EXPECT_EQ(platesEntry(s, c.text), c.accepted);
        EXPECT_EQ(s.nLam, c.nLam);
        if (c.accepted) {
            EXPECT_TRUE(view.messages.empty());
            EXPECT_EQ(s.inputError, 0);
            // The facewidth is shared equally among the plates: 40/4 = 10 and 40/200 = 0.2.
            EXPECT_DOUBLE_EQ(s.lamThick, 40.0 / c.nLam);
        } else {
            // An assertion that stops the test, because the next lines index the first message.
            ASSERT_EQ(view.messages.size(), 1u);
            EXPECT_EQ(view.messages[0].first, kErrorCaption);
            EXPECT_EQ(view.messages[0].second, c.message);
            EXPECT_EQ(view.focusChanges, std::vector<std::string>{"StartPosition.Edit2"});
            EXPECT_EQ(s.inputError, 1);
        }
    }
}

TEST_F(StartingPositionTest, FacewidthEntry) {
    s.nLam = 4;
    for (const char* text : {"0", "-5", "wide", ""}) {
        SCOPED_TRACE(text);
        view.messages.clear();
        EXPECT_FALSE(facewidthEntry(s, text));
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].second, "Invalid input of the facewidth");
        EXPECT_EQ(s.inputError, 1);
    }
    // Follows four refusals on the same state, so it also shows the error flag being cleared. The
    // thickness is 30/4 = 7.5.
    EXPECT_TRUE(facewidthEntry(s, "30"));
    EXPECT_EQ(s.inputError, 0);
    EXPECT_DOUBLE_EQ(s.lamThick, 7.5);
}

TEST_F(StartingPositionTest, TaskSwitchAndHelixHand) {
    s.nLam = 0;
    taskChosen(s, true);
    // The space task needs at least one plate, so zero is raised to one and that plate takes the
    // whole facewidth.
    EXPECT_EQ(s.nLam, 1);
    EXPECT_EQ(view.text(Window::StartPosition, "Edit2"), "1");
    EXPECT_DOUBLE_EQ(s.lamThick, s.facewidth);
    taskChosen(s, false);
    EXPECT_EQ(s.nLam, 0);
    helixHandChosen(s, false);
    EXPECT_EQ(s.helixHand, "leva");
    helixHandChosen(s, true);
    EXPECT_EQ(s.helixHand, "prava");
}

TEST_F(StartingPositionTest, ThicknessesFitAcrossTheBacklashFreeMesh) {
    // Pinion tooth and wheel tooth each take half of the normal pitch pi·mn on their pitch
    // circles, so together they fill it without a gap.
    EXPECT_NEAR(pinionThickness(s, s.d1), kPi * s.mn / 2, 1e-12);
    EXPECT_NEAR(wheelThickness(s, s.d2), kPi * s.mn / 2, 1e-12);
    // The internal wheel's value on its pitch circle is the space width that takes the pinion tooth.
    s.z2 = -47;
    s.x1 = 0.3;
    s.x2 = 0.3;
    recomputePair(s);
    // Called after the recompute, so the thicknesses are taken from the geometry of the internal
    // pair and not from the start pair.
    updatePitchThicknesses(s);
    EXPECT_NEAR(s.sw2, s.sw1, 1e-9);
}

TEST_F(StartingPositionTest, CoaxialPairMeasuresItsPathVertically) {
    s.z2 = -25;
    s.x1 = 0.5;
    s.x2 = 0.5;
    // With opposite tooth numbers the sum is zero and the working pitch circles run off to
    // infinity. The huge diameters and the working angle of 90 degrees, whose cosine is zero,
    // describe that limit.
    s.dw1 = 1e20;
    s.dw2 = -1e20;
    s.alfawtUsed = kPi / 2;
    // A small geometry by hand: the recompute's coaxial branch belongs to the geometry.
    s.aUsed = std::sin(s.alfat) * s.mn * (s.x1 + s.x2);
    s.pairKind = 2;
    s.dTipEnd1 = 108;
    s.dTipEnd2 = -96;
    s.dFf1 = 95;
    s.dFf2 = -104;
    s.alfaFf1 = std::acos(s.db1 / s.dFf1);
    // Set before the next line, which divides by it. Wheel diameters are negative here, so the
    // quotient of two negative values stays positive, as the form angle needs.
    s.db2 = -s.db1;
    s.alfaFf2 = std::acos(s.db2 / s.dFf2);
    s.teethPosition = EndPoint;
    computeStartingPosition(s);
    EXPECT_LE(s.gammaAxis, 0);
    EXPECT_LE(s.alfaA, 0);
    EXPECT_LE(s.alfaE, 0);
    EXPECT_TRUE(std::isfinite(s.pathLengthDegenerate));
    fillMeshingParameters(s);
    EXPECT_EQ(view.text(Window::MeshingParameters, "Label9"), "infinity");
    EXPECT_EQ(view.text(Window::MeshingParameters, "Label5"), "AE  =");
    EXPECT_FALSE(view.visibility["MeshingParameters.Label12"]);
    // Tangent length to the pinion's tip end minus that to the wheel's tip end, minus the centre
    // distance. The radii 54 and 48 are half of 108 and 96, and squaring removes the wheel's minus
    // sign.
    const double path = std::sqrt(54.0 * 54 - (s.db1 / 2) * (s.db1 / 2)) - std::sqrt(48.0 * 48 - (s.db2 / 2) * (s.db2 / 2)) - s.aUsed;
    EXPECT_DOUBLE_EQ(s.pathLengthDegenerate, path);
    EXPECT_EQ(view.text(Window::MeshingParameters, "Label13"), fixed(path, 6, 9));
}

// ---- The pitch-point rule ----

// One bound of the rule: `moved` is set onto the circle `bound` (still allowed), then one step of
// floating point beyond it towards `outside` (refused).
struct PitchBound {
    // Shown in the trace, so a failure names the bound that broke.
    const char* name;
    // Pointers to members let one loop push any diameter against any other in a newly made pair.
    double GearPairState::*moved;
    double GearPairState::*bound;
    // Only a direction for the floating-point step, not a value the diameter ever takes.
    double outside;
};

void expectBoundsHold(const PairChoice& pair, const std::vector<PitchBound>& bounds) {
    for (const PitchBound& b : bounds) {
        SCOPED_TRACE(b.name);
        // The pair is built anew for each bound, so the diameter moved for the previous one cannot
        // cause the refusal.
        GearPairState s;
        RecordingView view;
        putPair(s, view, pair);
        ASSERT_TRUE(pitchPointReachable(s));
        // Written straight into the state with no recompute afterwards, which would put the
        // computed diameter back.
        s.*b.moved = s.*b.bound;
        EXPECT_TRUE(pitchPointReachable(s));
        // The smallest possible step, about 1.4e-14 for a diameter of 100. The rule therefore has
        // to compare exactly: equality passes, and even a tiny tolerance would fail here.
        s.*b.moved = std::nextafter(s.*b.bound, b.outside);
        EXPECT_FALSE(pitchPointReachable(s));
    }
}

constexpr double kUp = std::numeric_limits<double>::infinity();
constexpr double kDown = -std::numeric_limits<double>::infinity();

TEST(PitchPointRule, ExternalPairNeedsBothPitchCirclesOnTheActiveProfiles) {
    expectBoundsHold({17, 80, 0.4, -0.1, 12}, {{"dFf2 <= dw2", &GearPairState::dFf2, &GearPairState::dw2, kUp},
                                               {"dw2 <= dTipEnd2", &GearPairState::dTipEnd2, &GearPairState::dw2, kDown},
                                               {"dFf1 <= dw1", &GearPairState::dFf1, &GearPairState::dw1, kUp},
                                               {"dw1 <= dTipEnd1", &GearPairState::dTipEnd1, &GearPairState::dw1, kDown}});
}

TEST(PitchPointRule, InternalPairComparesTheWheelCirclesByTheirSize) {
    // The wheel's diameters are negative: its tip circle is the smaller one, its form circle the larger.
    expectBoundsHold({30, -70, 0.2, 0.3}, {{"|dw2| >= |dTipEnd2|", &GearPairState::dTipEnd2, &GearPairState::dw2, kDown},
                                           {"|dw2| <= |dFf2|", &GearPairState::dFf2, &GearPairState::dw2, kUp},
                                           {"dw1 <= dTipEnd1", &GearPairState::dTipEnd1, &GearPairState::dw1, kDown},
                                           {"dw1 >= dFf1", &GearPairState::dFf1, &GearPairState::dw1, kUp}});
}

TEST(PitchPointRule, OnlyThePitchPointIsReplacedAndItBecomesTheStartingPoint) {
    GearPairState s;
    RecordingView view;
    putPair(s, view, {25, 47, 0, 0, 0, 99});  // pinion tip below the working pitch circle
    ASSERT_FALSE(pitchPointReachable(s));
    for (const std::uint16_t item : {BasicPosition1, BasicPosition2, StartingPoint, PitchPoint, EndPoint}) {
        SCOPED_TRACE(item);
        const std::uint16_t inForce = item == PitchPoint ? std::uint16_t{StartingPoint} : item;
        // The reference is computed on a copy with the expected position set directly, so the
        // replaced choice must match a genuine starting point in every bit.
        GearPairState direct = s;
        direct.teethPosition = inForce;
        computeStartingPosition(direct);
        // Values other than the expected ones, so that the resets checked below are really seen to
        // happen.
        s.rotatedSinceStart = 1;
        s.activeField = 5;
        // Read after the reference is computed, because the copy shares this view.
        const int repaints = view.repaints;
        EXPECT_EQ(choosePosition(s, item), inForce);
        EXPECT_EQ(s.teethPosition, inForce);
        EXPECT_EQ(s.meshPosition, direct.meshPosition);
        EXPECT_EQ(s.gammaAxis, direct.gammaAxis);
        EXPECT_EQ(s.rotatedSinceStart, 0);
        EXPECT_EQ(s.activeField, kNoMainField);
        EXPECT_EQ(view.repaints, repaints + 1);
    }
    EXPECT_TRUE(view.messages.empty());  // replaced without a word
}

// ---- Contact lines ----

TEST_F(StartingPositionTest, ContactLineCountFromTheFacewidthAndThePathOfContact) {
    // Base pitch 4 mm; a path of 10 mm is 2.5 pitches, which rounds to 2 (ties to even).
    struct Case {
        const char* name;
        double betab, facewidth, AC, CE;
        bool coaxial;
        double coaxialPath;
        // The two ways of counting differ only for the coaxial pair with a negative path.
        int onSwitch, onFacewidth;
    };
    const double atan025 = std::atan(0.25);  // axial pitch 4/0.25 = 16 mm
    // Worked through: 40/4 facewidths play no part for spur pairs, so 2.5 gives 1 + 2 = 3 and 3.5
    // gives 1 + 4 = 5. Helical pairs give trunc(60/16) + 2 = 5 and trunc(14.4/16) + 3 = 3. The
    // coaxial -2.5 rounds to -2, which gives 1 - 2 = -1 by the switch but 3 by the facewidth
    // entry.
    const Case cases[] = {
        {"spur, path of 2.5 pitches", 0, 40, 5, 5, false, 1000, 3, 3},
        {"spur, path of 2.625 pitches", 0, 40, 5.5, 5, false, 1000, 4, 4},
        {"spur, path of 3.5 pitches", 0, 40, 7, 7, false, 1000, 5, 5},
        {"helical, 3.75 axial pitches across the facewidth", atan025, 60, 5, 5, false, 1000, 5, 5},
        {"helical, 0.9 axial pitches", atan025, 14.4, 5.5, 5, false, 1000, 3, 3},
        {"coaxial, path of -2.5 pitches", 0, 40, 100, 100, true, -10, -1, 3},
        {"coaxial, path of 1.6 pitches", 0, 40, 100, 100, true, 6.4, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool byFacewidth : {false, true}) {
            SCOPED_TRACE(byFacewidth ? "facewidth entry" : "zone switch");
            GearPairState t = s;
            // Opposite tooth numbers make the pair coaxial. The length that must not be used is
            // set far off: 100 + 100 would count 50 pitches, and 1000 would count 250.
            t.z2 = c.coaxial ? -t.z1 : 47;
            t.pbt = 4;
            t.betab = c.betab;
            t.facewidth = c.facewidth;
            t.AC = c.AC;
            t.CE = c.CE;
            t.pathLengthDegenerate = c.coaxialPath;
            // A mark that no real pitch can equal. Spur pairs must leave it alone, since their
            // axial pitch would be a division by tan(0).
            t.contactLineAxialPitch = -1;
            if (byFacewidth) ASSERT_TRUE(facewidthEntry(t, fixed(c.facewidth, 3)));
            else contactZoneSwitched(t, true);
            EXPECT_EQ(t.contactLineCount, byFacewidth ? c.onFacewidth : c.onSwitch);
            if (c.betab > 0) EXPECT_DOUBLE_EQ(t.contactLineAxialPitch, 16);
            else EXPECT_EQ(t.contactLineAxialPitch, -1);
        }
    }
}

// ---- The window's switches and entries ----

TEST_F(StartingPositionTest, ZoneSwitch) {
    computeStartingPosition(s);  // the start pair's path of contact: 1.68 base pitches
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        view.focusChanges.clear();
        s.activeField = 5;
        // An impossible count, so the 3 expected below can only come from a new count.
        s.contactLineCount = -7;
        const int repaints = view.repaints;
        contactZoneSwitched(s, shown);
        EXPECT_EQ(s.showContactZone, shown ? 1 : 0);
        EXPECT_EQ(view.enabled["StartPosition.Edit1"], shown);
        EXPECT_EQ(view.enabled["StartPosition.RadioGroup2"], shown);
        EXPECT_EQ(view.focusChanges, shown ? std::vector<std::string>{"StartPosition.Edit1"} : std::vector<std::string>{});
        EXPECT_EQ(s.contactLineCount, 3);  // counted either way
        EXPECT_EQ(s.activeField, kNoMainField);
        EXPECT_EQ(view.repaints, repaints + 1);
    }
}

TEST_F(StartingPositionTest, TaskSwitchEnablesTheSpaceTaskAndKeepsItsPlates) {
    struct Case { const char* name; bool space; std::uint16_t nLamBefore, nLam; const char* edit2; };
    // An empty expected text means the plates box was not written: only the raised count of one is
    // shown there.
    const Case cases[] = {{"space without plates gets one", true, 0, 1, "1"},
                          {"space keeps its plates", true, 8, 8, ""},
                          {"plane drops the plates", false, 8, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GearPairState t = s;
        // A recorder of its own starts empty, so texts and focus changes from other cases cannot
        // satisfy the checks.
        RecordingView tView;
        t.view = &tView;
        t.facewidth = 36;
        t.lamThick = -1;
        t.nLam = c.nLamBefore;
        taskChosen(t, c.space);
        EXPECT_EQ(t.nLam, c.nLam);
        EXPECT_EQ(tView.text(Window::StartPosition, "Edit2"), c.edit2);
        for (const char* control : {"StartPosition.Edit1", "StartPosition.Edit2", "StartPosition.RadioGroup2"})
            EXPECT_EQ(tView.enabled[control], c.space) << control;
        EXPECT_EQ(tView.focusChanges, c.space ? std::vector<std::string>{"StartPosition.Edit1"} : std::vector<std::string>{});
        // The space task divides the facewidth, 36/1 = 36 and 36/8 = 4.5. The plane task leaves
        // the mark of -1 in place, which also avoids dividing by zero plates.
        EXPECT_EQ(t.lamThick, c.space ? 36.0 / c.nLam : -1);
    }
}

TEST_F(StartingPositionTest, RefusedFacewidthKeepsTheFocusAndChangesNothingElse) {
    // These four are set once, before the loop, because no refused entry may change them.
    s.nLam = 4;
    s.lamThick = 10;
    s.activeField = 5;
    s.contactLineCount = -7;
    struct Case { const char* text; double stored; };
    // "1e400" is beyond the range of a double and counts as no number at all, so the old 33 stays
    // as it does for plain text.
    const Case cases[] = {{"0", 0}, {"-5", -5}, {"wide", 33}, {"", 33}, {"1e400", 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Put back for each case, since the refused 0 and -5 do overwrite it.
        s.facewidth = 33;
        s.inputError = 0;
        view.messages.clear();
        view.focusChanges.clear();
        const int repaints = view.repaints;
        EXPECT_FALSE(facewidthEntry(s, c.text));
        EXPECT_EQ(s.facewidth, c.stored);  // a number is stored before it is checked
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0], std::make_pair(std::string("  Error !"), std::string("Invalid input of the facewidth")));
        EXPECT_EQ(view.focusChanges, std::vector<std::string>{"StartPosition.Edit1"});
        EXPECT_EQ(s.inputError, 1);
        EXPECT_EQ(s.lamThick, 10);
        EXPECT_EQ(s.contactLineCount, -7);
        EXPECT_EQ(s.activeField, 5);
        EXPECT_EQ(view.repaints, repaints + 1);  // the one redraw blanks the picture under the error
    }
}

TEST_F(StartingPositionTest, AcceptedFacewidthSplitsThePlatesAndRedraws) {
    // Fills in the path of contact from which the line count of 1 + 2 = 3 is made.
    computeStartingPosition(s);
    for (const std::uint16_t plates : {std::uint16_t{0}, std::uint16_t{4}}) {
        SCOPED_TRACE(plates);
        s.nLam = plates;
        s.lamThick = 10;
        s.activeField = 5;
        // Starts from a standing error, so that the accepted entry has to clear it.
        s.inputError = 1;
        s.contactLineCount = -7;
        const int repaints = view.repaints;
        EXPECT_TRUE(facewidthEntry(s, "30"));
        EXPECT_EQ(s.facewidth, 30);
        EXPECT_EQ(s.lamThick, plates ? 7.5 : 10);  // no plates: the thickness stays
        EXPECT_EQ(s.contactLineCount, 3);
        EXPECT_EQ(s.inputError, 0);
        EXPECT_EQ(s.activeField, kNoMainField);
        EXPECT_EQ(view.repaints, repaints + 1);
        EXPECT_TRUE(view.messages.empty());
    }
}

TEST_F(StartingPositionTest, PlatesEntryLeavesTheMainWindowWithoutAField) {
    s.facewidth = 40;
    s.activeField = 5;
    s.nLam = 3;
    s.lamThick = 40.0 / 3;
    // A refusal returns before the main window's field is released and before the plates are split
    // again.
    EXPECT_FALSE(platesEntry(s, "201"));
    EXPECT_EQ(s.activeField, 5);
    EXPECT_EQ(s.lamThick, 40.0 / 3);
    // Only whole numbers in plain digits pass. "1e2" is refused although as a real number it would
    // be 100 and within the limit.
    for (const char* text : {"2.5", "", "1e2"}) EXPECT_FALSE(platesEntry(s, text)) << text;
    EXPECT_EQ(s.nLam, 3);
    EXPECT_TRUE(platesEntry(s, "1"));
    EXPECT_EQ(s.nLam, 1);
    EXPECT_EQ(s.lamThick, 40);
    EXPECT_EQ(s.activeField, kNoMainField);
}

TEST_F(StartingPositionTest, HelixHandNamesThePinionsHand) {
    // Goes there and back, so each value has to overwrite the other and not just match what was
    // stored before.
    for (const bool right : {false, true, false}) {
        SCOPED_TRACE(right);
        s.activeField = 5;
        const int repaints = view.repaints;
        helixHandChosen(s, right);
        EXPECT_EQ(s.helixHand, right ? "prava" : "leva");
        EXPECT_EQ(s.activeField, kNoMainField);
        EXPECT_EQ(view.repaints, repaints + 1);
    }
}

} // namespace
} // namespace gerolan
