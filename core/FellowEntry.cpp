// Entry rules of the Fellows cutter window: teeth, shift, tip rounding, fully rounded tip and OK.
#include "core/FellowEntry.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/EntryTexts.h"
#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "core/InputError.h"
#include "core/RefreshCycle.h"
#include "profile/Vypocty_Fellow.h"

namespace gerolan {
namespace {

constexpr std::string_view kFullyRoundedBox = "CheckBox2";

// Reads a cutter field; a text that is not a number is reported and keeps the focus.
std::optional<double> readCutterField(GearPairState& s, std::string_view field) {
    const std::optional<double> value = readNumber(s.view->text(Window::Fellow, field));
    s.inputError = 0;
    if (!value) {
        setInputError(s);
        s.view->showMessage(kErrorCaption, "Invalid format of the number.");
        s.view->setFocus(Window::Fellow, field);
    }
    return value;
}

void refuseCutterEntry(GearPairState& s, std::string_view field, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    s.view->setFocus(Window::Fellow, field);
    setInputError(s);
}

// The tip is no longer fully rounded; unchecking the box runs its handler as a click would.
void leaveFullRounding(GearPairState& s) {
    s.fullyRounded0 = 0;
    if (!s.view->isChecked(Window::Fellow, kFullyRoundedBox)) return;
    s.view->setChecked(Window::Fellow, kFullyRoundedBox, false);
    fellowFullyRoundedClicked(s, false);
}

// The wheel's root rounding follows the cutter's tip rounding.
void showWheelRounding(GearPairState& s) {
    s.rof2Star = s.rhoa0Star;
    s.view->setText(Window::Main, "Edit13", factorFieldText(s.rof2Star));
}

// The cutter sets the internal wheel's form diameter, and with it the contact ratio.
void recomputeForCutter(GearPairState& s) {
    recomputeGeometry(s);
    updateContactRatio(s);
}

// After a new teeth number or shift of the cutter: the main window's tip diameters and its redraw.
void showMainTipDiametersAndRedraw(GearPairState& s) {
    s.view->setText(Window::Main, "Edit14", tipDiameterFieldText(s.da1));
    s.view->setText(Window::Main, "Edit15", tipDiameterFieldText(s.da2));
    s.view->repaintMesh();
}

} // namespace

void fellowDisplayRefresh(GearPairState& s) {
    if (!(s.z0 > 0)) return;
    s.clearanceRounding0Star = s.c1Star / (1 - std::sin(s.alfan));
    s.alfat = static_cast<double>(std::atan(guardedTan(s, s.alfan) / std::cos(s.beta)));
    s.d0 = s.mn * s.z0 / std::cos(s.beta);
    s.db0 = std::cos(s.alfat) * s.d0;
    s.da0 = (s.z0 / (2 * std::cos(s.beta)) + s.x0 + s.ha1Star + s.c1Star) * 2 * s.mn;
    s.view->setText(Window::Fellow, "Edit2", factorFieldText(s.x0));
    s.view->setText(Window::Fellow, "Edit3", factorFieldText(s.rhoa0Star));
    s.view->setText(Window::Fellow, "Label25", fixed(s.da0, 3, 4));
    s.view->setText(Window::Fellow, "Label30", fixed(s.san0, 3, 4));
    s.view->setText(Window::Fellow, "Label35", fixed(s.ca0, 4, 4));
}

void fellowWindowShown(GearPairState& s) {
    if (s.fullyRounded0 && !s.view->isChecked(Window::Fellow, kFullyRoundedBox)) {
        s.view->setChecked(Window::Fellow, kFullyRoundedBox, true);
        fellowFullyRoundedClicked(s, true);
    }
    fellowDisplayRefresh(s);
    s.view->setFocus(Window::Fellow, "Edit1");
}

// A refused number is refused again when it is typed again; an accepted one typed again changes nothing.
void fellowTeethEntry(GearPairState& s) {
    const std::optional<double> z0 = readCutterField(s, "Edit1");
    if (!z0) return;
    const double previous = s.z0;
    s.z0 = *z0;
    if (s.z0 < 4) {
        refuseCutterEntry(s, "Edit1", "Teeth number for Fellow cutter must be greater than 3.");
        return;
    }
    if (!(std::fabs(s.z2) > s.z0)) {
        refuseCutterEntry(s, "Edit1",
            "Teeth number for Fellow cutter must be less than teeth number of wheel (at least about 1).");
        return;
    }
    if (s.z0 == previous) return;
    leaveFullRounding(s);
    recomputeForCutter(s);
    fellowDisplayRefresh(s);
    showMainTipDiametersAndRedraw(s);
}

void fellowShiftEntry(GearPairState& s) {
    const std::optional<double> x0 = readCutterField(s, "Edit2");
    if (!x0) return;
    const double previous = s.x0;
    s.x0 = *x0;
    if (!(s.x0 >= -2 && s.x0 <= 3)) {
        refuseCutterEntry(s, "Edit2", "Addendum modification coefficient of Fellow cutter must lay from -2 to 3.");
        return;
    }
    if (s.x0 == previous) return;
    leaveFullRounding(s);
    recomputeForCutter(s);
    const double keptRounding = s.rhoa0Star;
    refreshCutterBase(s);
    s.rhoa0Star = keptRounding;
    s.rhoa0 = s.rhoa0Star * s.mn;
    fellowDisplayRefresh(s);
    showMainTipDiametersAndRedraw(s);
}

std::string cutterRoundingRangeMessage(double largest) {
    return "Fellow cutter tip rounding radius(proportion size) must be from 0 to " + factorFieldText(largest) +
           " (full rounded tip)";
}

bool cutterRoundingWithinRange(double rhoa0Star, double largest) { return rhoa0Star >= 0 && rhoa0Star <= largest + 1e-4; }

// The tip rounding may reach the full rounding, with a margin of 1e-4.
void fellowRoundingEntry(GearPairState& s) {
    if (s.fullyRounded0) return;
    const std::optional<double> rhoa0Star = readCutterField(s, "Edit3");
    if (!rhoa0Star) return;
    const double rmax = fullRoundingFactor(s);
    s.rhoa0Star = *rhoa0Star;
    s.rhoa0 = s.rhoa0Star * s.mn;
    s.fullyRounded0 = 0;
    if (!cutterRoundingWithinRange(s.rhoa0Star, rmax)) {
        refuseCutterEntry(s, "Edit3", cutterRoundingRangeMessage(rmax));
        return;
    }
    cutterFormPoint(s);
    showWheelRounding(s);
    recomputeForCutter(s);
    fellowDisplayRefresh(s);
    s.view->repaintMesh();
}

// Switching the full rounding on keeps the factor in force, and switching it off brings that factor back.
void fellowFullyRoundedClicked(GearPairState& s, bool checked) {
    if (checked) {
        if (!s.fullyRounded0) s.rhoa0ManualStar = s.rhoa0Star;
        s.fullyRounded0 = 1;
        fullRoundingRadius(s);
        s.view->setText(Window::Fellow, "Edit3", factorFieldText(s.rhoa0Star));
    } else {
        s.fullyRounded0 = 0;
        s.rhoa0Star = s.rhoa0ManualStar;
    }
    s.view->setReadOnly(Window::Fellow, "Edit3", checked);
    s.rhoa0 = s.rhoa0Star * s.mn;
    showWheelRounding(s);
    cutterFormPoint(s);
    cutterTipGeometry(s);
    fellowDisplayRefresh(s);
    refreshAfterEntry(s);
}

void fellowEnterPressed(GearPairState& s, int field) {
    s.inputError = 0;
    switch (field) {
    case 1: fellowTeethEntry(s); break;
    case 2: fellowShiftEntry(s); break;
    case 3: fellowRoundingEntry(s); break;
    default: return;
    }
    if (s.inputError) return;
    recomputeForCutter(s);
    fellowDisplayRefresh(s);
}

bool fellowOkClicked(GearPairState& s) {
    s.xlimLowReported = 0;
    s.xlimHighReported = 0;
    s.xlim0Reported = 0;
    recomputeForCutter(s);
    fellowDisplayRefresh(s);
    const char* fault = nullptr;
    if (s.alfaFf0 < 0) fault = "Fellow cutter is undercut.";
    else if (s.san0 < 0) fault = "Fellow cutter has a negative thickness on the tip cylinder.";
    if (!fault) return true;
    s.view->showMessage(kErrorCaption, fault);
    setInputError(s);
    return false;
}

} // namespace gerolan
