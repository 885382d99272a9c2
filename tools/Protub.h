// The protuberance involute of a gear: its start, whether it is present, and the refined form diameter.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// alfaprt, dbPr, hFlankPr, xminPr, undercutPr and dPrStart of both gears.
void protuberanceInvolutes(GearPairState& s);
// protuberanceInvolutes, checkUndercut, then the crossing analysis: protubPresent, dXPr, dTPr, dFf, alfaFf.
void checkProtuberance(GearPairState& s);
// The equation sets for Newton's method: 1 the pinion's, 2 the wheel's.
void evaluateSystem(GearPairState& s, int system);
// Diameter where the working involute meets the trochoid of the protuberance tool's crest (0 when none).
double trochoidCrossing(GearPairState& s, int gear);

} // namespace gerolan
