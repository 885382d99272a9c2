// The common tail of an accepted entry: backlash reset, recompute, result labels, redraw.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

void refreshAfterEntry(GearPairState& s);
// The centre distance and working pressure angle in use in their result labels.
void showCentreDistanceAndAngle(GearPairState& s);
// The contact ratio of the pair as it now stands, and its result label in the main window.
void updateContactRatio(GearPairState& s);

} // namespace gerolan
