// The boundaries of the design map: where a criterion changes sign on the grid, refined along the grid's edges and joined into lines.
#include "analysis/MapBoundaries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "analysis/ParallelFor.h"
#include "core/Global.h"

namespace gerolan {

namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

bool above(double value) { return value >= 0; }

// The point of the straight line through (a, fa) and (b, fb) where it crosses 0.
double interpolated(double a, double fa, double b, double fb) {
    if (!(fb != fa) || !std::isfinite(fa) || !std::isfinite(fb)) return (a + b) / 2;
    return a - fa * (b - a) / (fb - fa);
}

// One edge of the grid on which a criterion changes sign: the nodes at its ends and which axis runs along it.
struct Crossing {
    std::size_t criterion;
    std::size_t edge;       // the edge's number (EdgeNumbers)
    bool alongX1;           // x2 fixed, x1 runs from node (i, j) to (i + 1, j)
    std::size_t i, j;
    double valueA, valueB;  // the criterion at the two ends
    MapPoint point;
};

// Edges of an n1 x n2 grid: those along x1 first, row by row, then those along x2, column by column.
struct EdgeNumbers {
    std::size_t n1, n2;
    std::size_t alongX1(std::size_t i, std::size_t j) const { return j * (n1 - 1) + i; }
    std::size_t alongX2(std::size_t i, std::size_t j) const { return (n1 - 1) * n2 + i * (n2 - 1) + j; }
};

std::vector<double> criterionValues(const MapGrid& grid, const MapCriterion& criterion) {
    std::vector<double> values(grid.nodes.size());
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = criterionValue(grid.nodes[k], criterion);
    return values;
}

bool changesSign(double a, double b) { return !std::isnan(a) && !std::isnan(b) && above(a) != above(b); }

void findCrossings(const MapGrid& grid, const std::vector<double>& values, std::size_t criterion,
                   std::vector<Crossing>& out) {
    const std::size_t n1 = grid.x1.size(), n2 = grid.x2.size();
    const EdgeNumbers edges{n1, n2};
    for (std::size_t j = 0; j < n2; ++j)
        for (std::size_t i = 0; i + 1 < n1; ++i) {
            const double a = values[j * n1 + i], b = values[j * n1 + i + 1];
            if (changesSign(a, b)) out.push_back({criterion, edges.alongX1(i, j), true, i, j, a, b, {}});
        }
    for (std::size_t i = 0; i < n1; ++i)
        for (std::size_t j = 0; j + 1 < n2; ++j) {
            const double a = values[j * n1 + i], b = values[(j + 1) * n1 + i];
            if (changesSign(a, b)) out.push_back({criterion, edges.alongX2(i, j), false, i, j, a, b, {}});
        }
}

void refineAlongX1(const GearPairState& pair, const MapGrid& grid, const MapCriterion& criterion, Crossing& c) {
    const double x2 = grid.x2[c.j];
    const auto probe = [&pair, x2](double x1) { return mapNode(pair, x1, x2); };
    c.point = {refinedCrossing(probe, criterion, grid.x1[c.i], c.valueA, grid.x1[c.i + 1], c.valueB), x2};
}

// `column` is the pair with the crossing's x1 typed; where that x1 meets the pair's x2 beyond a
// critical sum, each node is typed by itself, x2 first.
void refineAlongX2(const GearPairState& pair, const ShiftTyped& column, const MapGrid& grid,
                   const MapCriterion& criterion, Crossing& c) {
    const double x1 = grid.x1[c.i];
    const auto probe = [&](double x2) {
        return column.stoppedByCriticalSum() ? mapNode(pair, x1, x2) : column.node(x2);
    };
    c.point = {x1, refinedCrossing(probe, criterion, grid.x2[c.j], c.valueA, grid.x2[c.j + 1], c.valueB)};
}

// The crossings refined together: each one along x1 alone, and those along x2 column by column,
// so that x1 is typed once for all the crossings of a column.
std::vector<std::vector<std::size_t>> refinementGroups(const std::vector<Crossing>& crossings) {
    std::vector<std::vector<std::size_t>> groups;
    std::map<std::size_t, std::size_t> groupOfColumn;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const Crossing& c = crossings[k];
        if (c.alongX1) {
            groups.push_back({k});
            continue;
        }
        const auto [at, added] = groupOfColumn.try_emplace(c.i, groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(k);
    }
    return groups;
}

void refineGroup(const GearPairState& pair, const MapGrid& grid, const std::vector<MapCriterion>& criteria,
                 const std::vector<std::size_t>& group, std::vector<Crossing>& crossings) {
    Crossing& first = crossings[group.front()];
    if (first.alongX1) {
        refineAlongX1(pair, grid, criteria[first.criterion], first);
        return;
    }
    const ShiftTyped column(pair, kPinionShiftField, grid.x1[first.i]);
    for (std::size_t k : group) refineAlongX2(pair, column, grid, criteria[crossings[k].criterion], crossings[k]);
}

// ---- Joining the crossings into lines: the cells of the grid, then the chains of their segments ----

struct Segment {
    std::size_t from, to;  // edge numbers
};

// The segments of one cell whose corners (i, j) .. (i + 1, j + 1) have the given values.
void cellSegments(const EdgeNumbers& edges, std::size_t i, std::size_t j, const std::array<double, 4>& corner,
                  std::vector<Segment>& out) {
    // Corners counter-clockwise from (i, j); the edge k runs from corner k to corner k + 1.
    const std::array<std::size_t, 4> edge = {edges.alongX1(i, j), edges.alongX2(i + 1, j), edges.alongX1(i, j + 1),
                                             edges.alongX2(i, j)};
    std::array<bool, 4> crossed{};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        crossed[k] = changesSign(corner[k], corner[(k + 1) % 4]);
        count += crossed[k] ? 1 : 0;
    }
    if (count == 2) {
        std::size_t ends[2], taken = 0;
        for (int k = 0; k < 4; ++k)
            if (crossed[k]) ends[taken++] = edge[k];
        out.push_back({ends[0], ends[1]});
        return;
    }
    if (count != 4) return;
    // A saddle: the lines cut off the two corners whose side differs from the cell's middle.
    const bool middleAbove = above((corner[0] + corner[1] + corner[2] + corner[3]) / 4);
    const int first = above(corner[0]) == middleAbove ? 1 : 0;  // a corner cut off
    for (int k : {first, first + 2}) out.push_back({edge[(k + 3) % 4], edge[k]});
}

std::vector<Segment> segmentsOf(const MapGrid& grid, const std::vector<double>& values) {
    const std::size_t n1 = grid.x1.size(), n2 = grid.x2.size();
    const EdgeNumbers edges{n1, n2};
    std::vector<Segment> segments;
    for (std::size_t j = 0; j + 1 < n2; ++j)
        for (std::size_t i = 0; i + 1 < n1; ++i)
            cellSegments(edges, i, j,
                         {values[j * n1 + i], values[j * n1 + i + 1], values[(j + 1) * n1 + i + 1],
                          values[(j + 1) * n1 + i]},
                         segments);
    return segments;
}

// Chains the segments into polylines: first those that start at an open end, then the closed loops.
std::vector<std::vector<MapPoint>> chained(const std::vector<Segment>& segments,
                                           const std::map<std::size_t, MapPoint>& points) {
    std::map<std::size_t, std::vector<std::size_t>> touching;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        touching[segments[k].from].push_back(k);
        touching[segments[k].to].push_back(k);
    }
    std::vector<bool> used(segments.size(), false);
    std::vector<std::vector<MapPoint>> lines;
    const auto walk = [&](std::size_t start) {
        std::vector<MapPoint> line{points.at(start)};
        for (std::size_t at = start;;) {
            std::size_t next = segments.size();
            for (std::size_t k : touching[at])
                if (!used[k]) {
                    next = k;
                    break;
                }
            if (next == segments.size()) break;
            used[next] = true;
            at = segments[next].from == at ? segments[next].to : segments[next].from;
            line.push_back(points.at(at));
        }
        lines.push_back(std::move(line));
    };
    for (const auto& [edge, list] : touching)
        if (list.size() == 1 && !used[list[0]]) walk(edge);
    for (std::size_t k = 0; k < segments.size(); ++k)
        if (!used[k]) walk(segments[k].from);
    return lines;
}

} // namespace

double criterionValue(const MapNode& node, const MapCriterion& criterion) {
    if (criterion.quantity == MapQuantity::Computed) return node.computed ? 1.0 : -1.0;
    if (!node.computed) return kUndefined;
    switch (criterion.quantity) {
    case MapQuantity::UndercutMargin1: return node.undercutMargin1 - criterion.level;
    case MapQuantity::UndercutMargin2: return node.undercutMargin2 - criterion.level;
    case MapQuantity::TipThickness1: return node.san1 - criterion.level;
    case MapQuantity::TipThickness2: return node.san2 - criterion.level;
    case MapQuantity::ContactRatio: return node.epsAlpha - criterion.level;
    case MapQuantity::Interference1: return node.interference1 - criterion.level;
    case MapQuantity::Interference2: return node.interference2 - criterion.level;
    case MapQuantity::SlidingBalance: return node.slidingA - node.slidingE - criterion.level;
    case MapQuantity::TipBalance: return node.san1 - node.san2 - criterion.level;
    case MapQuantity::Computed: break;
    }
    return kUndefined;
}

std::string criterionWords(const MapCriterion& criterion) {
    const std::string tip = criterion.level > 0 ? "tip thickness sanMin·mn, " : "tip thickness 0, ";
    switch (criterion.quantity) {
    case MapQuantity::UndercutMargin1: return "undercut, pinion";
    case MapQuantity::UndercutMargin2: return "undercut, wheel";
    case MapQuantity::TipThickness1: return tip + "pinion";
    case MapQuantity::TipThickness2: return tip + "wheel";
    case MapQuantity::ContactRatio: return "εα = " + fixed(criterion.level, 1);
    // The pinion's margin is the wheel's tip against the pinion's form circle, and the reverse.
    case MapQuantity::Interference1: return "interference, wheel tip in pinion root";
    case MapQuantity::Interference2: return "interference, pinion tip in wheel root";
    case MapQuantity::Computed: return "critical sum";
    case MapQuantity::SlidingBalance: return "balanced sliding";
    case MapQuantity::TipBalance: return "equal tip thickness";
    }
    return {};
}

// Bisection for a quantity that only jumps; for the others the false position with the Illinois
// halving, each new node kept half a tolerance inside the bracket so that the bracket closes on
// the crossing from both sides. A node where the criterion is not defined ends the refinement.
double refinedCrossing(const std::function<MapNode(double)>& probe, const MapCriterion& criterion, double a,
                       double valueA, double b, double valueB) {
    const bool jumps = criterion.quantity == MapQuantity::Computed;
    int keptSide = 0;  // +1: a was kept by the last step, -1: b
    for (int pass = 0; pass < kMostRefinements && std::fabs(b - a) > kBoundaryTolerance; ++pass) {
        const double low = std::min(a, b) + kBoundaryTolerance / 2, high = std::max(a, b) - kBoundaryTolerance / 2;
        const double t = jumps ? (a + b) / 2 : std::clamp(interpolated(a, valueA, b, valueB), low, high);
        const double value = criterionValue(probe(t), criterion);
        if (std::isnan(value)) break;
        if (above(value) == above(valueA)) {
            a = t;
            valueA = value;
            if (keptSide == -1) valueB /= 2;
            keptSide = -1;
        } else {
            b = t;
            valueB = value;
            if (keptSide == 1) valueA /= 2;
            keptSide = 1;
        }
    }
    return jumps ? (a + b) / 2 : std::clamp(interpolated(a, valueA, b, valueB), std::min(a, b), std::max(a, b));
}

// The values of one criterion over the grid are needed only while its crossings and the segments
// that join them are found: one criterion's values at a time, not all of them, stay in memory.
bool mapBoundaries(const GearPairState& pair, const MapGrid& grid, const std::vector<MapCriterion>& criteria,
                   WorkerPool& workers, const std::atomic<bool>* cancel, std::vector<MapBoundary>& out) {
    out.clear();
    if (grid.x1.size() < 2 || grid.x2.size() < 2) return true;
    std::vector<std::vector<Segment>> segments;
    std::vector<Crossing> crossings;
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        const std::vector<double> values = criterionValues(grid, criteria[k]);
        findCrossings(grid, values, k, crossings);
        segments.push_back(segmentsOf(grid, values));
    }
    const std::vector<std::vector<std::size_t>> groups = refinementGroups(crossings);
    const bool finished = workers.parallelFor(groups.size(), cancel, [&](std::size_t g) {
        refineGroup(pair, grid, criteria, groups[g], crossings);
    });
    if (!finished) return false;
    std::vector<std::map<std::size_t, MapPoint>> points(criteria.size());
    for (const Crossing& c : crossings) points[c.criterion][c.edge] = c.point;
    for (std::size_t k = 0; k < criteria.size(); ++k) out.push_back({criteria[k].name, criterionWords(criteria[k]), chained(segments[k], points[k])});
    return true;
}

} // namespace gerolan
