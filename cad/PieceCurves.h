// The curves of all pieces of a section, fitted side by side on the machine's threads.
#pragma once

#include <Geom2d_BSplineCurve.hxx>

#include <vector>

#include "cad/GearSection.h"

namespace gerolan {

// pieceCurve of every piece, in the order of the pieces; the first failure of any is rethrown.
std::vector<Handle(Geom2d_BSplineCurve)> pieceCurves(const std::vector<OutlinePiece>& pieces);

} // namespace gerolan
