// The view keys through the timer, the rotation keys and mouse panning.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StartUp.h"
#include "support/RecordingView.h"
#include "view/ViewInteraction.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

constexpr int kRight = 0x27, kLeft = 0x25, kUp = 0x26, kHome = 0x24, kPageUp = 0x21, kPageDown = 0x22;

class ViewInteraction : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    ViewInput input;

    void SetUp() override {
        s.view = &view;
        createMainWindow(s);
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) viewTimerTick(s, input, false, kPaintBoxWidth, kPaintBoxHeight);
    }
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
    EXPECT_EQ(view.repaints, 21);
}

TEST_F(ViewInteraction, NothingHappensWhileAControlIsActive) {
    const int x = s.pixOriginX;
    viewKeyDown(input, kLeft);
    viewTimerTick(s, input, true, kPaintBoxWidth, kPaintBoxHeight);
    viewKeyPress(s, 'L', true);
    EXPECT_EQ(s.pixOriginX, x);
    EXPECT_EQ(s.meshPosition, 1.5);
    EXPECT_EQ(view.repaints, 0);
}

TEST_F(ViewInteraction, ZoomKeepsThePaintBoxCentreAndStopsAtItsLimits) {
    const double scale = s.pixPerMm;
    const int cy = kPaintBoxHeight / 2;
    const int offsetY = s.pixOriginY - cy;
    viewKeyDown(input, kPageUp);
    tick();
    EXPECT_DOUBLE_EQ(s.pixPerMm, scale * 1.1);
    EXPECT_EQ(s.pixOriginY, cy + static_cast<int>(std::nearbyint(offsetY * 1.1)));
    s.pixPerMm = 99999;
    tick();
    EXPECT_EQ(s.pixPerMm, 99999);  // 109998.9 would pass the limit: refused
    viewKeyUp(input, kPageUp);

    viewKeyDown(input, kPageDown);
    s.pixPerMm = 1.05;
    tick();
    EXPECT_DOUBLE_EQ(s.pixPerMm, 1.05 / 1.1);
    tick();
    EXPECT_DOUBLE_EQ(s.pixPerMm, 1.05 / 1.1);  // at 1 or below zoom out stops
}

TEST_F(ViewInteraction, HomeUndoesAnArrowOfTheSameTick) {
    GearPairState home = s;
    resetView(home);
    viewKeyDown(input, kRight);
    viewKeyDown(input, kHome);
    tick();
    EXPECT_EQ(s.pixOriginX, home.pixOriginX);
    EXPECT_EQ(s.pixOriginY, home.pixOriginY);
    EXPECT_EQ(s.pixPerMm, home.pixPerMm);
}

TEST_F(ViewInteraction, RotationKeysTurnTheMeshByOneStep) {
    viewKeyPress(s, 'L', false);
    EXPECT_DOUBLE_EQ(s.meshPosition, 1.5 + s.rotStep);
    EXPECT_EQ(s.rotatingLeft, 1);
    viewKeyPress(s, 'r', false);
    EXPECT_DOUBLE_EQ(s.meshPosition, 1.5);
    EXPECT_EQ(s.rotatingLeft, 0);
    EXPECT_EQ(s.rotatedSinceStart, 1);
    EXPECT_EQ(s.rotationPending, 1);
    viewKeyPress(s, 'X', false);  // any other key still redraws
    EXPECT_EQ(view.repaints, 3);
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

    s.inputError = 1;
    viewMouseDown(s, input, 0, 0);
    viewMouseMove(s, input, 50, 50);
    EXPECT_EQ(s.pixOriginX, x + 30);
}

TEST_F(ViewInteraction, ASumBeyondTheCriticalOneSendsTheFocusToX2) {
    s.x1 = s.x2 = -3;
    pitchCheck(s);
    EXPECT_EQ(view.focusChanges.back(), "Main.Edit5");
    EXPECT_EQ(view.repaints, 0);
}

} // namespace
} // namespace gerolan
