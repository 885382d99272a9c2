// Tip-chamfer involute, protuberance involute and the fillet of a protuberance tool.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void generateChamferInvolute(GearPairState& s, int gear);
void generateProtuberanceInvolute(GearPairState& s, int gear);
void generateProtuberanceFillet(GearPairState& s, int gear);

} // namespace gerolan
