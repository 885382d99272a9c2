// The node of the design map that the keys move: placed nearest a point, stepped one node at a time, stopped at the map's edges.
#include "analysis/MapCursor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gerolan {

namespace {

// Billionths per unit; the division of the whole number of them gives the decimal's nearest double.
constexpr double kTypedScale = 1e9;

double typed(double x) { return std::nearbyint(x * kTypedScale) / kTypedScale; }

// The index of the value nearest `x` in ascending `values`.
std::size_t nearestIndex(const std::vector<double>& values, double x) {
    const auto above = std::lower_bound(values.begin(), values.end(), x);
    if (above == values.begin()) return 0;
    if (above == values.end()) return values.size() - 1;
    const auto below = above - 1;
    return static_cast<std::size_t>((x - *below <= *above - x ? below : above) - values.begin());
}

std::size_t stepped(std::size_t index, int step, std::size_t count) {
    const auto moved = static_cast<long long>(index) + step;
    return static_cast<std::size_t>(std::clamp<long long>(moved, 0, static_cast<long long>(count) - 1));
}

} // namespace

bool onGrid(const MapGrid& grid, MapPoint point) {
    return point.x1 >= grid.x1.front() && point.x1 <= grid.x1.back() && point.x2 >= grid.x2.front() &&
           point.x2 <= grid.x2.back();
}

MapNodeIndex nodeNearest(const MapGrid& grid, MapPoint point) {
    if (!onGrid(grid, point)) return {(grid.x1.size() - 1) / 2, (grid.x2.size() - 1) / 2};
    return {nearestIndex(grid.x1, point.x1), nearestIndex(grid.x2, point.x2)};
}

MapNodeIndex steppedNode(const MapGrid& grid, MapNodeIndex node, int across, int up) {
    return {stepped(node.i, across, grid.x1.size()), stepped(node.j, up, grid.x2.size())};
}

MapPoint pointOf(const MapGrid& grid, MapNodeIndex node) { return {typed(grid.x1[node.i]), typed(grid.x2[node.j])}; }

} // namespace gerolan
