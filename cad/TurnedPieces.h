// Which pieces of a section are others turned about its centre: the same place on another tooth.
#pragma once

#include <cstddef>
#include <vector>

#include "cad/GearSection.h"

namespace gerolan {

// How far a point may stand from the turned point of the piece it is matched with (mm): the
// rounding of a tooth's points placed by a rotation, far below the curves' own fit.
inline constexpr double kTurnedPointTolerance = 1e-9;

// Piece `source` (never a later one) turned by (cos, sin) `turn` about the centre.
struct TurnedPiece {
    std::size_t source = 0;
    Point2 turn{1, 0};
};

// For every piece, the first piece of the same kind and number of points that it is, turned
// about `centre`, within kTurnedPointTolerance at every point; itself, unturned, where none is.
std::vector<TurnedPiece> turnedPieces(const std::vector<OutlinePiece>& pieces, Point2 centre);

} // namespace gerolan
