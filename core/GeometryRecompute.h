// The geometry recompute in its fixed order, and the transverse contact ratio.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void recomputeGeometry(GearPairState& s);
void computeContactRatio(GearPairState& s);

} // namespace gerolan
