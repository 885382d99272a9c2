// The curves of all pieces of a section: each shape fitted once, side by side on the machine's
// threads, and the same place on every other tooth given that curve turned.
#pragma once

#include <Geom2d_BSplineCurve.hxx>

#include <vector>

#include "cad/GearSection.h"

namespace gerolan {

// pieceCurve of every piece to the fit `tolerance`, in the order of the pieces; a piece that is an earlier one turned
// about `centre` (turnedPieces) takes that one's curve turned, its end poles its own end points
// exactly, so that the pieces still join where their points do. The first failure of any fit
// is rethrown.
std::vector<Handle(Geom2d_BSplineCurve)> pieceCurves(const std::vector<OutlinePiece>& pieces, Point2 centre, double tolerance);

} // namespace gerolan
