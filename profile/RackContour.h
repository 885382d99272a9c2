// Involute and trochoidal fillet of a tooth cut by a rack tool, and the backlash thinning of its segments.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

enum class Segment { Chamfer, Involute, Protuberance, Fillet };

// Gear 1 (pinion) or 2 (external wheel): genInv, re-spaced, thinned under RegrindInvolute.
void generateRackInvolute(GearPairState& s, int gear);
// The fillet of a tool without protuberance, joined to the involute, re-spaced, thinned under WidenCutter.
void generateRackFillet(GearPairState& s, int gear);
// Turns one segment of the current gear (placingWheel tells which) by its share of the backlash.
void thinForBacklash(GearPairState& s, Segment segment);

} // namespace gerolan
