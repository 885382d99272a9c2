// Window tests of the backlash window: opened by the backlash field, its methods, fields, messages, Ok, Esc and Help.
#include <QGroupBox>
#include <QRadioButton>

#include "DialogFixture.h"
#include "core/MainFieldEntry.h"
#include "tools/ui/Vule.h"
#include "view/ui/HelpVule.h"

namespace gerolan {
namespace {

// Drives the backlash window, which works on the same pair state as the main window, and checks
// that fields, state and messages agree after each step. Most tests enter a backlash in the main
// window's field 21, which opens the window as a modal one, and do their work in a function run
// while it is up. That function ends by closing the window with a button or the Esc key. A few
// tests only activate the window, which is enough for its captions and pictures.
class BacklashDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        backlash = program->backlash.get();
    }
    QLineEdit* field(const char* name) const { return edit(Window::Backlash, name); }
    QAbstractButton* radio(const char* name) const { return button(Window::Backlash, name); }
    // A control counts as visible only while its window is shown too, so the window must be open
    // or activated before this is asked.
    bool shown(const char* name) const { return control(Window::Backlash, name)->isVisible(); }
    // A backlash taken by the main window's backlash field with Enter, as its handlers run it, and
    // `inside` done in the window it opens.
    void enterBacklash(const QString& jn, const std::function<void()>& inside) {
        // The text is set first, then the field is entered, and then character 13, the carriage
        // return, takes the value. That last call opens the window, so it is the one wrapped in
        // whileModal.
        program->mainWindow->field(21)->setText(jn);
        fieldEnter(s(), 21);
        whileModal([&] { fieldKeyPress(s(), 13); }, inside);
    }

    TVuleF* backlash = nullptr;
};

TEST_F(BacklashDialog, CreatedWithItsCaptionsAndTheTechnologyGroup) {
    EXPECT_EQ(backlash->windowTitle(), "Methods of backlash creating");
    EXPECT_EQ(backlash->size(), QSize(544, 359));
    EXPECT_EQ(radio("RadioButton2")->text(), "Backlash by extra AMC   (a  const.)");
    EXPECT_EQ(radio("RadioButton3")->text(), "Backlash by wheels shifting   (x   konst.)");
    EXPECT_EQ(radio("RadioButton7")->text(), "To widen a cutter (including a chamfer and a protuberance)");
    // Every caption fits its button.
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                             "RadioButton6", "RadioButton7", "RadioButton8"}) {
        QAbstractButton* b = radio(name);
        // The width a button needs for its caption must not exceed the width it has, or the text
        // would be cut off.
        EXPECT_LE(b->sizeHint().width(), b->width()) << name;
    }
    EXPECT_FALSE(field("Edit1")->isEnabled());
    EXPECT_FALSE(field("Edit2")->isEnabled());
    EXPECT_TRUE(radio("RadioButton7")->isChecked());
    activate(backlash);
    EXPECT_TRUE(shown("GroupBox2"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("Image2"));
}

// Typed into the main window and taken with Enter, a backlash opens the window once.
TEST_F(BacklashDialog, BacklashFieldOpensTheWindowOnce) {
    int openings = 0;
    QLineEdit* jnField = program->mainWindow->field(21);
    type(jnField, "0.1");
    // A real key press goes to the field here, unlike in enterBacklash, which calls the handlers
    // directly. The events around the press, such as the field losing the focus to the new window,
    // therefore take part too.
    whileModal([&] { QTest::keyClick(jnField, Qt::Key_Return); },
               [&] {
                   ++openings;
                   EXPECT_EQ(QApplication::activeModalWidget(), backlash);
                   click(button(Window::Backlash, "Button3"));
               });
    EXPECT_EQ(openings, 1);
    // A second opening would still be modal at this point; it is hidden so that it does not stay
    // up after the test.
    if (QWidget* again = QApplication::activeModalWidget()) again->hide();
    EXPECT_EQ(s().jn, 0.1);
}

TEST_F(BacklashDialog, BacklashFieldOpensTheWindowAndOkCommits) {
    enterBacklash("0.1", [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), backlash);
        EXPECT_EQ(text(Window::Backlash, "Edit3"), "0.100");
        // The centre distance of the pair without backlash is half the sum of the pitch diameters:
        // (100 + 188) / 2 = 144. The editable field shows six decimals and the label four.
        EXPECT_EQ(text(Window::Backlash, "Edit1"), "144.000000");
        EXPECT_EQ(text(Window::Backlash, "Label6"), "144.0000");
        EXPECT_TRUE(radio("RadioButton1")->isChecked());
        click(radio("RadioButton5"));
        click(button(Window::Backlash, "Button3"));
    });
    EXPECT_FALSE(backlash->isVisible());
    EXPECT_EQ(s().jn, 0.1);
    // RadioButton5 changes only which gear is weakened; the method stays the one the window opened
    // with.
    EXPECT_EQ(s().method, BacklashMethod::Direct);
    EXPECT_EQ(s().weakening, Weakening::PinionOnly);
    EXPECT_TRUE(messages.empty());
}

// Each method switch goes through the zero backlash; the main window's x1, x2 and backlash fields follow.
TEST_F(BacklashDialog, SwitchingMethodsMovesTheMainFields) {
    enterBacklash("0.1", [&] {
        click(radio("RadioButton2"));
        EXPECT_FALSE(shown("GroupBox1") || shown("GroupBox2") || shown("Image1") || shown("Image2"));
        EXPECT_TRUE(field("Edit2")->isEnabled());
        EXPECT_FALSE(field("Edit1")->isEnabled());
        EXPECT_EQ(text(Window::Backlash, "Edit3"), "0.000");
        EXPECT_EQ(text(Window::Main, "Edit21"), "0.000");
        // Shape1 in the main window shows while the extra-AMC method is on, and is hidden again
        // once the direct method is chosen below.
        EXPECT_TRUE(control(Window::Main, "Shape1")->isVisible());

        typeAndEnter(field("Edit3"), "0.1");
        // Edit2 holds the sum x1 + x2 and is worked out from the typed backlash. The sum is shared
        // equally: -0.036548 / 2 = -0.018274, shown as -0.0183 in both main fields.
        EXPECT_EQ(text(Window::Backlash, "Edit2"), "-0.036548");
        EXPECT_EQ(text(Window::Main, "Edit4"), "-0.0183");
        EXPECT_EQ(text(Window::Main, "Edit5"), "-0.0183");
        EXPECT_EQ(text(Window::Main, "Edit21"), "0.100");

        // The reverse direction: a typed sum gives the backlash. Twice the sum, -0.073095, gives
        // twice the backlash, 0.200, and each gear gets -0.0365.
        typeAndEnter(field("Edit2"), "-0.073095");
        EXPECT_EQ(text(Window::Backlash, "Edit3"), "0.200");
        EXPECT_EQ(text(Window::Main, "Edit4"), "-0.0365");

        click(radio("RadioButton3"));
        EXPECT_TRUE(field("Edit1")->isEnabled());
        // The shift that the previous method put into x1 is taken back before the new method
        // starts, so the two do not add up.
        EXPECT_EQ(text(Window::Main, "Edit4"), "0.0000");
        EXPECT_EQ(text(Window::Backlash, "Edit3"), "0.000");
        typeAndEnter(field("Edit3"), "0.1");
        // Under this method the backlash comes from the working centre distance. Edit1 therefore
        // moves away from 144, while Label6 keeps the distance without backlash.
        EXPECT_NE(text(Window::Backlash, "Edit1"), "144.000000");
        EXPECT_EQ(text(Window::Backlash, "Label6"), "144.0000");

        click(radio("RadioButton1"));
        EXPECT_TRUE(shown("GroupBox1") && shown("GroupBox2") && shown("Image1"));
        EXPECT_EQ(text(Window::Backlash, "Edit3"), "0.000");
        EXPECT_EQ(text(Window::Main, "Edit4"), "0.0000");
        EXPECT_FALSE(control(Window::Main, "Shape1")->isVisible());
        QTest::keyClick(backlash, Qt::Key_Escape);
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(BacklashDialog, TechnologyChoosesItsPicture) {
    activate(backlash);  // shown without the backlash field: the pictures need no backlash
    click(radio("RadioButton8"));
    EXPECT_EQ(s().technology, BacklashTechnology::RegrindInvolute);
    EXPECT_TRUE(shown("Image2"));
    EXPECT_FALSE(shown("Image1"));
    click(radio("RadioButton7"));
    EXPECT_EQ(s().technology, BacklashTechnology::WidenCutter);
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("Image2"));
}

// The Esc key closes the window and leaves the method and its values (not committed); the
// "Esc" button returns the pair to zero backlash.
TEST_F(BacklashDialog, EscKeyKeepsTheValuesAndEscButtonReturnsToZeroBacklash) {
    enterBacklash("0.1", [&] {
        click(radio("RadioButton2"));
        typeAndEnter(field("Edit3"), "0.1");
        // The key is sent to the field that has just been edited, so it must reach the window from
        // there.
        QTest::keyClick(field("Edit3"), Qt::Key_Escape);
    });
    EXPECT_FALSE(backlash->isVisible());
    EXPECT_EQ(s().method, BacklashMethod::ExtraAmc);
    EXPECT_EQ(s().jn, 0.1);
    EXPECT_EQ(s().aUsed, s().a);  // the centre distance stays that of the zero-backlash pair
    EXPECT_EQ(text(Window::Main, "Edit4"), "-0.0183");

    enterBacklash("0.1", [&] {
        // The method left by the Esc key is still chosen at the next opening, so the button
        // pressed next has something to undo.
        EXPECT_TRUE(radio("RadioButton2")->isChecked());
        click(button(Window::Backlash, "Button1"));
    });
    EXPECT_FALSE(backlash->isVisible());
    EXPECT_EQ(s().method, BacklashMethod::Direct);
    EXPECT_EQ(s().jn, 0);
    EXPECT_EQ(s().x1, 0);
    // The button leaves a plain "0" in the main field, whereas a method switch writes "0.000".
    EXPECT_EQ(text(Window::Main, "Edit21"), "0");
    EXPECT_EQ(text(Window::Main, "Edit4"), "0.0000");
    EXPECT_FALSE(control(Window::Main, "Shape1")->isVisible());
    EXPECT_TRUE(messages.empty());
}

// A press on "Esc" while a field holds an unreadable text: no message, the pair returns to zero
// backlash; the next opening checks its fields again.
TEST_F(BacklashDialog, EscPressStandsTheFieldCheckAside) {
    enterBacklash("0.2", [&] {
        type(field("Edit3"), "abc");
        // The click takes the focus out of a field with unreadable text, which would normally
        // bring up the message and hold the focus there.
        click(button(Window::Backlash, "Button1"));
    });
    EXPECT_TRUE(messages.empty());
    // The guard must be back at 0 after the window closes, otherwise the field check of the next
    // opening would be passed over as well.
    EXPECT_EQ(s().escPressGuard, 0);
    EXPECT_EQ(s().jn, 0);

    enterBacklash("0.2", [&] {
        typeAndLeave(field("Edit3"), "abc");
        EXPECT_EQ(focused(), field("Edit3"));
        typeAndEnter(field("Edit3"), "0.2");
        click(button(Window::Backlash, "Button3"));
    });
    // One message for both openings together: it comes from the second one, where the field was
    // left in the ordinary way.
    EXPECT_EQ(messages, (Messages{{std::string(kErrorCaption), "Invalid format of the number."}}));
    EXPECT_EQ(s().jn, 0.2);
}

// Each refusal keeps the focus in its field until the field holds a value its rule takes.
TEST_F(BacklashDialog, EveryFieldRefusesWhatItsRuleRefuses) {
    const std::string error(kErrorCaption);
    struct Case {
        const char* methodButton;
        const char* field;
        const char* text;
        std::string message;
        const char* taken;  // typed afterwards, and taken
    };
    // Several cases sit close to both sides of a limit. A backlash of 4.001 is refused and 4,
    // equal to the module, is taken. A sum of -1.4742 is just below the limit of -1.47418 and is
    // refused, while -1.474 is taken. A sum of 0.1 would give a negative backlash, while 0 is
    // allowed.
    const Case cases[] = {
        {"RadioButton1", "Edit3", "abc", "Invalid format of the number.", "0.1"},
        {"RadioButton1", "Edit3", "-0.1", "Backlash must be positive.", "0"},
        {"RadioButton1", "Edit3", "4.001", "Backlash must be smaller than normal module.", "4"},
        {"RadioButton2", "Edit2", "0.1x", "Invalid format of the number.", "0"},
        {"RadioButton2", "Edit2", "0.1",
         "It is impossible to input sum of AMC x1+x2 for negative zero-backlash  (xlim=  0.00000)", "-0.1"},
        {"RadioButton2", "Edit2", "-1.4742",
         "Impossible sum of Addendum Modification Coefficients x1+x2  (xlim = -1.47418)", "-1.474"},
        {"RadioButton2", "Edit3", "5", "Backlash must be smaller than normal module.", "0.2"},
        {"RadioButton3", "Edit1", "a", "Invalid format of the number.", "144.1"},
        {"RadioButton3", "Edit3", "-1", "Backlash must be positive.", "0.1"},
    };
    enterBacklash("0.1", [&] {
        for (const Case& c : cases) {
            click(radio(c.methodButton));
            // Cleared after the method click, so that the list compared below can hold only what
            // the refused text brings up.
            messages.clear();
            typeAndLeave(field(c.field), c.text);
            EXPECT_EQ(messages, (Messages{{error, c.message}})) << c.field << " " << c.text;
            EXPECT_EQ(focused(), field(c.field)) << c.field << " " << c.text;
            messages.clear();
            typeAndLeave(field(c.field), c.taken);
            EXPECT_TRUE(messages.empty()) << c.field << " " << c.taken;
            // The focus has moved on, which shows that the good value released the field and the
            // next case can click another method.
            EXPECT_NE(focused(), field(c.field)) << c.field << " " << c.taken;
        }
        click(button(Window::Backlash, "Button1"));
    });
}

TEST_F(BacklashDialog, OkUnderWheelShiftChecksTheCentreDistanceFirst) {
    enterBacklash("0.1", [&] {
        click(radio("RadioButton3"));
        // The text is typed without leaving the field, so it is still unchecked when Ok is
        // pressed.
        type(field("Edit1"), "x");
        click(button(Window::Backlash, "Button3"));
        EXPECT_TRUE(backlash->isVisible());
        EXPECT_EQ(focused(), field("Edit1"));
        typeAndEnter(field("Edit1"), "144.2");
        EXPECT_EQ(text(Window::Backlash, "Edit3").empty(), false);
        click(button(Window::Backlash, "Button3"));
    });
    EXPECT_FALSE(backlash->isVisible());
    EXPECT_EQ(s().method, BacklashMethod::WheelShift);
    // The typed distance is kept as it is and the backlash follows from it: 144.2 is wider than
    // the 144 of the pair without backlash, so the backlash is positive.
    EXPECT_EQ(s().aUsed, 144.2);
    EXPECT_GT(s().jn, 0);
    // The whole list is compared: the unreadable distance is reported twice, and nothing else is
    // reported before the window closes.
    EXPECT_EQ(messages, (Messages{{std::string(kErrorCaption), "Invalid format of the number."},
                                  {std::string(kErrorCaption), "Invalid format of the number."}}));
}

TEST_F(BacklashDialog, HelpShowsTheBacklashHelpAndTheWindowStaysOpen) {
    enterBacklash("0.1", [&] {
        click(button(Window::Backlash, "Button2"));
        QWidget* help = program->backlashHelp.get();
        EXPECT_TRUE(help->isVisible());
        // The help is a window of its own and not a panel inside the backlash window, so it can be
        // closed separately.
        EXPECT_TRUE(help->isWindow());
        EXPECT_TRUE(backlash->isVisible());
        // Esc goes to the help window and closes that one; the backlash window still takes the
        // press on Ok afterwards.
        QTest::keyClick(help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        click(button(Window::Backlash, "Button3"));
    });
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace gerolan
