// The node the design map's keys move: nearest the pair, the centre off the map, one node a step, stopped at the edges.
#include <gtest/gtest.h>

#include "analysis/MapCursor.h"

namespace gerolan {
namespace {

// Five nodes across from -1 to 1 and four up from 0 to 0.6.
MapGrid smallGrid() {
    MapGrid grid;
    grid.x1 = {-1, -0.5, 0, 0.5, 1};
    grid.x2 = {0, 0.2, 0.4, 0.6};
    grid.nodes.resize(grid.x1.size() * grid.x2.size());
    return grid;
}

TEST(MapCursor, StartsAtTheNodeNearestThePointOrAtTheCentreOffTheMap) {
    const MapGrid grid = smallGrid();
    struct Case {
        MapPoint point;
        MapNodeIndex node;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}},        {{0.26, 0.29}, {3, 1}}, {{-0.24, 0.31}, {2, 2}},
        {{-1, 0.6}, {0, 3}},     {{1, 0.6}, {4, 3}},     {{0.7, 0.1}, {3, 0}},
        // Off the map in either coordinate: the centre.
        {{1.01, 0.3}, {2, 1}},   {{0, -0.01}, {2, 1}},   {{-3, 5}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x1) + " " + std::to_string(c.point.x2));
        EXPECT_TRUE(nodeNearest(grid, c.point) == c.node);
    }
    EXPECT_TRUE(onGrid(grid, {1, 0.6}));
    EXPECT_FALSE(onGrid(grid, {1, 0.61}));
}

TEST(MapCursor, StepsOneNodeAndStopsAtTheEdges) {
    const MapGrid grid = smallGrid();
    MapNodeIndex node{2, 1};
    node = steppedNode(grid, node, 1, 0);
    EXPECT_TRUE(node == (MapNodeIndex{3, 1}));
    EXPECT_EQ(pointOf(grid, node).x1, 0.5);
    EXPECT_EQ(pointOf(grid, node).x2, 0.2);
    for (int step = 0; step < 4; ++step) node = steppedNode(grid, node, 1, 1);
    EXPECT_TRUE(node == (MapNodeIndex{4, 3})) << "stopped at the right and top edges";
    for (int step = 0; step < 9; ++step) node = steppedNode(grid, node, -1, -1);
    EXPECT_TRUE(node == (MapNodeIndex{0, 0})) << "stopped at the left and bottom edges";
    EXPECT_TRUE(steppedNode(grid, node, 0, -1) == node);
}

// A grid's nodes carry the last digits of their arithmetic; the keys type the decimals of the axes.
TEST(MapCursor, TypesTheNodesCoefficientsToABillionth) {
    MapGrid grid;
    for (int k = 0; k < 21; ++k) grid.x1.push_back(-3 + 4.0 * k / 20);
    grid.x2 = {-1e-6, 0, 1e-6};
    ASSERT_NE(grid.x1[16], 0.2);
    EXPECT_EQ(pointOf(grid, {16, 0}).x1, 0.2);
    EXPECT_EQ(pointOf(grid, {3, 0}).x1, -2.4);
    EXPECT_NEAR(pointOf(grid, {16, 0}).x1, grid.x1[16], 1e-9);
    EXPECT_EQ(pointOf(grid, {0, 0}).x2, -1e-6) << "the narrowest map's nodes stay apart";
    EXPECT_EQ(pointOf(grid, {0, 2}).x2, 1e-6);
}

} // namespace
} // namespace gerolan
