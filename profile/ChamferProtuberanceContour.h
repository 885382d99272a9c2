// Tip-chamfer involute, protuberance involute and the fillet of a protuberance tool.
#pragma once

#include "core/GearPairState.h"
#include "profile/Respacing.h"

namespace gerolan {

void generateChamferInvolute(GearPairState& s, int gear);
void generateProtuberanceInvolute(GearPairState& s, int gear, ChordSearch search = ChordSearch::FromPreviousPoint);
void generateProtuberanceFillet(GearPairState& s, int gear, ChordSearch search = ChordSearch::FromPreviousPoint);

} // namespace gerolan
