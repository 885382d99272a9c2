// The smooth curve of one piece of a section through its generated points.
#pragma once

#include <Geom2d_BSplineCurve.hxx>

#include <vector>

#include "cad/GearSection.h"

namespace gerolan {

// How far the curve of a piece may stray from its points, and between them how much farther
// than the cubic through them from the curve they come from (mm): at least kLeastFitTolerance,
// else the share kFitShareOfTolerance of the export tolerance. The points stand on the tooth,
// so the fit takes a small part of the tolerance and leaves the rest to the curve between
// them; the solid and the DXF through the same points agree far within it.
inline constexpr double kLeastFitTolerance = 1e-8;
inline constexpr double kFitShareOfTolerance = 0.002;
double fitTolerance(double exportTolerance);

// A B-spline through the points, its end poles the end points exactly: a line for two points;
// for more, the cubic interpolating them at their chord lengths, or a fit of fewer poles
// (degree 3 to 8, C2) where one passes within `tolerance` of every point and halfway between
// neighbours keeps as close as that cubic, within `tolerance`, to the local polynomial
// through the six points about them.
// std::invalid_argument for fewer than two points or two equal neighbours.
Handle(Geom2d_BSplineCurve) pieceCurve(const std::vector<Point2>& points, double tolerance);

} // namespace gerolan
