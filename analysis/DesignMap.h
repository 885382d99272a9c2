// The design map of a pair: its criteria on a grid of x1 and x2, computed on copies of the pair in worker threads, and their boundaries.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "analysis/DesignMapSettings.h"
#include "analysis/MapBoundaries.h"
#include "core/GearPairState.h"

namespace gerolan {

struct DesignMap {
    MapFrame frame;
    MapGrid grid;
    std::vector<MapBoundary> boundaries;
    double leastTipThickness = 0;  // sanMin* * mn (mm)
    // The nodes that the program refuses, and those in the sound region.
    std::size_t refusedNodes = 0, soundNodes = 0;
    // False for the coarse map that comes before the whole one.
    bool whole = false;

    // Taken, free of undercut, both tips at least leastTipThickness thick, a contact ratio of at
    // least 1 and no tip cutting into the mating fillet.
    bool sound(const MapNode& node) const;
};

// How a map is computed: its threads (0: one per core the process may run on), started once for
// the whole computation, the flag that cancels it, and what the caller is told on the way. Both
// callbacks are called from worker threads, one call at a time.
struct MapRun {
    unsigned threads = 0;
    const std::atomic<bool>* cancel = nullptr;
    // The share of the work done, 0 to 1.
    std::function<void(double)> progress;
    // A coarse map first (about kCoarseMapNodes along each axis, its boundaries refined), then
    // the whole one.
    std::function<void(const DesignMap&)> stage;
};

inline constexpr int kCoarseMapNodes = 26;

// The criteria whose boundaries a map draws for this pair: undercut, pointed tips, the least tip
// thickness, epsAlpha = 1 and every tenth above it up to `highestContactRatio`, interference,
// the critical sums, balanced sliding and equal tip thicknesses.
std::vector<MapCriterion> mapCriteria(const GearPairState& pair, double highestContactRatio);

// The map of the pair's settings (mapFrame). A frame with a problem gives a map with no nodes;
// a cancelled computation one with `whole` false.
DesignMap computeDesignMap(const GearPairState& pair, const MapRun& run);

// One line for each: what share of the plane could not be computed, and the sound region (in
// words when it is empty).
std::vector<std::string> mapSummary(const DesignMap& map);

} // namespace gerolan
