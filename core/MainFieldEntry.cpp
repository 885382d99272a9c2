// Entry rules of the main window's 21 fields, its "Max" buttons, the equivalent spur pair and DEC/DMS.
#include "core/MainFieldEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/AngleDisplays.h"
#include "core/BaseGeometry.h"
#include "core/FellowEntry.h"
#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "core/InputError.h"
#include "core/RackToolLimits.h"
#include "core/RefreshCycle.h"
#include "profile/Vypocty_Fellow.h"
#include "tools/Backlash.h"

namespace gerolan {

namespace {

using S = GearPairState;

// Turns what is typed into the main window's fields into checked values of the shared
// GearPairState. fieldEnter notes the active field; leaving it or pressing Enter runs that field's
// operation, which reads the text, stores the number, checks it and brings dependent values and
// fields into line. A refusal shows a message, returns the focus and sets inputError, while a good
// entry is followed by refreshAfterEntry. Real numbers are mostly stored before their range is
// checked, so a refused one can stay in the state as long as inputError is set. The "Max" buttons
// and the equivalent spur pair change the same state and use the same refresh.
constexpr std::string_view kLineBreak = "\r";
constexpr std::string_view kDegreeSign = "°";
// The backlash field has its own name because entering it can open a window, which needs extra
// care in fieldExit and fieldKeyPress.
constexpr int kJnField = 21;

// The message of each field when its text is not a number or its value is refused.
constexpr const char* kFieldMessages[22] = {
    "",
    "Pinion teeth number must be greater than 3.",
    "Wheel teeth number must be greater than 3.",
    "Invalid input of normal module mn.",
    "Invalid input of Addendum Modification Coefficient x1.",
    "Invalid input of Addendum Modification Coefficient x2.",
    "", // the angle fields build theirs with a line break
    "",
    "Invalid input of pinion addendum (proportion height) ha1*.",
    "Invalid input of wheel addendum (proportion height) ha2*.",
    "Invalid input of the pinion tip clearance (proportion height) c1*.",
    "Invalid input of the wheel tip clearance (proportion height) c2*.",
    "Invalid input of the pinion root rounding radius (proportion height) rof1*.",
    "Invalid input of the wheel root rounding radius (proportion height) rof2*.",
    "Invalid input of pinion tip diameter da1",
    "Invalid input of wheel tip diameter da2",
    "Invalid input of pinion rotation angle",
    "Invalid input of number of elements for fillet design",
    "Invalid input of number of elements for involute design",
    "Invalid input of number of teeth of pinion for drawing",
    "Invalid input of number of teeth of wheel for drawing",
    "Invalid input of normal backlash",
};

constexpr const char* kWheelTeethBelowPinion = "Wheel teeth number must be greater then pinion ones.";

std::string fieldMessage(int field) {
    if (field == 6)
        return std::string("Invalid input of the helix angle beta at reference cylinder. ") + std::string(kLineBreak) +
               "It must be given in decimal form.";
    if (field == 7)
        return std::string("Invalid input of the rack flank angle alfan. ") + std::string(kLineBreak) +
               "It must be given in decimal form.";
    return kFieldMessages[field];
}

std::string fieldText(const S& s, int field) { return s.view->text(Window::Main, fieldControlName(field)); }
void showField(S& s, int field, std::string_view text) { s.view->setText(Window::Main, fieldControlName(field), text); }
void showFactor(S& s, int field, double value) { showField(s, field, fixed(value, 4, 6)); }
void showDiameter(S& s, int field, double value) { showField(s, field, fixed(value, 3, 6)); }

// A refused entry: its message, the focus back to the field, and no refresh.
void refuse(S& s, int field, std::string_view message) {
    s.view->showMessage(kErrorCaption, message);
    s.view->setFocus(Window::Main, fieldControlName(field));
    // inputError is what stops fieldExit and fieldKeyPress from refreshing after the operation
    // returns.
    setInputError(s);
}

// Reads `text` as a real number into `member`. A text that is not a number leaves the member
// as it was and refuses the entry; a number clears inputError.
bool readReal(S& s, int field, std::string_view text, double& member) {
    const auto value = readNumber(text);
    if (!value) {
        refuse(s, field, fieldMessage(field));
        return false;
    }
    member = *value;
    // Cleared as soon as the text is a number; a range check that follows sets it again through
    // refuse.
    s.inputError = 0;
    return true;
}

bool readRealField(S& s, int field, double& member) { return readReal(s, field, fieldText(s, field), member); }

// Reads a real number and checks it; the member holds the number even when the check fails.
bool readChecked(S& s, int field, double& member, bool (*accepted)(double)) {
    if (!readRealField(s, field, member)) return false;
    if (accepted(member)) return true;
    refuse(s, field, fieldMessage(field));
    return false;
}

bool notNegative(double v) { return v >= 0; }
bool positive(double v) { return v > 0; }

void clearTypedTips(S& s) {
    // Drops the marks that a typed tip diameter sets in fields 14 and 15. The diameters da1 and
    // da2 themselves are not touched here.
    s.da1Typed = 0;
    s.da2Typed = 0;
}

// A number of teeth that is exceeded by a count: its whole part (never negative).
std::int32_t truncatedTeeth(double teeth) { return teeth > 0 ? static_cast<std::int32_t>(std::trunc(teeth)) : 0; }

// The largest crest radius factor of a rack tool with addendum factor h.
double largestCrestRadius(const S& s, double h) {
    // The half width of the tool's crest at height h is pi/4 - h tan(alfan), in module units; the
    // largest radius touches the flank and ends at the middle of the crest. For h = 1.25 at 20
    // degrees: 0.3304 * 0.9397 / 0.6580 = 0.4719. A taller tool has a narrower crest and so a
    // smaller limit.
    return (kPi / 4 - std::tan(s.alfan) * h) * std::cos(s.alfan) / (1 - std::sin(s.alfan));
}

// The rack tool of one gear as the main window keeps it in step with the addenda.
struct RackTool {
    double S::*hao;           // addendum factor of the tool: the mating gear's ha* + c*
    double S::*matingHa;
    double S::*matingC;
    double S::*rof;           // root rounding radius factor of the gear = crest radius of the tool
    double S::*rofMax;
    double S::*haP;
    double S::*rhoaP;
    int rofField;
    const char* haPControl;   // the tools window's fields
    const char* rhoaPControl;
    const char* gear;         // the gear it cuts and its addendum's sum, as messages name them
    const char* haoSum;
};

constexpr RackTool kPinionTool{&S::hao1Star, &S::ha2Star, &S::c2Star, &S::rof1Star, &S::rofMax1Star,
                               &S::haP01Star, &S::rhoaP01Star, 12, "Edit1", "Edit2", "pinion", "ha2* + c2*"};
constexpr RackTool kWheelTool{&S::hao2Star, &S::ha1Star, &S::c1Star, &S::rof2Star, &S::rofMax2Star,
                              &S::haP02Star, &S::rhoaP02Star, 13, "Edit8", "Edit9", "wheel", "ha1* + c1*"};

std::string pointedToolMessage(const S& s, const RackTool& tool, double h) {
    return std::string("The tool for the ") + tool.gear + " would come to a point: its addendum factor " + tool.haoSum +
           " = " + fixed(h, 4) + " must not exceed " + fixed(deepestRackToolAddendum(std::tan(s.alfan)), 4) +
           " at alfan = " + fixed(s.alfanDeg, 4) + "°.";
}

// The root rounding of the gear limited to what its tool can carry; the field shows it.
void limitRootRounding(S& s, const RackTool& tool) {
    s.*tool.rofMax = largestCrestRadius(s, s.*tool.matingHa + s.*tool.matingC);
    // A radius above the limit, or a negative one, is replaced by the limit: with an addendum and
    // clearance of 1 and 0.25 at 20 degrees, 0.5 becomes 0.4719. A smaller radius is kept as it
    // was.
    if (s.*tool.rof > s.*tool.rofMax || s.*tool.rof < 0) s.*tool.rof = s.*tool.rofMax;
    showFactor(s, tool.rofField, s.*tool.rof);
}

// After an addendum or clearance factor of the mating gear: the tool follows.
void toolFollowsMatingAddendum(S& s, const RackTool& tool) {
    s.*tool.hao = s.*tool.matingHa + s.*tool.matingC;
    // The rounding must be limited before it is copied to rhoaP below, otherwise the tools window
    // would show a radius the crest cannot carry.
    limitRootRounding(s, tool);
    s.*tool.haP = s.*tool.hao;
    s.*tool.rhoaP = s.*tool.rof;
    s.view->setText(Window::Tools, tool.haPControl, fixed(s.*tool.haP, 4, 6));
    s.view->setText(Window::Tools, tool.rhoaPControl, fixed(s.*tool.rhoaP, 4, 6));
}

// ---- Fields 1 and 2: numbers of teeth ----

// A span measurement set over more teeth than the gear now has less one is cut back to them, as
// the drawn teeth are cut back to the gear's: its setting takes no more (0 chooses by the rule).
void limitSpannedTeeth(double& spanned, double teeth) {
    const double most = std::floor(std::fabs(teeth)) - 1;
    if (spanned > most) spanned = most;
}

void pinionTeethEntered(S& s) {
    if (!readRealField(s, 1, s.z1)) return;
    if (s.z1 < 4) return refuse(s, 1, fieldMessage(1));
    if (s.pairKind == 2 && s.z1 > std::fabs(s.z2)) return refuse(s, 1, kWheelTeethBelowPinion);
    if (s.drawnTeeth1 > s.z1) {
        s.drawnTeeth1 = truncatedTeeth(s.z1);
        showField(s, 19, std::to_string(s.drawnTeeth1));
    }
    limitSpannedTeeth(s.k1, s.z1);
    clearTypedTips(s);
}

// The wheel's rack tool cuts the wheel's root rounding with its crest.
void wheelToolCrestFollowsRounding(S& s) {
    s.rhoaP02Star = s.rof2Star;
    s.view->setText(Window::Tools, "Edit9", fixed(s.rhoaP02Star, 4, 6));
}

// A change between external and internal pair: no backlash, no addendum modification.
void pairKindChanged(S& s) {
    s.jn = 0;
    showField(s, kJnField, "0");
    s.backlashAngle1 = 0;
    s.backlashAngle2 = 0;
    s.x1 = 0;
    s.x2 = 0;
    showField(s, 4, "0");
    showField(s, 5, "0");
    s.xsuma = 0;
    s.x1Saved = 0;
    s.x2Saved = 0;
    s.method = BacklashMethod::Direct;
    workingMesh(s);
    s.ad = (s.z1 + s.z2) * s.mn / (2 * std::cos(s.beta));
    s.aUsed = s.aSaved = s.aNew = s.aNoBacklash = s.a;
    s.alfawtNoBacklash = s.alfawt;
    s.originalsInForce = true;
    s.view->setVisible(Window::Main, "Shape1", false);
    if (s.pairKind == 1) {
        s.rofMax2Star = largestCrestRadius(s, s.ha1Star + s.c1Star);
        s.rof2Star = std::min(s.rofMax2Star, 0.38);
        showFactor(s, 13, s.rof2Star);
        // The wheel's rack tool cuts that rounding with its crest, as after a typed rounding.
        wheelToolCrestFollowsRounding(s);
    } else {
        s.rof2Star = 0;
        showField(s, 13, "0");
        s.rhoa0 = 0;
        s.rhoa0Star = 0;
    }
}

void showWheelToolFor(S& s) {
    if (s.pairKind == 1) {
        s.view->setVisible(Window::Tools, "GroupBox2", true);
        s.view->setVisible(Window::Tools, "Image5", true);
        return;
    }
    // The internal wheel has no rack tool, so its chamfer is switched off along with the hidden
    // controls. Going back to an external pair shows the group again but does not switch the
    // chamfer back on.
    s.chamfer2On = 0;
    s.view->setVisible(Window::Tools, "GroupBox2", false);
    for (const char* image : {"Image5", "Image6", "Image7", "Image8"}) s.view->setVisible(Window::Tools, image, false);
}

void wheelTeethEntered(S& s) {
    if (!readRealField(s, 2, s.z2)) return;
    if (s.z2 == 0 || std::fabs(s.z2) < 4) return refuse(s, 2, fieldMessage(2));
    if (s.z2 < 0 && std::fabs(s.z2) < s.z1) return refuse(s, 2, kWheelTeethBelowPinion);

    const bool kindChanged = (s.z2 < 0 && s.pairKind == 1) || (s.z2 > 0 && s.pairKind == 2);
    s.pairKind = s.z2 >= 0 ? 1 : 2;
    if (s.pairKind == 2) {
        if (s.z0 >= std::fabs(s.z2)) s.z0 = std::fabs(s.z2) - 1;
        s.view->setVisible(Window::Main, "Button6", true);
        s.view->setText(Window::Fellow, "Edit1", fixed(s.z0, 0));
    } else {
        s.view->setVisible(Window::Main, "Button6", false);
    }
    if (kindChanged) pairKindChanged(s);
    if (s.drawnTeeth2 > std::fabs(s.z2)) {
        s.drawnTeeth2 = truncatedTeeth(std::fabs(s.z2));
        showField(s, 20, std::to_string(s.drawnTeeth2));
    }
    limitSpannedTeeth(s.k2, s.z2);
    clearTypedTips(s);
    computeContactRatio(s);
    showWheelToolFor(s);
}

// ---- Field 3: module, with the information box behind the text "lll" ----

void moduleEntered(S& s) {
    if (fieldText(s, 3) == "lll") {
        s.view->showMessage(kInfoCaption, s.infoText);
        // Asking for the information also counts as an entry: the module becomes 4, whatever it
        // was before, and inputError is cleared so that the refresh runs with it.
        showField(s, 3, "4");
        s.mn = 4;
        s.view->setFocus(Window::Main, fieldControlName(3));
        s.inputError = 0;
        clearTypedTips(s);
        return;
    }
    if (!readChecked(s, 3, s.mn, positive)) return;
    clearTypedTips(s);
}

// ---- Fields 4 and 5: addendum modification coefficients ----

std::string criticalSumMessage(const S& s, int field, const std::string& xlimText) {
    // The wording depends on the side of the limit that is forbidden: sums below it for an
    // external pair, sums above it for an internal one.
    const char* relation = s.pairKind == 1 ? (field == 4 ? "equal or less" : "less")
                                           : (field == 4 ? "equal or greater" : "greater");
    return std::string("Sum of Addendum Modification Coefficients x1+x2 is ") + relation +
           " than critical (xlim = " + xlimText + ") - negative pressure angle.";
}

void modificationEntered(S& s, int field) {
    const bool pinion = field == 4;
    // References let one body serve both fields: own is the coefficient just typed, other the one
    // of the mating gear.
    double& own = pinion ? s.x1 : s.x2;
    double& other = pinion ? s.x2 : s.x1;
    if (!readRealField(s, field, own)) return;
    s.xlim = criticalSum(s);
    const std::string xlimText = fixed(s.xlim, 5, 8);
    // While a backlash method holds the sum, the other coefficient takes up the change.
    if (s.method == BacklashMethod::ExtraAmc) other = s.x1New + s.x2New - own;
    // With a held sum of 0.5, typing 0.3 sets the other coefficient to 0.2. This has to happen
    // before the critical-sum check, which adds up both.
    if (s.method == BacklashMethod::WheelShift) other = s.xsuma - own;
    if (sumBeyondCritical(s, s.xlim)) return refuse(s, field, criticalSumMessage(s, field, xlimText));
    clearTypedTips(s);
    showFactor(s, pinion ? 5 : 4, other);
    // The cutter's sum x0 + x2 depends on the wheel's coefficient, so typing a new x2 allows its
    // message to appear again.
    if (!pinion) s.xlim0Reported = 0;
    // The originals follow the entry only while they are in force; otherwise they keep the values
    // to be brought back later.
    if (s.originalsInForce) (pinion ? s.x1Saved : s.x2Saved) = own;
}

// ---- Fields 6, 7, 16: the typed angles ----

struct AngleField {
    double S::*degrees;
    bool (*accepted)(double);
};

AngleField angleField(int field) {
    // A helix angle of zero is a spur gear and allowed, whereas the flank angle and the rotation
    // angle must be greater than zero.
    if (field == 6) return {&S::betaDeg, notNegative};
    if (field == 7) return {&S::alfanDeg, positive};
    return {&S::omega, positive};
}

std::string withoutTrailingDegreeSign(std::string text) {
    // The sign takes two bytes in UTF-8, so the text is shortened by the constant's length and not
    // by one.
    if (text.size() >= kDegreeSign.size() && text.ends_with(kDegreeSign)) text.resize(text.size() - kDegreeSign.size());
    return text;
}

void angleAccepted(S& s, int field) {
    if (field == 6) {
        // Fields hold degrees and the calculations use radians, so both members have to be changed
        // together.
        s.beta = s.betaDeg * kPi / 180;
        clearTypedTips(s);
        // The button for the equivalent spur pair is offered only for a helical gear.
        s.view->setVisible(Window::Main, "Button10", s.beta > 0);
    } else if (field == 7) {
        s.alfan = s.alfanDeg * kPi / 180;
        clearTypedTips(s);
    } else {
        // The rotation is turned into tooth pitches of the pinion: 9 degrees with 20 teeth gives 9
        // * 20 / 360 = 0.5.
        s.rotStep = s.omega * s.z1 / 360;
    }
}

void angleEntered(S& s, int field) {
    std::string text = fieldText(s, field);
    // An untouched field is not read again. Its text may be rounded to four decimals, so reading
    // it would change the stored angle, and in the degrees-minutes-seconds form it is not a plain
    // number at all.
    if (text == s.angleTextOnEnter) return;
    if (s.dmsMode == 0) text = withoutTrailingDegreeSign(text);
    const AngleField angle = angleField(field);
    double& degrees = s.*angle.degrees;
    // In the degrees-minutes-seconds mode the member briefly holds the typed D.MMSS number; after
    // readDmsEntry it is replaced by the decimal degrees, so 20.3045 becomes 20.5125.
    if (!readReal(s, field, text, degrees)) return;
    if (!angle.accepted(degrees)) return refuse(s, field, fieldMessage(field));
    if (s.dmsMode == 1) {
        readDmsEntry(s, degrees);
        if (s.dmsError) {
            s.view->setFocus(Window::Main, fieldControlName(field));
            s.dmsError = 0;
            return;
        }
        degrees = s.dmsValue;
        showAngles(s);
    } else {
        // Shows the text as typed, with the sign put back, so that digits beyond four decimals
        // stay visible.
        showField(s, field, text + std::string(kDegreeSign));
    }
    angleAccepted(s, field);
    // Remembering the new text makes a later exit from the field find it unchanged, so an angle
    // accepted with Enter is not processed a second time.
    s.angleTextOnEnter = fieldText(s, field);
}

// ---- Fields 8 to 13: addenda, clearances and root roundings ----

void addendumOrClearanceEntered(S& s, int field) {
    double S::*member = field == 8 ? &S::ha1Star : field == 9 ? &S::ha2Star : field == 10 ? &S::c1Star : &S::c2Star;
    if (!readChecked(s, field, s.*member, notNegative)) return;
    // The pinion's factors (8, 10) shape the wheel's tool, the wheel's (9, 11) the pinion's.
    const bool pinionFactor = field == 8 || field == 10;
    const RackTool& tool = pinionFactor ? kWheelTool : kPinionTool;
    if (const double h = s.*tool.matingHa + s.*tool.matingC; rackToolComesToAPoint(s.alfan, h))
        return refuse(s, field, pointedToolMessage(s, tool, h));
    toolFollowsMatingAddendum(s, tool);
    if (field == 8) s.da2Typed = 0;
    if (field == 9) s.da1Typed = 0;
}

void pinionRootRoundingEntered(S& s) {
    if (!readChecked(s, 12, s.rof1Star, notNegative)) return;
    // The root rounding of the gear is the crest radius of its tool, so the tools window has to
    // show the same number.
    s.rhoaP01Star = s.rof1Star;
    s.view->setText(Window::Tools, "Edit2", fixed(s.rhoaP01Star, 4, 6));
}

void wheelRootRoundingEntered(S& s) {
    if (!readChecked(s, 13, s.rof2Star, notNegative)) return;
    // An internal wheel's root rounding is the cutter's tip rounding, which cannot exceed its full rounding.
    if (s.pairKind == 2) {
        if (const double largest = fullRoundingFactor(s); !cutterRoundingWithinRange(s.rof2Star, largest))
            return refuse(s, 13, cutterRoundingRangeMessage(largest));
        wheelRootRoundingOfInternalPair(s);
    }
    wheelToolCrestFollowsRounding(s);
}

// ---- Fields 14 and 15: typed tip diameters ----

void pinionTipEntered(S& s) {
    if (!readChecked(s, 14, s.da1, positive)) return;
    // Set only after the check, so a refused diameter is not marked as typed.
    s.da1Typed = 1;
}

void wheelTipEntered(S& s) {
    if (!readRealField(s, 15, s.da2)) return;
    // An internal wheel carries negative diameters throughout, so its tip diameter must be typed
    // with a minus sign.
    const bool rightSign = s.pairKind == 1 ? s.da2 > 0 : s.da2 < 0;
    if (!rightSign) return refuse(s, 15, fieldMessage(15));
    s.da2Typed = 1;
}

// ---- Fields 17 to 20: counts ----

std::uint16_t eighthAtLeastThree(std::uint16_t count) {
    // nearbyint in the default mode rounds a half to the even neighbour: 36 points give 4.5 and so
    // 4, 60 give 7.5 and so 8. Small counts are raised to 3.
    const double eighth = std::nearbyint(count / 8.0);
    return static_cast<std::uint16_t>(std::max(eighth, 3.0));
}

// Numbers of points: kept in 16 bits, 2..200. A refused count is not stored, because the
// counts size the contour arrays that the next paint fills.
void pointCountEntered(S& s, int field) {
    const auto whole = readWholeNumber(fieldText(s, field));
    if (!whole) return refuse(s, field, fieldMessage(field));
    s.inputError = 0;
    const auto count = static_cast<std::uint16_t>(*whole);
    if (count < 2 || count > 200) return refuse(s, field, fieldMessage(field));
    // Field 17 sets the fillet's count together with the one derived for the protuberance, field
    // 18 the involute's with the one for the chamfer, so each pair stays in proportion.
    if (field == 17) {
        s.np = count;
        s.nProt = eighthAtLeastThree(count);
    } else {
        s.n = count;
        s.nCham = eighthAtLeastThree(count);
    }
    // The arrays have a fixed length, so without this, points from a larger earlier count would
    // remain behind the new ones.
    clearGeneratedPoints(s);
}

void drawnTeethEntered(S& s, int field) {
    const bool pinion = field == 19;
    std::int32_t& drawn = pinion ? s.drawnTeeth1 : s.drawnTeeth2;
    const auto whole = readWholeNumber(fieldText(s, field));
    if (!whole) return refuse(s, field, fieldMessage(field));
    s.inputError = 0;
    drawn = *whole;
    if (drawn < 0) return refuse(s, field, fieldMessage(field));
    const double teeth = pinion ? s.z1 : std::fabs(s.z2);
    if (drawn > teeth) {
        // With fractional tooth numbers, as in the equivalent spur pair, the whole part is taken:
        // at most 29 of 29.64 teeth are drawn.
        drawn = truncatedTeeth(teeth);
        showField(s, field, std::to_string(drawn));
    }
    // The position depends on the count after it was limited: 5 pinion teeth give 2.5, 5 wheel
    // teeth give 3.0.
    s.meshPosition = pinion ? drawn / 2.0 : drawn / 2.0 + 0.5;
}

// ---- Field 21: normal backlash ----

void backlashEntered(S& s) {
    if (!readChecked(s, kJnField, s.jn, notNegative)) return;
    if (s.jn > 1e-7) {
        // The values of the backlash-free pair have to be saved before the recompute and the
        // backlash window can put others in their place.
        saveZeroBacklashOriginals(s);
        recomputeGeometry(s);
        computeContactRatio(s);
        s.view->runBacklashWindow();
    }
    // Tested afresh and not as an else branch, so that a backlash which is zero once the window
    // has closed also takes the way back to the saved values.
    if (s.jn < 1e-9) {
        returnToZeroBacklash(s);
        recomputeGeometry(s);
        computeContactRatio(s);
        // The recompute can change the tip diameters, and these two fields would otherwise still
        // show those of the pair with backlash.
        showDiameter(s, 14, s.da1);
        showDiameter(s, 15, s.da2);
    }
}

// ---- The equivalent spur pair ----

// The first `count` characters of a UTF-8 text (a degree sign is one character).
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        // Takes the lead byte and then its continuation bytes, which have the top bits 10. The
        // first three characters of "20°30'" are thus four bytes, and a cut never falls inside the
        // degree sign.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

void enableGeometryControls(S& s, bool on) {
    // Fields 16 to 20 stay usable, because they concern the rotation, the point counts and the
    // drawing and not the gear data that is saved.
    for (int field = 1; field <= 15; ++field) s.view->setEnabled(Window::Main, fieldControlName(field), on);
    s.view->setEnabled(Window::Main, fieldControlName(kJnField), on);
    s.view->setEnabled(Window::Main, "Button6", on);
    s.view->setEnabled(Window::Main, "Button9", on);
}

void switchEquivalentSpurPairOn(S& s) {
    // The real pair is kept aside before anything is changed; switching back copies these values
    // and does not undo the division.
    s.znSavedZ1 = s.z1;
    s.znSavedZ2 = s.z2;
    s.znSavedBeta = s.beta;
    s.znSavedBetaText = firstCharacters(fieldText(s, 6), 10);
    s.znMode = 1;
    s.view->setText(Window::Main, "Button10", "--->z1,2 ");
    // Must be worked out while beta still has its real value, since it is set to zero below. With
    // beta at 30 degrees and betab at 28.02 degrees the factor is 0.6748, and 20 teeth become
    // about 29.64; the numbers of teeth are then no longer whole.
    const double factor = std::cos(s.beta) * std::cos(s.betab) * std::cos(s.betab);
    s.z1 = s.z1 / factor;
    s.z2 = s.z2 / factor;
    s.beta = 0;
    s.betaDeg = 0;
    showFactor(s, 1, s.z1);
    showFactor(s, 2, s.z2);
    showField(s, 6, "0");
    refreshAfterEntry(s);
    enableGeometryControls(s, false);
}

void switchEquivalentSpurPairOff(S& s) {
    // The saved values are still valid because the geometry fields were locked in the meantime.
    // The helix field gets its old text back rather than a newly formatted number.
    s.z1 = s.znSavedZ1;
    s.z2 = s.znSavedZ2;
    s.beta = s.znSavedBeta;
    s.betaDeg = s.znSavedBeta * 180 / kPi;
    showField(s, 6, s.znSavedBetaText);
    s.znMode = 0;
    s.view->setText(Window::Main, "Button10", "--->zn1,2 ");
    showFactor(s, 1, s.z1);
    showFactor(s, 2, s.z2);
    refreshAfterEntry(s);
    enableGeometryControls(s, true);
}

} // namespace

const char* fieldControlName(int field) {
    static constexpr const char* kNames[22] = {
        "",       "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
        "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15",
        "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21",
    };
    // A number outside 1 to 21 gives an empty name. The position in this table is the field number
    // used in kFieldMessages and runFieldOperation, so the three must be kept in step.
    return field >= 1 && field <= 21 ? kNames[field] : "";
}

void fieldEnter(GearPairState& s, int field) {
    // Must run before fieldExit or fieldKeyPress, which take the field to process from here.
    s.activeField = static_cast<std::uint16_t>(field);
    if (field == 6 || field == 7 || field == 16) s.angleTextOnEnter = fieldText(s, field);
}

namespace {

// Why the computed tip diameters belong to no gear (an external gear's at or below 0, the internal
// wheel's at or above 0, or no number), as where the working pressure angle cannot be found; empty
// when they do. A typed tip diameter is its own field's to check.
std::string computedTipFault(const S& s) {
    const auto fault = [](const char* gear, const char* name, double da) {
        return std::string("The tip diameter of the ") + gear + " comes out at " + name + " = " + fixed(da, 3) +
               " mm, which no gear has: these values give no pair.";
    };
    if (s.da1Typed == 0 && !(s.da1 > 0)) return fault("pinion", "da1", s.da1);
    if (s.da2Typed == 0 && !(s.pairKind == 1 ? s.da2 > 0 : s.da2 < 0)) return fault("wheel", "da2", s.da2);
    return {};
}

// The refresh of an accepted entry; an entry whose recompute leaves a tip diameter that no gear has
// is refused after all, the pair shown as that entry made it.
void refreshAccepted(S& s) {
    refreshAfterEntry(s);
    if (const std::string fault = computedTipFault(s); !fault.empty()) refuse(s, s.activeField, fault);
}

} // namespace

void fieldExit(GearPairState& s) {
    if (s.endPressGuard) return;
    if (s.activeField != kJnField || s.jnEnterHandled == 0) runFieldOperation(s, s.activeField);
    if (s.activeField == kJnField) s.jnEnterHandled = 0;
    if (s.inputError == 0) refreshAccepted(s);
}

void fieldKeyPress(GearPairState& s, char key) {
    if (key != 13 || s.endPressGuard) return;
    if (s.activeField == kJnField) s.jnEnterHandled = 1;
    runFieldOperation(s, s.activeField);
    if (s.inputError == 0) refreshAccepted(s);
}

void runFieldOperation(GearPairState& s, int field) {
    // Each operation leaves the refresh to its caller, which decides by inputError; a number
    // without a case does nothing.
    switch (field) {
    case 1: return pinionTeethEntered(s);
    case 2: return wheelTeethEntered(s);
    case 3: return moduleEntered(s);
    case 4:
    case 5: return modificationEntered(s, field);
    case 6:
    case 7:
    case 16: return angleEntered(s, field);
    case 8:
    case 9:
    case 10:
    case 11: return addendumOrClearanceEntered(s, field);
    case 12: return pinionRootRoundingEntered(s);
    case 13: return wheelRootRoundingEntered(s);
    case 14: return pinionTipEntered(s);
    case 15: return wheelTipEntered(s);
    case 17:
    case 18: return pointCountEntered(s, field);
    case 19:
    case 20: return drawnTeethEntered(s, field);
    case kJnField: return backlashEntered(s);
    default: return;
    }
}

// The model re-enters the rounding field itself, as the window does by moving the focus to
// the field and on to the button: the field's operation and the refresh run as if typed.
void maxPinionRounding(GearPairState& s) {
    s.rof1Star = largestCrestRadius(s, s.hao1Star);
    // The field's operation reads this text back, so the stored factor ends up with four decimals:
    // 0.47191 becomes 0.4719. The padding blank on the left is skipped by readNumber.
    showField(s, 12, fixed(s.rof1Star, 4, 7));
    fieldEnter(s, 12);
    fieldExit(s);
    s.view->setFocus(Window::Main, "Button7");
}

void maxWheelRounding(GearPairState& s) {
    if (s.pairKind == 1) {
        s.rof2Star = largestCrestRadius(s, s.hao2Star);
        showField(s, 13, fixed(s.rof2Star, 4, 7));
        fieldEnter(s, 13);
        fieldExit(s);
        s.view->setFocus(Window::Main, "Button8");
        return;
    }
    // The factor in use is kept as the manual one before the full rounding replaces it, so there
    // is a value to return to when the box is unticked.
    s.rhoa0ManualStar = s.rhoa0Star;
    fullRoundingRadius(s);
    if (!s.view->isChecked(Window::Fellow, "CheckBox2")) {
        s.view->setChecked(Window::Fellow, "CheckBox2", true);
        // The handler is called explicitly after the box is ticked; a box that was ticked before
        // skips both steps.
        fellowFullyRoundedClicked(s, true);
    }
    // The wheel's root takes over the cutter's rounding, so this line has to follow the
    // calculation of rhoa0Star.
    s.rof2Star = s.rhoa0Star;
    showFactor(s, 13, s.rof2Star);
    s.view->setFocus(Window::Main, "Button8");
    cutterTipGeometry(s);
}

void equivalentSpurPair(GearPairState& s) {
    // znMode decides the direction, so pressing the button twice returns to the real pair.
    if (s.znMode == 0)
        switchEquivalentSpurPairOn(s);
    else
        switchEquivalentSpurPairOff(s);
    s.view->repaintMesh();
}

void angleFormClicked(GearPairState& s, bool dms) {
    // Changes the form of display alone; the stored angles remain decimal degrees and radians in
    // both modes.
    s.dmsMode = dms ? 1 : 0;
    showAngles(s);
}

void wheelRootRoundingOfInternalPair(GearPairState& s) {
    // The value given for the wheel root; the cutter window's handler, run when its box is
    // unchecked below, brings back its own last factor, so the given one is restored after it.
    const double given = s.rof2Star;
    // The factor is stored relative to the module and the radius as a length: 0.25 at module 4
    // gives rhoa0 = 1. Both are set before the handler can run.
    s.rhoa0Star = given;
    s.rhoa0 = given * s.mn;
    s.rhoa0ManualStar = given;
    s.fullyRounded0 = 0;
    if (s.view->isChecked(Window::Fellow, "CheckBox2")) {
        s.view->setChecked(Window::Fellow, "CheckBox2", false);
        fellowFullyRoundedClicked(s, false);
        // The handler may have touched the manual factor, so it is set again; the cutter's radius
        // further down is derived from it.
        s.rhoa0ManualStar = given;
        if (s.rof2Star != given) {
            s.rof2Star = given;
            showFactor(s, 13, s.rof2Star);
        }
    }
    // Sets the factor and the radius once more from the manual value, so that cutterTipGeometry
    // and the recompute work with the given rounding whether or not the handler ran.
    s.rhoa0Star = s.rhoa0ManualStar;
    s.rhoa0 = s.rhoa0Star * s.mn;
    cutterTipGeometry(s);
    // Clearing the marks lets the recompute that follows report a critical sum anew, even if the
    // same message was shown earlier.
    s.xlim0Reported = 0;
    s.xlimHighReported = 0;
    recomputeGeometry(s);
    fellowDisplayRefresh(s);
}

void clearGeneratedPoints(GearPairState& s) {
    // Clears the involute and fillet points of both gears over 200 places, the largest count that
    // fields 17 and 18 accept.
    for (int side = 0; side < 2; ++side) {
        std::fill_n(s.genInvX[side], 200, 0.0);
        std::fill_n(s.genInvY[side], 200, 0.0);
        std::fill_n(s.genFilX[side], 200, 0.0);
        std::fill_n(s.genFilY[side], 200, 0.0);
    }
}

} // namespace gerolan
