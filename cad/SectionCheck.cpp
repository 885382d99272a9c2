// Whether the section of a gear can be exported.
#include "cad/SectionCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "profile/ToothToTolerance.h"
#include "core/Global.h"

namespace gerolan {

namespace {

std::string gearName(const GearSection& section) { return section.gear == 1 ? "pinion" : "wheel"; }

std::string whereIs(const OutlinePiece& piece) {
    return std::string(pieceKindName(piece.kind)) + " of tooth " + std::to_string(piece.tooth);
}

// The closed outline as a list of edges, each ending at `to` and belonging to piece `piece`.
struct Edges {
    std::vector<Point2> vertices;  // vertex i is the end of edge i; edge 0 starts at the last vertex
    // Runs parallel to `vertices`, so that an edge found at fault can be traced back to its piece
    // and tooth.
    std::vector<std::size_t> piece;
};

// The first point of each piece is left out because it repeats the end of the piece before;
// keeping it would add an edge of zero length. Pieces of 3 and 4 points give 2 + 3 = 5 edges.
Edges edgesOf(const GearSection& section) {
    Edges edges;
    for (std::size_t p = 0; p < section.pieces.size(); ++p) {
        const std::vector<Point2>& points = section.pieces[p].points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            edges.vertices.push_back(points[i]);
            edges.piece.push_back(p);
        }
    }
    return edges;
}

// Twice the signed area of the triangle abc: positive with c to the left of a to b, 0 when the
// three are in line. For (0,0), (2,0), (1,3) it is 6.
double orientation(Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Tests only the bounding box of ab, so it tells whether p is on the segment only when p is
// already known to be in line with it.
bool within(Point2 a, Point2 b, Point2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int signOf(double v) { return (v > 0) - (v < 0); }

// True when the closed segments ab and cd have a point in common.
bool segmentsMeet(Point2 a, Point2 b, Point2 c, Point2 d) {
    // Signs are multiplied below instead of the areas, whose product could underflow to 0 for tiny
    // triangles.
    const int o1 = signOf(orientation(a, b, c)), o2 = signOf(orientation(a, b, d));
    const int o3 = signOf(orientation(c, d, a)), o4 = signOf(orientation(c, d, b));
    // A proper crossing has the ends of each segment strictly on opposite sides of the other;
    // touching ends and overlaps in line are left to the next test.
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) || (o3 == 0 && within(c, d, a)) ||
           (o4 == 0 && within(c, d, b));
}

// A square grid over the outline's bounding box; cells are named by one number.
struct Grid {
    double x0 = 0, y0 = 0, cell = 1;
    std::int64_t columns = 1;

    std::int64_t column(double x) const { return static_cast<std::int64_t>(std::floor((x - x0) / cell)); }
    std::int64_t row(double y) const { return static_cast<std::int64_t>(std::floor((y - y0) / cell)); }
    // Row by row: with 10 columns, column 3 of row 2 is cell 23. Columns must stay within 0 to
    // columns - 1, or two cells would share a number.
    std::uint64_t key(std::int64_t c, std::int64_t r) const { return static_cast<std::uint64_t>(r * columns + c); }
};

// Needs at least one vertex; checkSection makes sure of three. The total length includes the
// closing edge from the last vertex to the first.
Grid gridFor(const std::vector<Point2>& vertices) {
    Grid grid;
    double x1 = vertices[0].x, y1 = vertices[0].y, total = 0;
    grid.x0 = x1;
    grid.y0 = y1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point2 a = vertices[i == 0 ? vertices.size() - 1 : i - 1], b = vertices[i];
        total += std::hypot(b.x - a.x, b.y - a.y);
        grid.x0 = std::min(grid.x0, b.x);
        grid.y0 = std::min(grid.y0, b.y);
        x1 = std::max(x1, b.x);
        y1 = std::max(y1, b.y);
    }
    const double span = std::max(x1 - grid.x0, y1 - grid.y0);
    // Two mean edges, but no more cells across than about the square root of the edge count times 4.
    const double fewest = span / (4 * std::sqrt(static_cast<double>(vertices.size())) + 1);
    // With 10000 vertices, a span of 100 and a mean edge of 0.05, two edges make 0.1 but `fewest`
    // is 100 / 401, about 0.249, and wins. The last bound keeps the cell above zero if all points
    // coincide.
    grid.cell = std::max({2 * total / static_cast<double>(vertices.size()), fewest, 1e-12});
    // A little margin so that a point on a cell's border is found in both cells.
    grid.x0 -= grid.cell;
    grid.y0 -= grid.cell;
    // The shift by one cell puts the outline at column 1 and up, and the 3 spare columns keep the
    // far side, with its margin, inside the row.
    grid.columns = static_cast<std::int64_t>(std::ceil(span / grid.cell)) + 3;
    return grid;
}

// Appends the cells that the segment ab passes through, column by column, with a small margin.
void cellsOf(const Grid& grid, Point2 a, Point2 b, std::uint32_t edge, std::vector<std::pair<std::uint64_t, std::uint32_t>>& out) {
    const double margin = grid.cell * 1e-6;
    // Left to right, so the columns can be walked upwards; the direction of the edge does not
    // matter here.
    if (a.x > b.x) std::swap(a, b);
    const std::int64_t first = grid.column(a.x - margin), last = grid.column(b.x + margin);
    const double dx = b.x - a.x;
    for (std::int64_t c = first; c <= last; ++c) {
        const double left = std::max(a.x, grid.x0 + static_cast<double>(c) * grid.cell);
        const double right = std::min(b.x, grid.x0 + static_cast<double>(c + 1) * grid.cell);
        double yLeft = a.y, yRight = b.y;
        // A vertical edge keeps its full height range, which also avoids dividing by zero.
        if (dx > 0) {
            yLeft = a.y + (b.y - a.y) * ((left - a.x) / dx);
            yRight = a.y + (b.y - a.y) * ((right - a.x) / dx);
        }
        // Within one column the edge is straight, so its rows are those between its heights at the
        // two sides.
        const std::int64_t low = grid.row(std::min(yLeft, yRight) - margin);
        const std::int64_t high = grid.row(std::max(yLeft, yRight) + margin);
        for (std::int64_t r = low; r <= high; ++r) out.push_back({grid.key(c, r), edge});
    }
}

// Edges that follow each other share a vertex and would always count as meeting. The second case
// is the closing pair: of 100 edges, 0 and 99 differ by 99.
bool neighbours(std::size_t i, std::size_t j, std::size_t count) {
    const std::size_t d = i > j ? i - j : j - i;
    return d <= 1 || d == count - 1;
}

// The first two edges found that meet though they are not neighbours, if any.
std::optional<std::pair<std::size_t, std::size_t>> crossingEdges(const Edges& edges) {
    const std::vector<Point2>& v = edges.vertices;
    const std::size_t count = v.size();
    auto start = [&](std::size_t i) { return v[i == 0 ? count - 1 : i - 1]; };
    const Grid grid = gridFor(v);
    std::vector<std::pair<std::uint64_t, std::uint32_t>> cells;
    cells.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) cellsOf(grid, start(i), v[i], static_cast<std::uint32_t>(i), cells);
    // Edges that meet have a cell in common, so sorting by cell brings every candidate pair into
    // one run and spares comparing all edges with each other.
    std::sort(cells.begin(), cells.end());
    for (std::size_t runStart = 0; runStart < cells.size();) {
        std::size_t runEnd = runStart;
        while (runEnd < cells.size() && cells[runEnd].first == cells[runStart].first) ++runEnd;
        for (std::size_t i = runStart; i < runEnd; ++i) {
            for (std::size_t j = i + 1; j < runEnd; ++j) {
                const std::size_t e = cells[i].second, f = cells[j].second;
                if (e == f || neighbours(e, f, count)) continue;
                // Within a run the edges are in ascending order, so e is the earlier one along the
                // outline.
                if (segmentsMeet(start(e), v[e], start(f), v[f])) return std::pair{e, f};
            }
        }
        runStart = runEnd;
    }
    return std::nullopt;
}

std::string notFinite(const GearSection& section) {
    for (const OutlinePiece& piece : section.pieces)
        for (const Point2& p : piece.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return gearName(section) + ": the " + whereIs(piece) + " holds a point that is not a finite number";
    return {};
}

// How far the outline reaches from the gear centre: its nearest and its farthest point.
struct Reach {
    double nearest = 0, farthest = 0;
};

Reach reachOf(const GearSection& section) {
    Reach reach{INFINITY, 0};
    for (const OutlinePiece& piece : section.pieces)
        for (const Point2& p : piece.points) {
            const double r = std::hypot(p.x - section.centre.x, p.y - section.centre.y);
            reach.nearest = std::min(reach.nearest, r);
            reach.farthest = std::max(reach.farthest, r);
        }
    return reach;
}

double circleDiameter(const GearSection& section, const std::string& name) {
    for (const SectionCircle& circle : section.circles)
        if (circle.name == name) return circle.diameter;
    return 0;
}

// How far beyond its tip or root circle an outline may reach: the rounding of the points generated on it.
constexpr double kBeyondByRounding = 1e-6;

// A tip circle inside the root circle (outside it on the internal wheel) is no gear that the
// tools can cut.
std::string tipInsideRoot(const GearSection& section) {
    const bool internal = section.rimDiameter.has_value();
    const double tip = circleDiameter(section, "tip"), root = circleDiameter(section, "root");
    if (internal ? tip < root : tip > root) return {};
    return gearName(section) + ": its tip circle of diameter " + significant(tip) + " mm lies " +
           (internal ? "outside" : "inside") + " its root circle of diameter " + significant(root) + " mm";
}

// Nor is an outline beyond its tip circle (outside it on an external gear, inside it on the
// internal wheel).
std::string beyondTip(const GearSection& section) {
    const bool internal = section.rimDiameter.has_value();
    const double tip = circleDiameter(section, "tip");
    const std::string gear = gearName(section);
    const Reach reach = reachOf(section);
    const double beyond = internal ? tip / 2 - reach.nearest : reach.farthest - tip / 2;
    if (!(beyond > kBeyondByRounding)) return {};
    std::string fault = gear + ": the outline reaches " + significant(beyond) + " mm beyond the tip circle of diameter " +
                        significant(tip) + " mm";
    // The fillet runs up to the form circle, where the involute begins: beyond the tip there is no involute.
    const double form = circleDiameter(section, "form");
    if (internal ? form < tip : form > tip)
        fault += " (the form circle of diameter " + significant(form) + " mm, where the involute begins, lies beyond the tip: "
                 "the fillet runs past it)";
    return fault;
}

// Nor is an outline below its root circle, which the tool's tip cuts (inside it on an external
// gear, outside it on the internal wheel).
std::string beyondRoot(const GearSection& section) {
    const bool internal = section.rimDiameter.has_value();
    const double root = circleDiameter(section, "root");
    const Reach reach = reachOf(section);
    const double beyond = internal ? reach.farthest - root / 2 : root / 2 - reach.nearest;
    if (!(beyond > kBeyondByRounding)) return {};
    return gearName(section) + ": the outline reaches " + significant(beyond) + " mm below the root circle of diameter " +
           significant(root) + " mm";
}

std::string rimFault(const GearSection& section) {
    if (!section.rimDiameter) return {};
    const double reach = reachOf(section).farthest;
    const double root = circleDiameter(section, "root");
    const double rim = *section.rimDiameter;
    if (std::isfinite(rim) && rim > 2 * reach && rim > root) return {};
    return gearName(section) + ": the rim circle of diameter " + significant(rim) +
           " mm does not enclose the root circle of diameter " + significant(std::max(root, 2 * reach)) + " mm";
}

} // namespace

SectionProblem checkSection(const GearSection& section) {
    const std::string gear = gearName(section);
    if (section.toothCount < 1 || std::floor(section.toothCount) != section.toothCount)
        return {gear + ": " + significant(section.toothCount) + " teeth is not a whole number of teeth, so the gear does not close"};
    if (std::string fault = notFinite(section); !fault.empty()) return {fault};
    if (section.chordDeviation > section.tolerance)
        return {gear + ": the export tolerance of " + significant(section.tolerance) + " mm needs more than " +
                std::to_string(kMostExportPoints) + " points on a curve of its tooth; take a larger tolerance"};
    const Edges edges = edgesOf(section);
    if (edges.vertices.size() < 3) return {gear + ": the outline has fewer than three points"};
    if (std::string fault = rimFault(section); !fault.empty()) return {fault};
    if (std::string fault = tipInsideRoot(section); !fault.empty()) return {fault};
    if (const auto crossing = crossingEdges(edges)) {
        const OutlinePiece& a = section.pieces[edges.piece[crossing->first]];
        const OutlinePiece& b = section.pieces[edges.piece[crossing->second]];
        return {gear + ": the outline crosses itself where the " + whereIs(a) + " meets the " + whereIs(b) +
                " (the flanks cross: the undercut is too deep)"};
    }
    if (std::string fault = beyondTip(section); !fault.empty()) return {fault};
    return {beyondRoot(section)};
}

} // namespace gerolan
