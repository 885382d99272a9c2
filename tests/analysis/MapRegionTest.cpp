// The design map on grids written by hand: the sound region asks both tips for the least
// thickness, and a saddle cell's two lines cut off the corners on the other side from its middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/DesignMap.h"
#include "analysis/ParallelFor.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

MapNode soundNode() {
    MapNode node;
    node.computed = true;
    node.san1 = node.san2 = 2.0;
    node.epsAlpha = 1.5;
    return node;
}

TEST(MapRegion, BothTipsAtLeastTheLeastThickness) {
    DesignMap map;
    map.leastTipThickness = 0.8;  // sanMin* 0.2 of mn 4
    const struct {
        const char* name;
        double san1, san2;
        bool sound;
    } cases[] = {
        {"both thick", 2.0, 2.0, true},
        {"the pinion's tip at the limit", 0.8, 2.0, true},
        {"the wheel's tip at the limit", 2.0, 0.8, true},
        {"the pinion's tip thinner", 0.79, 2.0, false},
        {"the wheel's tip thinner", 2.0, 0.79, false},
    };
    for (const auto& c : cases) {
        MapNode node = soundNode();
        node.san1 = c.san1;
        node.san2 = c.san2;
        EXPECT_EQ(map.sound(node), c.sound) << c.name;
    }
}

// The side of the grid cell x1, x2 in {0, 0.5} that a boundary point lies on: a point refined
// along an edge keeps that edge's grid coordinate exactly.
std::string sideOf(const MapPoint& p) {
    if (p.x2 == 0 && p.x1 > 0 && p.x1 < 0.5) return "bottom";
    if (p.x2 == 0.5 && p.x1 > 0 && p.x1 < 0.5) return "top";
    if (p.x1 == 0 && p.x2 > 0 && p.x2 < 0.5) return "left";
    if (p.x1 == 0.5 && p.x2 > 0 && p.x2 < 0.5) return "right";
    return "off the edges";
}

// One cell whose corners alternate in sign; the pair's own nodes are only probed to refine the
// crossings along the edges.
TEST(MapRegion, SaddleCellCutsOffTheCornersUnlikeItsMiddle) {
    const TypedPair pair(Settings{});
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    using Sides = std::pair<std::string, std::string>;
    const struct {
        const char* name;
        std::array<double, 4> corners;  // bottom left, bottom right, top right, top left
        std::vector<Sides> lines;       // each line's sides, in order of the names
    } cases[] = {
        // The middle (mean 1) above: the two corners below are cut off.
        {"middle above", {3, -1, 3, -1}, {{"bottom", "right"}, {"left", "top"}}},
        // The middle (mean -1) below: the two corners above are cut off.
        {"middle below", {1, -3, 1, -3}, {{"bottom", "left"}, {"right", "top"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapGrid grid;
        grid.x1 = grid.x2 = {0, 0.5};
        for (double value : {c.corners[0], c.corners[1], c.corners[3], c.corners[2]}) {
            MapNode node = soundNode();
            node.epsAlpha = value;
            grid.nodes.push_back(node);
        }
        std::vector<MapBoundary> boundaries;
        WorkerPool oneThread(1);
        ASSERT_TRUE(mapBoundaries(pair.state(), grid, {{"epsAlpha=0", MapQuantity::ContactRatio, 0}}, oneThread,
                                  nullptr, boundaries));
        ASSERT_EQ(boundaries.size(), 1u);
        std::vector<Sides> lines;
        for (const std::vector<MapPoint>& line : boundaries[0].lines) {
            ASSERT_EQ(line.size(), 2u);
            Sides sides{sideOf(line.front()), sideOf(line.back())};
            if (sides.second < sides.first) std::swap(sides.first, sides.second);
            lines.push_back(sides);
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace
} // namespace gerolan
