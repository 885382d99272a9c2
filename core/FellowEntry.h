// Entry rules of the Fellows cutter window: teeth, shift, tip rounding, fully rounded tip and OK.
#pragma once

#include <string>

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
// The range of the cutter's tip rounding factor rhoa0*, up to the fully rounded tip `largest`.
std::string cutterRoundingRangeMessage(double largest);
// True when a tip rounding factor lies within that range, with its margin of 1e-4.
bool cutterRoundingWithinRange(double rhoa0Star, double largest);
// The cutter check of OK (and of any other way of closing the window); false when it fails.
bool fellowOkClicked(GearPairState& s);

} // namespace gerolan
