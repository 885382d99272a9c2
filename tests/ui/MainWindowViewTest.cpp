// Window tests of the view keys through the timer, the rotation keys, mouse panning and the spur pair switch.
#include <cmath>
#include <string>

#include "tests/ui/MainWindowFixture.h"
#include "view/ViewState.h"

namespace gerolan {

namespace {

// Drives the main window with synthetic key and mouse events and compares the view state before
// and after. A typical key test records the origin or scale, presses a key with hold, steps time
// with tick and reads the state again. Because tick calls the timer handler directly, distances
// follow from the number of calls and not from the clock; one test starts the real timer instead.
// The tests built straight on MainWindowTest cover dragging and the spur pair button, where no
// ticks are needed.
class ViewKeysTest : public MainWindowTest {
protected:
    // Clicking the picture empties the active control, so that the view keys act.
    void SetUp() override {
        // An override replaces the base set-up, so it has to be called here, before the click that
        // needs the window.
        MainWindowTest::SetUp();
        QTest::mouseClick(window().paintBox(), Qt::LeftButton, {}, QPoint(5, 5));
        // A fatal failure in SetUp makes the framework skip the test body, so no test sends its
        // keys to a field by mistake.
        ASSERT_EQ(focused(), &window());
    }
    void tick(int times) {
        for (int i = 0; i < times; ++i) window().Timer1Timer();
    }
    // The press goes to whatever has the focus now and leaves the key down; the matching release
    // must be sent while the focus is still there.
    void hold(Qt::Key key) { QTest::keyPress(focused(), key); }
    void release(Qt::Key key) { QTest::keyRelease(focused(), key); }
};

struct ArrowCase {
    Qt::Key key;
    int dx, dy;
};

// Expects exactly one of dx and dy to be nonzero. A case of 0, 0 would be named "Up" and clash
// with the real one, and test names must be unique.
std::string arrowName(const ArrowCase& arrow) {
    if (arrow.dx != 0) return arrow.dx > 0 ? "Right" : "Left";
    return arrow.dy > 0 ? "Down" : "Up";
}

class ArrowKeyTest : public ViewKeysTest, public ::testing::WithParamInterface<ArrowCase> {};

// 40 pixels per tick while the key is held; nothing once it is released.
TEST_P(ArrowKeyTest, MovesThePictureFortyPixelsPerTick) {
    const ArrowCase arrow = GetParam();
    const int x = state().pixOriginX, y = state().pixOriginY;
    hold(arrow.key);
    // Twenty ticks of 40 pixels make 800: Right gives x + 800, Up gives y - 800, and the other
    // axis stays put because its factor is 0.
    tick(20);
    EXPECT_EQ(state().pixOriginX, x + 20 * 40 * arrow.dx);
    EXPECT_EQ(state().pixOriginY, y + 20 * 40 * arrow.dy);
    release(arrow.key);
    tick(3);
    EXPECT_EQ(state().pixOriginX, x + 20 * 40 * arrow.dx);
    EXPECT_EQ(state().pixOriginY, y + 20 * 40 * arrow.dy);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowKeyTest,
                         ::testing::Values(ArrowCase{Qt::Key_Right, 1, 0}, ArrowCase{Qt::Key_Left, -1, 0},
                                           ArrowCase{Qt::Key_Up, 0, -1}, ArrowCase{Qt::Key_Down, 0, 1}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) { return arrowName(info.param); });

TEST_F(ViewKeysTest, KeysDoNothingWhileAFieldHasTheFocus) {
    QTest::mouseClick(field(1), Qt::LeftButton);
    const int x = state().pixOriginX;
    const double position = state().meshPosition;
    // Both ways of acting on a key are tried on the field: an arrow held over timer ticks and a
    // single L, which needs no tick.
    hold(Qt::Key_Right);
    tick(5);
    QTest::keyClick(focused(), Qt::Key_L);
    EXPECT_EQ(state().pixOriginX, x);
    EXPECT_EQ(state().meshPosition, position);
    release(Qt::Key_Right);
}

// "&Zoom" gives the keyboard back to the picture, as clicking it does.
TEST_F(ViewKeysTest, ZoomButtonEmptiesTheActiveControl) {
    QTest::mouseClick(field(1), Qt::LeftButton);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_EQ(focused(), &window());
    const int x = state().pixOriginX;
    hold(Qt::Key_Left);
    tick(1);
    EXPECT_EQ(state().pixOriginX, x - 40);
}

TEST_F(ViewKeysTest, LAndRTurnTheMeshByTheRotationStep) {
    const double start = state().meshPosition;
    const double step = 25.0 / 360.0;
    QTest::keyClick(focused(), Qt::Key_L);
    // Adding and then subtracting 25/360 (about 0.0694) may leave a rounding error in the last
    // bits, hence the comparisons with a tolerance of a few units in the last place.
    EXPECT_DOUBLE_EQ(state().meshPosition, start + step);
    EXPECT_EQ(state().rotatingLeft, 1);
    QTest::keyClick(focused(), Qt::Key_R);
    EXPECT_DOUBLE_EQ(state().meshPosition, start);
    EXPECT_EQ(state().rotatingLeft, 0);
    // Turning back restores the position but not this flag: it stays 1 once the mesh has been
    // turned.
    EXPECT_EQ(state().rotatedSinceStart, 1);
}

// Zoom about the centre of the picture: the point there stays in place.
TEST_F(ViewKeysTest, PageUpAndPageDownZoomAboutTheCentre) {
    const double scale = state().pixPerMm;
    const int x = state().pixOriginX, y = state().pixOriginY;
    const int cx = kPaintBoxWidth / 2, cy = kPaintBoxHeight / 2;
    hold(Qt::Key_PageUp);
    tick(1);
    release(Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(state().pixPerMm, scale * 1.1);
    // The origin's offset from the centre is scaled and then rounded to a whole pixel: an offset
    // of 103 gives 113.3, so 113.
    EXPECT_EQ(state().pixOriginX, cx + static_cast<int>(std::nearbyint((x - cx) * 1.1)));
    EXPECT_EQ(state().pixOriginY, cy + static_cast<int>(std::nearbyint((y - cy) * 1.1)));

    hold(Qt::Key_PageDown);
    int ticks = 0;
    // The cap of 200 ticks keeps a zoom that never gets down to 1 from hanging the test; the check
    // on ticks below then fails.
    for (; ticks < 200 && state().pixPerMm > 1; ++ticks) tick(1);
    const double smallest = state().pixPerMm;
    tick(3);
    release(Qt::Key_PageDown);
    EXPECT_LT(ticks, 200);
    EXPECT_LE(smallest, 1.0);
    // The last step starts above 1 and divides by 1.1, so it must end above 0.909 and at most at
    // 1; from 1.05 it would reach about 0.955.
    EXPECT_GT(smallest, 1.0 / 1.1);
    EXPECT_EQ(state().pixPerMm, smallest);
}

TEST_F(ViewKeysTest, ZoomInStopsAtItsLimit) {
    // One more step would give 104500. The step must be dropped whole, not cut to a limit, so the
    // origin stays as well.
    state().pixPerMm = 95000;
    const int x = state().pixOriginX;
    hold(Qt::Key_PageUp);
    tick(2);
    release(Qt::Key_PageUp);
    EXPECT_EQ(state().pixPerMm, 95000);
    EXPECT_EQ(state().pixOriginX, x);
}

TEST_F(ViewKeysTest, HomeReturnsToTheHomeView) {
    const double scale = state().pixPerMm;
    const int x = state().pixOriginX, y = state().pixOriginY;
    hold(Qt::Key_PageUp);
    hold(Qt::Key_Down);
    tick(4);
    release(Qt::Key_PageUp);
    release(Qt::Key_Down);
    // Without a changed scale the checks after Home would pass even if the key did nothing.
    ASSERT_NE(state().pixPerMm, scale);
    hold(Qt::Key_Home);
    tick(1);
    release(Qt::Key_Home);
    EXPECT_EQ(state().pixPerMm, scale);
    EXPECT_EQ(state().pixOriginX, x);
    EXPECT_EQ(state().pixOriginY, y);
}

// The real 50 ms timer repeats a held key.
TEST_F(ViewKeysTest, TheTimerRepeatsAHeldKey) {
    const int x = state().pixOriginX;
    window().viewTimer().start();
    hold(Qt::Key_Right);
    // The wait runs the event loop, without which the timer could not fire. At 50 ms about six
    // ticks fit in, and requiring two leaves room for a slow machine.
    QTest::qWait(300);
    release(Qt::Key_Right);
    window().viewTimer().stop();
    const int moved = state().pixOriginX - x;
    EXPECT_GE(moved, 2 * 40);
    EXPECT_EQ(moved % 40, 0);
}

TEST_F(MainWindowTest, DraggingThePictureMovesIt) {
    const int x = state().pixOriginX, y = state().pixOriginY;
    mouseOnPicture(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
    mouseOnPicture(QEvent::MouseMove, 110, 95, Qt::LeftButton);
    mouseOnPicture(QEvent::MouseMove, 130, 90, Qt::LeftButton);
    mouseOnPicture(QEvent::MouseButtonRelease, 130, 90, Qt::NoButton);
    // The moves before the release add up to 130 - 100 = 30 and 90 - 100 = -10; this one comes
    // after it and must add nothing.
    mouseOnPicture(QEvent::MouseMove, 200, 200, Qt::NoButton);
    EXPECT_EQ(state().pixOriginX, x + 30);
    EXPECT_EQ(state().pixOriginY, y - 10);
}

// Pressing on the picture leaves the field; its refused value stops the panning.
TEST_F(MainWindowTest, NoPanningWhileTheLastEntryIsRefused) {
    typeInto(1, "abc");
    const int x = state().pixOriginX;
    mouseOnPicture(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
    mouseOnPicture(QEvent::MouseMove, 150, 100, Qt::LeftButton);
    mouseOnPicture(QEvent::MouseButtonRelease, 150, 100, Qt::NoButton);
    EXPECT_EQ(state().inputError, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), field(1));
    EXPECT_EQ(state().pixOriginX, x);
}

TEST_F(MainWindowTest, EquivalentSpurPairButtonExistsOnlyForAHelicalPair) {
    QPushButton* spur = button("Button10");
    EXPECT_FALSE(spur->isVisible());
    enter(6, "15");
    ASSERT_TRUE(spur->isVisible());

    QTest::mouseClick(spur, Qt::LeftButton);
    EXPECT_EQ(state().znMode, 1);
    EXPECT_EQ(spur->text().toStdString(), "--->z1,2 ");
    // The first click swaps in other tooth numbers and moves the editing from field 1 to field 16;
    // the second must bring back exactly 25 teeth and 15°, not values recomputed with rounding.
    EXPECT_GT(state().z1, 25);
    EXPECT_EQ(fieldText(6), "0");
    EXPECT_FALSE(field(1)->isEnabled());
    EXPECT_TRUE(field(16)->isEnabled());

    QTest::mouseClick(spur, Qt::LeftButton);
    EXPECT_EQ(state().znMode, 0);
    EXPECT_EQ(spur->text().toStdString(), "--->zn1,2 ");
    EXPECT_EQ(state().z1, 25);
    EXPECT_EQ(fieldText(1), "25.0000");
    EXPECT_EQ(fieldText(6), "15°");
    EXPECT_TRUE(field(1)->isEnabled());

    enter(6, "0");
    EXPECT_FALSE(spur->isVisible());
    EXPECT_TRUE(messages.empty());
}

} // namespace

} // namespace gerolan
