// The helical turn of a section as a polynomial B-spline in the height, so that a curve carried
// along the helix is one B-spline surface.
#pragma once

#include <vector>

#include "cad/GearSection.h"
#include "cad/HelixTurn.h"

namespace gerolan {

// (cos angle(z), sin angle(z)) for z in [0, facewidth] as sum over j of N_j(z)·rotations[j],
// clamped, with z itself = sum over j of N_j(z)·heights[j] exactly. The rotation at both ends
// is exact: (1, 0) at z = 0, (cos, sin) of angle(facewidth) at the top.
struct HelixSpline {
    int degree = 1;
    std::vector<double> knots;       // distinct, 0 .. facewidth
    std::vector<int> multiplicities;  // degree + 1 at both ends, 1 inside
    std::vector<Point2> rotations;    // (cos, sin) poles
    std::vector<double> heights;      // z poles
};

// The spline with the fewest poles found whose point at distance `radius` from the centre stays
// within `tolerance` of the exact helical motion: degree 1 with two poles for a spur gear.
HelixSpline helixSpline(const HelixTurn& turn, double facewidth, double radius, double tolerance);

// The rotation of the spline at height z (its evaluation).
Point2 splineRotation(const HelixSpline& spline, double z);

} // namespace gerolan
