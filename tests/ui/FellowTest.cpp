// Window tests of the Fellows cutter window: its fields and their messages, the fully rounded tip and OK.
#include <QCheckBox>

#include "DialogFixture.h"
#include "profile/ui/Fellow.h"

namespace gerolan {
namespace {

// An internal pair of 25 and -60 teeth, whose wheel the cutter makes.
class FellowDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The negative wheel teeth make the pair internal, which the next line checks before the
        // cutter window is used. The window is then shown without blocking, so a test can type
        // into it directly.
        typeMain(2, "-60");
        ASSERT_EQ(s().pairKind, 2);
        fellow = program->fellow.get();
        activate(fellow);
    }
    QLineEdit* field(const char* name) const { return edit(Window::Fellow, name); }
    QCheckBox* fullyRounded() const { return qobject_cast<QCheckBox*>(control(Window::Fellow, "CheckBox2")); }

    // Set by SetUp and owned by the program, which TearDown destroys.
    TForm5* fellow = nullptr;
};

TEST_F(FellowDialog, ShowsTheCutterAndTheFocusIsOnItsTeeth) {
    EXPECT_EQ(fellow->windowTitle(), "Fellow cutter");
    // Button6 is the main window's button that opens this window, and it is there for the internal
    // pair.
    EXPECT_TRUE(control(Window::Main, "Button6")->isVisible());
    EXPECT_EQ(text(Window::Fellow, "Edit1"), "35");
    EXPECT_EQ(text(Window::Fellow, "Edit2"), "0.0000");
    EXPECT_EQ(text(Window::Fellow, "Label25"), "150.000");
    EXPECT_EQ(text(Window::Fellow, "Label30"), "1.972");  // a sharp tip: no rounding yet
    EXPECT_EQ(text(Window::Fellow, "Label35"), "0.0000");
    EXPECT_EQ(focused(), field("Edit1"));
    EXPECT_EQ(fullyRounded()->text(), "Fully rounded tip");
    EXPECT_EQ(button(Window::Fellow, "OKBtn")->text(), "&OK");
}

TEST_F(FellowDialog, EveryFieldRefusesWhatItsRuleRefuses) {
    const std::string error(kErrorCaption);
    struct Case {
        const char* field;
        const char* text;
        std::string message;  // empty: none
        bool refused;         // the field keeps the focus
    };
    // The cases run in order on one window, so each starts from what the earlier ones left. A
    // refused text does no harm to the next case, because typing replaces the whole contents of
    // the field. The limits are tried from both sides: with a wheel of 60 teeth, a cutter of 60 is
    // refused and one of 59 is taken.
    const Case cases[] = {
        {"Edit1", "z", "Invalid format of the number.", true},
        {"Edit1", "3", "Teeth number for Fellow cutter must be greater than 3.", true},
        {"Edit1", "60", "Teeth number for Fellow cutter must be less than teeth number of wheel (at least about 1).",
         true},
        {"Edit1", "59", "", false},
        {"Edit1", "35", "", false},
        {"Edit2", "-2.0001", "Addendum modification coefficient of Fellow cutter must lay from -2 to 3.", true},
        {"Edit2", "3.0001", "Addendum modification coefficient of Fellow cutter must lay from -2 to 3.", true},
        // Taken; the cutter then meshes with the wheel beyond its critical sum, which the geometry says.
        {"Edit2", "3",
         "Sum of Addendum Modification Coefficients (manufacturing) x0+x2 is greater than critical - negative "
         "manufacturing pressure angle. 0.51187",
         false},
        {"Edit2", "-2", "", false},
        {"Edit2", "0", "", false},
        {"Edit3", "0.1.", "Invalid format of the number.", true},
        {"Edit3", "0.1", "", false},
    };
    for (const Case& c : cases) {
        messages.clear();
        typeAndLeave(field(c.field), c.text);
        const Messages expected = c.message.empty() ? Messages{} : Messages{{error, c.message}};
        EXPECT_EQ(messages, expected) << c.field << " " << c.text;
        // Comparing the two truth values checks both directions: a refused field holds the focus,
        // and an accepted one lets it go, even where a message was shown, as for the coefficient
        // 3.
        EXPECT_EQ(focused() == field(c.field), c.refused) << c.field << " " << c.text;
    }
    // These are the last accepted values of the table; the main window shows the same rounding in
    // its Edit13.
    EXPECT_EQ(s().z0, 35);
    EXPECT_EQ(s().rhoa0Star, 0.1);
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.1000");
}

TEST_F(FellowDialog, RoundingBeyondTheFullRoundingNamesIt) {
    typeAndLeave(field("Edit3"), "5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, kErrorCaption);
    const std::string& text = messages[0].second;
    // The upper limit stands between these two parts and comes from the geometry, so only the text
    // around it is compared.
    EXPECT_TRUE(text.starts_with("Fellow cutter tip rounding radius(proportion size) must be from 0 to ")) << text;
    EXPECT_TRUE(text.ends_with(" (full rounded tip)")) << text;
    EXPECT_EQ(focused(), field("Edit3"));
}

TEST_F(FellowDialog, FullyRoundedTipLocksTheRoundingAndGivesItBack) {
    typeAndLeave(field("Edit3"), "0.2");
    click(fullyRounded());
    EXPECT_EQ(s().fullyRounded0, 1);
    EXPECT_TRUE(field("Edit3")->isReadOnly());
    // Full rounding puts its own larger radius in place of the typed 0.2, and both windows show
    // it. The typed value must survive this, as clearing the box brings back exactly 0.2.
    EXPECT_GT(s().rhoa0Star, 0.2);
    EXPECT_EQ(text(Window::Fellow, "Edit3"), text(Window::Main, "Edit13"));
    click(fullyRounded());
    EXPECT_EQ(s().fullyRounded0, 0);
    EXPECT_FALSE(field("Edit3")->isReadOnly());
    EXPECT_EQ(s().rhoa0Star, 0.2);
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.2000");
}

TEST_F(FellowDialog, EnterRunsTheEntry) {
    typeAndEnter(field("Edit1"), "40");
    EXPECT_EQ(s().z0, 40);
    // Enter takes the value as Tab does, but the focus stays in the field and the window stays
    // open.
    EXPECT_EQ(focused(), field("Edit1"));
    EXPECT_TRUE(fellow->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FellowDialog, EscKeyLeavesTheWindowOpen) {
    QTest::keyClick(field("Edit2"), Qt::Key_Escape);
    EXPECT_TRUE(fellow->isVisible());
}

TEST_F(FellowDialog, FellowButtonRunsTheWindowModallyAndOkCloses) {
    // SetUp has left the window open without blocking. It is hidden first so that the button can
    // start it modally, and the main frame is made active to receive the click.
    fellow->hide();
    activate(program->mainFrame.get());
    // The click does not return until the window closes, so the second function runs from inside
    // the modal loop and has to end it with OK. The 0.2 typed there must still be in the pair
    // afterwards.
    whileModal([&] { click(button(Window::Main, "Button6")); },
               [&] {
                   EXPECT_EQ(QApplication::activeModalWidget(), fellow);
                   typeAndLeave(field("Edit2"), "0.2");
                   click(button(Window::Fellow, "OKBtn"));
               });
    EXPECT_FALSE(fellow->isVisible());
    EXPECT_EQ(s().x0, 0.2);
    EXPECT_TRUE(messages.empty());
}

// The title bar's close button closes the window as OK does: with the cutter check.
TEST_F(FellowDialog, ClosingByTheTitleBarRunsTheCutterCheck) {
    typeAndLeave(field("Edit1"), "10");
    typeAndLeave(field("Edit2"), "-0.5");
    // Each entry is acceptable by itself, so nothing has been reported yet. Only closing checks
    // the cutter as a whole, and 10 teeth with a coefficient of -0.5 are undercut. The message
    // does not keep the window open, but inputError stays set.
    ASSERT_TRUE(messages.empty());
    fellow->close();
    EXPECT_FALSE(fellow->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Fellow cutter is undercut.");
    EXPECT_EQ(s().inputError, 1);
}

} // namespace
} // namespace gerolan
