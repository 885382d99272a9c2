// Window tests of the main window's start-up, its fields, the End guard and the angle forms.
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "tests/ui/MainWindowFixture.h"

namespace gerolan {

namespace {

constexpr const char* kError = "  Error !";

} // namespace

TEST_F(MainWindowStart, CreationWritesTheStartTextsAndPutsTheFocusOnTheTeethToDraw) {
    EXPECT_EQ(labelText("Label39"), "a = 144.0000 [mm]");
    EXPECT_EQ(labelText("Label45"), "= 20.0000 [°]");
    EXPECT_EQ(labelText("Label49"), "= 1.6777");
    const char* const texts[22] = {"",     "25",   "47",   "4",       "0.0000",  "0.0000",  "0.0000°", "20.0000°",
                                   "1",    "1",    "0.25", "0.25",    "0.38",    "0.38",    "108.000", "196.000",
                                   "1.0000°", "4", "10",   "3",       "3",       "0"};
    for (int number = 1; number <= 21; ++number) EXPECT_EQ(fieldText(number), texts[number]) << "Edit" << number;
    EXPECT_EQ(window().focusWidget(), field(19));
    EXPECT_EQ(state().activeField, 19);
    for (const char* hidden : {"Button6", "Button10", "Shape1"})
        EXPECT_TRUE(window().findChild<QWidget*>(hidden)->isHidden()) << hidden;
    EXPECT_TRUE(messages.empty());
}

// The first activation moves the focus to "&Data"; leaving field 19 runs its operation and the
// refresh, which writes the distance label in its refreshed form.
TEST_F(MainWindowTest, FirstActivationLeavesTheTeethFieldForTheDataButton) {
    EXPECT_EQ(focused(), button("Button4"));
    EXPECT_EQ(labelText("Label39"), "a   = 144.0000 [mm]");
    EXPECT_EQ(labelText("Label49"), "= 1.6777");
    EXPECT_TRUE(messages.empty());
}

struct RefusedEntry {
    int field;
    const char* text;
    const char* message;
};

class RefusedEntryTest : public MainWindowTest, public ::testing::WithParamInterface<RefusedEntry> {};

// A refused value: its message once, the error state, and the focus back in the field; the focus
// events of that return run no further operation, so nothing more is shown.
TEST_P(RefusedEntryTest, ShowsItsMessageOnceAndKeepsTheFocus) {
    const RefusedEntry entry = GetParam();
    enter(entry.field, entry.text);
    QTest::qWait(20);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, kError);
    EXPECT_EQ(messages[0].second, entry.message);
    EXPECT_EQ(state().inputError, 1);
    EXPECT_EQ(focused(), field(entry.field));
    EXPECT_EQ(state().activeField, entry.field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedEntryTest,
    ::testing::Values(RefusedEntry{1, "3", "Pinion teeth number must be greater than 3."},
                      RefusedEntry{2, "3", "Wheel teeth number must be greater than 3."},
                      RefusedEntry{2, "-20", "Wheel teeth number must be greater then pinion ones."},
                      RefusedEntry{3, "x", "Invalid input of normal module mn."},
                      RefusedEntry{6, "abc",
                                   "Invalid input of the helix angle beta at reference cylinder. \nIt must be given "
                                   "in decimal form."},
                      RefusedEntry{14, "-1", "Invalid input of pinion tip diameter da1"},
                      RefusedEntry{17, "201", "Invalid input of number of elements for fillet design"},
                      RefusedEntry{20, "-1", "Invalid input of number of teeth of wheel for drawing"},
                      RefusedEntry{21, "-0.1", "Invalid input of normal backlash"}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) {
        return "Edit" + std::to_string(info.param.field) + "_" + std::to_string(info.index);
    });

TEST_F(MainWindowTest, ACorrectedValueIsAcceptedAndTheFocusMovesOn) {
    enter(1, "3");
    enter(1, "19");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state().inputError, 0);
    EXPECT_EQ(state().z1, 19);
    EXPECT_EQ(focused(), field(2));
    EXPECT_EQ(state().activeField, 2);
}

// Fewer pinion teeth put the x-sum beyond its critical value: the refresh, run from inside the
// exit of field 1, sends the focus to x2, which is entered once; nothing else runs.
TEST_F(MainWindowTest, AFocusMoveOfTheRefreshEntersTheFieldItMovesTo) {
    enter(2, "10");
    enter(5, "-0.3");
    enter(4, "-0.3");
    const Messages before = messages;
    enter(1, "15");
    QTest::qWait(20);
    EXPECT_EQ(focused(), field(5));
    EXPECT_EQ(state().activeField, 5);
    EXPECT_EQ(messages, before);
}

TEST_F(MainWindowTest, EnterThenTabRunsTheOperationTwiceButTheBacklashFieldOnce) {
    typeInto(1, "3");
    pressEnter(1);
    pressTab(1);
    EXPECT_EQ(messages.size(), 2u);
    enter(1, "25");

    int backlashWindows = 0;
    program->view.setBacklashWindowRunner([&backlashWindows] { ++backlashWindows; });
    typeInto(21, "0.1");
    pressEnter(21);
    pressTab(21);
    EXPECT_EQ(backlashWindows, 1);
    EXPECT_EQ(state().jnEnterHandled, 0);
    EXPECT_DOUBLE_EQ(state().jn, 0.1);
}

// The hook sets the guard before the focus leaves the field: no message, the program ends.
TEST_F(MainWindowTest, EndClosesWithoutCheckingTheFieldThatIsLeft) {
    typeInto(1, "abc");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(messages.empty());
}

// A press on "&End" released beside it ends nothing, and the fields are checked again.
TEST_F(MainWindowTest, APressOnEndThatEndsBesideItKeepsTheChecks) {
    typeInto(1, "abc");
    QPushButton* end = button("Button1");
    QTest::mousePress(end, Qt::LeftButton);
    EXPECT_EQ(state().endPressGuard, 1);
    QTest::mouseMove(end, QPoint(-20, -20));
    QTest::mouseRelease(end, Qt::LeftButton, {}, QPoint(-20, -20));
    QTest::qWait(10);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(state().endPressGuard, 0);
    enter(1, "abc");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Pinion teeth number must be greater than 3.");
}

TEST_F(MainWindowTest, AnglesShowAndReadInDegreesMinutesAndSeconds) {
    QTest::mouseClick(window().findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
    EXPECT_EQ(state().dmsMode, 1);
    EXPECT_EQ(fieldText(7), "20°0' 0\"");
    EXPECT_EQ(labelText("Label45"), "= 20° 0' ");

    enter(7, "20.3015");
    EXPECT_NEAR(state().alfanDeg, 20 + 30.0 / 60 + 15.0 / 3600, 1e-12);
    EXPECT_EQ(fieldText(7), "20°30' 15.0\"");
    EXPECT_TRUE(messages.empty());

    enter(7, "20.6000");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Select minutes from 0 to 59.");
    EXPECT_EQ(focused(), field(7));

    enter(7, "20.3015");
    QTest::mouseClick(window().findChild<QRadioButton*>("RadioButton1"), Qt::LeftButton);
    EXPECT_EQ(state().dmsMode, 0);
    EXPECT_EQ(fieldText(7), "20.5042°");
}

// Runs a modal window that closes itself, then gives the activation back to the window that
// had it, as the window manager does.
template <class Dialog>
void runAndCloseModal(Dialog& dialog) {
    QWidget* owner = QApplication::activeWindow();
    QTimer::singleShot(30, &dialog, &QDialog::accept);
    dialog.exec();
    if (owner) {
        owner->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
    }
}

// Real modal boxes, closed as soon as they are up: the box's closing gives the activation back
// to the main window, which must not leave the refused field again (that would show the
// message once more, without end).
TEST_F(MainWindowTest, ClosingAMessageBoxDoesNotLeaveTheRefusedField) {
    Messages shown;
    program->view.setMessagePresenter([&shown](const QString& caption, const QString& text) {
        shown.emplace_back(caption.toStdString(), text.toStdString());
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        if (shown.size() < 5) runAndCloseModal(box);
    });
    enter(1, "3");
    QTest::qWait(300);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(focused(), field(1));
    EXPECT_EQ(state().activeField, 1);
}

bool anyLitPixel(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
}

// A refused field keeps the focus until it holds an acceptable value, whichever control the user
// presses (with real message boxes, closed with OK): the picture, "&Zoom" and another field leave
// it, its message comes again and the focus comes back; a label or the empty window area do not
// even leave it. Meanwhile nothing else is taken and the picture stays black.
TEST_F(MainWindowTest, ARefusedFieldKeepsTheFocusWhicheverControlIsPressed) {
    Messages shown;
    program->view.setMessagePresenter([&shown](const QString& caption, const QString& text) {
        shown.emplace_back(caption.toStdString(), text.toStdString());
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        if (shown.size() < 10) runAndCloseModal(box);
    });
    const double wheelTeeth = state().z2;
    EXPECT_TRUE(anyLitPixel(paintedPicture()));
    enter(1, "0");
    QTest::qWait(100);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(focused(), field(1));

    const QPoint emptyArea(800, 600);
    ASSERT_EQ(window().childAt(emptyArea), nullptr);
    struct Press {
        const char* what;
        QWidget* target;
        QPoint at;
        std::size_t messages;
    };
    const Press presses[] = {
        {"the picture", window().paintBox(), QPoint(300, 200), 2},
        {"Zoom", button("Button2"), QPoint(), 3},
        {"a label", window().findChild<QLabel*>("Label39"), QPoint(), 3},
        {"the empty window area", &window(), emptyArea, 3},
        {"another field", field(2), QPoint(), 4},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        QTest::mouseClick(press.target, Qt::LeftButton, Qt::NoModifier, press.at);
        QTest::qWait(100);
        EXPECT_EQ(shown.size(), press.messages);
        EXPECT_EQ(shown.back().second, "Pinion teeth number must be greater than 3.");
        EXPECT_EQ(focused(), field(1));
        EXPECT_EQ(state().inputError, 1);
    }
    EXPECT_EQ(state().z2, wheelTeeth);
    // The refusal itself has asked for the picture, not a later repaint.
    EXPECT_FALSE(anyLitPixel(window().paintBox()->offscreen()));
}

// After another modal window of the program the focus goes to "&Data", leaving the field.
TEST_F(MainWindowTest, ClosingAModalWindowMovesTheFocusToData) {
    window().runToolsWindow = [this] {
        QDialog dialog(&window());
        runAndCloseModal(dialog);
    };
    typeInto(4, "0.2");
    QTest::mouseClick(button("Button9"), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(focused(), button("Button4"));
    EXPECT_DOUBLE_EQ(state().x1, 0.2);
    EXPECT_TRUE(messages.empty());
}

} // namespace gerolan
