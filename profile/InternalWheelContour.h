// The internal wheel's involute and the fillet cut by the Fellows cutter (sharp or rounded tip).
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void generateInternalInvolute(GearPairState& s);
void generateCutterFillet(GearPairState& s);

} // namespace gerolan
