// Which pieces of a section are others turned about its centre: the same place on another tooth.
#include "cad/TurnedPieces.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace gerolan {

namespace {

// Gives the point as seen from the centre, so that the turn can be worked out as a rotation about
// the origin.
Point2 relative(Point2 p, Point2 centre) { return {p.x - centre.x, p.y - centre.y}; }

// The turn about the centre that carries `from`'s points onto `to`'s, if one does.
std::optional<Point2> turnBetween(const std::vector<Point2>& from, const std::vector<Point2>& to, Point2 centre) {
    // front() and the shared index below need two non-empty lists of equal length; turnedPieces
    // keeps to this by skipping empty pieces and comparing within one key.
    const Point2 a = relative(from.front(), centre), b = relative(to.front(), centre);
    const double radius = std::hypot(a.x, a.y);
    // A first point on the centre has no direction to measure an angle from. The negated test also
    // turns away a radius that is not a number.
    if (!(radius > 0) || std::fabs(std::hypot(b.x, b.y) - radius) > kTurnedPointTolerance) return std::nullopt;
    // Cross and dot product give the signed angle from a to b: a = (1, 0) and b = (0, 1) give
    // atan2(1, 0), a quarter turn, stored as (0, 1).
    const double angle = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    const Point2 turn{std::cos(angle), std::sin(angle)};
    // The angle comes from the first points alone, so every point has to confirm it.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Point2 p = relative(from[i], centre), q = relative(to[i], centre);
        if (std::hypot(p.x * turn.x - p.y * turn.y - q.x, p.x * turn.y + p.y * turn.x - q.y) > kTurnedPointTolerance)
            return std::nullopt;
    }
    return turn;
}

} // namespace

std::vector<TurnedPiece> turnedPieces(const std::vector<OutlinePiece>& pieces, Point2 centre) {
    std::map<std::pair<PieceKind, std::size_t>, std::vector<std::size_t>> sources;
    std::vector<TurnedPiece> turned(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<Point2>& points = pieces[i].points;
        turned[i].source = i;
        if (points.empty()) continue;
        std::vector<std::size_t>& candidates = sources[{pieces[i].kind, points.size()}];
        // Only pieces that matched nothing become candidates, so a source is itself unturned and
        // no chain of turns has to be followed.
        for (const std::size_t candidate : candidates)
            if (const std::optional<Point2> turn = turnBetween(pieces[candidate].points, points, centre)) {
                turned[i] = {candidate, *turn};
                break;
            }
        if (turned[i].source == i) candidates.push_back(i);
    }
    return turned;
}

} // namespace gerolan
