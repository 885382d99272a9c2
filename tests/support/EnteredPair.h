// A test fixture whose pair is set up the way a user sets it: the main window's start pair, then
// typed fields, the starting-position window and the backlash window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "core/MainFieldEntry.h"
#include "core/StartUp.h"
#include "core/ToolsEntry.h"
#include "support/RecordingView.h"
#include "tools/Backlash.h"
#include "tools/BacklashWindowRules.h"
#include "view/StartingPosition.h"
#include "view/ViewState.h"

namespace gerolan {

// Main-window fields by number.
inline constexpr int kZ2Field = 2, kX1Field = 4, kX2Field = 5, kBetaField = 6, kDa1Field = 14;
inline constexpr int kFilletPointsField = 17, kInvolutePointsField = 18, kDrawn1Field = 19, kDrawn2Field = 20, kBacklashField = 21;

// A text typed into a main-window field.
struct FieldEntry {
    int field;
    const char* text;
};

class EnteredPairTest : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;

    void SetUp() override { restart(); }

    // The program started afresh: the start pair with the home view.
    void restart() {
        s = GearPairState{};
        view = RecordingView{};
        s.view = &view;
        createMainWindow(s);
    }

    // The user enters a field, types the text and leaves it; the entry must be accepted.
    void type(int field, const std::string& text) {
        fieldEnter(s, field);
        view.setText(Window::Main, fieldControlName(field), text);
        fieldExit(s);
        ASSERT_EQ(s.inputError, 0) << "field " << field << " refused " << text;
    }

    // The texts typed one after the other, in their order.
    void type(const std::vector<FieldEntry>& entries) {
        for (const FieldEntry& e : entries) type(e.field, e.text);
    }

    // "O&K" of the starting-position window with the position chosen, as the window's activation
    // leaves it: the tracking of the contact point starts again from there.
    void placeTeeth(std::uint16_t position) {
        s.teethPosition = position;
        computeStartingPosition(s);
        s.rotatedSinceStart = 0;
    }

    // The zone of contact ticked with the pinion's helix hand chosen (the position first).
    void showZone(std::uint16_t position, bool rightHanded) {
        placeTeeth(position);
        helixHandChosen(s, rightHanded);
        contactZoneSwitched(s, true);
    }

    // A backlash typed in the main window, then the backlash window's method and weakening, OK.
    void createBacklash(BacklashMethod method, Weakening weakening, const std::string& jn) {
        type(kBacklashField, jn);
        backlashWindowShown(s);
        backlashMethodClicked(s, method);
        backlashWeakeningClicked(s, weakening);
        view.setText(Window::Backlash, "Edit3", jn);
        backlashEntry(s);
        ASSERT_TRUE(backlashOkClicked(s));
    }

    // The tools window with the chamfering edge and the protuberance ticked for both rack tools.
    void tickChamferAndProtuberance() {
        toolsWindowCreated(s);
        toolsWindowShown(s);
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
            view.setChecked(Window::Tools, box, true);
            toolsCheckBoxClicked(s, box);
        }
        ASSERT_TRUE(toolsOkClicked(s));
    }

    // The Home key: the picture fits the pair again.
    void home() { resetView(s); }
};

} // namespace gerolan
