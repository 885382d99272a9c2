// Base geometry of the pair and its working mesh from the sum of the addendum modification coefficients.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Angles, diameters, addenda and dedenda, tip diameters and tooth thicknesses.
void baseGeometry(GearPairState& s);
// Working pressure angle alfawt and centre distance a (under WheelShift: baseGeometry).
void workingMesh(GearPairState& s);

} // namespace gerolan
