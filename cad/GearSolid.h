// The solid of one gear: its transverse section carried across the facewidth, turned by the
// helix, with smooth flanks through the generated points.
#pragma once

#include <TopoDS_Solid.hxx>

#include "cad/GearSection.h"
#include "cad/HelixTurn.h"

namespace gerolan {

// How far the flank surfaces may stray from the exact helical motion of the section (mm).
inline constexpr double kHelixTolerance = 1e-8;

// The section at z = 0, carried to z = facewidth > 0 and turned by angle(z) about the centre.
// Each piece is the B-spline of pieceCurve through its points, to the fit tolerance of the
// section's export tolerance (the least one where it has none), carried along
// the helix as one B-spline surface; the faces share their edges, so the solid is closed
// without sewing. An internal wheel (rimDiameter set) is the ring between the rim cylinder and
// the toothing. The section must be closed, its pieces joined exactly, each with at least two
// distinct points; std::invalid_argument otherwise.
TopoDS_Solid gearSolid(const GearSection& section, double facewidth, const HelixTurn& turn);

} // namespace gerolan
