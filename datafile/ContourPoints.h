// The numbers of the tooth-contour data file before their text: every point of every tooth and
// lamella of both gears, in the order of the file.
#pragma once

#include <vector>

#include "core/GearPairState.h"
#include "datafile/LamellaPoints.h"

namespace gerolan {

// One gear's points as the data file writes them: for each tooth (in the order of the file) and
// each lamella, the same points on both sides.
struct GearContourPoints {
    std::vector<int> teeth;               // the number of each block, "k.tooth from the left"
    std::vector<double> z;                // each lamella's height, its "z =" line
    std::vector<ContourSegment> segments; // the curve of each point of a lamella
    // teeth x lamellas x points x {x left, y left, x right, y right}, mm.
    std::vector<double> values;
};

struct ContourPoints {
    GearContourPoints gears[2];  // pinion, wheel; no teeth where the gear is not drawn
};

// The points of the data file of the displayed position (as writeContourData writes them, without
// the checks of the Data button): generated, placed and turned through the lamellas on `s`, which
// is changed as a composition changes it.
ContourPoints contourPoints(GearPairState& s);

} // namespace gerolan
