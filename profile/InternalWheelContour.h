// The internal wheel's involute and the fillet cut by the Fellows cutter (sharp or rounded tip).
#pragma once

#include "core/GearPairState.h"
#include "profile/Respacing.h"

namespace gerolan {

void generateInternalInvolute(GearPairState& s, ChordSearch search = ChordSearch::FromPreviousPoint);
void generateCutterFillet(GearPairState& s, ChordSearch search = ChordSearch::FromPreviousPoint);

} // namespace gerolan
