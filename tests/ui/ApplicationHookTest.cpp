// Window tests of the application's hook: the presses that set the guards of the three cancelling buttons.
#include "tests/ui/MainWindowFixture.h"
#include "tools/ui/Nastroj.h"
#include "tools/ui/Vule.h"

namespace gerolan {

namespace {

// Presses the button and lets go beside it, so that no click follows.
void pressAndSlideOff(QWidget* button, Qt::MouseButton which) {
    QTest::mousePress(button, which);
    QTest::mouseMove(button, QPoint(-30, -30));
    QTest::mouseRelease(button, which, {}, QPoint(-30, -30));
}

} // namespace

TEST_F(MainWindowTest, ALeftPressOnACancellingButtonSetsItsGuard) {
    pressAndSlideOff(button("Button1"), Qt::RightButton);
    EXPECT_EQ(state().endPressGuard, 0);

    program->backlash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->backlash.get()));
    pressAndSlideOff(program->backlash->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(state().escPressGuard, 1);
    program->backlash->hide();

    program->tools->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->tools.get()));
    pressAndSlideOff(program->tools->findChild<QPushButton*>("ClearBtn"), Qt::LeftButton);
    EXPECT_EQ(state().clearPressGuard, 1);
    program->tools->hide();

    EXPECT_EQ(state().endPressGuard, 0);
    EXPECT_EQ(programEnds, 0);
}

} // namespace gerolan
