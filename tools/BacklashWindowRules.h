// What the backlash window does on its events: method, weakening and technology choices, its fields, Ok and Esc.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void backlashWindowCreated(GearPairState& s);
void backlashWindowShown(GearPairState& s);
void backlashMethodClicked(GearPairState& s, BacklashMethod method);   // RadioButton1..3
void backlashWeakeningClicked(GearPairState& s, Weakening weakening);  // RadioButton4..6
void backlashTechnologyClicked(GearPairState& s, BacklashTechnology technology);  // RadioButton7, 8
// Field entries (leaving the field or Enter); the text is read from the window's field.
void backlashCentreDistanceEntry(GearPairState& s);  // Edit1, aNew
void backlashSumEntry(GearPairState& s);             // Edit2, xsumaNew
void backlashEntry(GearPairState& s);                // Edit3, jn
// Ok: returns true when the window closes (committed).
bool backlashOkClicked(GearPairState& s);
// The "Esc" button: back to zero backlash, the window closes.
void backlashEscClicked(GearPairState& s);

} // namespace gerolan
