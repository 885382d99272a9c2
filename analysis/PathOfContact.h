// The path of contact on the line of action: how far each gear's active profile stays above its form circle, and the specific sliding at the path's ends.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Read from a recomputed pair with its contact ratio. Positions are measured along the line of
// action from the pinion's base tangent point, in mm.
struct ContactPath {
    // Where the mating tip (the end of its involute) meets the line of action, less where the
    // gear's form circle meets it: below 0 the active profile would have to begin below the form
    // circle, and the mating tip cuts into the fillet.
    double interference1 = 0, interference2 = 0;
    // The start A and end E of the path of contact: the mating tips, limited by the form circles.
    double start = 0, end = 0;
    // The specific sliding of the pinion at A (its root end) and of the wheel at E (its root
    // end); not a number where that end lies on a base tangent point or the path is empty.
    double slidingA = 0, slidingE = 0;
};

ContactPath contactPath(const GearPairState& s);

} // namespace gerolan
