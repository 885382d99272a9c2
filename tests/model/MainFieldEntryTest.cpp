// Entry rules of the main window's fields, its "Max" buttons and the equivalent spur pair, on the start pair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GearPairState.h"
#include "core/Global.h"
#include "core/MainFieldEntry.h"
#include "core/StartUp.h"
#include "profile/Vypocty_Fellow.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

constexpr double kDeg = kPi / 180;

// Each test works on the start pair that createMainWindow leaves in s: 25 and 47 teeth, module 4,
// no modifications. The view is declared before the state, so it is destroyed after the state that
// points to it.
class MainFieldEntry : public ::testing::Test {
protected:
    void SetUp() override {
        s.view = &view;
        createMainWindow(s);
        // Messages and focus moves recorded while the window is being created would otherwise
        // count in the checks below, for example where a test expects exactly one message or none.
        view.messages.clear();
        view.focusChanges.clear();
    }

    // The user enters the field, types the text and leaves the field.
    void type(int field, const std::string& text) {
        // The field must be entered before its text changes: the angle fields remember their text
        // on entry and are read on leaving only if it differs. Entering after setText would make a
        // new angle look unchanged.
        fieldEnter(s, field);
        view.setText(Window::Main, fieldControlName(field), text);
        fieldExit(s);
    }

    std::string fieldText(int field) const { return view.text(Window::Main, fieldControlName(field)); }
    std::string lastFocus() const { return view.focusChanges.empty() ? std::string() : view.focusChanges.back(); }

    // A refusal means four things together: an error caption, the field's own message, inputError
    // 1 and the focus back in the field. Only the newest message is compared, so earlier ones need
    // no clearing. The ASSERT leaves this helper only; the calling test goes on.
    void expectRefused(int field, const std::string& message) {
        ASSERT_FALSE(view.messages.empty()) << "field " << field;
        EXPECT_EQ(view.messages.back().first, kErrorCaption);
        EXPECT_EQ(view.messages.back().second, message) << "field " << field;
        EXPECT_EQ(s.inputError, 1);
        EXPECT_EQ(lastFocus(), std::string("Main.") + fieldControlName(field));
    }

    RecordingView view;
    GearPairState s;
};

TEST_F(MainFieldEntry, FieldControlsAreNumberedInOrder) {
    EXPECT_STREQ(fieldControlName(1), "Edit1");
    EXPECT_STREQ(fieldControlName(21), "Edit21");
    // Numbers outside 1 to 21 must give an empty string rather than a null pointer, which
    // EXPECT_STREQ would tell apart.
    EXPECT_STREQ(fieldControlName(0), "");
    EXPECT_STREQ(fieldControlName(22), "");
}

TEST_F(MainFieldEntry, RefusedTeethNumbersKeepTheNumberAndSkipTheRefresh) {
    struct Case { int field; const char* text; const char* message; };
    // The sign of a wheel number does not help it past the minimum: -3 fails like 3. With -20 the
    // minimum is met, but 20 is fewer than the pinion's 25 teeth, so the second rule refuses it.
    const Case cases[] = {
        {1, "3", "Pinion teeth number must be greater than 3."},
        {1, "many", "Pinion teeth number must be greater than 3."},
        {2, "3", "Wheel teeth number must be greater than 3."},
        {2, "-3", "Wheel teeth number must be greater than 3."},
        {2, "0", "Wheel teeth number must be greater than 3."},
        {2, "-20", "Wheel teeth number must be greater then pinion ones."},
    };
    for (const Case& c : cases) {
        // A refused number stays in its member, so each case needs a new state. Otherwise the
        // pinion would still have 3 teeth in the last case, and a wheel of -20 would no longer be
        // too small for it. The copy also replaces the view pointer, which must be set again
        // before createMainWindow.
        GearPairState fresh;
        s = fresh;
        s.view = &view;
        createMainWindow(s);
        const int repaints = view.repaints;
        type(c.field, c.text);
        expectRefused(c.field, c.message);
        EXPECT_EQ(view.repaints, repaints + 1) << c.text << ": only the refusal's black picture, no refresh";
        // The text "many" gives no number, so there is nothing to compare the member with.
        if (const auto number = readNumber(c.text)) {
            EXPECT_EQ(c.field == 1 ? s.z1 : s.z2, *number) << "the refused number stays in its member";
        }
    }
}

TEST_F(MainFieldEntry, PinionOfAnInternalPairMayNotOutnumberTheWheel) {
    type(2, "-30");
    ASSERT_EQ(s.pairKind, 2);
    type(1, "31");
    expectRefused(1, "Wheel teeth number must be greater then pinion ones.");
    // Equality is the limit: 30 pinion teeth in a wheel of -30 pass where 31 were refused. The
    // accepted entry also sets inputError back to 0.
    type(1, "30");
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.z1, 30);
}

TEST_F(MainFieldEntry, CoaxialInternalPairIsAccepted) {
    type(2, "-25");
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.z2, -25);
    EXPECT_EQ(s.pairKind, 2);
    // The cutter must have fewer teeth than the internal wheel, so it drops to one below the
    // wheel's 25.
    EXPECT_EQ(s.z0, 24);
}

TEST_F(MainFieldEntry, ExternalToInternalClearsTheModificationsAndTheBacklash) {
    type(4, "0.3");
    type(5, "0.2");
    // These members are set directly to values other than 0, so that the change of pair kind has
    // something to clear. Typing a backlash would open the backlash window instead.
    s.jn = 0.1;
    s.rhoa0Star = 0.3;
    s.chamfer2On = 1;
    type(2, "-47");
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.pairKind, 2);
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.x2, 0);
    EXPECT_EQ(s.x1Saved, 0);
    EXPECT_EQ(s.jn, 0);
    EXPECT_EQ(fieldText(21), "0");
    // The refresh that follows the entry shows the saved coefficients with 4 decimals.
    EXPECT_EQ(fieldText(4), "0.0000");
    EXPECT_EQ(fieldText(5), "0.0000");
    EXPECT_EQ(s.rof2Star, 0);
    EXPECT_EQ(fieldText(13), "0");
    EXPECT_EQ(s.rhoa0Star, 0);
    EXPECT_EQ(s.method, BacklashMethod::Direct);
    EXPECT_TRUE(s.originalsInForce);
    EXPECT_EQ(s.chamfer2On, 0);
    EXPECT_TRUE(view.visibility["Main.Button6"]);
    EXPECT_FALSE(view.visibility["Main.Shape1"]);
    EXPECT_FALSE(view.visibility["Tools.GroupBox2"]);
    for (const char* image : {"Image5", "Image6", "Image7", "Image8"})
        EXPECT_FALSE(view.visibility[std::string("Tools.") + image]) << image;
    // A cutter of 35 teeth already fits inside a wheel of 47, so its number is left alone.
    EXPECT_EQ(view.text(Window::Fellow, "Edit1"), "35");
}

TEST_F(MainFieldEntry, CutterTeethAreLoweredBelowTheWheelOnlyWhenNeeded) {
    struct Case { double z0; double expected; };
    // The highest cutter number allowed is one below the wheel's 47: 35 and 46 stay, while 47 and
    // 60 both become 46.
    const Case cases[] = {{35, 35}, {46, 46}, {47, 46}, {60, 46}};
    for (const Case& c : cases) {
        GearPairState fresh;
        s = fresh;
        s.view = &view;
        createMainWindow(s);
        s.z0 = c.z0;
        type(2, "-47");
        EXPECT_EQ(s.z0, c.expected) << "z0 " << c.z0;
    }
}

TEST_F(MainFieldEntry, InternalBackToExternalLimitsTheWheelRootRounding) {
    type(2, "-47");
    // Going internal has set the wheel's root rounding to 0, so the way back must give it a value
    // again: the smaller of the tool's maximum and 0.38.
    type(2, "47");
    EXPECT_EQ(s.pairKind, 1);
    // The wheel tool carries up to 0.4719 with ha1* + c1* = 1.25; the limit is 0.38.
    EXPECT_NEAR(s.rofMax2Star, 0.47191061582906163, 1e-12);
    EXPECT_EQ(s.rof2Star, 0.38);
    EXPECT_EQ(fieldText(13), "0.3800");
    EXPECT_FALSE(view.visibility["Main.Button6"]);
    EXPECT_TRUE(view.visibility["Tools.GroupBox2"]);
    EXPECT_TRUE(view.visibility["Tools.Image5"]);
}

TEST_F(MainFieldEntry, SameKindKeepsTheModifications) {
    type(4, "0.3");
    type(2, "50");
    EXPECT_EQ(s.x1, 0.3);
    type(2, "-50");
    // The step from 50 to -50 changed the pair kind and cleared x1, so it is typed again before
    // the step from -50 to -60, which keeps the kind.
    type(4, "0.1");
    type(2, "-60");
    EXPECT_EQ(s.x1, 0.1);
}

TEST_F(MainFieldEntry, DrawnTeethAreLimitedToTheTeeth) {
    type(19, "100");
    EXPECT_EQ(s.drawnTeeth1, 25);
    EXPECT_EQ(fieldText(19), "25");
    EXPECT_EQ(s.meshPosition, 12.5);
    type(20, "100");
    EXPECT_EQ(s.drawnTeeth2, 47);
    EXPECT_EQ(fieldText(20), "47");
    EXPECT_EQ(s.meshPosition, 24);
    // Only whole teeth are drawn, so 20.5 teeth limit the drawing to 20, and the number already in
    // force is cut back without its field being entered.
    type(1, "20.5");
    EXPECT_EQ(s.drawnTeeth1, 20);
    EXPECT_EQ(fieldText(19), "20");
    type(2, "-30");
    type(20, "40");
    EXPECT_EQ(s.drawnTeeth2, 30);
    // This wheel is accepted only because the pinion now has 20.5 teeth; with the 25 it started
    // with, a wheel of -24 would be refused. The limit for drawing uses the number without its
    // sign.
    type(2, "-24");
    EXPECT_EQ(s.drawnTeeth2, 24);
    EXPECT_EQ(fieldText(20), "24");
}

// A span set over more teeth than a gear keeps after a new number of teeth is cut back to one
// fewer than the gear's, as the drawn teeth are; a span that fits and the rule (0) stay.
TEST_F(MainFieldEntry, SpannedTeethAreCutBackToTheGearsTeeth) {
    s.k1 = 20;
    s.k2 = 40;
    // The whole part counts: 12.5 teeth give 12, and one fewer is 11.
    type(1, "12.5");
    EXPECT_EQ(s.k1, 11);
    type(2, "30");
    EXPECT_EQ(s.k2, 29);
    // The limit only lowers. With 60 teeth a span of 29 fits and stays; the earlier 40 does not
    // come back.
    type(2, "-60");
    EXPECT_EQ(s.k2, 29);
    s.k1 = 0;
    type(1, "8");
    EXPECT_EQ(s.k1, 0);
}

TEST_F(MainFieldEntry, PointCountsAreSixteenBitAndSetTheCurvePoints) {
    struct Case { int field; const char* text; std::uint16_t count; std::uint16_t eighth; };
    // The count is taken modulo 65536, so 65538 becomes 2. The last column is an eighth of the
    // count, with halves rounded to the even number and never below 3: 28 / 8 = 3.5 gives 4, 36 /
    // 8 = 4.5 gives 4, 44 / 8 = 5.5 gives 6, and 20 / 8 = 2.5 gives 2, raised to 3.
    const Case cases[] = {
        {17, "20", 20, 3}, {17, "28", 28, 4}, {17, "65538", 2, 3}, {17, "200", 200, 25},
        {18, "28", 28, 4}, {18, "36", 36, 4}, {18, "44", 44, 6}, {18, "2", 2, 3},
    };
    for (const Case& c : cases) {
        // The marks are set anew for each case, since every accepted count clears the generated
        // curves. Indices 0 and 199 are the ends of the cleared range; index 200 lies just behind
        // it and must survive.
        s.genInvX[0][0] = 1;
        s.genFilY[1][199] = 1;
        s.genInvX[0][200] = 1;
        type(c.field, c.text);
        EXPECT_EQ(s.inputError, 0) << c.text;
        EXPECT_EQ(c.field == 17 ? s.np : s.n, c.count) << c.text;
        EXPECT_EQ(c.field == 17 ? s.nProt : s.nCham, c.eighth) << c.text;
        EXPECT_EQ(s.genInvX[0][0], 0);
        EXPECT_EQ(s.genFilY[1][199], 0);
        EXPECT_EQ(s.genInvX[0][200], 1) << "only entries 1..200 are cleared";
    }
}

TEST_F(MainFieldEntry, RefusedPointCountsLeaveTheCountInForce) {
    // The accepted range is 2 to 200, tested after the 16-bit wrap: 65737 becomes 201 and is
    // refused. Fractions and negative numbers are refused too.
    for (const char* text : {"201", "1", "65737", "4.5", "-1"}) {
        type(17, text);
        expectRefused(17, "Invalid input of number of elements for fillet design");
        // Unlike the teeth, module and tip diameter members, the count does not take on the
        // refused number.
        EXPECT_EQ(s.np, 4) << text;
    }
    type(18, "300");
    expectRefused(18, "Invalid input of number of elements for involute design");
    EXPECT_EQ(s.n, 10);
}

TEST_F(MainFieldEntry, EveryFieldRefusesWithItsOwnMessage) {
    struct Case { int field; const char* text; const char* message; };
    // Besides numbers out of range, the rows try text that is not a decimal number: a comma as
    // decimal sign, degrees with minutes, and an empty field. The tip diameter -196 fails because
    // this wheel is external.
    const Case cases[] = {
        {3, "0", "Invalid input of normal module mn."},
        {3, "four", "Invalid input of normal module mn."},
        {4, "x", "Invalid input of Addendum Modification Coefficient x1."},
        {5, "0,1", "Invalid input of Addendum Modification Coefficient x2."},
        {6, "-1", "Invalid input of the helix angle beta at reference cylinder. \rIt must be given in decimal form."},
        {7, "0", "Invalid input of the rack flank angle alfan. \rIt must be given in decimal form."},
        {7, "20°30'", "Invalid input of the rack flank angle alfan. \rIt must be given in decimal form."},
        {8, "-0.1", "Invalid input of pinion addendum (proportion height) ha1*."},
        {9, "-1", "Invalid input of wheel addendum (proportion height) ha2*."},
        {10, "-0.25", "Invalid input of the pinion tip clearance (proportion height) c1*."},
        {11, "a", "Invalid input of the wheel tip clearance (proportion height) c2*."},
        {12, "-0.01", "Invalid input of the pinion root rounding radius (proportion height) rof1*."},
        {13, "", "Invalid input of the wheel root rounding radius (proportion height) rof2*."},
        {14, "0", "Invalid input of pinion tip diameter da1"},
        {15, "-196", "Invalid input of wheel tip diameter da2"},
        {16, "0", "Invalid input of pinion rotation angle"},
        {19, "-1", "Invalid input of number of teeth of pinion for drawing"},
        {20, "2.5", "Invalid input of number of teeth of wheel for drawing"},
        {21, "-0.1", "Invalid input of normal backlash"},
    };
    // The cases share one state, in which refused numbers can remain. No calculation runs on them,
    // because a refusal skips the refresh, as the repaint count shows.
    for (const Case& c : cases) {
        const int repaints = view.repaints;
        type(c.field, c.text);
        expectRefused(c.field, c.message);
        EXPECT_EQ(view.repaints, repaints + 1) << "field " << c.field << ": only the refusal's black picture";
    }
    EXPECT_EQ(view.backlashWindowRuns, 0);
}

TEST_F(MainFieldEntry, RefusedNumberStaysInItsMember) {
    type(3, "-2");
    EXPECT_EQ(s.mn, -2);
    type(14, "-5");
    EXPECT_EQ(s.da1, -5);
    // The diameter is stored but not marked as typed, so a refused value does not count as the
    // user's choice.
    EXPECT_EQ(s.da1Typed, 0);
}

TEST_F(MainFieldEntry, ModuleTextLllShowsTheEditionAndRestoresFour) {
    // A module other than 4 comes first, to show that the special text sets 4 and does not merely
    // keep the module in force.
    type(3, "5");
    const int repaints = view.repaints;
    view.focusChanges.clear();
    type(3, "lll");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, kInfoCaption);
    EXPECT_EQ(view.messages[0].second, kEditionLine);
    EXPECT_EQ(s.mn, 4);
    EXPECT_EQ(fieldText(3), "4");
    EXPECT_EQ(lastFocus(), "Main.Edit3");
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(view.repaints, repaints + 1) << "the refresh runs with mn = 4";
}

TEST_F(MainFieldEntry, CriticalSumRefusesTheModification) {
    type(4, "-1.5");
    // The limit is where the working pressure angle reaches 0: -(z1 + z2) * inv(alfan) / (2 *
    // tan(alfan)) = -72 * 0.014904 / 0.72794 = -1.47418.
    expectRefused(4, "Sum of Addendum Modification Coefficients x1+x2 is equal or less than critical (xlim = -1.47418) - "
                     "negative pressure angle.");
    EXPECT_EQ(s.x1, -1.5);
    // The refused -1.5 is still in x1 and would count in the next sum, so it is replaced before x2
    // is tried alone.
    type(4, "0");
    type(5, "-1.4742");
    expectRefused(5, "Sum of Addendum Modification Coefficients x1+x2 is less than critical (xlim = -1.47418) - "
                     "negative pressure angle.");
    // Just above the limit of -1.47418, so it is accepted, where -1.4742 was just below.
    type(5, "-1.474");
    EXPECT_EQ(s.inputError, 0);
}

TEST_F(MainFieldEntry, CriticalSumOfAnInternalPairIsAnUpperLimit) {
    // For an internal pair z1 + z2 is 25 - 47 = -22, which turns the sign of the limit: 22 *
    // 0.014904 / 0.72794 = 0.45044. Sums must now stay below it.
    type(2, "-47");
    type(4, "0.5");
    expectRefused(4, "Sum of Addendum Modification Coefficients x1+x2 is equal or greater than critical (xlim =  0.45044) - "
                     "negative pressure angle.");
    type(4, "0");
    type(5, "0.46");
    expectRefused(5, "Sum of Addendum Modification Coefficients x1+x2 is greater than critical (xlim =  0.45044) - "
                     "negative pressure angle.");
}

TEST_F(MainFieldEntry, AcceptedModificationShowsTheOtherAndIsSaved) {
    // Both marks are set by hand to show that a new modification drops them, so that tip diameters
    // typed before no longer hold.
    s.da1Typed = s.da2Typed = 1;
    s.xlim0Reported = 1;
    type(4, "0.25");
    EXPECT_EQ(s.x1Saved, 0.25);
    EXPECT_EQ(fieldText(5), "0.0000");
    EXPECT_EQ(s.da1Typed, 0);
    EXPECT_EQ(s.da2Typed, 0);
    // Entering x1 leaves this flag as it was; entering x2 below resets it.
    EXPECT_EQ(s.xlim0Reported, 1);
    type(5, "-0.1");
    EXPECT_EQ(s.x2Saved, -0.1);
    EXPECT_EQ(fieldText(4), "0.2500");
    EXPECT_EQ(s.xlim0Reported, 0);
}

TEST_F(MainFieldEntry, BacklashMethodsHoldTheSumOfTheModifications) {
    s.method = BacklashMethod::ExtraAmc;
    s.originalsInForce = false;
    // While a backlash method is in force, the sum of both coefficients is fixed and the other one
    // gives way. Here the sum is -0.05 - 0.05 = -0.1, so x1 = 0.2 makes x2 = -0.3. With WheelShift
    // the sum is xsuma: 0.4 - 0.1 = 0.3 for x1.
    s.x1New = s.x2New = -0.05;
    s.x1Saved = 0.7;
    type(4, "0.2");
    EXPECT_DOUBLE_EQ(s.x2, -0.3);
    EXPECT_EQ(fieldText(5), "-0.3000");
    EXPECT_EQ(s.x1Saved, 0.7) << "the saved originals stay while a method is in force";

    s.method = BacklashMethod::WheelShift;
    s.xsuma = 0.4;
    type(5, "0.1");
    EXPECT_DOUBLE_EQ(s.x1, 0.3);
    EXPECT_EQ(fieldText(4), "0.3000");
}

TEST_F(MainFieldEntry, DecimalAngleGetsItsDegreeSign) {
    s.da1Typed = s.da2Typed = 1;
    type(6, "15");
    EXPECT_EQ(s.betaDeg, 15);
    EXPECT_DOUBLE_EQ(s.beta, 15 * kDeg);
    EXPECT_EQ(fieldText(6), "15°");
    // The remembered text is renewed along with the shown one, so the added degree sign does not
    // look like a change by the user on the next exit.
    EXPECT_EQ(s.angleTextOnEnter, "15°");
    EXPECT_TRUE(view.visibility["Main.Button10"]);
    EXPECT_EQ(s.da1Typed, 0);

    type(7, "22.5°");
    EXPECT_EQ(s.alfanDeg, 22.5);
    EXPECT_DOUBLE_EQ(s.alfan, 22.5 * kDeg);
    EXPECT_EQ(fieldText(7), "22.5°");

    type(16, "2");
    // The step is held in tooth pitches: 2 degrees of a turn with 25 teeth is 2 * 25 / 360, about
    // 0.139.
    EXPECT_DOUBLE_EQ(s.rotStep, 2.0 * 25 / 360);

    type(6, "0");
    EXPECT_FALSE(view.visibility["Main.Button10"]);
}

TEST_F(MainFieldEntry, UnchangedAngleTextIsNotReadAgain) {
    // No reading leaves a 5 here: an accepted entry sets 0 and a refused one 1. If the 5 survives,
    // the field was not evaluated.
    s.inputError = 5;
    fieldEnter(s, 7);
    s.alfanDeg = 21;  // would be overwritten by a reading
    fieldExit(s);
    EXPECT_EQ(s.alfanDeg, 21);
    EXPECT_EQ(s.inputError, 5);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(MainFieldEntry, DegreesMinutesSecondsEntry) {
    s.dmsMode = 1;
    type(7, "20.3015");
    EXPECT_EQ(s.inputError, 0);
    // In this mode the first two decimals are minutes and the next two seconds: 20.3015 is 20
    // degrees, 30 minutes and 15 seconds, or 20.504167 degrees.
    EXPECT_NEAR(s.alfanDeg, 20 + 30 / 60.0 + 15 / 3600.0, 1e-12);
    EXPECT_NEAR(s.alfan, s.alfanDeg * kDeg, 1e-15);

    const double alfan = s.alfan;
    view.focusChanges.clear();
    type(7, "20.6000");
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back().second, "Select minutes from 0 to 59.");
    // The first focus move is checked, not the last as in expectRefused. This refusal also differs
    // in that both error members are back at 0 afterwards.
    EXPECT_EQ(view.focusChanges.front(), "Main.Edit7");
    EXPECT_EQ(s.dmsError, 0);
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.alfanDeg, 20.6) << "the degree member holds the number read";
    EXPECT_EQ(s.alfan, alfan) << "the radian member keeps its value";
}

TEST_F(MainFieldEntry, AddendaAndClearancesShapeTheMatingTool) {
    struct Case { int field; const char* text; bool wheelTool; };
    // The tip of one gear is cleared by the root of the other, so ha1* and c1* set the wheel's
    // tool, and ha2* and c2* the pinion's. All four cases reach the same tool addendum: 1.2 + 0.25
    // or 1 + 0.45, both 1.45.
    const Case cases[] = {{8, "1.2", true}, {10, "0.45", true}, {9, "1.2", false}, {11, "0.45", false}};
    for (const Case& c : cases) {
        GearPairState fresh;
        s = fresh;
        s.view = &view;
        createMainWindow(s);
        s.da1Typed = s.da2Typed = 1;
        type(c.field, c.text);
        const double hao = c.wheelTool ? s.hao2Star : s.hao1Star;
        const double rof = c.wheelTool ? s.rof2Star : s.rof1Star;
        EXPECT_DOUBLE_EQ(hao, 1.45) << c.field;
        EXPECT_EQ(c.wheelTool ? s.haP02Star : s.haP01Star, hao);
        // A tool with addendum 1.45 carries a crest radius of 0.36795 at most.
        EXPECT_NEAR(rof, 0.3679499429129141, 1e-12) << c.field;
        EXPECT_EQ(c.wheelTool ? s.rhoaP02Star : s.rhoaP01Star, rof);
        EXPECT_EQ(fieldText(c.wheelTool ? 13 : 12), "0.3679");
        EXPECT_EQ(view.text(Window::Tools, c.wheelTool ? "Edit8" : "Edit1"), "1.4500");
        EXPECT_EQ(view.text(Window::Tools, c.wheelTool ? "Edit9" : "Edit2"), "0.3679");
        EXPECT_EQ(c.wheelTool ? s.rof1Star : s.rof2Star, 0.38) << "the other gear keeps its rounding";
        // A new ha1* drops the typed mark of the wheel's tip diameter and a new ha2* that of the
        // pinion's; the clearances drop neither.
        EXPECT_EQ(s.da2Typed, c.field == 8 ? 0 : 1) << c.field;
        EXPECT_EQ(s.da1Typed, c.field == 9 ? 0 : 1) << c.field;
    }
}

// An addendum or clearance that would make the mating gear's rack tool so deep that its flanks
// meet before its crest is refused: no crest radius, not even 0, fits such a tool.
TEST_F(MainFieldEntry, AnAddendumThatBringsTheToolToAPointIsRefused) {
    struct Case {
        const char* alfanDeg;
        int field;
        const char* text;
        const char* message;  // empty: accepted
    };
    // The flanks meet at an addendum factor of (pi/4) / tan(alfan), which is 2.1579 at 20°. So
    // 1.91 + 0.25 = 2.16 is refused and 1.9 + 0.25 = 2.15 passes. At 14.5° the limit is about
    // 3.037, and 1 + 2 = 3 passes.
    const Case cases[] = {
        {"20", 11, "2",
         "The tool for the pinion would come to a point: its addendum factor ha2* + c2* = 3.0000 must not exceed "
         "2.1579 at alfan = 20.0000°."},
        {"20", 9, "1.91", "The tool for the pinion would come to a point: its addendum factor ha2* + c2* = 2.1600 "
                          "must not exceed 2.1579 at alfan = 20.0000°."},
        {"20", 9, "1.9", ""},
        {"20", 10, "1.5", "The tool for the wheel would come to a point: its addendum factor ha1* + c1* = 2.5000 "
                          "must not exceed 2.1579 at alfan = 20.0000°."},
        {"20", 8, "1.9", ""},
        {"14.5", 11, "2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("alfan ") + c.alfanDeg + ", field " + std::to_string(c.field) + " = " + c.text);
        GearPairState fresh;
        s = fresh;
        s.view = &view;
        createMainWindow(s);
        type(7, c.alfanDeg);
        view.messages.clear();
        // Read after the angle entry, so that the comparison shows the effect of the addendum or
        // clearance alone.
        const double rof1 = s.rof1Star, rof2 = s.rof2Star;
        type(c.field, c.text);
        if (*c.message) {
            expectRefused(c.field, c.message);
            EXPECT_EQ(s.rof1Star, rof1);
            EXPECT_EQ(s.rof2Star, rof2);
        } else {
            EXPECT_TRUE(view.messages.empty());
            EXPECT_EQ(s.inputError, 0);
            EXPECT_GE(s.rofMax1Star, 0);
            EXPECT_GE(s.rofMax2Star, 0);
            EXPECT_GE(s.rof1Star, 0);
        }
    }
}

TEST_F(MainFieldEntry, NegativeRootRoundingIsRaisedToTheLimit) {
    s.rof1Star = -0.1;
    // The clearance typed is the one already in force; the entry is needed only to run the limit
    // on the rounding. A negative rounding goes to the tool's maximum, not to 0 or 0.38.
    type(11, "0.25");
    EXPECT_NEAR(s.rof1Star, 0.47191061582906163, 1e-12);
    EXPECT_EQ(fieldText(12), "0.4719");
}

TEST_F(MainFieldEntry, TypedRootRoundingIsNotLimited) {
    // 0.6 is above the tool's maximum of 0.4719 and is still kept. The limit acts when an addendum
    // or clearance changes, not when the rounding itself is typed.
    type(12, "0.6");
    EXPECT_EQ(s.rof1Star, 0.6);
    EXPECT_EQ(s.rhoaP01Star, 0.6);
    EXPECT_EQ(view.text(Window::Tools, "Edit2"), "0.6000");
    type(13, "0.55");
    EXPECT_EQ(s.rof2Star, 0.55);
    EXPECT_EQ(s.rhoaP02Star, 0.55);
    EXPECT_EQ(view.text(Window::Tools, "Edit9"), "0.5500");
}

TEST_F(MainFieldEntry, InternalWheelRootRoundingBecomesTheCutterTip) {
    type(2, "-47");
    // Flags, full rounding and check box are all set beforehand to show that typing a radius
    // resets them: a radius chosen by the user replaces the fully rounded tip.
    s.xlim0Reported = s.xlimHighReported = 1;
    s.fullyRounded0 = 1;
    view.setChecked(Window::Fellow, "CheckBox2", true);
    type(13, "0.2");
    EXPECT_EQ(s.rof2Star, 0.2);
    EXPECT_EQ(s.rhoa0Star, 0.2);
    EXPECT_EQ(s.rhoa0ManualStar, 0.2);
    // The factor times the module: 0.2 * 4 = 0.8 mm.
    EXPECT_DOUBLE_EQ(s.rhoa0, 0.8);
    EXPECT_EQ(s.fullyRounded0, 0);
    EXPECT_FALSE(view.isChecked(Window::Fellow, "CheckBox2"));
    EXPECT_EQ(s.rhoaP02Star, 0.2);
    EXPECT_EQ(s.xlim0Reported, 0);
    EXPECT_EQ(s.xlimHighReported, 0);
}

// The cutter's tip can be rounded no further than fully; beyond, the wheel's rounding is refused
// with the cutter window's own message and the cutter keeps its rounding.
TEST_F(MainFieldEntry, InternalWheelRootRoundingStaysWithinTheCuttersFullRounding) {
    type(2, "-60");
    const double full = fullRoundingFactor(s);
    ASSERT_GT(full, 0.3);
    const std::string refusal = "Fellow cutter tip rounding radius(proportion size) must be from 0 to " +
                                fixed(full, 4, 6) + " (full rounded tip)";
    // The first value lies just above the limit, far enough to differ in the message's four
    // decimals; the others are far beyond it.
    for (const double typed : {full + 2e-4, 1.0, 769252.0}) {
        SCOPED_TRACE(typed);
        view.messages.clear();
        type(13, fixed(typed, 6));
        expectRefused(13, refusal);
        // The 0 comes from the change to an internal pair, and none of the refused values replaces
        // it.
        EXPECT_EQ(s.rhoa0Star, 0);
    }
    type(13, fixed(full, 6));
    EXPECT_EQ(s.inputError, 0);
    // The limit was typed with six decimals, so the stored value can differ from it by the
    // rounding of the text.
    EXPECT_NEAR(s.rhoa0Star, full, 1e-6);
}

TEST_F(MainFieldEntry, TypedTipDiametersAreKept) {
    type(14, "110");
    EXPECT_EQ(s.da1Typed, 1);
    type(15, "200");
    EXPECT_EQ(s.da2Typed, 1);
    type(2, "-47");
    // The diameters of an internal wheel are negative, so 196, right for an external wheel, is
    // refused here and -180 accepted.
    type(15, "196");
    expectRefused(15, "Invalid input of wheel tip diameter da2");
    type(15, "-180");
    EXPECT_EQ(s.inputError, 0);
    EXPECT_EQ(s.da2Typed, 1);
}

TEST_F(MainFieldEntry, EnterThenLeavingRunsTheFieldTwiceButTheBacklashOnce) {
    fieldEnter(s, 4);
    view.setText(Window::Main, "Edit4", "0.1");
    int repaints = view.repaints;
    fieldKeyPress(s, 'a');
    EXPECT_EQ(view.repaints, repaints) << "only Enter counts";
    // Enter runs the field's operation without leaving the field, so the later exit runs it again;
    // each run refreshes once.
    fieldKeyPress(s, 13);
    EXPECT_EQ(view.repaints, repaints + 1);
    fieldExit(s);
    EXPECT_EQ(view.repaints, repaints + 2);

    fieldEnter(s, 21);
    view.setText(Window::Main, "Edit21", "0.1");
    repaints = view.repaints;
    fieldKeyPress(s, 13);
    EXPECT_EQ(view.backlashWindowRuns, 1);
    // Enter in the backlash field leaves this mark, and the next exit uses it up instead of
    // opening the window a second time. With the mark gone, the exit after that opens the window
    // again.
    EXPECT_EQ(s.jnEnterHandled, 1);
    fieldExit(s);
    EXPECT_EQ(view.backlashWindowRuns, 1);
    EXPECT_EQ(s.jnEnterHandled, 0);
    EXPECT_EQ(view.repaints, repaints + 2) << "the refresh still follows the exit";
    fieldExit(s);
    EXPECT_EQ(view.backlashWindowRuns, 2) << "a later exit handles the field again";
}

TEST_F(MainFieldEntry, ClosingTheProgramSkipsTheFieldsChecks) {
    s.endPressGuard = 1;
    type(1, "3");
    fieldKeyPress(s, 13);
    EXPECT_TRUE(view.messages.empty());
    // An ordinary refusal would have left 3 in z1. The 25 shows that the field was not even read.
    EXPECT_EQ(s.z1, 25);
}

TEST_F(MainFieldEntry, BacklashEntrySavesTheOriginalsAndOpensTheWindow) {
    type(4, "0.2");
    type(21, "0.1");
    EXPECT_EQ(view.backlashWindowRuns, 1);
    EXPECT_FALSE(s.originalsInForce);
    EXPECT_EQ(s.x1Saved, 0.2);
    EXPECT_EQ(s.x2Saved, 0);
    EXPECT_EQ(s.aSaved, s.a);
    EXPECT_DOUBLE_EQ(s.xsuma0, 0.2);
}

TEST_F(MainFieldEntry, TinyBacklashChangesNothingElse) {
    // The number is stored, but it is too small to count as a backlash: the window stays closed
    // and the originals stay in force.
    type(21, "5e-8");
    EXPECT_EQ(view.backlashWindowRuns, 0);
    EXPECT_EQ(s.jn, 5e-8);
    EXPECT_TRUE(s.originalsInForce);
    EXPECT_EQ(s.inputError, 0);
}

TEST_F(MainFieldEntry, ZeroBacklashReturnsThePairAndShowsTheTips) {
    // The text is spoiled first, so that the diameters below can only come from the entry: 4 * (25
    // + 2) = 108 and 4 * (47 + 2) = 196.
    view.setText(Window::Main, "Edit14", "x");
    type(21, "0");
    EXPECT_EQ(view.backlashWindowRuns, 0);
    EXPECT_EQ(s.jn, 0);
    EXPECT_TRUE(s.originalsInForce);
    EXPECT_EQ(fieldText(14), "108.000");
    EXPECT_EQ(fieldText(15), "196.000");
}

TEST_F(MainFieldEntry, MaxButtonsReenterTheRoundingField) {
    maxPinionRounding(s);
    EXPECT_EQ(s.activeField, 12);
    EXPECT_EQ(fieldText(12), " 0.4719");
    // The shown text has four decimals, so the member becomes exactly 0.4719, not the computed
    // 0.47191. The leading blank in the text does not disturb the reading.
    EXPECT_EQ(s.rof1Star, 0.4719) << "the field's operation reads the text shown";
    EXPECT_EQ(s.rhoaP01Star, 0.4719);
    EXPECT_EQ(lastFocus(), "Main.Button7");

    maxWheelRounding(s);
    EXPECT_EQ(s.activeField, 13);
    EXPECT_EQ(s.rof2Star, 0.4719);
    EXPECT_EQ(s.rhoaP02Star, 0.4719);
    EXPECT_EQ(lastFocus(), "Main.Button8");
}

TEST_F(MainFieldEntry, MaxButtonOfAnInternalPairRoundsTheCutterTipFully) {
    type(2, "-47");
    s.rhoa0Star = 0.3;
    // An internal wheel's root is shaped by the cutter's tip, so the button ticks full rounding in
    // the cutter window, and the wheel takes over the cutter's factor.
    maxWheelRounding(s);
    EXPECT_TRUE(view.isChecked(Window::Fellow, "CheckBox2"));
    EXPECT_EQ(s.rof2Star, s.rhoa0Star);
    EXPECT_EQ(fieldText(13), fixed(s.rhoa0Star, 4, 6));
    EXPECT_EQ(lastFocus(), "Main.Button8");
}

TEST_F(MainFieldEntry, EquivalentSpurPairAndBack) {
    type(6, "15");
    equivalentSpurPair(s);
    EXPECT_EQ(s.znMode, 1);
    EXPECT_EQ(view.text(Window::Main, "Button10"), "--->z1,2 ");
    // The number is z / (cos²(betab) * cos(beta)) with sin(betab) = sin(beta) * cos(alfan): 25 /
    // 0.90879 = 27.5091 and 47 / 0.90879 = 51.7171.
    EXPECT_NEAR(s.z1, 27.509102963917474, 1e-9);
    EXPECT_NEAR(s.z2, 51.717113572164855, 1e-9);
    EXPECT_EQ(s.beta, 0);
    EXPECT_EQ(s.betaDeg, 0);
    EXPECT_EQ(fieldText(1), "27.5091");
    EXPECT_EQ(fieldText(2), "51.7171");
    EXPECT_EQ(fieldText(6), "0");
    EXPECT_EQ(s.znSavedBetaText, "15°");
    for (const char* control : {"Edit1", "Edit15", "Edit21", "Button6", "Button9"})
        EXPECT_FALSE(view.enabled[std::string("Main.") + control]) << control;
    // The entry is looked up with find, because the index operator would create it. Its absence
    // shows that the rotation angle field is not switched at all.
    EXPECT_TRUE(view.enabled.find("Main.Edit16") == view.enabled.end());

    equivalentSpurPair(s);
    EXPECT_EQ(s.znMode, 0);
    EXPECT_EQ(view.text(Window::Main, "Button10"), "--->zn1,2 ");
    // The teeth must return exactly, so they cannot be calculated back from the shown 27.5091 and
    // 51.7171.
    EXPECT_EQ(s.z1, 25);
    EXPECT_EQ(s.z2, 47);
    EXPECT_DOUBLE_EQ(s.betaDeg, 15);
    EXPECT_DOUBLE_EQ(s.beta, 15 * kDeg);
    EXPECT_EQ(fieldText(6), "15°");
    EXPECT_EQ(fieldText(1), "25.0000");
    for (const char* control : {"Edit1", "Edit15", "Edit21", "Button6", "Button9"})
        EXPECT_TRUE(view.enabled[std::string("Main.") + control]) << control;
}

TEST_F(MainFieldEntry, EquivalentSpurPairKeepsTenCharactersOfTheHelixText) {
    s.beta = 0.3;
    view.setText(Window::Main, "Edit6", "17°11'18.9\"x");
    equivalentSpurPair(s);
    // The degree sign counts as one character, so the ten kept end with the 9; the seconds mark
    // and the x are cut off.
    EXPECT_EQ(s.znSavedBetaText, "17°11'18.9");
}

TEST_F(MainFieldEntry, AngleFormSwitch) {
    angleFormClicked(s, true);
    EXPECT_EQ(s.dmsMode, 1);
    angleFormClicked(s, false);
    EXPECT_EQ(s.dmsMode, 0);
}

} // namespace
} // namespace gerolan
