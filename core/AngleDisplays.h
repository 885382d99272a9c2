// Rewrites every angle field and angle label of all windows in the angle form in force.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void showAngles(GearPairState& s);  // showAnglesDec or showAnglesDms by dmsMode

} // namespace gerolan
