// The common tail of an accepted entry: backlash reset, recompute, result labels, redraw.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void refreshAfterEntry(GearPairState& s);

} // namespace gerolan
