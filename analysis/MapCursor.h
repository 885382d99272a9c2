// The node of the design map that the keys move: placed nearest a point, stepped one node at a time, stopped at the map's edges.
#pragma once

#include <cstddef>

#include "analysis/MapBoundaries.h"

namespace gerolan {

// A node of a grid: x1 across (i), x2 up (j).
struct MapNodeIndex {
    std::size_t i = 0, j = 0;
    bool operator==(const MapNodeIndex&) const = default;
};

// The point lies within the grid's range of x1 and of x2.
bool onGrid(const MapGrid& grid, MapPoint point);

// The node nearest `point`, or the grid's centre node where the point lies off the grid. The grid
// has at least one node along each axis.
MapNodeIndex nodeNearest(const MapGrid& grid, MapPoint point);

// `node` moved by `across` nodes along x1 and `up` along x2, stopped at the grid's edges.
MapNodeIndex steppedNode(const MapGrid& grid, MapNodeIndex node, int across, int up);

// The x1 and x2 that the keys type for a node: its coefficients to a billionth, so that a field
// reads "0.2" where the grid holds 0.20000000000000018. Nodes lie at least a millionth apart.
MapPoint pointOf(const MapGrid& grid, MapNodeIndex node);

} // namespace gerolan
