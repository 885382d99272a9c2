// The main window showing a whole pair at once, as a design file opened from the menu brings it.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Every field, the result labels, and the buttons that follow the pair: "&Fellow" for an
// internal pair, the equivalent spur pair's button for a helical one.
void showWholePair(GearPairState& s);

} // namespace gerolan
