// A session of named entries: the start of the program, each value typed into its control through
// its window's entry rules, a refusal told, the closing OKs. The command line, design files and the
// desktop program's design menu all type through it.
#pragma once

#include <ostream>
#include <string>

#include "core/GearPairState.h"
#include "session/EntryView.h"
#include "session/MemberTable.h"

namespace gerolan {

class EntrySession {
public:
    // Starts the program: a fresh pair record, the main window's creation, then the other windows'.
    explicit EntrySession(std::ostream& err);
    // An independent copy of the session as it stands (the pair, the windows open, the choices
    // and texts typed, the messages shown), writing the messages it shows from now on to `err`.
    EntrySession(const EntrySession& other, std::ostream& err);
    EntrySession(const EntrySession&) = delete;
    EntrySession& operator=(const EntrySession&) = delete;

    // Applies one value as a user types it into the member's control and leaves it (or clicks
    // the box, or picks the radio button). False when the program refused it.
    bool apply(const Member& member, const std::string& value);
    // Applies one value as a saved design holds it: as apply(), except that a ball diameter is
    // taken as it was saved (see restoreBallDiameter), and so is a thickness allowance (see restoreAllowance).
    bool restore(const Member& member, const std::string& value);
    // Why the last refused value was refused: the last complaint its entry raised, on one line,
    // or the reason where no message of the program said why; or why finish() left a window open.
    const std::string& refusalReason() const { return refusalReason_; }
    // Closes the windows that the settings opened with their OK, then warns of a ball that does
    // not touch the active flank (see ballMeasurementProblem) and of teeth that can jam within
    // their allowances (see jamWarning). False when a window stays open.
    bool finish();
    // Where the messages of the program and of the run are written from now on.
    void writeMessagesTo(std::ostream& err);

    const GearPairState& state() const { return s_; }
    // The pair for the commands that run on it as it stands (the Data button, the exports),
    // which show their messages through the session's view.
    GearPairState& pairForCommands() { return s_; }
    const EntryView& view() const { return view_; }

private:
    bool windowStaysOpen(const std::string& reason);
    void warnOfBallsOffTheFlanks();
    void warnOfJamming();
    bool accepted(const EntryWatch& watch, Window window, std::string_view control);
    bool enter(const Member& member, const std::string& value);
    bool enterMainField(const Member& member, const std::string& value);
    bool enterSetting(const Member& member, const std::string& value);
    bool enterPictureSetting(const Member& member, const std::string& value);
    bool enterToolsControl(const Member& member, const std::string& value);
    bool enterFellowControl(const Member& member, const std::string& value);
    bool enterStartPositionControl(const Member& member, const std::string& value);
    void chooseForBacklashWindow(const Member& member, const std::string& value);
    void playBacklashWindow();
    void selectRadioButton(int chosen, int first, int last);

    std::ostream* err_;
    EntryView view_;
    GearPairState s_;

    // What the backlash window picks when a backlash opens it.
    BacklashMethod method_ = BacklashMethod::Direct;
    Weakening weakening_ = Weakening::Both;
    BacklashTechnology technology_ = BacklashTechnology::WidenCutter;
    std::string backlashText_;
    std::string refusalReason_;
    std::string ballProblemShown_[2];
    std::string jamWarningShown_;
    bool backlashRefused_ = false;
    bool toolsOpen_ = false;
    bool fellowOpen_ = false;
};

} // namespace gerolan
