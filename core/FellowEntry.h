// Entry rules of the Fellows cutter window: teeth, shift, tip rounding, fully rounded tip and OK.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void fellowDisplayRefresh(GearPairState& s);
void fellowWindowShown(GearPairState& s);
void fellowTeethEntry(GearPairState& s);     // Edit1
void fellowShiftEntry(GearPairState& s);     // Edit2
void fellowRoundingEntry(GearPairState& s);  // Edit3
// Runs after the box changed state (by a click or from code): "Fully rounded tip".
void fellowFullyRoundedClicked(GearPairState& s, bool checked);
// FormKeyPress with Enter: the focused field's entry, then recompute and display refresh.
void fellowEnterPressed(GearPairState& s, int field);
// The cutter check of OK (and of any other way of closing the window); false when it fails.
bool fellowOkClicked(GearPairState& s);

} // namespace gerolan
