// The view keys through the timer, the rotation keys and mouse panning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/StartUp.h"
#include "support/ChosenPair.h"
#include "support/HomeView.h"
#include "support/RecordingView.h"
#include "view/ViewInteraction.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

// Feeds keys, characters, mouse and wheel to the view handlers and compares the origin, the scale,
// the mesh position and the number of repaints. Key presses are merely noted in a ViewInput; the
// timer tick turns them into steps in a fixed order: arrows, Home, zoom in, zoom out. Characters,
// mouse moves and the wheel act at once. A change ends in a recompute and one repaint, unless the
// sum of the profile shifts lies beyond its critical value, when the focus goes to x2 instead. An
// active control blocks keys and characters, and a refused entry blocks mouse and wheel.
constexpr int kRight = 0x27, kLeft = 0x25, kUp = 0x26, kDown = 0x28, kHome = 0x24, kPageUp = 0x21, kPageDown = 0x22;
// Windows virtual-key codes, gathered for the tests whose rule must hold for each view key.
constexpr int kAllViewKeys[] = {kRight, kLeft, kUp, kDown, kHome, kPageUp, kPageDown};

// An odd paint box, so that halving it truncates; not the window's own size, so that the
// handlers are seen to use the size they are given.
constexpr int kBoxWidth = 601, kBoxHeight = 445;
// 601/2 and 445/2 truncated. A centre taken as 300.5 or 301 would shift the origins expected after
// a zoom.
constexpr int kCentreX = 300, kCentreY = 222;

// Starts each test from the main window as created, with its own view, state and key record. The
// view is declared before the state that points to it, so it is destroyed after it.
class ViewInteraction : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    ViewInput input;

    void SetUp() override {
        s.view = &view;
        createMainWindow(s);
        // Forgets whatever focus changes creating the window caused, so that the tests see their
        // own.
        view.focusChanges.clear();
    }
    // Calls the handler directly, so no real time passes; twenty calls stand for one second.
    void tick(int times = 1, bool controlActive = false) {
        for (int i = 0; i < times; ++i) viewTimerTick(s, input, controlActive, kBoxWidth, kBoxHeight);
    }
    // The key stays held over any number of ticks until viewKeyUp is called for it.
    void hold(int key) { viewKeyDown(input, key); }
    // A derived member spoilt on purpose: the recompute puts it back, so its value tells whether
    // the handler recomputed.
    void spoilGeometry() { s.viewToothHeight = -1; }
    // Has a meaning only after spoilGeometry(), which leaves -1: a positive height must then come
    // from a recompute.
    bool recomputed() const { return s.viewToothHeight > 0; }
    // Looks at the last focus change alone; a test that asks twice has to clear the list in
    // between.
    bool focusWentToX2() const { return !view.focusChanges.empty() && view.focusChanges.back() == "Main.Edit5"; }
};

TEST_F(ViewInteraction, HeldArrowMovesFortyPixelsPerTick) {
    const int x = s.pixOriginX, y = s.pixOriginY;
    viewKeyDown(input, kRight);
    tick(20);  // one second
    EXPECT_EQ(s.pixOriginX, x + 800);
    viewKeyUp(input, kRight);
    viewKeyDown(input, kUp);
    tick();
    EXPECT_EQ(s.pixOriginY, y - 40);
    // Twenty ticks to the right and one upwards; pressing and releasing a key draws nothing by
    // itself.
    EXPECT_EQ(view.repaints, 21);
}

TEST_F(ViewInteraction, EachArrowMovesThePictureItsWay) {
    struct Case { const char* name; int key; int dx, dy; };
    const Case cases[] = {{"Right", kRight, 40, 0}, {"Left", kLeft, -40, 0}, {"Up", kUp, 0, -40}, {"Down", kDown, 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each arrow, because the picture stays where the previous case left it.
        const int x = s.pixOriginX, y = s.pixOriginY;
        const double scale = s.pixPerMm;
        const int repaints = view.repaints;
        hold(c.key);
        spoilGeometry();
        tick(3);
        EXPECT_EQ(s.pixOriginX, x + 3 * c.dx);
        EXPECT_EQ(s.pixOriginY, y + 3 * c.dy);
        EXPECT_EQ(s.pixPerMm, scale);
        EXPECT_EQ(view.repaints, repaints + 3);
        EXPECT_TRUE(recomputed());
        viewKeyUp(input, c.key);
        tick();  // released: nothing moves, nothing is drawn
        EXPECT_EQ(s.pixOriginX, x + 3 * c.dx);
        EXPECT_EQ(s.pixOriginY, y + 3 * c.dy);
        EXPECT_EQ(view.repaints, repaints + 3);
    }
}

TEST_F(ViewInteraction, OtherKeysAreNotViewKeys) {
    for (const int key : {0x23, 0x2E, 0x41, 0x1B, 0x0D}) viewKeyDown(input, key);  // End, Delete, A, Esc, Enter
    // Looks into the key record itself, so a foreign key must not be noted at all, even one
    // without an effect on the tick.
    for (const auto held : input.keysHeld) EXPECT_EQ(held, 0);
    const int x = s.pixOriginX, y = s.pixOriginY;
    tick();
    EXPECT_EQ(s.pixOriginX, x);
    EXPECT_EQ(s.pixOriginY, y);
    EXPECT_EQ(view.repaints, 0);
}

TEST_F(ViewInteraction, NothingHappensWhileAControlIsActive) {
    for (const int key : kAllViewKeys) hold(key);
    const int x = s.pixOriginX, y = s.pixOriginY;
    const double scale = s.pixPerMm;
    spoilGeometry();
    tick(1, true);
    // L would otherwise turn the mesh and X would at least redraw; with an active control neither
    // may even recompute.
    viewKeyPress(s, 'L', true);
    viewKeyPress(s, 'X', true);
    EXPECT_EQ(s.pixOriginX, x);
    EXPECT_EQ(s.pixOriginY, y);
    EXPECT_EQ(s.pixPerMm, scale);
    EXPECT_EQ(s.meshPosition, 1.5);
    EXPECT_EQ(s.rotatedSinceStart, 0);
    EXPECT_EQ(view.repaints, 0);
    EXPECT_TRUE(view.focusChanges.empty());
    EXPECT_FALSE(recomputed());
}

TEST_F(ViewInteraction, HomeRestoresTheHomeViewOfThePaintBoxInUse) {
    GearPairState shifted;
    RecordingView shiftedView;
    putPair(shifted, shiftedView, {20, 35, 0.5, 0.3});
    // Scale and origin are all far from home, so Home has to set the three of them and not just
    // move the picture.
    shifted.pixPerMm = 3.7;
    shifted.pixOriginX = -1234;
    shifted.pixOriginY = 987;
    ViewInput keys;
    viewKeyDown(keys, kHome);
    viewTimerTick(shifted, keys, false, kBoxWidth, kBoxHeight);
    const HomeView home = expectedHomeView(shifted, kBoxWidth, kBoxHeight);
    EXPECT_EQ(shifted.pixPerMm, home.pixPerMm);
    EXPECT_EQ(shifted.pixOriginX, home.originX);
    EXPECT_EQ(shifted.pixOriginY, home.originY);
    EXPECT_EQ(shiftedView.repaints, 1);
}

TEST_F(ViewInteraction, HomeUndoesAnArrowOfTheSameTick) {
    const HomeView home = expectedHomeView(s, kBoxWidth, kBoxHeight);
    // Moves the picture off its home place first. If the arrow were applied after Home, the origin
    // would end 40 pixels beside it.
    s.pixOriginX += 77;
    for (const int arrow : {kRight, kLeft, kUp, kDown}) {
        SCOPED_TRACE(arrow);
        // A new record for each arrow, as the keys are never released here.
        ViewInput keys;
        viewKeyDown(keys, arrow);
        viewKeyDown(keys, kHome);
        viewTimerTick(s, keys, false, kBoxWidth, kBoxHeight);
        EXPECT_EQ(s.pixOriginX, home.originX);
        EXPECT_EQ(s.pixOriginY, home.originY);
        EXPECT_EQ(s.pixPerMm, home.pixPerMm);
    }
}

TEST_F(ViewInteraction, HomeComesBeforeTheZoomOfTheSameTick) {
    const HomeView home = expectedHomeView(s, kBoxWidth, kBoxHeight);
    // Zooming out works only above a scale of 1, so the PgDn case would prove nothing from a
    // smaller home scale.
    ASSERT_GT(home.pixPerMm, 1);
    struct Case { const char* name; int zoomKey; double factor; };
    const Case cases[] = {{"PgUp", kPageUp, 1.1}, {"PgDn", kPageDown, 1 / 1.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values unlike the home view, so that the wrong order shows: Home after the zoom would
        // leave exactly the home scale.
        s.pixPerMm = 3.7;
        s.pixOriginX = -1234;
        s.pixOriginY = 987;
        ViewInput keys;
        viewKeyDown(keys, kHome);
        viewKeyDown(keys, c.zoomKey);
        viewTimerTick(s, keys, false, kBoxWidth, kBoxHeight);
        // The home view, then one zoom step about the paint box centre.
        EXPECT_DOUBLE_EQ(s.pixPerMm, home.pixPerMm * c.factor);
        // The distance from the centre is scaled and rounded, not the origin itself. nearbyint
        // rounds ties to even in the default rounding mode.
        EXPECT_EQ(s.pixOriginX, kCentreX + std::nearbyint((home.originX - kCentreX) * c.factor));
        EXPECT_EQ(s.pixOriginY, kCentreY + std::nearbyint((home.originY - kCentreY) * c.factor));
    }
}

// The origin's distance from the paint box centre before and after one zoom step.
struct ZoomCase {
    int dx, dy;
    int zoomedDx, zoomedDy;
};

TEST_F(ViewInteraction, ZoomInKeepsThePaintBoxCentreRoundingTiesToEven) {
    // 15 x 1.1 = 16.5 and 35 x 1.1 = 38.5 are ties; 7.7 and -3.3 are not.
    const ZoomCase cases[] = {{15, 7, 16, 8}, {-15, -3, -16, -3}, {7, 35, 8, 38}, {0, 5, 0, 6}};
    hold(kPageUp);
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        s.pixPerMm = 12.5;
        s.pixOriginX = kCentreX + c.dx;
        s.pixOriginY = kCentreY + c.dy;
        tick();
        // Exact equality holds because the expected value is formed by the same multiplication.
        EXPECT_EQ(s.pixPerMm, 12.5 * 1.1);
        EXPECT_EQ(s.pixOriginX - kCentreX, c.zoomedDx);
        EXPECT_EQ(s.pixOriginY - kCentreY, c.zoomedDy);
    }
}

TEST_F(ViewInteraction, ZoomInStopsAtAHundredThousandPixelsPerMillimetre) {
    hold(kPageUp);
    const double atLimit = 100000 / 1.1;  // x 1.1 gives 100000 exactly: still allowed
    // The test rests on this product being exact in double precision; if it were not, the checks
    // below would tell nothing about the limit.
    ASSERT_EQ(atLimit * 1.1, 100000);
    s.pixPerMm = atLimit;
    s.pixOriginX = kCentreX + 15;
    s.pixOriginY = kCentreY - 15;
    tick();
    EXPECT_EQ(s.pixPerMm, 100000);
    EXPECT_EQ(s.pixOriginX, kCentreX + 16);
    EXPECT_EQ(s.pixOriginY, kCentreY - 16);

    // The next double above the last scale that may still be enlarged, so its product exceeds
    // 100000 by the least possible amount.
    const double beyond = std::nextafter(atLimit, 1e9);
    s.pixPerMm = beyond;
    s.pixOriginX = kCentreX + 15;
    s.pixOriginY = kCentreY - 15;
    const int repaints = view.repaints;
    tick();
    EXPECT_EQ(s.pixPerMm, beyond * 1.1 / 1.1);  // refused: multiplied and divided again
    // A refused step must leave the origin alone too, or the picture would creep at the limit.
    EXPECT_EQ(s.pixOriginX, kCentreX + 15);
    EXPECT_EQ(s.pixOriginY, kCentreY - 15);
    EXPECT_EQ(view.repaints, repaints + 1);  // the view is still checked and drawn
}

TEST_F(ViewInteraction, ZoomOutKeepsThePaintBoxCentre) {
    // 13/1.1 = 11.82 and -13/1.1 = -11.82 round away from the truncated value; -3/1.1 = -2.73 too.
    const ZoomCase cases[] = {{13, -13, 12, -12}, {7, -3, 6, -3}, {15, 5, 14, 5}};
    hold(kPageDown);
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        s.pixPerMm = 12.5;
        s.pixOriginX = kCentreX + c.dx;
        s.pixOriginY = kCentreY + c.dy;
        tick();
        EXPECT_EQ(s.pixPerMm, 12.5 / 1.1);
        EXPECT_EQ(s.pixOriginX - kCentreX, c.zoomedDx);
        EXPECT_EQ(s.pixOriginY - kCentreY, c.zoomedDy);
    }
}

TEST_F(ViewInteraction, ZoomOutStopsOnceTheScaleIsOneOrBelow) {
    hold(kPageDown);
    struct Case { double scale; bool zooms; };
    // The scale is tested before the step, not after it: 1.05 still shrinks, to 0.9545, while
    // exactly 1 does not.
    const Case cases[] = {{1.05, true}, {std::nextafter(1.0, 2.0), true}, {1.0, false}, {0.5, false}, {-3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        s.pixPerMm = c.scale;
        s.pixOriginX = kCentreX + 13;
        s.pixOriginY = kCentreY - 13;
        const int repaints = view.repaints;
        tick();
        if (c.zooms) {
            EXPECT_EQ(s.pixPerMm, c.scale / 1.1);
            EXPECT_EQ(s.pixOriginX, kCentreX + 12);
            EXPECT_EQ(s.pixOriginY, kCentreY - 12);
        } else {
            // The negative scale is set to 0 by the tick itself and is not a result of zooming.
            EXPECT_EQ(s.pixPerMm, c.scale < 0 ? 0 : c.scale);
            EXPECT_EQ(s.pixOriginX, kCentreX + 13);
            EXPECT_EQ(s.pixOriginY, kCentreY - 13);
        }
        // A refused step is still drawn, as at the upper limit.
        EXPECT_EQ(view.repaints, repaints + 1);
    }
}

TEST_F(ViewInteraction, BothZoomKeysTogetherTakeTheTwoRoundedSteps) {
    hold(kPageUp);
    hold(kPageDown);
    s.pixPerMm = 12.5;
    s.pixOriginX = kCentreX + 45;  // 45 x 1.1 = 49.5000000000001 -> 50, 50/1.1 = 45.45 -> 45
    s.pixOriginY = kCentreY + 35;  // 38.5 -> 38 (tie to even), 38/1.1 = 34.55 -> 35
    tick();
    EXPECT_EQ(s.pixPerMm, 12.5 * 1.1 / 1.1);
    EXPECT_EQ(s.pixOriginX, kCentreX + 45);
    EXPECT_EQ(s.pixOriginY, kCentreY + 35);
    s.pixOriginY = kCentreY + 15;  // 16.5 -> 16, 16/1.1 = 14.55 -> 15
    s.pixOriginX = kCentreX + 6;   // 6.6 -> 7, 7/1.1 = 6.36 -> 6
    // Two more round trips from the same place: the rounding errors of the two steps cancel here
    // and do not add up from tick to tick.
    tick(2);
    EXPECT_EQ(s.pixOriginY, kCentreY + 15);
    EXPECT_EQ(s.pixOriginX, kCentreX + 6);
    // A scale of one: zoom in to 1.1, then out again to 1.
    s.pixPerMm = 1;
    s.pixOriginX = kCentreX + 5;  // 5.5 -> 6, 6/1.1 = 5.45 -> 5
    tick();
    // Shows the order of the steps. If zooming out came first it would be refused at exactly 1,
    // and zooming in would then leave 1.1.
    EXPECT_EQ(s.pixPerMm, 1 * 1.1 / 1.1);
    EXPECT_EQ(s.pixOriginX, kCentreX + 5);
}

TEST_F(ViewInteraction, AScaleThatIsNotANumberOrNegativeBecomesZero) {
    // -0.0 compares equal to 0, so for it the last check shows merely that the scale stays zero.
    for (const double scale : {std::numeric_limits<double>::quiet_NaN(), -2.0, -0.0}) {
        SCOPED_TRACE(scale);
        s.pixPerMm = scale;
        ViewInput keys;
        // Uses the fixture's own record, in which no key is held, and not the one declared above.
        tick();  // no key held: nothing is touched
        EXPECT_EQ(std::isnan(s.pixPerMm), std::isnan(scale));
        viewKeyDown(keys, kRight);
        viewTimerTick(s, keys, false, kBoxWidth, kBoxHeight);
        // An arrow does not change the scale, so the 0 comes from the correction that a tick with
        // a key makes.
        EXPECT_EQ(s.pixPerMm, 0);
    }
}

TEST_F(ViewInteraction, RotationKeysTurnTheMeshByOneStep) {
    viewKeyPress(s, 'L', false);
    EXPECT_DOUBLE_EQ(s.meshPosition, 1.5 + s.rotStep);
    EXPECT_EQ(s.rotatingLeft, 1);
    viewKeyPress(s, 'r', false);
    EXPECT_DOUBLE_EQ(s.meshPosition, 1.5);
    EXPECT_EQ(s.rotatingLeft, 0);
    // Turning back to the starting position does not clear the two marks: they tell that a
    // rotation took place, not that the position differs.
    EXPECT_EQ(s.rotatedSinceStart, 1);
    EXPECT_EQ(s.rotationPending, 1);
    viewKeyPress(s, 'X', false);  // any other key still redraws
    EXPECT_EQ(view.repaints, 3);
}

TEST_F(ViewInteraction, EachRotationKeyAndItsLowerCase) {
    struct Case { char key; int left; double turn; };
    const Case cases[] = {{'L', 1, 0.3}, {'l', 1, 0.3}, {'R', 0, -0.3}, {'r', 0, -0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A step of the test's own, so that the turn is seen to come from s.rotStep and not from a
        // fixed number.
        s.rotStep = 0.3;
        s.meshPosition = 2.25;
        // Set to the opposite of what is expected, so the handler has to write it; the two marks
        // are cleared for the same reason.
        s.rotatingLeft = 1 - c.left;
        s.rotatedSinceStart = 0;
        s.rotationPending = 0;
        const int repaints = view.repaints;
        spoilGeometry();
        viewKeyPress(s, c.key, false);
        EXPECT_EQ(s.meshPosition, 2.25 + c.turn);
        EXPECT_EQ(s.rotatingLeft, c.left);
        EXPECT_EQ(s.rotatedSinceStart, 1);
        EXPECT_EQ(s.rotationPending, 1);
        EXPECT_EQ(view.repaints, repaints + 1);
        EXPECT_TRUE(recomputed());
    }
}

TEST_F(ViewInteraction, AnyOtherCharacterRecomputesAndRedrawsWithoutTurning) {
    for (const char key : {'X', 'x', 'a', ' ', '1'}) {
        SCOPED_TRACE(key);
        s.meshPosition = 2.25;
        // Set to 1 to show that a key without a turn keeps the last direction and does not reset
        // it.
        s.rotatingLeft = 1;
        s.rotatedSinceStart = 0;
        s.rotationPending = 0;
        const int repaints = view.repaints;
        spoilGeometry();
        viewKeyPress(s, key, false);
        EXPECT_EQ(s.meshPosition, 2.25);
        EXPECT_EQ(s.rotatingLeft, 1);
        EXPECT_EQ(s.rotatedSinceStart, 0);
        EXPECT_EQ(s.rotationPending, 0);
        EXPECT_EQ(view.repaints, repaints + 1);
        EXPECT_TRUE(recomputed());
    }
}

TEST_F(ViewInteraction, PanningFollowsTheMouseUnlessTheLastEntryWasRefused) {
    const int x = s.pixOriginX, y = s.pixOriginY;
    viewMouseDown(s, input, 100, 100);
    viewMouseMove(s, input, 130, 90);
    EXPECT_EQ(s.pixOriginX, x + 30);
    EXPECT_EQ(s.pixOriginY, y - 10);
    viewMouseUp(input);
    viewMouseMove(s, input, 200, 200);
    EXPECT_EQ(s.pixOriginX, x + 30);

    // With a refused entry standing, pressing the button does not begin a pan, so the move that
    // follows is ignored.
    s.inputError = 1;
    viewMouseDown(s, input, 0, 0);
    viewMouseMove(s, input, 50, 50);
    EXPECT_EQ(s.pixOriginX, x + 30);
}

TEST_F(ViewInteraction, EachMouseMoveShiftsByItsOwnStepAndRedraws) {
    const int x = s.pixOriginX, y = s.pixOriginY;
    viewMouseDown(s, input, 100, 100);
    EXPECT_EQ(view.repaints, 0);  // pressing alone moves nothing
    spoilGeometry();
    viewMouseMove(s, input, 130, 90);
    EXPECT_TRUE(recomputed());
    viewMouseMove(s, input, 125, 140);  // measured from the last position, not from the press
    // The same point again: a step of zero that still redraws, hence three repaints. The steps add
    // up to 30 - 5 + 0 = 25 and -10 + 50 + 0 = 40.
    viewMouseMove(s, input, 125, 140);
    EXPECT_EQ(s.pixOriginX, x + 25);
    EXPECT_EQ(s.pixOriginY, y + 40);
    EXPECT_EQ(view.repaints, 3);
    viewMouseUp(input);
    EXPECT_EQ(input.panning, 0);
    // A new press starts from its own position.
    viewMouseDown(s, input, 10, 10);
    // One right and two up from the press, so 25 + 1 = 26 and 40 - 2 = 38. Measured from the old
    // position (125, 140) the picture would jump by 114 pixels to the left.
    viewMouseMove(s, input, 11, 8);
    EXPECT_EQ(s.pixOriginX, x + 26);
    EXPECT_EQ(s.pixOriginY, y + 38);
}

TEST_F(ViewInteraction, PanningStartsOnlyWithoutARefusedEntry) {
    struct Case { int inputError; bool pans; };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.inputError);
        // A new record for each case, so that panning cannot be left over from the one before.
        ViewInput mouse;
        s.inputError = c.inputError;
        const int x = s.pixOriginX;
        viewMouseDown(s, mouse, 0, 0);
        EXPECT_EQ(mouse.panning, c.pans ? 1 : 0);
        viewMouseMove(s, mouse, 50, 0);
        EXPECT_EQ(s.pixOriginX, x + (c.pans ? 50 : 0));
    }
}

TEST_F(ViewInteraction, ASumBeyondTheCriticalOneSendsTheFocusToX2) {
    // A sum of -6, far beyond the critical one; the check moves the focus and leaves out the
    // drawing.
    s.x1 = s.x2 = -3;
    pitchCheck(s);
    EXPECT_EQ(view.focusChanges.back(), "Main.Edit5");
    EXPECT_EQ(view.repaints, 0);
}

// -(z1 + z2)/2 inv(alfat)/tan(alfan): the x-sum at which the working pressure angle vanishes.
double ownCriticalSum(const GearPairState& s) {
    // tan(alfat) - alfat is the involute function. With alfat = alfan = 20° and 25 + 47 teeth this
    // gives -36 · 0.014904 / 0.36397 = -1.474; with 30 - 70 teeth the sign turns and it gives
    // +0.819.
    return -(s.z1 + s.z2) / 2 * (std::tan(s.alfat) - s.alfat) / std::tan(s.alfan);
}

TEST_F(ViewInteraction, PitchCheckHoldsTheSumAgainstTheCriticalSumWithItsMargin) {
    // Offsets of x1 + x2 from xlim; a pair beyond it keeps the picture and sends the focus to x2.
    struct Case { const char* name; PairChoice pair; double offset; bool beyond; };
    // The internal wheel has a negative number of teeth, so its critical sum is positive and a
    // bound from above; the offsets in the table change their sign with it.
    const PairChoice external{25, 47, 0, 0, 15}, internal{30, -70};
    // The margin is 1e-5 and belongs to the forbidden side: a sum exactly that far past xlim is
    // beyond, while one short of it by 1e-7 is drawn.
    const Case cases[] = {
        {"external, 1e-5 below: beyond", external, -1e-5, true},
        {"external, a little less below: drawn", external, -1e-5 + 1e-7, false},
        {"external, further below: beyond", external, -1e-5 - 1e-7, true},
        {"external, at xlim: drawn", external, 0, false},
        {"external, well above: drawn", external, 1, false},
        {"internal, 1e-5 above: beyond", internal, 1e-5, true},
        {"internal, a little less above: drawn", internal, 1e-5 - 1e-7, false},
        {"internal, further above: beyond", internal, 1e-5 + 1e-7, true},
        {"internal, at xlim: drawn", internal, 0, false},
        {"internal, well below: drawn", internal, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GearPairState t;
        RecordingView tView;
        putPair(t, tView, c.pair);
        // This first check is there to have xlim for the pair; the sum under test is placed from
        // it, and the focus list and repaint count are taken afresh afterwards.
        pitchCheck(t);
        EXPECT_NEAR(t.xlim, ownCriticalSum(t), 1e-13);
        // With x1 at zero the sum is x2 itself, so no rounding of an addition disturbs offsets
        // this close to the margin.
        t.x1 = 0;
        t.x2 = t.xlim + c.offset;
        t.viewToothHeight = -1;
        tView.focusChanges.clear();
        const int repaints = tView.repaints;
        pitchCheck(t);
        if (c.beyond) {
            EXPECT_EQ(tView.focusChanges, std::vector<std::string>{"Main.Edit5"});
            EXPECT_EQ(tView.repaints, repaints);
            EXPECT_EQ(t.viewToothHeight, -1);  // not recomputed either
        } else {
            EXPECT_TRUE(tView.focusChanges.empty());
            EXPECT_EQ(tView.repaints, repaints + 1);
            EXPECT_NE(t.viewToothHeight, -1);
        }
    }
}

// The origin is changed before the sum is checked, so the moves are kept and add up, 40 + 5 = 45,
// although neither is drawn.
TEST_F(ViewInteraction, ViewChangesBeyondTheCriticalSumMoveThePictureButDoNotDrawIt) {
    s.x1 = s.x2 = -3;
    const int x = s.pixOriginX;
    hold(kRight);
    tick();
    EXPECT_EQ(s.pixOriginX, x + 40);
    EXPECT_TRUE(focusWentToX2());
    viewKeyUp(input, kRight);
    // Otherwise the focus change of the arrow would satisfy the check after the mouse move.
    view.focusChanges.clear();
    viewMouseDown(s, input, 0, 0);
    viewMouseMove(s, input, 5, 0);
    EXPECT_EQ(s.pixOriginX, x + 45);
    EXPECT_TRUE(focusWentToX2());
    EXPECT_EQ(view.repaints, 0);
}

// Where the view is after one tick with `key` held, from `from`.
struct ViewPlace {
    std::int32_t x, y;
    double scale;
    // Compares all three members exactly and gives != as well, which the tap test uses.
    friend bool operator==(const ViewPlace&, const ViewPlace&) = default;
};

ViewPlace placeOf(const GearPairState& s) { return {s.pixOriginX, s.pixOriginY, s.pixPerMm}; }

// Works on a copy of the state and with its own key record, so the caller's place and held keys
// stay as they were.
ViewPlace afterOneHeldTick(const GearPairState& from, int key) {
    GearPairState s = from;
    ViewInput holding;
    viewKeyDown(holding, key);
    viewTimerTick(s, holding, false, kBoxWidth, kBoxHeight);
    return placeOf(s);
}

// A tap released before the tick makes the step of one tick of holding, once; a tap while a
// control is active is dropped, not kept for later.
TEST_F(ViewInteraction, ATapReleasedBeforeTheTickMakesOneStep) {
    s.pixOriginX += 7;  // away from the home view, so that Home makes a step too
    for (const int key : kAllViewKeys) {
        SCOPED_TRACE(key);
        const ViewPlace before = placeOf(s), expected = afterOneHeldTick(s, key);
        // A key that moved nothing would make the comparison below pass without proof.
        ASSERT_NE(expected, before);
        viewKeyDown(input, key);
        viewKeyUp(input, key);
        tick();
        EXPECT_EQ(placeOf(s), expected);
        // The second tick shows that the tap was used up by the first one and that the key does
        // not count as held.
        tick();
        EXPECT_EQ(placeOf(s), expected);
    }
    const ViewPlace before = placeOf(s);
    viewKeyDown(input, kRight);
    viewKeyUp(input, kRight);
    // This tick discards the tap; if it merely waited, the next tick would move the picture by 40
    // pixels.
    tick(1, true);
    tick();
    EXPECT_EQ(placeOf(s), before);
}

// The wheel zooms by the keys' steps about the point under the cursor: the millimetre there
// stays within half a pixel of it; the zoom's limits hold, however far the wheel turns.
TEST_F(ViewInteraction, WheelZoomsAboutThePointUnderTheCursor) {
    // Away from the centre in both directions, so that a zoom about the centre would fail.
    const int cursorX = 100, cursorY = 400;
    s.pixPerMm = 12.5;
    s.pixOriginX = kCentreX;
    s.pixOriginY = kCentreY;
    // The point is 200 pixels left of the origin and 178 below it, or -16 mm and 14.24 mm. One
    // notch gives 13.75 pixels per mm, so the origin goes to 100 + 220 = 320 and to 400 - 195.8 =
    // 204.2, rounded to 204.
    const double mmX = (cursorX - s.pixOriginX) / s.pixPerMm, mmY = (cursorY - s.pixOriginY) / s.pixPerMm;
    // Positive notches enlarge and negative ones reduce. The second pair starts from the scale
    // left by the first, hence the chained factors.
    for (const auto& [notches, scale] : {std::pair{1, 12.5 * 1.1}, std::pair{-2, 12.5 * 1.1 / 1.1 / 1.1}}) {
        SCOPED_TRACE(notches);
        const int repaints = view.repaints;
        viewWheel(s, notches, cursorX, cursorY);
        EXPECT_EQ(s.pixPerMm, scale);
        EXPECT_NEAR(s.pixOriginX + mmX * s.pixPerMm, cursorX, 0.5);
        EXPECT_NEAR(s.pixOriginY + mmY * s.pixPerMm, cursorY, 0.5);
        // One repaint for each call, also for two notches.
        EXPECT_EQ(view.repaints, repaints + 1);
    }
    // The zoom has to stop at the last scale from which another step would exceed 100000, whatever
    // number of notches remains.
    viewWheel(s, std::numeric_limits<int>::max(), cursorX, cursorY);
    EXPECT_LE(s.pixPerMm, 100000);
    EXPECT_GT(s.pixPerMm * 1.1, 100000);
    // The smallest int has no positive counterpart, so a handler that negated it to count the
    // steps would overflow. Zooming ends at the first scale of 1 or below, from which one step in
    // leads above 1 again.
    viewWheel(s, std::numeric_limits<int>::min(), cursorX, cursorY);
    EXPECT_LE(s.pixPerMm, 1);
    EXPECT_GT(s.pixPerMm * 1.1, 1);
}

TEST_F(ViewInteraction, WheelDoesNothingWhileTheLastEntryStandsRefused) {
    // The same flag that keeps a mouse press from panning; here not even a repaint may follow.
    s.inputError = 1;
    const ViewPlace before = placeOf(s);
    viewWheel(s, 3, 10, 10);
    EXPECT_EQ(placeOf(s), before);
    EXPECT_EQ(view.repaints, 0);
}

} // namespace
} // namespace gerolan
