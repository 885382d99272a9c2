// Entry rules of the tools window: the rack tools of pinion and wheel, their options, limits and couplings.
#include "core/ToolsEntry.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/AngleDisplays.h"
#include "core/EntryTexts.h"
#include "core/Global.h"
#include "core/InputError.h"
#include "core/RackToolLimits.h"
#include "core/RefreshCycle.h"
#include "tools/PODREZAN.h"
#include "tools/Protub.h"
#include "tools/ProtuberanceSolver.h"

namespace gerolan {
namespace {

constexpr std::string_view kDegreeSign = "°";

// Rows of a tool group; row 5 holds the protuberance angle label instead of a field.
enum Row { Addendum = 1, Crest = 2, ChamferHeight = 3, ChamferAngle = 4, ProtuberanceStart = 6, ProtuberanceSize = 7 };
constexpr int kRowsPerGroup = 7;

enum class Option { Chamfer, Protuberance };

// A refusal message: the text before the limit, the limit's width (4 decimals) and the text after
// it; and, for a range whose ends the pair has reversed so that no value fits, what gives it room.
struct LimitMessage {
    std::string_view before;
    int width;
    std::string_view after;
    std::string_view whenNone;
    bool limitIsLowerEnd = false;  // the range runs from the limit to 90°, else from 0 to the limit
};

constexpr std::string_view kNoCrestRadius =
    "No crest radius fits: the tool comes to a point at this flank angle; a smaller tool addendum or flank "
    "angle alfan gives it room.";
constexpr std::string_view kNoChamferAngle = "No chamfering edge fits while the flank angle alfan lies beyond 90°.";

struct ToolMessages {
    LimitMessage addendum, crest, chamferHeight, chamferAngle, protuberanceStart, protuberanceSize;
};

constexpr ToolMessages kPinionMessages{
    {"Addendum factor of a tool for the pinion must be from 0 to ", 6, "",
     "No tool fits while the flank angle alfan lies beyond 90°."},
    {"Crest rounding radius factor of a tool for the pinion must be from 0 to ", 6, "", kNoCrestRadius},
    {"Height to a chamfering factor must be from 0 to ", 6, " (ha1*).",
     "No chamfer fits while the pinion's addendum ha1* lies below 0; a larger ha1* gives it room."},
    {"Angle of a chamfering edge must be from ", 7, "° (alfan) to 90°.", kNoChamferAngle, true},
    {"Addendum factor of a tool cutting edge for making of the pinion operating involute\r"
     "must lay from 0 to ", 7, " (haP01*)", "No protuberance fits while the tool addendum haP01* lies below 0."},
    {"Protuberance size of the tool for the pinion must be from 0 to ", 6,
     " [mm]\r(maximum is valid for a sharp crest of the tool).",
     "No protuberance fits this tool: a larger protuberance height hFaP01* or a smaller crest radius gives it room."},
};

constexpr ToolMessages kWheelMessages{
    {"Addendum factor of a tool for the wheel must lay from 0 to ", 6, "",
     "No tool fits while the flank angle alfan lies beyond 90°."},
    {"Crest rounding radius factor of a tool for the wheel must be from 0 to ", 6, ",\r", kNoCrestRadius},
    {"Height to a chamfering factor must be from 0 to ", 6, " (ha2*).",
     "No chamfer fits while the wheel's addendum ha2* lies below 0; a larger ha2* gives it room."},
    {"Angle of a chamfering edge must lay from ", 7, "° (alfan) to 90°.", kNoChamferAngle, true},
    {"Addendum factor of a tool cutting edge for making of the wheel operating involute\r"
     "must be from 0 to ", 6, " (haP02*)", "No protuberance fits while the tool addendum haP02* lies below 0."},
    {"Protuberance size of the tool for the wheel must be from 0 to ", 7,
     " [mm]\r(maximum is valid for a sharp crest of the tool).",
     "No protuberance fits this tool: a larger protuberance height hFaP02* or a smaller crest radius gives it room."},
};

// The message as the window words it; where the pair has reversed the range's ends, so that no
// value fits at all, a line more says what gives the value room.
std::string limitText(const LimitMessage& message, double limit) {
    std::string text = std::string(message.before) + fixed(limit, 4, message.width) + std::string(message.after);
    const bool reversed = message.limitIsLowerEnd ? limit > 90 : limit < 0;
    if (reversed) {
        text += '\r';
        text += message.whenNone;
    }
    return text;
}

// The members, controls and coupled main-window members of the rack tool of one gear.
struct Tool {
    int gear;
    const ToolMessages& messages;
    double& haStar;
    double& rhoaStar;
    double& hFfStar;
    double& alfaKDeg;
    double& alfaK;
    double& alphapr;
    double& hFaStar;
    double& pr;
    std::uint8_t& chamferOn;
    std::uint8_t& chamferVoid;
    std::uint8_t& protubOn;
    std::uint8_t& noSolution;
    double& haoStar;            // the main window's addendum factor of this tool
    double& rofStar;            // root rounding factor of the gear this tool cuts
    double& rofMaxStar;
    double& matingHaStar;       // addendum factor of the mating gear, whose tip sets this gear's dedendum
    const double& matingCStar;  // clearance under the mating gear's tip
    const double& ownHaStar;    // addendum factor of the gear this tool cuts
    std::uint8_t& matingDaTyped;
    const double& matingDa;
    std::string_view matingHaField, rofField, matingDaField;
    int firstField;             // row r is the field "Edit" + (firstField + r - 1)
    std::string_view angleLabel, chamferBox, protubBox;
    int firstImage;             // the plain picture; + 1 chamfer, + 2 protuberance, + 3 both
};

Tool toolOf(GearPairState& s, int gear) {
    if (gear == 1) {
        return Tool{1, kPinionMessages, s.haP01Star, s.rhoaP01Star, s.hFfP01Star, s.alfaKP01Deg, s.alfaKP01,
                    s.alphaprP01, s.hFaP01Star, s.prP01, s.chamfer1On, s.chamfer1Void, s.protub1On, s.noSolution1,
                    s.hao1Star, s.rof1Star, s.rofMax1Star, s.ha2Star, s.c2Star, s.ha1Star, s.da2Typed, s.da2,
                    "Edit9", "Edit12", "Edit15", 1, "Label35", "CheckBox1", "CheckBox2", 1};
    }
    return Tool{2, kWheelMessages, s.haP02Star, s.rhoaP02Star, s.hFfP02Star, s.alfaKP02Deg, s.alfaKP02,
                s.alphaprP02, s.hFaP02Star, s.prP02, s.chamfer2On, s.chamfer2Void, s.protub2On, s.noSolution2,
                s.hao2Star, s.rof2Star, s.rofMax2Star, s.ha1Star, s.c1Star, s.ha2Star, s.da1Typed, s.da1,
                "Edit8", "Edit13", "Edit14", 8, "Label36", "CheckBox3", "CheckBox4", 5};
}

std::string fieldName(const Tool& t, int row) { return "Edit" + std::to_string(t.firstField + row - 1); }

// The number after a control's prefix ("Edit12" -> 12), if the name is of that form.
std::optional<int> controlNumber(std::string_view control, std::string_view prefix) {
    if (!control.starts_with(prefix)) return std::nullopt;
    control.remove_prefix(prefix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(control.data(), control.data() + control.size(), number);
    if (ec != std::errc() || end != control.data() + control.size()) return std::nullopt;
    return number;
}

double tanAlfan(GearPairState& s) { return static_cast<double>(guardedTan(s, s.alfan)); }

// The largest crest radius factor a rack tool of addendum factor h can carry at the flank angle alfan.
double largestCrestRadius(GearPairState& s, double h) { return largestCrestRadiusFactor(s.alfan, tanAlfan(s), h); }

// ---- Controls ----

void showOptionRows(GearPairState& s, const Tool& t, Option option, bool shown) {
    if (option == Option::Chamfer) {
        s.view->setVisible(Window::Tools, fieldName(t, ChamferHeight), shown);
        s.view->setVisible(Window::Tools, fieldName(t, ChamferAngle), shown);
        return;
    }
    s.view->setVisible(Window::Tools, t.angleLabel, shown);
    s.view->setVisible(Window::Tools, fieldName(t, ProtuberanceStart), shown);
    s.view->setVisible(Window::Tools, fieldName(t, ProtuberanceSize), shown);
}

// The picture of the tool tooth for the options chosen. The wheel's pictures stay hidden
// for an internal pair, whose wheel is cut by the Fellows cutter.
void showPicture(GearPairState& s, const Tool& t) {
    const int chosen = t.firstImage + (t.chamferOn ? 1 : 0) + (t.protubOn ? 2 : 0);
    const bool groupInUse = t.gear == 1 || s.pairKind == 1;
    for (int image = t.firstImage; image < t.firstImage + 4; ++image)
        s.view->setVisible(Window::Tools, "Image" + std::to_string(image), groupInUse && image == chosen);
}

void fillFields(GearPairState& s, const Tool& t, int angleWidth) {
    s.view->setText(Window::Tools, fieldName(t, Addendum), factorFieldText(t.haStar));
    s.view->setText(Window::Tools, fieldName(t, Crest), factorFieldText(t.rhoaStar));
    s.view->setText(Window::Tools, fieldName(t, ChamferHeight), factorFieldText(t.hFfStar));
    s.view->setText(Window::Tools, fieldName(t, ChamferAngle), angleFieldText(s, t.alfaKDeg, angleWidth));
    s.view->setText(Window::Tools, fieldName(t, ProtuberanceStart), factorFieldText(t.hFaStar));
    s.view->setText(Window::Tools, fieldName(t, ProtuberanceSize), factorFieldText(t.pr));
}

// Both options off, their rows hidden, their boxes unchecked and the plain picture shown.
void switchOptionsOff(GearPairState& s, const Tool& t) {
    t.chamferOn = 0;
    t.protubOn = 0;
    s.view->setChecked(Window::Tools, t.chamferBox, false);
    s.view->setChecked(Window::Tools, t.protubBox, false);
    showOptionRows(s, t, Option::Chamfer, false);
    showOptionRows(s, t, Option::Protuberance, false);
    showPicture(s, t);
}

void restoreToolDefaults(const Tool& t, const Tool& defaults) {
    t.haStar = defaults.haStar;
    t.rhoaStar = defaults.rhoaStar;
    t.hFfStar = defaults.hFfStar;
    t.alfaKDeg = defaults.alfaKDeg;
    t.alfaK = defaults.alfaK;
    t.alphapr = defaults.alphapr;
    t.hFaStar = defaults.hFaStar;
    t.pr = defaults.pr;
}

// ---- Field entries ----

// Reads the text into its member at once; a text that is not a number is reported.
bool storeReading(GearPairState& s, std::string_view field, std::string_view text, double& member) {
    const std::optional<double> value = readNumber(text);
    if (!value) {
        setInputError(s);
        s.view->showMessage(kErrorCaption, "Invalid format of the number");
        s.view->setFocus(Window::Tools, field);
        return false;
    }
    member = *value;
    s.inputError = 0;
    return true;
}

bool storeFieldReading(GearPairState& s, std::string_view field, double& member) {
    return storeReading(s, field, s.view->text(Window::Tools, field), member);
}

void refuse(GearPairState& s, std::string_view field, std::string_view caption, const std::string& text) {
    s.view->showMessage(caption, text);
    s.view->setFocus(Window::Tools, field);
    setInputError(s);
}

bool protuberanceSolvedOrReported(GearPairState& s, const Tool& t, std::string_view field) {
    if (solveProtuberance(s, t.gear)) return true;
    refuse(s, field, kErrorCaption, "Impossible parameters of the protuberance");
    t.noSolution = 0;
    return false;
}

void setMatingAddendum(GearPairState& s, const Tool& t) {
    t.matingHaStar = t.haStar - t.matingCStar;
    s.view->setText(Window::Main, t.matingHaField, factorFieldText(t.matingHaStar));
}

// A new tool addendum sets the mating gear's addendum, this gear's tool addendum and its root rounding limit.
void applyToolAddendum(GearPairState& s, const Tool& t, std::string_view field) {
    setMatingAddendum(s, t);
    t.haoStar = t.haStar;
    t.rofMaxStar = largestCrestRadius(s, t.haoStar);
    if (t.rofStar > t.rofMaxStar || t.rofStar < 0) t.rofStar = t.rofMaxStar;
    s.view->setText(Window::Main, t.rofField, factorFieldText(t.rofStar));
    if (t.rhoaStar > t.rofStar) {
        t.rhoaStar = t.rofStar;
        s.view->setText(Window::Tools, fieldName(t, Crest), factorFieldText(t.rhoaStar));
    }
    if (t.protubOn) {
        if (protuberanceSolvedOrReported(s, t, field)) setMatingAddendum(s, t);
        return;
    }
    t.matingDaTyped = 0;
    refreshAfterEntry(s);
    s.view->setText(Window::Main, t.matingDaField, fixed(t.matingDa, 5, 7));
}

void addendumEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, Addendum);
    if (!storeFieldReading(s, field, t.haStar)) return;
    const double limit = deepestRackToolAddendum(tanAlfan(s));
    if (!(t.haStar > 0 && t.haStar <= limit)) {
        refuse(s, field, kErrorCaption, limitText(t.messages.addendum, limit));
        return;
    }
    applyToolAddendum(s, t, field);
}

// A crest radius beyond the limit is replaced by the limit after the warning, and goes on.
void crestEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, Crest);
    if (!storeFieldReading(s, field, t.rhoaStar)) return;
    const double limit = largestCrestRadius(s, t.haStar);
    if (!crestRadiusFits(t.rhoaStar, limit)) {
        s.view->showMessage(kWarningCaption, limitText(t.messages.crest, limit));
        t.rhoaStar = limit;
        t.rofStar = limit;
        s.view->setText(Window::Tools, field, factorFieldText(t.rhoaStar));
        s.view->setText(Window::Main, t.rofField, factorFieldText(t.rofStar));
    }
    if (t.protubOn && !protuberanceSolvedOrReported(s, t, field)) return;
    t.rofStar = t.rhoaStar;
    s.view->setText(Window::Main, t.rofField, factorFieldText(t.rofStar));
    if (!t.protubOn) refreshAfterEntry(s);
}

void chamferHeightEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, ChamferHeight);
    if (!storeFieldReading(s, field, t.hFfStar)) return;
    if (!(t.hFfStar > 0 && t.hFfStar <= t.ownHaStar))
        refuse(s, field, kWarningCaption, limitText(t.messages.chamferHeight, t.ownHaStar));
}

// The range applies to the number as typed, also when it is read as degrees, minutes and seconds.
void chamferAngleEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, ChamferAngle);
    std::string text = s.view->text(Window::Tools, field);
    if (text == s.angleTextOnEnter) return;
    if (s.dmsMode == 0 && text.ends_with(kDegreeSign)) text.erase(text.size() - kDegreeSign.size());
    if (!storeReading(s, field, text, t.alfaKDeg)) return;
    const double typedRadians = t.alfaKDeg * kPi / 180;
    if (!(typedRadians >= s.alfan + 1e-7 && typedRadians <= kPi / 2 - 1e-7)) {
        refuse(s, field, kWarningCaption, limitText(t.messages.chamferAngle, s.alfanDeg));
        return;
    }
    if (s.dmsMode) {
        readDmsEntry(s, t.alfaKDeg);
        if (s.dmsError) {
            s.view->setFocus(Window::Tools, field);
            s.dmsError = 0;
            return;
        }
        text = dmsFieldText(s);
        t.alfaKDeg = s.dmsValue;
    } else {
        text += kDegreeSign;
    }
    s.view->setText(Window::Tools, field, text);
    t.alfaK = t.alfaKDeg * kPi / 180;
    s.angleTextOnEnter = text;
}

void protuberanceStartEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, ProtuberanceStart);
    if (!storeFieldReading(s, field, t.hFaStar)) return;
    if (!(t.hFaStar > 0 && t.hFaStar < t.haStar)) {
        refuse(s, field, kWarningCaption, limitText(t.messages.protuberanceStart, t.haStar));
        return;
    }
    protuberanceSolvedOrReported(s, t, field);
}

// The largest size is the one at which a sharp crest makes the protuberance edge parallel to the tooth axis.
void protuberanceSizeEntry(GearPairState& s, const Tool& t) {
    const std::string field = fieldName(t, ProtuberanceSize);
    if (!storeFieldReading(s, field, t.pr)) return;
    const double limit = std::sin(s.alfan) * (t.haStar - t.hFaStar) * s.mn;
    if (!(t.pr > 0 && t.pr <= limit)) {
        refuse(s, field, kWarningCaption, limitText(t.messages.protuberanceSize, limit));
        return;
    }
    protuberanceSolvedOrReported(s, t, field);
}

} // namespace

void toolsWindowCreated(GearPairState& s) {
    for (int gear = 1; gear <= 2; ++gear) {
        const Tool t = toolOf(s, gear);
        switchOptionsOff(s, t);
        fillFields(s, t, 7);
        s.view->setText(Window::Tools, t.angleLabel, angleFieldText(s, t.alphapr * 180 / kPi, 7));
    }
}

void toolsWindowShown(GearPairState& s) {
    for (int gear = 1; gear <= 2; ++gear) {
        const Tool t = toolOf(s, gear);
        showOptionRows(s, t, Option::Chamfer, t.chamferOn != 0);
        if (!t.chamferOn) s.view->setChecked(Window::Tools, t.chamferBox, false);
        showOptionRows(s, t, Option::Protuberance, t.protubOn != 0);
        if (!t.protubOn) s.view->setChecked(Window::Tools, t.protubBox, false);
        showPicture(s, t);
    }
}

void toolsCheckBoxClicked(GearPairState& s, std::string_view checkBox) {
    const std::optional<int> number = controlNumber(checkBox, "CheckBox");
    if (!number || *number < 1 || *number > 4) return;
    const Tool t = toolOf(s, *number <= 2 ? 1 : 2);
    const Option option = *number % 2 == 1 ? Option::Chamfer : Option::Protuberance;
    const bool on = s.view->isChecked(Window::Tools, checkBox);
    (option == Option::Chamfer ? t.chamferOn : t.protubOn) = on ? 1 : 0;
    // A chamfer ticked now has no segment until the recompute has found where it starts.
    if (option == Option::Chamfer && on) t.chamferVoid = 1;
    showOptionRows(s, t, option, on);
    showPicture(s, t);
    if (option == Option::Protuberance && on) solveProtuberance(s, t.gear);
}

void toolsFieldEntry(GearPairState& s, std::string_view field) {
    if (s.clearPressGuard) return;
    const std::optional<int> number = controlNumber(field, "Edit");
    if (!number || *number < 1 || *number > 2 * kRowsPerGroup) return;
    const int gear = *number <= kRowsPerGroup ? 1 : 2;
    const Tool t = toolOf(s, gear);
    switch (*number - (gear - 1) * kRowsPerGroup) {
    case Addendum: addendumEntry(s, t); break;
    case Crest: crestEntry(s, t); break;
    case ChamferHeight: chamferHeightEntry(s, t); break;
    case ChamferAngle: chamferAngleEntry(s, t); break;
    case ProtuberanceStart: protuberanceStartEntry(s, t); break;
    case ProtuberanceSize: protuberanceSizeEntry(s, t); break;
    default: break;
    }
}

void toolsAngleFieldEnter(GearPairState& s, std::string_view field) {
    s.angleTextOnEnter = s.view->text(Window::Tools, field);
}

// Clear sets the tools back to their load defaults without touching the main window's members.
void toolsClearClicked(GearPairState& s) {
    s.clearPressGuard = 0;
    GearPairState loadDefaults;
    for (int gear = 1; gear <= 2; ++gear) {
        const Tool t = toolOf(s, gear);
        switchOptionsOff(s, t);
        restoreToolDefaults(t, toolOf(loadDefaults, gear));
        fillFields(s, t, 7);
        s.view->setText(Window::Tools, t.angleLabel, "");
    }
    showAngles(s);
}

bool toolsOkClicked(GearPairState& s) {
    for (int gear = 1; gear <= 2; ++gear) {
        const Tool t = toolOf(s, gear);
        if (t.protubOn && !solveProtuberance(s, gear)) return false;
    }
    for (int gear = 1; gear <= 2; ++gear) {
        const Tool t = toolOf(s, gear);
        if (!t.protubOn) continue;
        protuberanceInvolutes(s);
        checkUndercut(s);
        s.view->setChecked(Window::Tools, t.protubBox, true);
    }
    refreshAfterEntry(s);
    return true;
}

void toolsEscPressed(GearPairState& s) { s.clearPressGuard = 0; }

} // namespace gerolan
