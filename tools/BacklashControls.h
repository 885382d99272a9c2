// What the windows show of the backlash state: radio buttons, enabled fields, pictures, the green strip and value texts.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// The selected radio button of each group of the backlash window (the others of the group cleared).
void checkMethodButton(GearPairState& s, BacklashMethod method);        // RadioButton1..3
void checkWeakeningButton(GearPairState& s, Weakening weakening);       // RadioButton4..6
void checkTechnologyButton(GearPairState& s, BacklashTechnology technology);  // RadioButton7, 8

// The picture of the technology in force: Image1 (widened cutter) or Image2 (reground involute).
void showTechnologyPicture(GearPairState& s);

// The controls of a method: its radio button, the enabled centre distance and sum fields, and the
// two groups with the picture, which only the direct input shows.
void showMethodControls(GearPairState& s, BacklashMethod method);

// The main window's lime-green strip beside x1 and x2 (shown while the sum or the centre distance is altered).
void showGreenStrip(GearPairState& s, bool visible);

// The backlash window's fields in their formats: Edit1 the centre distance (aNew under WheelShift,
// else a), Edit2 the sum (xsumaNew under ExtraAmc, else xsuma), Edit3 jn, Label6 aNoBacklash.
void showCentreDistanceField(GearPairState& s);
void showSumField(GearPairState& s);
void showBacklashField(GearPairState& s);
void showZeroBacklashCentreDistance(GearPairState& s);
void showBacklashWindowValues(GearPairState& s);

// The main window's x1 and x2 fields (x1New and x2New under ExtraAmc) and its backlash field.
void showMainCoefficients(GearPairState& s);
void showMainBacklash(GearPairState& s);

} // namespace gerolan
