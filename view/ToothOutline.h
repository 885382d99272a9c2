// One tooth of a gear in its own frame (mm), every curve generated to a chord tolerance: the closed
// line that the outline picture turns to each drawn tooth and the tooth detail enlarges.
#pragma once

#include <vector>

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"

namespace gerolan {

struct WideContour;

// In the frame of the generated contour: the tooth axis along +y from the gear's centre, side 2
// at x > 0. From the root-space centre beside side 1 along the root circle to its fillet, up the
// flank of side 1, along the tip circle, down the flank of side 2 and along the root circle to the
// root-space centre beside side 2, where the neighbour's line goes on.
struct ToothOutline {
    std::vector<ContourPoint> points;
    // The circle about (0, middleY) that holds the whole line, of radius `reach` (mm): whether a
    // placed tooth can reach the picture is told from it.
    double middleY = 0, reach = 0;
};

// The tooth of `gear` (1 pinion, 2 wheel) generated on a copy of `s` with the wide contour
// `wide` (of at least kMostExportPoints points), no chord of a curve or a land further than
// `tolerance` mm from it by the generator's estimate. `into` keeps its memory where it can.
void generateToothOutline(const GearPairState& s, int gear, double tolerance, WideContour& wide, ToothOutline& into);

} // namespace gerolan
