// What the backlash window does on its events: method, weakening and technology choices, its fields, Ok and Esc.
#include "tools/BacklashWindowRules.h"

#include "core/BaseGeometry.h"
#include "core/Global.h"
#include "tools/Backlash.h"
#include "tools/BacklashControls.h"

namespace gerolan {

namespace {

void refuseField(GearPairState& s, const char* field) { s.view->setFocus(Window::Backlash, field); }

// A method chosen in the window: the choice itself and the controls that belong to it.
void applyMethodChoice(GearPairState& s, BacklashMethod method) {
    chooseMethod(s, method);
    showMethodControls(s, method);
    holdEqualToothRightAngle(s);
}

// The Edit1 entry; false when its text is not a number (the focus is back in the field).
bool centreDistanceEntryAccepted(GearPairState& s) {
    const auto value = readNumber(s.view->text(Window::Backlash, "Edit1"));
    if (!value) {
        s.view->showMessage(kErrorCaption, "Invalid format of the number.");
        refuseField(s, "Edit1");
        return false;
    }
    s.aNew = *value;
    holdEqualToothRightAngle(s);
    shiftToBacklash(s);
    showBacklashField(s);
    showMainBacklash(s);
    centreDistanceForSum(s, s.xsuma);
    showZeroBacklashCentreDistance(s);
    return true;
}

} // namespace

void backlashWindowCreated(GearPairState& s) {
    s.view->setEnabled(Window::Backlash, "Edit1", false);
    s.view->setEnabled(Window::Backlash, "Edit2", false);
    s.view->setVisible(Window::Backlash, "GroupBox2", true);
    checkTechnologyButton(s, BacklashTechnology::WidenCutter);
}

void backlashWindowShown(GearPairState& s) {
    showTechnologyPicture(s);
    s.view->setVisible(Window::Backlash, "GroupBox2", true);
    checkTechnologyButton(s, s.technology);
    switch (s.method) {
    case BacklashMethod::Direct:
        applyMethodChoice(s, BacklashMethod::Direct);
        centreDistanceForSum(s, s.xsuma);
        break;
    case BacklashMethod::ExtraAmc:
        applyMethodChoice(s, BacklashMethod::ExtraAmc);
        workingMesh(s);
        centreDistanceForSum(s, s.xsumaNew);
        showMainCoefficients(s);
        break;
    case BacklashMethod::WheelShift:
        // The backlash typed in the main window stays: it gives the shifted centre distance.
        showMethodControls(s, BacklashMethod::WheelShift);
        backlashToShift(s);
        centreDistanceForSum(s, s.xsuma);
        showGreenStrip(s, true);
        break;
    }
    showBacklashWindowValues(s);
}

void backlashMethodClicked(GearPairState& s, BacklashMethod method) {
    applyMethodChoice(s, method);
    // A switch resets the backlash, so every field shows the one consistent set of values.
    showBacklashWindowValues(s);
    showMainCoefficients(s);
    showMainBacklash(s);
}

void backlashWeakeningClicked(GearPairState& s, Weakening weakening) {
    s.weakening = weakening;
    checkWeakeningButton(s, weakening);
}

void backlashTechnologyClicked(GearPairState& s, BacklashTechnology technology) {
    s.technology = technology;
    checkTechnologyButton(s, technology);
    showTechnologyPicture(s);
}

void backlashCentreDistanceEntry(GearPairState& s) {
    if (s.escPressGuard) return;
    centreDistanceEntryAccepted(s);
}

void backlashSumEntry(GearPairState& s) {
    if (s.escPressGuard) return;
    if (!validateExtraAmc(s, s.view->text(Window::Backlash, "Edit2"))) {
        refuseField(s, "Edit2");
        return;
    }
    backlashFromExtraAmc(s);
    holdEqualToothRightAngle(s);
    showBacklashField(s);
    showMainBacklash(s);
    centreDistanceForSum(s, s.xsumaNew);
    showZeroBacklashCentreDistance(s);
    showMainCoefficients(s);
}

void backlashEntry(GearPairState& s) {
    if (s.escPressGuard) return;
    if (!validateBacklash(s, s.view->text(Window::Backlash, "Edit3"))) {
        refuseField(s, "Edit3");
        return;
    }
    holdEqualToothRightAngle(s);
    switch (s.method) {
    case BacklashMethod::Direct:
        break;
    case BacklashMethod::ExtraAmc:
        workingMesh(s);
        extraAmcFromBacklash(s);
        centreDistanceForSum(s, s.xsumaNew);
        showSumField(s);
        showCentreDistanceField(s);
        showZeroBacklashCentreDistance(s);
        showMainCoefficients(s);
        break;
    case BacklashMethod::WheelShift:
        backlashToShift(s);
        centreDistanceForSum(s, s.xsuma);
        showSumField(s);
        showCentreDistanceField(s);
        showZeroBacklashCentreDistance(s);
        break;
    }
    showMainBacklash(s);
}

bool backlashOkClicked(GearPairState& s) {
    if (s.escPressGuard) {
        // The mouse went down on "Esc" but the click did not complete there.
        s.escPressGuard = 0;
        s.view->setFocus(Window::Backlash, "Edit3");
        return false;
    }
    if (s.method == BacklashMethod::WheelShift && !centreDistanceEntryAccepted(s)) return false;
    s.view->setFocus(Window::Main, "Button2");
    commit(s);
    return true;
}

void backlashEscClicked(GearPairState& s) {
    s.originalsInForce = true;
    resetBacklash(s);
    s.escPressGuard = 0;
    s.view->repaintMesh();
}

} // namespace gerolan
