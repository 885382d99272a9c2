// The common tail of an accepted entry: backlash reset, recompute, result labels, redraw.
#include "core/RefreshCycle.h"

#include <string>

#include "core/FellowEntry.h"
#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "core/MainFieldEntry.h"
#include "tools/Backlash.h"
#include "view/StartingPosition.h"

namespace gerolan {

namespace {

// Entries of z1, z2, mn, betaDeg, alfanDeg, ha1*, ha2*, c1*, c2* change the basic geometry.
bool resetsBacklash(int field) {
    switch (field) {
    // x1 and x2 (4 and 5) are left out, so a new coefficient does not reset the backlash; nor do
    // fields 12 to 21.
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 11: return true;
    default: return false;
    }
}

// The tip diameter fields 14 and 15 are not in the set, so this refresh does not rewrite them
// after their own entry.
bool showsTipDiameters(int field) { return (field >= 1 && field <= 11) || field == 21; }

// Fields 16 to 20 set the rotation step, point counts and drawn teeth, so the contact zone may
// stay on.
bool switchesOffContactZone(int field) { return field < 16 || field == 21; }

std::string workingAngleLabel(GearPairState& s) {
    const double degrees = s.alfawtUsed * 180 / kPi;
    if (s.dmsMode == 0) return "= " + fixed(degrees, 4, 6) + " [°]";
    // The result travels through s: the text function receives no angle, so this call has to come
    // first.
    toDms(s, degrees);
    return dmsWorkingAngleText(s);
}


} // namespace

void showCentreDistanceAndAngle(GearPairState& s) {
    s.view->setText(Window::Main, "Label39", "a   = " + fixed(s.aUsed, 4, 6) + " [mm]");
    s.view->setText(Window::Main, "Label45", workingAngleLabel(s));
}

void updateContactRatio(GearPairState& s) {
    computeContactRatio(s);
    s.view->setText(Window::Main, "Label49", "= " + fixed(s.epsAlpha, 4));
}

void refreshAfterEntry(GearPairState& s) {
    s.xlim = criticalSum(s);
    // On this early return the new xlim is already stored, but nothing is recomputed, relabelled
    // or redrawn.
    if (sumBeyondCritical(s, s.xlim)) {
        s.view->setFocus(Window::Main, "Edit5");
        return;
    }
    const int field = s.activeField;
    // The reset comes before the recompute, so that the new geometry starts from zero backlash.
    if (resetsBacklash(field)) {
        returnToZeroBacklash(s);
        clearGeneratedPoints(s);
    }
    recomputeGeometry(s);
    if (s.pairKind == 2) {
        // This comes after the first recompute and runs another one with the cutter's new tip
        // rounding; a fully rounded cutter tip skips it.
        if (!s.fullyRounded0) wheelRootRoundingOfInternalPair(s);
        fellowDisplayRefresh(s);
    }
    if (showsTipDiameters(field)) {
        s.view->setText(Window::Main, "Edit14", fixed(s.da1, 3, 6));
        s.view->setText(Window::Main, "Edit15", fixed(s.da2, 3, 6));
    }
    // This has to precede the labels below, which read aUsed and alfawtUsed, not a and alfawt. For
    // other methods this step leaves both untouched.
    if (s.method == BacklashMethod::Direct) {
        s.aUsed = s.a;
        s.alfawtUsed = s.alfawt;
    }
    // A visible starting-position window shows the position of the new pair and starts over from it.
    if (s.view->isWindowVisible(Window::StartPosition)) {
        computeStartingPosition(s);
        s.rotatedSinceStart = 0;
    }
    updateContactRatio(s);
    showCentreDistanceAndAngle(s);
    s.view->repaintMesh();
    if (switchesOffContactZone(field)) {
        // The flag and its check box are cleared together so that they keep agreeing.
        s.showContactZone = 0;
        s.view->setChecked(Window::StartPosition, "CheckBox1", false);
    }
}

} // namespace gerolan
