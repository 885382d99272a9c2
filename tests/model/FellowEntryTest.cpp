// Entry rules of the Fellows cutter window on the internal start pair (z2 = -47, a 35-tooth cutter).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/FellowEntry.h"
#include "core/Global.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// Also records which fields are read-only.
class CutterView : public RecordingView {
public:
    // Keyed by window and field, such as "Fellow.Edit3". Looking up a field that was never set
    // gives false, so it counts as writable.
    std::map<std::string, bool> readOnly;
    void setReadOnly(Window w, std::string_view control, bool on) override { readOnly[key(w, control)] = on; }
};

// A fresh internal start pair for one case of a table, with the typed text in its cutter field.
struct CutterCase {
    // The state points to the view beside it, so a case must stay where it was built: a copy's
    // state would still point to the view of the first object.
    CutterView view;
    GearPairState s;
    CutterCase(const char* field, const char* text) {
        s.view = &view;
        putInternalStartPair(s);
        // Only places the text in the field. The test itself calls the entry function that reads
        // it.
        view.setText(Window::Fellow, field, text);
    }
};

// The full-rounding factor of the 35-tooth cutter (x0 = 0, tip 150 mm) for the 47-tooth internal wheel, mn = 4.
constexpr double kFullRounding = 0.40217003396;

class CutterWindow : public ::testing::Test {
protected:
    CutterView view;
    GearPairState s;

    void SetUp() override {
        s.view = &view;
        putInternalStartPair(s);
        fellowWindowShown(s);
        // Showing the window may move the focus; after this a test finds only the changes caused
        // by its own entries.
        view.focusChanges.clear();
    }
    void type(const char* field, const std::string& text) {
        // The text must be in the field before the handler runs, because the handlers get only the
        // state and read the entry through its view.
        view.setText(Window::Fellow, field, text);
        if (std::string(field) == "Edit1") fellowTeethEntry(s);
        if (std::string(field) == "Edit2") fellowShiftEntry(s);
        if (std::string(field) == "Edit3") fellowRoundingEntry(s);
    }
    void tickFullyRounded(bool on) {
        // The box is set first and the click reported after it, as a real window does.
        view.setChecked(Window::Fellow, "CheckBox2", on);
        fellowFullyRoundedClicked(s, on);
    }
    std::string text(Window w, const char* control) const { return view.text(w, control); }
};

TEST_F(CutterWindow, ShowingFillsTheCutterDisplay) {
    EXPECT_EQ(s.da0, 150);
    EXPECT_NEAR(s.clearanceRounding0Star, 0.3799508411451843, 1e-15);
    EXPECT_EQ(text(Window::Fellow, "Edit2"), "0.0000");
    EXPECT_EQ(text(Window::Fellow, "Edit3"), "0.0000");
    EXPECT_EQ(text(Window::Fellow, "Label25"), "150.000");
    EXPECT_EQ(text(Window::Fellow, "Edit1"), "");  // written by the main window only
}

TEST_F(CutterWindow, TeethNumberMustStayBelowTheWheel) {
    struct Case { const char* text; const char* message; };
    // The bounds are tried from both sides: 47 equals the wheel's teeth and is refused, 46 is
    // accepted; 3.9 is refused, 4 is accepted.
    const Case cases[] = {
        {"47", "Teeth number for Fellow cutter must be less than teeth number of wheel (at least about 1)."},
        {"50", "Teeth number for Fellow cutter must be less than teeth number of wheel (at least about 1)."},
        {"3.9", "Teeth number for Fellow cutter must be greater than 3."},
        {"x", "Invalid format of the number."},
        {"46", nullptr},
        {"4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused value stays stored in the state, so every row needs its own pair and view.
        CutterCase fresh("Edit1", c.text);
        CutterView& caseView = fresh.view;
        GearPairState& cs = fresh.s;
        fellowTeethEntry(cs);
        if (c.message) {
            EXPECT_EQ(caseView.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(caseView.focusChanges, std::vector<std::string>{"Fellow.Edit1"});
            EXPECT_EQ(cs.inputError, 1);
            EXPECT_EQ(caseView.repaints, 1) << "only the refusal's black picture";
        } else {
            // The recompute may report on an extreme cutter; the teeth number itself is not refused.
            for (const std::string& message : caseView.texts()) {
                // An accepted number may bring other messages, so the list is not required to be
                // empty; it only must not hold one of the refusals from the table.
                for (const Case& refusal : cases) {
                    if (!refusal.message) continue;
                    EXPECT_NE(message, refusal.message);
                }
            }
            EXPECT_EQ(cs.z0, std::stod(c.text));
            EXPECT_EQ(cs.inputError, 0);
            EXPECT_EQ(caseView.repaints, 1);
            EXPECT_EQ(caseView.text(Window::Main, "Edit14"), fixed(cs.da1, 3, 6));
        }
    }
}

TEST_F(CutterWindow, TheSameTeethNumberAgainDoesNothing) {
    type("Edit1", "40");
    ASSERT_EQ(view.repaints, 1);
    // Removes the text shown after the first entry. If the second entry recomputed, the field
    // would be filled again.
    view.controlTexts.erase("Main.Edit14");
    type("Edit1", "40");
    EXPECT_EQ(view.repaints, 1);
    EXPECT_EQ(text(Window::Main, "Edit14"), "");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(CutterWindow, ARefusedTeethNumberIsRefusedAgainWhenRetyped) {
    type("Edit1", "47");
    // The refused 47 is already stored as z0, yet typing it again must not pass as an unchanged
    // value, or the error would go unreported the second time.
    type("Edit1", "47");
    EXPECT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.focusChanges, (std::vector<std::string>{"Fellow.Edit1", "Fellow.Edit1"}));
    EXPECT_EQ(s.z0, 47);  // a refused value stays stored
}

TEST_F(CutterWindow, ShiftFromMinusTwoToThree) {
    const std::string rangeMessage = "Addendum modification coefficient of Fellow cutter must lay from -2 to 3.";
    struct Case { const char* text; bool accepted; };
    const Case cases[] = {{"-2", true}, {"3", true}, {"-2.0001", false}, {"3.0001", false}, {"0.5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CutterCase fresh("Edit2", c.text);
        CutterView& caseView = fresh.view;
        GearPairState& cs = fresh.s;
        fellowShiftEntry(cs);
        EXPECT_EQ(cs.x0, std::stod(c.text));
        if (c.accepted) {
            // The recompute may report the critical manufacturing sum; the range is not at fault.
            for (const std::string& message : caseView.texts()) EXPECT_NE(message, rangeMessage);
            EXPECT_EQ(caseView.repaints, 1);
        } else {
            EXPECT_EQ(caseView.texts(), std::vector<std::string>{rangeMessage});
            EXPECT_EQ(caseView.focusChanges, std::vector<std::string>{"Fellow.Edit2"});
            EXPECT_EQ(cs.inputError, 1);
            EXPECT_EQ(caseView.repaints, 1) << "only the refusal's black picture";
        }
    }
}

TEST_F(CutterWindow, TheSameShiftAgainDoesNothing) {
    // The start pair already has x0 = 0, so this entry changes nothing and must not cause a
    // repaint.
    type("Edit2", "0");
    EXPECT_EQ(view.repaints, 0);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(CutterWindow, TipRoundingUpToTheFullRounding) {
    const std::string limitMessage =
        "Fellow cutter tip rounding radius(proportion size) must be from 0 to 0.4022 (full rounded tip)";
    type("Edit3", "5");
    EXPECT_EQ(view.texts(), std::vector<std::string>{limitMessage});
    EXPECT_EQ(view.focusChanges, std::vector<std::string>{"Fellow.Edit3"});
    EXPECT_EQ(s.rhoa0Star, 5);  // stored though refused
    EXPECT_EQ(s.rof2Star, 0);
    EXPECT_EQ(view.repaints, 1) << "the refusal's black picture";

    view.messages.clear();
    // The limit shown to the user, 0.4022, is itself larger than the exact 0.40217, so a small
    // excess has to pass. 0.402220 is accepted here, and 0.402370 is refused further down.
    type("Edit3", fixed(kFullRounding + 0.5e-4, 6));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(s.rof2Star, s.rhoa0Star);
    // The radius is the factor times the module, here 4.
    EXPECT_DOUBLE_EQ(s.rhoa0, s.rhoa0Star * 4);
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.4022");
    EXPECT_EQ(view.repaints, 2);

    type("Edit3", fixed(kFullRounding + 2e-4, 6));
    type("Edit3", "-0.0001");
    EXPECT_EQ(view.texts(), (std::vector<std::string>{limitMessage, limitMessage}));
}

TEST_F(CutterWindow, SwitchingFullRoundingOffRestoresTheFactor) {
    // This factor given by hand is what switching the full rounding off must bring back, along
    // with the radius 0.2 * 4 = 0.8.
    type("Edit3", "0.2");
    tickFullyRounded(true);
    EXPECT_EQ(s.fullyRounded0, 1);
    EXPECT_NEAR(s.rhoa0Star, kFullRounding, 1e-9);
    EXPECT_EQ(text(Window::Fellow, "Edit3"), "0.4022");
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.4022");
    EXPECT_TRUE(view.readOnly["Fellow.Edit3"]);

    // Typing into the read-only field changes nothing.
    type("Edit3", "0.1");
    EXPECT_NEAR(s.rhoa0Star, kFullRounding, 1e-9);

    tickFullyRounded(false);
    EXPECT_EQ(s.fullyRounded0, 0);
    EXPECT_EQ(s.rhoa0Star, 0.2);
    EXPECT_EQ(s.rof2Star, 0.2);
    EXPECT_DOUBLE_EQ(s.rhoa0, 0.8);
    EXPECT_EQ(text(Window::Main, "Edit13"), "0.2000");
    EXPECT_FALSE(view.readOnly["Fellow.Edit3"]);
}

// The main window's "Max" switches the full rounding on before the window is shown again.
TEST_F(CutterWindow, ShowingAFullyRoundedCutterKeepsTheFactorGivenByHand) {
    s.rhoa0Star = s.rhoa0ManualStar = 0.2;
    s.fullyRounded0 = 1;
    // The active factor is now the full rounding while the one given by hand is still 0.2. Showing
    // the window must not store the active factor over it.
    s.rhoa0Star = kFullRounding;
    fellowWindowShown(s);
    EXPECT_TRUE(view.isChecked(Window::Fellow, "CheckBox2"));
    EXPECT_EQ(s.rhoa0ManualStar, 0.2);
    tickFullyRounded(false);
    EXPECT_EQ(s.rhoa0Star, 0.2);
}

TEST_F(CutterWindow, ANewTeethNumberEndsTheFullRounding) {
    type("Edit3", "0.2");
    tickFullyRounded(true);
    // The full-rounding factor was found for 35 teeth and does not hold for 40, so the box is
    // cleared and the factor given by hand returns.
    type("Edit1", "40");
    EXPECT_FALSE(view.isChecked(Window::Fellow, "CheckBox2"));
    EXPECT_EQ(s.fullyRounded0, 0);
    EXPECT_EQ(s.rhoa0Star, 0.2);
    EXPECT_EQ(s.z0, 40);
}

TEST_F(CutterWindow, EnterRunsNoRecomputeForARefusedEntry) {
    view.setText(Window::Fellow, "Edit2", "7");
    // The value 7 lies above the upper bound of 3 and is refused. The next entry shows that a
    // valid value clears the error flag without any other step.
    fellowEnterPressed(s, 2);
    EXPECT_EQ(s.inputError, 1);
    view.setText(Window::Fellow, "Edit2", "0.1");
    fellowEnterPressed(s, 2);
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.x0, 0.1);
    EXPECT_EQ(text(Window::Fellow, "Edit2"), "0.1000");
}

TEST_F(CutterWindow, OkClearsTheReportedFlagsOfTheCriticalSums) {
    s.xlimLowReported = s.xlimHighReported = s.xlim0Reported = 1;
    fellowOkClicked(s);
    EXPECT_EQ(s.xlimLowReported + s.xlimHighReported + s.xlim0Reported, 0);
    EXPECT_TRUE(view.messages.empty());
}

// Needs the real recompute: a 10-tooth cutter has its form point below its base circle.
TEST_F(CutterWindow, OkReportsAnUndercutCutter) {
    // Sets the field directly instead of typing it, so no entry rule runs first and the report
    // must come from OK.
    s.z0 = 10;
    fellowOkClicked(s);
    EXPECT_EQ(view.texts(), std::vector<std::string>{"Fellow cutter is undercut."});
    EXPECT_EQ(s.inputError, 1);
}

// Needs the real recompute: a tip rounding far beyond the full rounding leaves no tip.
TEST_F(CutterWindow, OkReportsANegativeTipThickness) {
    // The typed entry would refuse 0.6, since the limit is about 0.4022, so the values are stored
    // directly. Factor and radius must agree: 0.6 * 4 = 2.4.
    s.rof2Star = s.rhoa0Star = 0.6;
    s.rhoa0 = 2.4;
    fellowOkClicked(s);
    EXPECT_EQ(view.texts(), std::vector<std::string>{"Fellow cutter has a negative thickness on the tip cylinder."});
    EXPECT_EQ(s.inputError, 1);
}

} // namespace
} // namespace gerolan
