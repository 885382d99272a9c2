// A session of named entries: the start of the program, each value typed through its window's entry rules, the closing OKs.
#include "session/EntrySession.h"

#include <optional>
#include <string>
#include <string_view>

#include "analysis/DesignMapSettings.h"
#include "analysis/MeasurementSettings.h"
#include "analysis/ToleranceSettings.h"
#include "analysis/Tolerances.h"
#include "cad/ExportTolerance.h"
#include "cad/RimDiameter.h"
#include "core/FellowEntry.h"
#include "core/MainFieldEntry.h"
#include "core/StartUp.h"
#include "core/ToolsEntry.h"
#include "core/View.h"
#include "tools/BacklashWindowRules.h"
#include "view/PictureSettings.h"
#include "view/StartingPosition.h"

namespace gerolan {

namespace {

// The radio buttons of the backlash window: methods 1..3, weakenings 4..6, technologies 7..8.
int methodButton(BacklashMethod method) { return 1 + static_cast<int>(method); }
// Rests on the enumerators counting from 0 in the order of the buttons: value 2 gives
// RadioButton6.
int weakeningButton(Weakening weakening) { return 4 + static_cast<int>(weakening); }
int technologyButton(BacklashTechnology technology) { return 7 + static_cast<int>(technology); }

// No value for a name that is not a map setting, which lets enterSetting go on to its next kind.
std::optional<MapSetting> mapSettingNamed(std::string_view name) {
    if (name == "mapX1Min") return MapSetting::X1Min;
    if (name == "mapX1Max") return MapSetting::X1Max;
    if (name == "mapX2Min") return MapSetting::X2Min;
    if (name == "mapX2Max") return MapSetting::X2Max;
    if (name == "mapNodes") return MapSetting::Nodes;
    return std::nullopt;
}

} // namespace

// The view and its callback are in place before the windows are created, because the creation
// functions receive only the pair and reach the view through it.
EntrySession::EntrySession(std::ostream& err) : err_(&err), view_(err) {
    s_.view = &view_;
    view_.playBacklashWindow = [this] { playBacklashWindow(); };
    createMainWindow(s_);
    backlashWindowCreated(s_);
    toolsWindowCreated(s_);
}

// Written by hand because the copied pair and callback would still point into the other session;
// both are bound again in the body. A member added to the class must be added to this list too, or
// the copy silently starts with its default. The messages already shown are copied, so the copy
// does not repeat a warning that the first session gave.
EntrySession::EntrySession(const EntrySession& other, std::ostream& err)
    : err_(&err), view_(other.view_), s_(other.s_), method_(other.method_), weakening_(other.weakening_),
      technology_(other.technology_), backlashText_(other.backlashText_), refusalReason_(other.refusalReason_),
      ballProblemShown_{other.ballProblemShown_[0], other.ballProblemShown_[1]},
      jamWarningShown_(other.jamWarningShown_), backlashRefused_(other.backlashRefused_),
      toolsOpen_(other.toolsOpen_), fellowOpen_(other.fellowOpen_) {
    view_.writeMessagesTo(err);
    s_.view = &view_;
    view_.playBacklashWindow = [this] { playBacklashWindow(); };
}

// Judges an entry after its rule has run, against a watch made before it. An empty silentReason is
// no loss: apply then falls back on the last complaint.
bool EntrySession::accepted(const EntryWatch& watch, Window window, std::string_view control) {
    if (!watch.refused(s_, window, control)) return true;
    refusalReason_ = watch.silentReason(s_);
    return false;
}

// The watch is made before the entry, so that lastComplaint can only answer for this value. The
// old reason is cleared first, because a reason that enter leaves behind takes precedence over the
// complaint.
bool EntrySession::apply(const Member& member, const std::string& value) {
    const EntryWatch watch(view_);
    refusalReason_.clear();
    if (enter(member, value)) return true;
    if (refusalReason_.empty()) refusalReason_ = watch.lastComplaint();
    return false;
}

// Only names that start with DM and the thickness allowances take their own path; all others are
// typed as in apply. The last character of a DM name picks the gear: 1 for gear 1, anything else
// for gear 2.
bool EntrySession::restore(const Member& member, const std::string& value) {
    const auto allowance = allowanceNamed(member.name);
    if (!member.name.starts_with("DM") && !allowance) return apply(member, value);
    const EntryWatch watch(view_);
    refusalReason_.clear();
    if (allowance ? restoreAllowance(s_, *allowance, value)
                  : restoreBallDiameter(s_, member.name.back() == '1' ? 1 : 2, value))
        return true;
    refusalReason_ = watch.lastComplaint();
    return false;
}

// Sends the value to the window that owns the member's control. There is no default case, so a
// compiler that checks switches can point out a new MemberEntry left without one.
bool EntrySession::enter(const Member& member, const std::string& value) {
    switch (member.entry) {
    case MemberEntry::MainField: return enterMainField(member, value);
    case MemberEntry::ToolsField:
    case MemberEntry::ToolsAngleField:
    case MemberEntry::ToolsCheckBox: return enterToolsControl(member, value);
    case MemberEntry::FellowField:
    case MemberEntry::FellowCheckBox: return enterFellowControl(member, value);
    case MemberEntry::BacklashChoice: chooseForBacklashWindow(member, value); return true;
    case MemberEntry::StartPosition: return enterStartPositionControl(member, value);
    case MemberEntry::Setting: return enterSetting(member, value);
    case MemberEntry::PictureSetting: return enterPictureSetting(member, value);
    // No control takes the value, and no reason is set here.
    case MemberEntry::None: return false;
    }
    return false;
}

// The field gets the focus with its old text, the value is typed, and the field is left.
bool EntrySession::enterMainField(const Member& member, const std::string& value) {
    view_.active = Window::Main;
    fieldEnter(s_, member.field);
    view_.setText(Window::Main, member.control, value);
    // Stored before the field is left, because playBacklashWindow, which the view calls back,
    // types this text into its own field.
    if (member.field == 21) backlashText_ = value;
    backlashRefused_ = false;
    // Made after the focus and the typing, so that only what leaving the field raises counts
    // against the value.
    const EntryWatch watch(view_);
    fieldExit(s_);
    // Two verdicts count: that of the field itself, and that of the backlash window if leaving the
    // field played it. backlashRefused_ was cleared above, so it speaks for this entry alone.
    return accepted(watch, Window::Main, member.control) && !backlashRefused_;
}

// These entries report their verdict directly, so no watch is needed here; apply supplies the
// reason. Any name not tested above the last line is taken as the height.
bool EntrySession::enterPictureSetting(const Member& member, const std::string& value) {
    if (member.name == "viewStyle") return viewStyleEntry(s_, value);
    if (member.name == "pictureFrame") return pictureFrameEntry(s_, value);
    return pictureSideEntry(s_, member.name == "pictureWidth" ? PictureSide::Width : PictureSide::Height, value);
}

// The names are tested from the particular to the general, and what is left at the end is taken as
// a number of span teeth. A new setting therefore needs its own test before the gear is read from
// the last character of the name.
bool EntrySession::enterSetting(const Member& member, const std::string& value) {
    if (member.name == "rimDiameter2") return rimDiameterEntry(s_, value);
    if (member.name == "exportTolerance") return exportToleranceEntry(s_, value);
    if (member.name == "sanMin*") return leastTipThicknessEntry(s_, value);
    if (const auto setting = mapSettingNamed(member.name)) return mapSettingEntry(s_, *setting, value);
    if (const auto allowance = allowanceNamed(member.name)) return allowanceEntry(s_, *allowance, value);
    const int gear = member.name.back() == '1' ? 1 : 2;
    if (member.name.starts_with("DM")) return ballDiameterEntry(s_, gear, value);
    return spanTeethEntry(s_, gear, value);
}

bool EntrySession::enterToolsControl(const Member& member, const std::string& value) {
    view_.active = Window::Tools;
    // The window is shown once and then counts as open until finish presses its OK, so several
    // tools values are typed into the same showing. It is shown before the watch is made, which
    // keeps its own messages from counting as a refusal of the value.
    if (!toolsOpen_) {
        toolsWindowShown(s_);
        toolsOpen_ = true;
    }
    const EntryWatch watch(view_);
    if (member.entry == MemberEntry::ToolsCheckBox) {
        // The box changes before its click rule runs, as it does under a real click; only "1"
        // ticks it, any other value clears it.
        view_.setChecked(Window::Tools, member.control, value == "1");
        toolsCheckBoxClicked(s_, member.control);
    } else {
        // An angle field gets its enter event while it still holds the old text, so this must
        // precede setText.
        if (member.entry == MemberEntry::ToolsAngleField) toolsAngleFieldEnter(s_, member.control);
        view_.setText(Window::Tools, member.control, value);
        toolsFieldEntry(s_, member.control);
    }
    view_.active = Window::Main;
    return accepted(watch, Window::Tools, member.control);
}

// The main window shows the "&Fellow" button only while the pair is internal: the cutter of an
// external pair is no entry at all, and what it would set is not the pair's.
bool EntrySession::enterFellowControl(const Member& member, const std::string& value) {
    // Checked before the window is shown or anything is typed, so a refusal leaves the pair and
    // the windows as they were. A z2 of 0 is refused as well.
    if (s_.z2 >= 0) {
        refusalReason_ = "the Fellow cutter window opens only for an internal pair (z2 below 0)";
        return false;
    }
    view_.active = Window::Fellow;
    if (!fellowOpen_) {
        fellowWindowShown(s_);
        fellowOpen_ = true;
    }
    const EntryWatch watch(view_);
    if (member.entry == MemberEntry::FellowCheckBox) {
        view_.setChecked(Window::Fellow, member.control, value == "1");
        fellowFullyRoundedClicked(s_, value == "1");
    } else {
        view_.setText(Window::Fellow, member.control, value);
        if (member.field == 1) fellowTeethEntry(s_);
        if (member.field == 2) fellowShiftEntry(s_);
        if (member.field == 3) fellowRoundingEntry(s_);
    }
    view_.active = Window::Main;
    return accepted(watch, Window::Fellow, member.control);
}

// The radio groups as clicks (the pitch point falls back to the starting point where it cannot be
// shown); a number of plates above 0 first selects the space task, 0 the plane task.
bool EntrySession::enterStartPositionControl(const Member& member, const std::string& value) {
    view_.active = Window::StartPosition;
    const EntryWatch watch(view_);
    if (member.name == "teethPosition") {
        // The digit character becomes its number: '2' - '0' gives 2. Only the first character is
        // read.
        choosePosition(s_, static_cast<std::uint16_t>(value[0] - '0'));
    } else if (member.name == "helixHand") {
        helixHandChosen(s_, value == "prava");
    } else if (member.name == "facewidth") {
        facewidthEntry(s_, value);
    } else if (value == "0") {
        taskChosen(s_, false);
    } else {
        taskChosen(s_, true);
        platesEntry(s_, value);
    }
    view_.active = Window::Main;
    return accepted(watch, Window::StartPosition, member.control);
}

// The stream is held in two places, err_ for the session's own lines and the view for the
// program's messages; both change together so that the messages stay in one stream.
void EntrySession::writeMessagesTo(std::ostream& err) {
    err_ = &err;
    view_.writeMessagesTo(err);
}

// The type of the member pointer tells which radio group the value belongs to. The choice is only
// remembered here and reaches the pair when playBacklashWindow next runs, so it has to be applied
// before the backlash that opens the window. A name that is not known leaves the earlier choice
// standing.
void EntrySession::chooseForBacklashWindow(const Member& member, const std::string& value) {
    if (std::holds_alternative<BacklashMethod GearPairState::*>(member.pointer)) {
        if (const auto method = methodNamed(value)) method_ = *method;
    } else if (std::holds_alternative<Weakening GearPairState::*>(member.pointer)) {
        if (const auto weakening = weakeningNamed(value)) weakening_ = *weakening;
    } else if (const auto technology = technologyNamed(value)) {
        technology_ = *technology;
    }
}

// Sets every button of the group, not just the chosen one, since the view is told of each box
// singly: chosen 5 in 4 to 6 ticks RadioButton5 and clears 4 and 6.
void EntrySession::selectRadioButton(int chosen, int first, int last) {
    for (int button = first; button <= last; ++button)
        view_.setChecked(Window::Backlash, "RadioButton" + std::to_string(button), button == chosen);
}

// The backlash window as a user works it: pick the method, weakening and technology, type the
// same backlash into its field, press Ok.
void EntrySession::playBacklashWindow() {
    // The window plays in the middle of another window's entry, so the active window is remembered
    // and put back at the end.
    const Window opener = view_.active;
    view_.active = Window::Backlash;
    backlashWindowShown(s_);
    selectRadioButton(methodButton(method_), 1, 3);
    backlashMethodClicked(s_, method_);
    selectRadioButton(weakeningButton(weakening_), 4, 6);
    backlashWeakeningClicked(s_, weakening_);
    selectRadioButton(technologyButton(technology_), 7, 8);
    backlashTechnologyClicked(s_, technology_);
    view_.setText(Window::Backlash, "Edit3", backlashText_);
    // Made after the choices are clicked, so that only the typed backlash and the OK can raise the
    // complaints asked about below.
    const EntryWatch watch(view_);
    backlashEntry(s_);
    // A refused backlash ends the play without pressing OK. The result travels back through
    // backlashRefused_, since the callback returns nothing; enterMainField reads it once the field
    // has been left.
    if (watch.refused(s_, Window::Backlash, "Edit3")) {
        backlashRefused_ = true;
    } else if (!backlashOkClicked(s_)) {
        backlashRefused_ = true;
        // Written only when no complaint was raised, so that one refusal is not told twice.
        if (!watch.complained()) *err_ << "gerolan-cli: the backlash window does not close with Ok\n";
    }
    view_.active = opener;
}

// The result is false in every case, so that finish can tell the reason and return in one
// statement.
bool EntrySession::windowStaysOpen(const std::string& reason) {
    refusalReason_ = reason;
    *err_ << "gerolan-cli: " << reason << '\n';
    return false;
}

// The tools window closes first, and a refusal there returns before the cutter window and the
// warnings are reached. toolsOpen_ then stays set, so the next finish presses that OK again.
bool EntrySession::finish() {
    if (toolsOpen_) {
        view_.active = Window::Tools;
        const bool closed = toolsOkClicked(s_);
        view_.active = Window::Main;
        if (!closed) return windowStaysOpen("the tools window stays open: a protuberance has no solution");
        toolsOpen_ = false;
    }
    if (fellowOpen_) {
        view_.active = Window::Fellow;
        const bool cutterSound = fellowOkClicked(s_);
        view_.active = Window::Main;
        // Cleared before the verdict is looked at, unlike toolsOpen_: after a refusal the next
        // cutter entry shows the window anew, and a finish without one does not press its OK
        // again.
        fellowOpen_ = false;
        if (!cutterSound) return windowStaysOpen("the Fellow cutter window's OK refuses the cutter");
    }
    warnOfBallsOffTheFlanks();
    warnOfJamming();
    return true;
}

// A ball set for an earlier pair that no longer fits, or one that finds no place on the flanks,
// is said once, so that MdK is never reported off the flank or missing without a word.
void EntrySession::warnOfBallsOffTheFlanks() {
    // The text is stored even when it is empty, so a problem that goes away and later returns is
    // told again. Gear 1 uses element 0 and gear 2 element 1.
    for (int gear = 1; gear <= 2; ++gear) {
        std::string problem = ballMeasurementProblem(s_, gear);
        std::string& shown = ballProblemShown_[gear - 1];
        if (!problem.empty() && problem != shown) view_.showMessage(kWarningCaption, problem);
        shown = std::move(problem);
    }
}

// Allowances that leave no backlash at the worst combination are said once for each value.
void EntrySession::warnOfJamming() {
    // The whole text is compared, so a warning whose wording changes with the values is shown
    // again, while a repeated finish on an unchanged pair stays quiet.
    std::string warning = jamWarning(s_);
    if (!warning.empty() && warning != jamWarningShown_) view_.showMessage(kWarningCaption, warning);
    jamWarningShown_ = std::move(warning);
}

} // namespace gerolan
