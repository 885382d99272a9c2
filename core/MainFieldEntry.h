// Entry rules of the main window's 21 fields, its "Max" buttons, the equivalent spur pair and DEC/DMS.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// The main window's field controls in the order of their numbers 1..21.
const char* fieldControlName(int field);

// Edit1Enter: field `field` (1..21) received the focus.
void fieldEnter(GearPairState& s, int field);
// Edit1Exit: the focused field lost the focus.
void fieldExit(GearPairState& s);
// Edit1KeyPress: a character typed into the focused field (only Enter, 13, counts).
void fieldKeyPress(GearPairState& s, char key);
// The field operation of one field: read, store, check, coupled updates.
void runFieldOperation(GearPairState& s, int field);

void maxPinionRounding(GearPairState& s);  // Button7Click
void maxWheelRounding(GearPairState& s);   // Button8Click
void equivalentSpurPair(GearPairState& s); // Button10Click
void angleFormClicked(GearPairState& s, bool dms);  // RadioButton1Click

// The cutter of an internal pair takes its tip rounding from rof2* (the wheel root rounding),
// then the recompute runs and the Fellows cutter window follows.
void wheelRootRoundingOfInternalPair(GearPairState& s);
// Entries 1..200 of both sides of the generated involute and fillet points set to 0.
void clearGeneratedPoints(GearPairState& s);

} // namespace gerolan
