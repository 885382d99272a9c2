// Undercut check of the rack-cut gears and their form diameters.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// hFlank, xmin, undercut flags, dFfFlank, dFf and alfaFf of the pinion and of an external wheel.
void checkUndercut(GearPairState& s);
// Diameter where the crest trochoid of the tool of gear 1 or 2 crosses the working involute.
double undercutDiameter(GearPairState& s, int gear);

} // namespace gerolan
