// Entry rules of the tools window: limits, couplings with the main window, options, pictures, Clear and OK.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/ToolsEntry.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// Drives the entry handlers of the tools window against a recording view and compares the state
// members, texts, visibility, messages and focus changes they leave behind. The fixture loads the
// start pair, then creates the window, so a test begins with default tools already on show. Its
// helpers first put a text or tick into the view and then call the matching handler, because the
// handlers read the control rather than take the value as an argument. Some tests write straight
// into the state instead, to imitate a change that came from outside the window. The table of
// limits stands apart from the fixture and builds a new view and state for each row.
class ToolsWindow : public ::testing::Test {
protected:
    // Declared before the state because the state keeps a bare pointer to it: members are
    // destroyed in reverse order, so the view outlives its user.
    RecordingView view;
    GearPairState s;

    void SetUp() override {
        // The view has to be attached before the window is created, since creation writes texts
        // and visibility into it.
        s.view = &view;
        putStartPair(s);
        toolsWindowCreated(s);
    }
    // Setting the text alone triggers no rule; the entry handler stands for leaving the field. An
    // angle field goes through typeAngle, so that the text it had on entry is recorded first.
    void type(const std::string& field, const std::string& text) {
        view.setText(Window::Tools, field, text);
        toolsFieldEntry(s, field);
    }
    // Focus gained, text typed, focus lost: the way an angle field is entered.
    void typeAngle(const std::string& field, const std::string& text) {
        toolsAngleFieldEnter(s, field);
        type(field, text);
    }
    void tick(const std::string& box, bool on) {
        view.setChecked(Window::Tools, box, on);
        toolsCheckBoxClicked(s, box);
    }
    std::string text(Window w, const std::string& control) const { return view.text(w, control); }
    // A control whose visibility was never set counts as hidden.
    bool visible(const std::string& control) const {
        auto it = view.visibility.find("Tools." + control);
        return it != view.visibility.end() && it->second;
    }
    // Collects the names in rising number, so expected lists must be written in that order: pinion
    // pictures 1 to 4, then wheel pictures 5 to 8.
    std::vector<std::string> visibleImages() const {
        std::vector<std::string> shown;
        for (int i = 1; i <= 8; ++i)
            if (visible("Image" + std::to_string(i))) shown.push_back("Image" + std::to_string(i));
        return shown;
    }
};

TEST_F(ToolsWindow, CreationShowsThePlainToolsWithTheirDefaults) {
    const std::pair<const char*, const char*> fields[] = {
        {"Edit1", "1.2500"}, {"Edit2", "0.3800"}, {"Edit3", "0.7500"}, {"Edit4", "45.0000°"},
        {"Edit6", "0.7500"}, {"Edit7", "0.0500"}, {"Edit8", "1.2500"}, {"Edit9", "0.3800"},
        {"Edit10", "0.7500"}, {"Edit11", "45.0000°"}, {"Edit13", "0.7500"}, {"Edit14", "0.0500"},
        {"Label35", " 6.0530°"}, {"Label36", " 6.0530°"},
    };
    for (const auto& [field, expected] : fields) EXPECT_EQ(text(Window::Tools, field), expected) << field;
    // The rows of options that are off are hidden yet already hold their default texts, as the
    // table above checks, so switching an option on needs no typing.
    for (const char* hidden : {"Edit3", "Edit4", "Label35", "Edit6", "Edit7", "Edit10", "Edit11", "Label36", "Edit13",
                               "Edit14"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_EQ(visibleImages(), (std::vector<std::string>{"Image1", "Image5"}));
    EXPECT_FALSE(s.chamfer1On || s.protub1On || s.chamfer2On || s.protub2On);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ToolsWindow, EachOptionPairShowsItsPictureAndRows) {
    struct Case { bool chamfer, protuberance; const char* pinionImage; const char* wheelImage; };
    const Case cases[] = {
        {false, false, "Image1", "Image5"},
        {true, false, "Image2", "Image6"},
        {false, true, "Image3", "Image7"},
        {true, true, "Image4", "Image8"},
    };
    // The rows run on one window without a reset, so each starts from the pictures and rows of the
    // one before. Going from the second to the third, the chamfer rows must disappear while the
    // protuberance rows appear.
    for (const Case& c : cases) {
        tick("CheckBox1", c.chamfer);
        tick("CheckBox2", c.protuberance);
        tick("CheckBox3", c.chamfer);
        tick("CheckBox4", c.protuberance);
        EXPECT_EQ(visibleImages(), (std::vector<std::string>{c.pinionImage, c.wheelImage}));
        EXPECT_EQ(s.chamfer1On, c.chamfer);
        EXPECT_EQ(s.protub2On, c.protuberance);
        for (const char* row : {"Edit3", "Edit4", "Edit10", "Edit11"}) EXPECT_EQ(visible(row), c.chamfer) << row;
        for (const char* row : {"Label35", "Edit6", "Edit7", "Label36", "Edit13", "Edit14"})
            EXPECT_EQ(visible(row), c.protuberance) << row;
    }
}

TEST_F(ToolsWindow, WheelPicturesStayHiddenForAnInternalPair) {
    // The fixture has already created the window for an external pair with Image5 visible, so the
    // second creation must actively hide the wheel picture, and Clear must not bring it back.
    s.pairKind = 2;
    toolsWindowCreated(s);
    EXPECT_EQ(visibleImages(), (std::vector<std::string>{"Image1"}));
    toolsClearClicked(s);
    EXPECT_EQ(visibleImages(), (std::vector<std::string>{"Image1"}));
}

TEST_F(ToolsWindow, SwitchingTheProtuberanceOnSolvesItsAngle) {
    tick("CheckBox2", true);
    // The default tool with mn = 4 mm.
    EXPECT_NEAR(s.alphaprP01 * 180 / kPi, 17.1608, 5e-5);
    EXPECT_EQ(s.noSolution1, 0);
    EXPECT_TRUE(view.messages.empty());
}

// Each field at the edges of its limits.
TEST(ToolsWindowLimits, EveryFieldAtTheEdgesOfItsLimits) {
    // Largest protuberance size for the default tool: sin 20° times the height between the
    // addendum 1.25 and the start of the involute edge 0.75, times mn = 4 mm, gives 0.34202 * 0.5
    // * 4 = 0.6840 mm.
    const double sizeLimit = std::sin(20 * kPi / 180) * (1.25 - 0.75) * 4;
    // Caption and message are used in both directions: a refused text must produce exactly them as
    // the first message, an accepted one must produce neither.
    struct Case {
        const char* field;
        std::string text;
        bool accepted;
        std::string_view caption;
        std::string message;
    };
    const std::string addendumPinion = "Addendum factor of a tool for the pinion must be from 0 to 2.1579";
    const std::string crestPinion = "Crest rounding radius factor of a tool for the pinion must be from 0 to 0.4719";
    const std::string heightPinion = "Height to a chamfering factor must be from 0 to 1.0000 (ha1*).";
    const std::string startPinion = "Addendum factor of a tool cutting edge for making of the pinion operating involute\r"
                                    "must lay from 0 to  1.2500 (haP01*)";
    const std::string startWheel = "Addendum factor of a tool cutting edge for making of the wheel operating involute\r"
                                   "must be from 0 to 1.2500 (haP02*)";
    const std::string sizePinion = "Protuberance size of the tool for the pinion must be from 0 to 0.6840 [mm]\r"
                                   "(maximum is valid for a sharp crest of the tool).";
    const std::string sizeWheel = "Protuberance size of the tool for the wheel must be from 0 to  0.6840 [mm]\r"
                                  "(maximum is valid for a sharp crest of the tool).";
    const std::string anglePinion = "Angle of a chamfering edge must be from 20.0000° (alfan) to 90°.";
    const std::string angleWheel = "Angle of a chamfering edge must lay from 20.0000° (alfan) to 90°.";
    // Whether an end belongs to the range differs by field. The crest radius accepts 0, the
    // addendum does not; a chamfer height of exactly 1 passes, a chamfer angle of exactly 20° does
    // not. The addendum limit is (π/4) / tan 20° = 2.15787, shown rounded up as 2.1579, so typing
    // the number from the message is refused while 2.1578 passes. The size limit is written with
    // 17 decimals so that the text reads back as the same number and tests the limit itself.
    const Case cases[] = {
        {"Edit1", "2.1578", true, kErrorCaption, addendumPinion},
        {"Edit1", "2.1579", false, kErrorCaption, addendumPinion},
        {"Edit1", "0", false, kErrorCaption, addendumPinion},
        {"Edit8", "2.1579", false, kErrorCaption, "Addendum factor of a tool for the wheel must lay from 0 to 2.1579"},
        {"Edit2", "0.472", true, kWarningCaption, crestPinion},
        {"Edit2", "0", true, kWarningCaption, crestPinion},
        {"Edit3", "1", true, kWarningCaption, heightPinion},
        {"Edit3", "1.0001", false, kWarningCaption, heightPinion},
        {"Edit3", "0", false, kWarningCaption, heightPinion},
        {"Edit10", "1.0001", false, kWarningCaption,
         "Height to a chamfering factor must be from 0 to 1.0000 (ha2*)."},
        {"Edit4", "20", false, kWarningCaption, anglePinion},
        {"Edit4", "20.0001", true, kWarningCaption, anglePinion},
        {"Edit4", "89.9999", true, kWarningCaption, anglePinion},
        {"Edit11", "90°", false, kWarningCaption, angleWheel},
        {"Edit6", "1.25", false, kWarningCaption, startPinion},
        {"Edit6", "0", false, kWarningCaption, startPinion},
        {"Edit13", "1.25", false, kWarningCaption, startWheel},
        {"Edit7", fixed(sizeLimit, 17), true, kWarningCaption, sizePinion},
        {"Edit7", "0.6841", false, kWarningCaption, sizePinion},
        {"Edit7", "0", false, kWarningCaption, sizePinion},
        {"Edit14", "0.6841", false, kWarningCaption, sizeWheel},
        {"Edit1", "abc", false, kErrorCaption, "Invalid format of the number"},
        {"Edit4", "4 5", false, kErrorCaption, "Invalid format of the number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        // A fresh state per row is needed because entries affect one another: an accepted addendum
        // moves the crest radius limit, and a refused value stays in its member.
        RecordingView view;
        GearPairState s;
        s.view = &view;
        putStartPair(s);
        toolsWindowCreated(s);
        // Called for plain fields too, so one loop serves the whole table; for the angle fields it
        // records the default text, from which the typed one then differs.
        toolsAngleFieldEnter(s, c.field);
        view.setText(Window::Tools, c.field, c.text);
        toolsFieldEntry(s, c.field);
        if (c.accepted) {
            // Neither the limit's message nor any other of its caption (a protuberance without
            // solution is an error of its own, after the size has been accepted).
            for (const auto& [caption, text] : view.messages) {
                EXPECT_NE(text, c.message);
                EXPECT_NE(caption, c.caption) << text;
            }
        } else {
            ASSERT_FALSE(view.messages.empty());
            EXPECT_EQ(view.messages.front().first, c.caption);
            EXPECT_EQ(view.messages.front().second, c.message);
            // A refusal returns the focus to the offending field, and does so once.
            EXPECT_EQ(view.focusChanges, std::vector<std::string>{"Tools." + std::string(c.field)});
        }
    }
}

TEST_F(ToolsWindow, RefusedValueStaysStoredInItsMember) {
    type("Edit1", "2.1579");
    EXPECT_EQ(s.haP01Star, 2.1579);
    type("Edit13", "1.25");
    EXPECT_EQ(s.hFaP02Star, 1.25);
    // The refused addendum is stored but not passed on: the wheel addendum keeps 1 instead of
    // becoming 2.1579 - 0.25 = 1.9079.
    EXPECT_EQ(s.ha2Star, 1);
}

TEST_F(ToolsWindow, CrestRadiusBeyondItsLimitIsReplacedByTheLimit) {
    // The exact limit is 0.471911, and entries slightly above it still pass: 0.472 is accepted
    // elsewhere in these tests, while 0.4721 is already too much.
    type("Edit2", "0.4721");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], std::make_pair(std::string(kWarningCaption),
        std::string("Crest rounding radius factor of a tool for the pinion must be from 0 to 0.4719")));
    EXPECT_NEAR(s.rhoaP01Star, 0.471911, 1e-6);
    // The replacement must reach the root rounding of the main window as well, or the two windows
    // would show different radii for one tool.
    EXPECT_EQ(s.rof1Star, s.rhoaP01Star);
    EXPECT_EQ(text(Window::Tools, "Edit2"), "0.4719");
    EXPECT_EQ(text(Window::Main, "Edit12"), "0.4719");
    // Since the value has been corrected, the user is not sent back to the field, unlike with the
    // other limits.
    EXPECT_TRUE(view.focusChanges.empty());

    view.messages.clear();
    type("Edit9", "0.4721");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, "Crest rounding radius factor of a tool for the wheel must be from 0 to 0.4719,\r");
    EXPECT_EQ(s.rof2Star, s.rhoaP02Star);
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.4719");
}

// A flank angle typed after the addenda can bring a tool to a point: its crest radius's range
// then ends below 0, and the message says what gives the radius room.
TEST_F(ToolsWindow, AReversedRangeSaysWhatGivesTheValueRoom) {
    // The angle is held in radians and in degrees, so both members are set together. At 40° the
    // flanks meet before the addendum of 1.25 is reached: π/4 - 1.25 * tan 40° = 0.785 - 1.049 is
    // negative, and so is the upper end of the range.
    s.alfan = 40 * kPi / 180;
    s.alfanDeg = 40;
    type("Edit2", "0.1");
    ASSERT_FALSE(view.messages.empty());
    const std::string& shown = view.messages.back().second;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the minus sign at its end proves the negative limit without fixing its digits.
    EXPECT_EQ(shown.rfind("Crest rounding radius factor of a tool for the pinion must be from 0 to -", 0), 0u) << shown;
    EXPECT_NE(shown.find("\rNo crest radius fits: the tool comes to a point at this flank angle"), std::string::npos)
        << shown;
    view.messages.clear();
    s.alfan = 20 * kPi / 180;
    s.alfanDeg = 20;
    // Back at 20° the range ends at a positive limit again, so 0.9 is merely too large and the
    // extra sentence must be absent.
    type("Edit2", "0.9");
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back().second.find("No crest radius fits"), std::string::npos) << "a range that holds values";
}

TEST_F(ToolsWindow, AcceptedCrestRadiusBecomesTheRootRounding) {
    type("Edit2", "0.472");
    // The typed 0.472 is kept as it is, not trimmed to the slightly smaller exact limit.
    EXPECT_EQ(s.rhoaP01Star, 0.472);
    EXPECT_EQ(s.rof1Star, 0.472);
    EXPECT_EQ(text(Window::Main, "Edit12"), "0.4720");
    EXPECT_TRUE(view.messages.empty());
}

// A deeper pinion tool means a longer wheel addendum and a smaller root rounding the tool can carry.
TEST_F(ToolsWindow, ToolAddendumSetsTheMatingAddendumAndLimitsTheRootRounding) {
    // Marks the wheel tip diameter as typed by hand. The new tool addendum must drop this mark,
    // otherwise the old diameter would stand against the changed addendum.
    s.da2Typed = 1;
    type("Edit1", "1.5");
    // The mating addendum is the tool addendum less 0.25: 1.5 gives 1.25 here, and the wheel
    // tool's 1 gives 0.75 for the pinion below.
    EXPECT_EQ(s.ha2Star, 1.25);
    EXPECT_EQ(s.hao1Star, 1.5);
    // The former radius 0.38 no longer fits the deeper tool and is cut to the new limit: (π/4 -
    // 1.5 * tan 20°) / (1/cos 20° - tan 20°) = 0.2394 / 0.7002 = 0.3420. No message appears, as
    // the user did not type this radius.
    EXPECT_NEAR(s.rof1Star, 0.3419597746838773, 1e-15);
    EXPECT_EQ(s.rhoaP01Star, s.rof1Star);
    EXPECT_EQ(s.da2Typed, 0);
    EXPECT_EQ(text(Window::Main, "Edit9"), "1.2500");
    EXPECT_EQ(text(Window::Main, "Edit12"), "0.3420");
    EXPECT_EQ(text(Window::Tools, "Edit2"), "0.3420");
    EXPECT_EQ(s.ha1Star, 1);

    type("Edit8", "1");
    EXPECT_EQ(s.ha1Star, 0.75);
    EXPECT_EQ(s.hao2Star, 1);
    EXPECT_EQ(s.rof2Star, 0.38);  // within the larger limit of the shallower tool
    EXPECT_EQ(text(Window::Main, "Edit8"), "0.7500");
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.3800");
    EXPECT_TRUE(view.messages.empty());
}

// Needs the real refresh cycle: the wheel's tip is derived again from the longer addendum.
TEST_F(ToolsWindow, ToolAddendumDerivesTheMatingTipAgain) {
    type("Edit1", "1.5");
    // The wheel addendum factor grows from 1 to 1.25, which at mn = 4 mm adds 2 * 0.25 * 4 = 2 mm
    // to the tip diameter.
    EXPECT_EQ(text(Window::Main, "Edit15"), "198.00000");
}

TEST_F(ToolsWindow, ChamferAngleInDecimalForm) {
    typeAngle("Edit4", "50");
    EXPECT_EQ(s.alfaKP01Deg, 50);
    EXPECT_EQ(text(Window::Tools, "Edit4"), "50°");
    typeAngle("Edit4", "45°");
    EXPECT_EQ(s.alfaKP01Deg, 45);
    EXPECT_DOUBLE_EQ(s.alfaKP01, kPi / 4);
    EXPECT_EQ(text(Window::Tools, "Edit4"), "45°");
    // The accepted text becomes the new reference, so leaving the field a second time without
    // typing counts as unchanged.
    EXPECT_EQ(s.angleTextOnEnter, "45°");
    EXPECT_TRUE(view.messages.empty());

    // The same text again is not read at all.
    s.alfaKP01Deg = 30;
    toolsAngleFieldEnter(s, "Edit4");
    toolsFieldEntry(s, "Edit4");
    EXPECT_EQ(s.alfaKP01Deg, 30);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ToolsWindow, ChamferAngleInDegreesMinutesSeconds) {
    s.dmsMode = 1;
    // In this mode the decimals are two digits of minutes and two of seconds: 45.3000 is 45° 30'
    // 00", that is 45 + 30/60 = 45.5 degrees.
    typeAngle("Edit4", "45.3000");
    EXPECT_EQ(s.alfaKP01Deg, 45.5);
    EXPECT_DOUBLE_EQ(s.alfaKP01, 45.5 * kPi / 180);
    EXPECT_EQ(text(Window::Tools, "Edit4"), "45° 30'");
    EXPECT_EQ(s.angleTextOnEnter, "45° 30'");
    EXPECT_TRUE(view.messages.empty());

    // 60 minutes is out of range. The angle member keeps its former 45° and the typed text stays
    // for correction, unlike a value refused by a limit, which is stored.
    typeAngle("Edit11", "45.6000");
    EXPECT_EQ(view.texts(), std::vector<std::string>{"Select minutes from 0 to 59."});
    EXPECT_EQ(view.focusChanges, std::vector<std::string>{"Tools.Edit11"});
    // The error mark is cleared once reported, so it cannot spoil the next entry.
    EXPECT_EQ(s.dmsError, 0);
    EXPECT_EQ(s.alfaKP02, kPi / 4);
    EXPECT_EQ(text(Window::Tools, "Edit11"), "45.6000");
}

TEST_F(ToolsWindow, ProtuberanceDataWithoutSolutionAreReported) {
    tick("CheckBox2", true);
    // 0.6 is below the size limit of 0.6840, so the size itself passes and the failure comes from
    // solving the protuberance angle.
    type("Edit7", "0.6");
    EXPECT_EQ(view.messages, (std::vector<std::pair<std::string, std::string>>{
        {std::string(kErrorCaption), "Impossible parameters of the protuberance"}}));
    EXPECT_EQ(s.noSolution1, 0);
    EXPECT_EQ(view.focusChanges, std::vector<std::string>{"Tools.Edit7"});
}

TEST_F(ToolsWindow, OkStaysOpenSilentlyWhileAProtuberanceHasNoSolution) {
    tick("CheckBox4", true);
    // Changes the box without its click handler, so the state still has the option on. The box
    // then shows whether OK has rewritten it from the state.
    view.checks["Tools.CheckBox4"] = false;
    // Written straight into the member to skip the entry check, which would have reported the
    // missing solution already.
    s.prP02 = 0.6;
    EXPECT_FALSE(toolsOkClicked(s));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(view.isChecked(Window::Tools, "CheckBox4"));

    s.prP02 = 0.05;
    EXPECT_TRUE(toolsOkClicked(s));
    // Only a successful OK brings the box back in line with the state; the refused one above left
    // it alone.
    EXPECT_TRUE(view.isChecked(Window::Tools, "CheckBox4"));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ToolsWindow, ClearThenEscKeepsTheMainWindowMembers) {
    type("Edit1", "1.5");
    typeAngle("Edit11", "60");
    tick("CheckBox1", true);
    tick("CheckBox4", true);
    // Taken after the entries, so these are the coupled values, such as a wheel addendum of 1.25
    // and a pinion root rounding of 0.3420, not the defaults.
    const double ha1 = s.ha1Star, ha2 = s.ha2Star, rof1 = s.rof1Star, rof2 = s.rof2Star;
    s.clearPressGuard = 1;
    toolsClearClicked(s);
    toolsEscPressed(s);
    EXPECT_EQ(s.ha1Star, ha1);
    EXPECT_EQ(s.ha2Star, ha2);
    EXPECT_EQ(s.rof1Star, rof1);
    EXPECT_EQ(s.rof2Star, rof2);
    EXPECT_EQ(s.clearPressGuard, 0);

    // A newly built state supplies the expected tool values. The tool radius returns to its
    // default while the root rounding of the main window keeps the reduced value, so the two
    // differ after Clear and Esc.
    const GearPairState defaults;
    EXPECT_EQ(s.haP01Star, defaults.haP01Star);
    EXPECT_EQ(s.rhoaP01Star, defaults.rhoaP01Star);
    EXPECT_EQ(s.alfaKP02Deg, 45);
    EXPECT_EQ(s.alfaKP02, kPi / 4);
    // In radians; it equals the 6.0530° that the label shows at creation, not the angle solved
    // when the option was ticked.
    EXPECT_EQ(s.alphaprP02, 0.10564477962321676);
    EXPECT_EQ(text(Window::Tools, "Edit1"), "1.2500");
    EXPECT_EQ(text(Window::Tools, "Edit2"), "0.3800");
    EXPECT_EQ(text(Window::Tools, "Edit11"), "45.0000°");
    EXPECT_FALSE(s.chamfer1On || s.protub2On);
    EXPECT_FALSE(view.isChecked(Window::Tools, "CheckBox1") || view.isChecked(Window::Tools, "CheckBox4"));
    EXPECT_FALSE(visible("Edit3") || visible("Label36") || visible("Edit14"));
    EXPECT_EQ(visibleImages(), (std::vector<std::string>{"Image1", "Image5"}));
}

TEST_F(ToolsWindow, NoFieldIsCheckedWhileClearIsPressed) {
    s.clearPressGuard = 1;
    // 9 is far above the limit of 2.1579 and would normally be stored and reported. With the guard
    // set the handler neither reads nor judges it, so Clear can be pressed with a bad value in the
    // field.
    type("Edit1", "9");
    EXPECT_EQ(s.haP01Star, 1.25);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.focusChanges.empty());
}

TEST_F(ToolsWindow, ShowingHidesTheRowsOfOptionsSwitchedOffElsewhere) {
    tick("CheckBox1", true);
    tick("CheckBox3", true);
    // Only the state changes here; the box and the rows still show the option as on until the
    // window is shown again and takes them from the state.
    s.chamfer2On = 0;  // the pair became internal
    toolsWindowShown(s);
    EXPECT_TRUE(visible("Edit3") && visible("Edit4"));
    EXPECT_TRUE(view.isChecked(Window::Tools, "CheckBox1"));
    EXPECT_FALSE(visible("Edit10") || visible("Edit11"));
    EXPECT_FALSE(view.isChecked(Window::Tools, "CheckBox3"));
}

} // namespace
} // namespace gerolan
