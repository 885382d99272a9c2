// Window tests of the starting-position window: positions, the pitch-point rule, the task, the plates and F1.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "DialogFixture.h"
#include "analysis/ui/ResultsWindow.h"
#include "app/ExportMenu.h"
#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "view/StartingPosition.h"
#include "view/ui/Pocatek.h"

namespace gerolan {
namespace {

// Drives the starting-position window through its real controls and compares the shared pair
// state, the texts and the window's height after each step. The main window's button opens it, a
// position or task is clicked or a value typed, and the state is then read through s(). The
// window's lower part is open while the space task or the zone of contact is on, so tests that use
// its fields switch one of them on first. The window is not modal, so entries in the main window
// can change it while it shows.
class StartDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        start = program->startPosition.get();
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. The window is
    // activated after it is shown, so that focus checks refer to it.
    void open() {
        click(button(Window::Main, "Button5"));
        ASSERT_TRUE(start->isVisible());
        activate(start);
    }
    QLineEdit* field(const char* name) const { return edit(Window::StartPosition, name); }
    QAbstractButton* item(int i) const {
        return button(Window::StartPosition, ("Position" + std::to_string(i)).c_str());
    }

    TForm3* start = nullptr;
};

TEST_F(StartDialog, PinionPositionOpensTheWindowWithoutBlocking) {
    open();
    EXPECT_EQ(start->windowTitle(), "Defining of starting position of pinion");
    // No modal widget means that the main window still takes input while this one is up.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(start->height(), TForm3::kClosedHeight);
    EXPECT_TRUE(item(0)->isChecked());
    EXPECT_EQ(s().activeField, kNoMainField);
    EXPECT_EQ(text(Window::StartPosition, "Label13"), "-14.4000°");
    EXPECT_FALSE(field("Edit1")->isEnabled());
    EXPECT_EQ(text(Window::StartPosition, "Edit1"), "40.000");
    EXPECT_EQ(text(Window::StartPosition, "Edit2"), "0");
}

TEST_F(StartDialog, BasicPositionsSetTheMeshPosition) {
    open();
    click(item(1));
    // The basic positions also set a numeric mesh position: the second gives 2.0 and going back to
    // the first gives 1.5.
    EXPECT_EQ(s().teethPosition, BasicPosition2);
    EXPECT_EQ(s().meshPosition, 2.0);
    click(item(0));
    EXPECT_EQ(s().meshPosition, 1.5);
    click(item(3));
    EXPECT_TRUE(item(3)->isChecked()) << "the default pair meshes at its pitch point";
    EXPECT_EQ(s().teethPosition, PitchPoint);
}

// A wheel whose tip circle lies inside its working pitch circle never reaches the pitch point.
TEST_F(StartDialog, UnreachablePitchPointSwitchesToTheStartingPoint) {
    open();
    // With x1 + x2 = 0 the working pitch circle is the reference circle. The wheel's tip lies 0.2
    // - 0.5 = -0.3 modules from it, that is, inside it.
    s().x1 = 0.5;
    s().x2 = -0.5;
    s().ha2Star = 0.2;
    // The inputs were written straight into the state, past the entry fields, so the derived
    // geometry must be computed again before it is asked about.
    recomputeGeometry(s());
    ASSERT_FALSE(pitchPointReachable(s()));
    click(item(3));
    // The click was on item 3, yet item 2 ends up checked: the window corrects its own buttons as
    // well as the state, and does so without a message.
    EXPECT_TRUE(item(2)->isChecked());
    EXPECT_EQ(s().teethPosition, StartingPoint);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartDialog, SpaceTaskAndZoneOfContactOpenTheLowerPart) {
    open();
    click(button(Window::StartPosition, "RadioButton2"));
    EXPECT_EQ(start->height(), TForm3::kOpenHeight);
    // The space task starts with one plate, and the plane task below sets the count back to 0.
    EXPECT_EQ(s().nLam, 1);
    EXPECT_EQ(text(Window::StartPosition, "Edit2"), "1");
    EXPECT_TRUE(field("Edit1")->isEnabled() && field("Edit2")->isEnabled());
    EXPECT_EQ(focused(), field("Edit1"));

    // Coming back from the main window keeps the space task's part open.
    activate(program->mainFrame.get());
    activate(start);
    EXPECT_EQ(start->height(), TForm3::kOpenHeight);
    EXPECT_TRUE(field("Edit2")->isEnabled());

    click(button(Window::StartPosition, "RadioButton1"));
    EXPECT_EQ(s().nLam, 0);
    EXPECT_EQ(start->height(), TForm3::kClosedHeight);

    // The zone of contact opens the same lower part but enables only the facewidth; the number of
    // plates belongs to the space task alone.
    click(button(Window::StartPosition, "CheckBox1"));
    EXPECT_EQ(s().showContactZone, 1);
    EXPECT_EQ(start->height(), TForm3::kOpenHeight);
    EXPECT_TRUE(field("Edit1")->isEnabled());
    EXPECT_FALSE(field("Edit2")->isEnabled());
    click(button(Window::StartPosition, "CheckBox1"));
    EXPECT_EQ(s().showContactZone, 0);
    EXPECT_EQ(start->height(), TForm3::kClosedHeight);
}

// An accepted main-window entry switches the zone of contact off; the window, still showing,
// closes its lower part at once rather than when it is next activated.
TEST_F(StartDialog, LowerPartFollowsTheZoneSwitchedOffByAMainWindowEntry) {
    open();
    click(button(Window::StartPosition, "CheckBox1"));
    ASSERT_EQ(start->height(), TForm3::kOpenHeight);
    typeMain(4, "0.1");
    // Only an accepted entry switches the zone off, so the test first makes sure that 0.1 was
    // taken.
    ASSERT_EQ(s().x1, 0.1);
    EXPECT_EQ(s().showContactZone, 0);
    EXPECT_FALSE(button(Window::StartPosition, "CheckBox1")->isChecked());
    EXPECT_EQ(start->height(), TForm3::kClosedHeight);
    EXPECT_FALSE(field("Edit1")->isEnabled());
    // The cast is needed because button() returns a QAbstractButton, while isDefault() belongs to
    // QPushButton.
    EXPECT_TRUE(static_cast<QPushButton*>(button(Window::StartPosition, "Button1"))->isDefault());
}

// F1 opens the meshing parameters from whichever control of the window has the focus.
TEST_F(StartDialog, F1WorksFromEveryControl) {
    int shown = 0;
    // The callback only counts, so no other window opens and takes the focus between the key
    // presses.
    start->showMeshingParameters = [&shown] { ++shown; };
    open();
    click(button(Window::StartPosition, "RadioButton2"));  // the lower part open, the focus in Facewidth
    struct Press {
        const char* what;
        QWidget* control;
    };
    // The facewidth and plates fields are in the list because the space task was chosen above: a
    // disabled field cannot take the focus, and the focus check in the loop would stop the test.
    const Press presses[] = {
        {"Facewidth", field("Edit1")},
        {"Number of plates", field("Edit2")},
        {"a position", item(2)},
        {"the task", button(Window::StartPosition, "RadioButton2")},
        {"the helix hand", button(Window::StartPosition, "Helix0")},
        {"the zone box", button(Window::StartPosition, "CheckBox1")},
        {"O&K", button(Window::StartPosition, "Button1")},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        // Setting the focus does not press the control. A click would choose a position or tick
        // the zone box and so change the layout in the middle of the loop.
        press.control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), press.control);
        const int before = shown;
        QTest::keyClick(press.control, Qt::Key_F1);
        // Exactly one more call: a key handled both by the control and by the window around it
        // would count twice.
        EXPECT_EQ(shown, before + 1);
    }
    // Ticking the zone of contact puts the focus into Facewidth; F1 works from there too.
    click(button(Window::StartPosition, "RadioButton1"));
    click(button(Window::StartPosition, "CheckBox1"));
    ASSERT_EQ(focused(), field("Edit1"));
    const int before = shown;
    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_EQ(shown, before + 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartDialog, PlatesAndFacewidthRefuseWhatTheirRulesRefuse) {
    open();
    click(button(Window::StartPosition, "RadioButton2"));
    typeAndLeave(field("Edit2"), "7");
    // A count of 7 differs from the starting value of 1, so the loop can tell a state left alone
    // from one that was reset.
    ASSERT_EQ(s().nLam, 7);
    const std::string error(kErrorCaption);
    struct Case {
        const char* field;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"Edit2", "201", "Number of lamels must not be greater than 200."},
        {"Edit2", "0", "Invalid input of the number of lamels"},
        {"Edit2", "2.5", "Invalid input of the number of lamels"},
        {"Edit2", "-3", "Invalid input of the number of lamels"},
        {"Edit1", "0", "Invalid input of the facewidth"},
        {"Edit1", "-5", "Invalid input of the facewidth"},
        {"Edit1", "b", "Invalid input of the facewidth"},
    };
    // The whole message list is compared, so each refusal must give its message exactly once. The
    // list is cleared at the top of each round, after the good value of the round before has been
    // typed.
    for (const Case& c : cases) {
        messages.clear();
        typeAndLeave(field(c.field), c.text);
        EXPECT_EQ(messages, (Messages{{error, c.message}})) << c.field << " " << c.text;
        EXPECT_EQ(focused(), field(c.field)) << c.field << " " << c.text;
        EXPECT_EQ(s().nLam, 7) << c.field << " " << c.text;
        // A refused field holds the focus until it holds a good value.
        typeAndLeave(field(c.field), std::string_view(c.field) == "Edit2" ? "7" : "40");
    }
    messages.clear();
    typeAndLeave(field("Edit1"), "60");
    // 200 is the largest count taken; 201 was refused above.
    typeAndEnter(field("Edit2"), "200");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s().nLam, 200);
    // The plate thickness is the facewidth divided by the count: 60 / 200 = 0.3.
    EXPECT_EQ(s().lamThick, 0.3);
    EXPECT_TRUE(start->isVisible()) << "Enter in a field does not press O&K";
}

TEST_F(StartDialog, HelixHandAndClosing) {
    open();
    click(button(Window::StartPosition, "RadioButton2"));
    click(button(Window::StartPosition, "Helix1"));
    EXPECT_EQ(s().helixHand, "leva");
    click(button(Window::StartPosition, "Helix0"));
    EXPECT_EQ(s().helixHand, "prava");

    click(button(Window::StartPosition, "Button2"));
    EXPECT_FALSE(start->isVisible());
    open();
    // The key goes to the window itself, not to one of its controls. Each open() between the
    // closings also shows that the window can be opened again.
    QTest::keyClick(start, Qt::Key_Escape);
    EXPECT_FALSE(start->isVisible());
    open();
    click(item(4));
    click(button(Window::StartPosition, "Button1"));
    EXPECT_FALSE(start->isVisible());
    // The chosen position is still in the state after the window has been closed with Button1.
    EXPECT_EQ(s().teethPosition, EndPoint);
}

// A menu command of the main window while this window's entry stands refused says that entry's
// message again and leaves the focus in its field.
TEST_F(StartDialog, AMenuCommandSaysTheRefusalOfThisWindowAgain) {
    const std::string error(kErrorCaption);
    open();
    click(button(Window::StartPosition, "RadioButton2"));
    typeAndLeave(field("Edit1"), "0");
    ASSERT_EQ(messages, (Messages{{error, "Invalid input of the facewidth"}}));
    int dialogs = 0;
    program->exportMenu->chooseFile = [&dialogs](const QString&, const QString&) {
        ++dialogs;
        return QString();
    };
    program->exportMenu->exportDxf();
    EXPECT_EQ(messages, (Messages{{error, "Invalid input of the facewidth"}, {error, "Invalid input of the facewidth"}}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(start->focusWidget(), field("Edit1"));
}

// An accepted entry of this window clears the error state while the main window's refused z1
// still stands in its field: the results keep the pair last accepted and the refusal's line, and
// a menu command enters z1 again, refused, before it would export the mixed pair.
TEST_F(StartDialog, AnEntryHereLeavesARefusalOfTheMainWindowStanding) {
    const double accepted = s().z1;
    typeMain(1, "2");
    ASSERT_EQ(s().inputError, 1);
    open();
    click(button(Window::StartPosition, "RadioButton2"));
    typeAndLeave(field("Edit1"), "30");
    ASSERT_EQ(s().inputError, 0);
    ASSERT_EQ(s().z1, 2);
    EXPECT_EQ(program->lastAccepted.z1, accepted);
    EXPECT_EQ(program->results->refusalLine()->text().toStdString(),
              "Refused z1 = 2: Pinion teeth number must be greater than 3.");
    int dialogs = 0;
    program->exportMenu->chooseFile = [&dialogs](const QString&, const QString&) {
        ++dialogs;
        return QString();
    };
    messages.clear();
    program->exportMenu->exportDxf();
    EXPECT_EQ(messages, (Messages{{std::string(kErrorCaption), "Pinion teeth number must be greater than 3."}}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(s().inputError, 1);
    EXPECT_EQ(program->mainWindow->focusWidget(), program->mainWindow->field(1));
    // Taken at last, the entry ends the refusal.
    typeMain(1, "30");
    EXPECT_EQ(program->lastAccepted.z1, 30);
    EXPECT_TRUE(program->results->refusalLine()->text().isEmpty());
}

} // namespace
} // namespace gerolan
