// The smooth curve of one piece of a section through its generated points.
#pragma once

#include <Geom2d_BSplineCurve.hxx>

#include <vector>

#include "cad/GearSection.h"

namespace gerolan {

// How far the curve of a piece may stray from the cubic through its points (mm).
inline constexpr double kFitTolerance = 1e-8;

// A B-spline through the points, its end poles the end points exactly: a line for two points;
// for more, the cubic interpolating them at their chord lengths, or a fit of fewer poles
// (degree 3 to 8, C2) where one stays within kFitTolerance of that cubic at every point and
// halfway between neighbours.
// std::invalid_argument for fewer than two points or two equal neighbours.
Handle(Geom2d_BSplineCurve) pieceCurve(const std::vector<Point2>& points);

} // namespace gerolan
