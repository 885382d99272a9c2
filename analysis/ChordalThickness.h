// The chordal tooth thickness and chordal height at the reference circle, in the normal section through the virtual spur gear.
#pragma once

#include "analysis/ToothThickness.h"
#include "core/GearPairState.h"

namespace gerolan {

struct ChordalThickness {
    double sc = 0;  // chord between the flanks on the reference circle (mm)
    double hc = 0;  // from the tip circle to that chord, along the tooth axis (mm)
};

// Gear 1 or 2 as cut. A helical gear is measured in the normal section on its virtual spur gear
// of the diameter d / cos^2(betab) (z / (cos^2(betab) cos(beta)) teeth of the normal module).
ChordalThickness chordalThickness(const GearPairState& s, int gear);

// The same on the gear's tooth `tooth` (the tooth as cut, thickened or thinned).
ChordalThickness chordalThicknessOf(const GearPairState& s, int gear, const CutTooth& tooth);

} // namespace gerolan
