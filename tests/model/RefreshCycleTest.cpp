// The main window's creation and the refresh that follows an accepted entry.
#include <gtest/gtest.h>

#include "view/StartingPosition.h"

#include <string>

#include "core/GearPairState.h"
#include "core/MainFieldEntry.h"
#include "core/RefreshCycle.h"
#include "core/StartUp.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// Checks what the start-up and the refresh after an entry leave behind in the pair's state and in
// the texts, focus and visibility kept by a recording view. SetUp attaches the view first and then
// runs createMainWindow, so a test begins with the finished start pair. Most tests then write
// members of s directly and call refreshAfter, so they see the refresh without the reading of a
// typed text. State and view live through a whole test, which is why the loops over refreshes set
// the watched values again in each round.
class RefreshCycle : public ::testing::Test {
protected:
    void SetUp() override {
        s.view = &view;
        createMainWindow(s);
    }

    // refreshAfterEntry gets only the state, so the field just entered is passed to it in
    // s.activeField.
    void refreshAfter(int field) {
        s.activeField = static_cast<std::uint16_t>(field);
        refreshAfterEntry(s);
    }

    std::string mainText(const char* control) const { return view.text(Window::Main, control); }

    RecordingView view;
    GearPairState s;
};

TEST_F(RefreshCycle, StartWritesTheFieldTextsOfTheStartPair) {
    // Fields count from 1; the empty first text fills index 0 so that texts[field] needs no
    // offset.
    const char* const texts[22] = {
        "",      "25",     "47",   "4",    "0.0000", "0.0000",  "0.0000°", "20.0000°", "1", "1", "0.25",
        "0.25",  "0.38",   "0.38", "108.000", "196.000", "1.0000°", "4", "10", "3", "3", "0",
    };
    for (int field = 1; field <= 21; ++field)
        EXPECT_EQ(view.text(Window::Main, fieldControlName(field)), texts[field]) << "field " << field;
}

TEST_F(RefreshCycle, StartLabelsFocusAndHiddenControls) {
    // Spur pair of module 4 with 25 and 47 teeth: 4 * (25 + 47) / 2 = 144.
    EXPECT_EQ(mainText("Label39"), "a = 144.0000 [mm]");
    EXPECT_EQ(mainText("Label45"), "= 20.0000 [°]");
    EXPECT_EQ(mainText("Label49"), "= 1.6777");
    EXPECT_EQ(s.activeField, 19);
    ASSERT_FALSE(view.focusChanges.empty());
    EXPECT_EQ(view.focusChanges.back(), "Main.Edit19");
    for (const char* control : {"Main.Button6", "Main.Shape1", "Main.Button10"}) {
        // The count check comes first because operator[] would add a missing control as false and
        // let the next expectation pass.
        ASSERT_TRUE(view.visibility.count(control)) << control;
        EXPECT_FALSE(view.visibility[control]) << control;
    }
    EXPECT_EQ(s.infoText, kEditionLine);
    EXPECT_EQ(s.facewidth, 40);
    EXPECT_EQ(s.aUsed, 144);
    EXPECT_EQ(s.alfawtUsed, s.alfan);
    EXPECT_EQ(s.endPressGuard, 0);
    EXPECT_EQ(s.escPressGuard, 0);
}

TEST_F(RefreshCycle, StartPairGeometry) {
    EXPECT_NEAR(s.a, 144, 1e-9);
    EXPECT_NEAR(s.d1, 100, 1e-12);
    EXPECT_NEAR(s.d2, 188, 1e-12);
    EXPECT_NEAR(s.da1, 108, 1e-9);
    EXPECT_NEAR(s.da2, 196, 1e-9);
    EXPECT_NEAR(s.epsAlpha, 1.6777, 5e-5);
}

TEST_F(RefreshCycle, LabelsAfterARefreshShowTheCentreDistanceInUse) {
    refreshAfter(19);
    // The three blanks after the a mark the refresh's own text; the start-up writes only one.
    EXPECT_EQ(mainText("Label39"), "a   = 144.0000 [mm]");
    EXPECT_EQ(mainText("Label45"), "= 20.0000 [°]");
    EXPECT_EQ(mainText("Label49"), "= 1.6777");
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(RefreshCycle, WorkingAngleLabelInDegreesMinutesSeconds) {
    // Outside the method Direct the angle in use is kept as it is.
    s.method = BacklashMethod::ExtraAmc;
    // Half a degree past 20 gives 30 minutes in one notation and .5000 in the other.
    s.alfawtUsed = 20.5 * kPi / 180;
    s.dmsMode = 1;
    refreshAfter(19);
    EXPECT_EQ(mainText("Label45"), "= 20° 30' ");
    s.dmsMode = 0;
    refreshAfter(19);
    EXPECT_EQ(mainText("Label45"), "= 20.5000 [°]");
}

TEST_F(RefreshCycle, OnlyTheBasicGeometryFieldsResetTheBacklash) {
    for (int field = 1; field <= 20; ++field) {
        s.jn = 0.05;
        refreshAfter(field);
        // Fields 4, 5 and 12 to 20 must leave the 0.05 alone.
        const bool resets = (field >= 1 && field <= 3) || (field >= 6 && field <= 11);
        EXPECT_EQ(s.jn, resets ? 0 : 0.05) << "field " << field;
    }
}

TEST_F(RefreshCycle, ResetClearsTheGeneratedPoints) {
    s.genFilX[1][5] = 2;
    refreshAfter(12);
    EXPECT_EQ(s.genFilX[1][5], 2);
    refreshAfter(3);
    EXPECT_EQ(s.genFilX[1][5], 0);
}

TEST_F(RefreshCycle, SumBeyondTheCriticalStopsTheRefreshAtTheWheelModification) {
    // 2 * (-1.5) / 72 * tan 20° + inv 20° is about -0.0152 + 0.0149, below zero, so no working
    // pressure angle exists for this sum.
    s.x1 = -1;
    s.x2 = -0.5;
    s.d1 = 0;  // a recompute would set it again
    refreshAfter(12);
    EXPECT_EQ(view.focusChanges.back(), "Main.Edit5");
    EXPECT_EQ(s.d1, 0);
    EXPECT_EQ(view.repaints, 0);
    // Still the start-up's spelling with one blank, so the refresh ended before it wrote the
    // labels.
    EXPECT_EQ(mainText("Label39"), "a = 144.0000 [mm]");
}

TEST_F(RefreshCycle, TipDiametersAreShownAfterTheGeometryFields) {
    for (int field = 1; field <= 21; ++field) {
        // The diameters stay the same throughout, so only an overwritten dash shows that the
        // refresh wrote the text.
        view.setText(Window::Main, "Edit14", "-");
        view.setText(Window::Main, "Edit15", "-");
        refreshAfter(field);
        const bool shown = field <= 11 || field == 21;
        EXPECT_EQ(mainText("Edit14"), shown ? "108.000" : "-") << "field " << field;
        EXPECT_EQ(mainText("Edit15"), shown ? "196.000" : "-") << "field " << field;
    }
}

TEST_F(RefreshCycle, ZoneOfContactIsSwitchedOffByTheGeometryFields) {
    for (int field = 1; field <= 21; ++field) {
        s.showContactZone = 1;
        view.setChecked(Window::StartPosition, "CheckBox1", true);
        refreshAfter(field);
        const bool off = field < 16 || field == 21;
        EXPECT_EQ(s.showContactZone, off ? 0 : 1) << "field " << field;
        EXPECT_EQ(view.isChecked(Window::StartPosition, "CheckBox1"), !off) << "field " << field;
    }
}

TEST_F(RefreshCycle, AShownStartingPositionFollowsTheNewPair) {
    s.teethPosition = 4;  // End point
    view.shownWindows = {Window::StartPosition};
    s.rotatedSinceStart = 1;
    s.x1 = 0.5;
    refreshAfter(4);
    // Computing the position again on a copy must change nothing, which shows that the refresh had
    // already placed the mesh for x1 = 0.5.
    GearPairState expected = s;
    computeStartingPosition(expected);
    EXPECT_EQ(s.meshPosition, expected.meshPosition);
    EXPECT_GT(s.CE, 0);
    EXPECT_EQ(s.rotatedSinceStart, 0);

    view.shownWindows.clear();
    const double before = s.meshPosition;
    s.x1 = 0;
    refreshAfter(4);
    EXPECT_EQ(s.meshPosition, before);  // a hidden window keeps the mesh where it stands
}

TEST_F(RefreshCycle, CentreDistanceInUseFollowsOnlyUnderDirectBacklash) {
    s.aUsed = 150;
    refreshAfter(12);
    EXPECT_NEAR(s.aUsed, 144, 1e-9);
    s.method = BacklashMethod::WheelShift;
    s.aUsed = 150;
    s.alfawtUsed = 0.4;
    refreshAfter(12);
    EXPECT_EQ(s.aUsed, 150);
    EXPECT_EQ(s.alfawtUsed, 0.4);
    EXPECT_EQ(mainText("Label39"), "a   = 150.0000 [mm]");
}

TEST_F(RefreshCycle, InternalCutterTakesTheWheelRootRoundingUnlessFullyRounded) {
    fieldEnter(s, 2);
    // The negative tooth count goes through the real entry path, which turns the pair internal
    // (pairKind 2).
    view.setText(Window::Main, "Edit2", "-47");
    fieldExit(s);
    ASSERT_EQ(s.pairKind, 2);
    s.rof2Star = 0.25;
    refreshAfter(12);
    EXPECT_EQ(s.rhoa0Star, 0.25);
    // 0.25 times the module 4.
    EXPECT_DOUBLE_EQ(s.rhoa0, 1.0);
    s.fullyRounded0 = 1;
    s.rhoa0Star = 0.6;
    refreshAfter(12);
    EXPECT_EQ(s.rhoa0Star, 0.6);
}

} // namespace
} // namespace gerolan
