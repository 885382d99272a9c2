// One run of the command-line program: the start of the program, each setting through its window, the closing OKs.
#pragma once

#include <ostream>
#include <string>

#include "cli/lib/CliView.h"
#include "cli/lib/MemberTable.h"
#include "core/GearPairState.h"

namespace gerolan {

class CliSession {
public:
    // Starts the program: a fresh pair record, the main window's creation, then the other windows'.
    explicit CliSession(std::ostream& err);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Applies one value as a user types it into the member's control and leaves it (or clicks
    // the box, or picks the radio button). False when the program refused it.
    bool apply(const Member& member, const std::string& value);
    // Applies one value as a saved design holds it: as apply(), except that a ball diameter is
    // taken as it was saved (see restoreBallDiameter).
    bool restore(const Member& member, const std::string& value);
    // Why the last refused value was refused: the last complaint its entry raised, on one line,
    // or the reason where no message of the program said why; or why finish() left a window open.
    const std::string& refusalReason() const { return refusalReason_; }
    // Closes the windows that the settings opened with their OK, then warns of a ball that does
    // not touch the active flank (see ballMeasurementProblem). False when a window stays open.
    bool finish();
    // Whether the Data button may write the displayed position (at most 200 teeth of a gear);
    // when not, the refusal is shown as the button shows it.
    bool dataFileAccepted();
    // The Data button for the displayed position; 0, or the exit status of a refusal or a failed save.
    int saveData(const std::string& path);
    // The DXF export of both gears; false, with the reason shown as an error message, when
    // nothing was written.
    bool exportDxf(const std::string& path);
    // The STEP export of both gears' solids, the same way.
    bool exportStep(const std::string& path);

    // Where the messages of the program and of the run are written from now on.
    void writeMessagesTo(std::ostream& err);

    const GearPairState& state() const { return s_; }
    const CliView& view() const { return view_; }

private:
    bool windowStaysOpen(const std::string& reason);
    void warnOfBallsOffTheFlanks();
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
    CliView view_;
    GearPairState s_;

    // What the backlash window picks when a backlash opens it.
    BacklashMethod method_ = BacklashMethod::Direct;
    Weakening weakening_ = Weakening::Both;
    BacklashTechnology technology_ = BacklashTechnology::WidenCutter;
    std::string backlashText_;
    std::string refusalReason_;
    std::string ballProblemShown_[2];
    bool backlashRefused_ = false;
    bool toolsOpen_ = false;
    bool fellowOpen_ = false;
};

} // namespace gerolan
