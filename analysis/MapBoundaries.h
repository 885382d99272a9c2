// The boundaries of the design map: where a criterion changes sign on the grid, refined along the grid's edges and joined into lines.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "analysis/MapNode.h"
#include "core/GearPairState.h"

namespace gerolan {

class WorkerPool;

// A boundary point lies within this distance (in x) of where the criterion changes sign.
inline constexpr double kBoundaryTolerance = 1e-6;
// A refinement that has not closed its bracket after this many nodes takes the point it has.
inline constexpr int kMostRefinements = 100;

struct MapPoint {
    double x1 = 0, x2 = 0;
};

// What a boundary separates: the side where a node's quantity less `level` is 0 or above from the
// side where it is below 0.
enum class MapQuantity {
    UndercutMargin1, UndercutMargin2,
    TipThickness1, TipThickness2,
    ContactRatio,
    Interference1, Interference2,
    Computed,         // +1 where the pair is taken, -1 where it is refused: changes only by a jump
    SlidingBalance,   // slidingA - slidingE
    TipBalance,       // san1 - san2
};

struct MapCriterion {
    std::string name;  // as the map file names the boundary: "undercut1", "epsAlpha=1.1"
    MapQuantity quantity;
    double level = 0;
};

// The criterion in words, as the map window labels its boundary: "undercut, pinion", "εα = 1.1",
// "tip thickness sanMin·mn, wheel" (a tip thickness above 0 is the least one).
std::string criterionWords(const MapCriterion& criterion);

// The criterion at a node; not a number where it is not defined there (a refused node for
// every criterion but Computed, a sliding at a base tangent point).
double criterionValue(const MapNode& node, const MapCriterion& criterion);

// The grid of a map: x1 across (i), x2 up (j), nodes[j * x1.size() + i].
struct MapGrid {
    std::vector<double> x1, x2;
    std::vector<MapNode> nodes;
    const MapNode& at(std::size_t i, std::size_t j) const { return nodes[j * x1.size() + i]; }
};

struct MapBoundary {
    std::string name;
    // The criterion in words, for the window.
    std::string words;
    // Polylines through the refined points, each in the order the line runs.
    std::vector<std::vector<MapPoint>> lines;
};

// Where the criterion changes sign between the nodes t = a and t = b of one edge, as the node at
// `probe(t)` tells it, to kBoundaryTolerance.
double refinedCrossing(const std::function<MapNode(double)>& probe, const MapCriterion& criterion, double a,
                       double valueA, double b, double valueB);

// The boundaries of `criteria` on the grid of `pair`, every crossing refined on copies of the pair
// in the threads of `workers`. False, with the boundaries incomplete, when *cancel was set.
bool mapBoundaries(const GearPairState& pair, const MapGrid& grid, const std::vector<MapCriterion>& criteria,
                   WorkerPool& workers, const std::atomic<bool>* cancel, std::vector<MapBoundary>& out);

} // namespace gerolan
