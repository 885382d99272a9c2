// The design map of a pair: its criteria on a grid of x1 and x2, computed on copies of the pair in worker threads, and their boundaries.
#include "analysis/DesignMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>

#include "analysis/ParallelFor.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// Node k of n from min to max, the last exactly at max.
double gridValue(double min, double max, int k, int n) {
    // The last node is returned as max itself because the quotient may round to a neighbouring
    // value. The same test keeps a single node from dividing by 0. From -1 to 1 with 201 nodes,
    // node 50 lies at -1 + 2 * 50 / 200 = -0.5.
    return k == n - 1 ? max : min + (max - min) * k / (n - 1);
}

std::vector<double> gridValues(double min, double max, int n) {
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = gridValue(min, max, k, n);
    return values;
}

// The indices of the coarse grid: every stride-th node and the last.
std::vector<std::size_t> coarseIndices(std::size_t n) {
    // With 201 nodes the stride is 200 / 25 = 8, which gives 0, 8, ..., 192 and then 200: 26
    // indices. Up to 50 nodes the quotient is 0 or 1, so every node is taken and the caller skips
    // the coarse map. The lower limit of 1 keeps the loop below moving.
    const std::size_t stride = std::max<std::size_t>(1, (n - 1) / (kCoarseMapNodes - 1));
    std::vector<std::size_t> indices;
    // Stopping before n - 1 keeps the last node from being listed twice. The final step may be
    // shorter or longer than none: 60 nodes have stride 2 and end with 56, 58, 59.
    for (std::size_t k = 0; k < n - 1; k += stride) indices.push_back(k);
    indices.push_back(n - 1);
    return indices;
}

// Reports the progress of the whole computation: the nodes, then the boundaries as one share.
class Progress {
public:
    Progress(const MapRun& run, std::size_t nodes) : run_(run), nodes_(static_cast<double>(nodes)) {}
    void nodesDone(std::size_t count) {
        // The lock is held through the callback as well as the sum, so calls never overlap and the
        // reported share never falls. A callback must therefore not lead back into this object.
        const std::lock_guard lock(mutex_);
        done_ += static_cast<double>(count);
        if (run_.progress) run_.progress(std::min(1.0, kNodeShare * done_ / nodes_));
    }
    void stage(const DesignMap& map) {
        const std::lock_guard lock(mutex_);
        if (run_.stage) run_.stage(map);
        // A coarse map leaves the share where the nodes brought it; only the whole map lifts it
        // from at most 0.7 to 1.
        if (run_.progress && map.whole) run_.progress(1.0);
    }

private:
    static constexpr double kNodeShare = 0.7;
    const MapRun& run_;
    double nodes_, done_ = 0;
    std::mutex mutex_;
};

// The nodes (columns[c], rows[r]) of the full grid that are not computed yet. Each column's x1 is
// typed once for all its nodes; in a column whose x1 meets the pair's x2 beyond a critical sum,
// x2 comes first, and each row's x2 is typed once for the nodes of all such columns.
bool computeNodes(const GearPairState& pair, MapGrid& grid, std::vector<std::uint8_t>& computed,
                  const std::vector<std::size_t>& columns, const std::vector<std::size_t>& rows, WorkerPool& workers,
                  const MapRun& run, Progress& progress) {
    const std::size_t n1 = grid.x1.size();
    // Nodes are stored row by row, x1 running fastest: node (i, j) is at j * n1 + i in both
    // arrays.
    const auto fresh = [&](std::size_t i, std::size_t j) { return computed[j * n1 + i] == 0; };
    // Workers call this without a lock. That holds because each task of a pass owns its column or
    // its row, so no two tasks write the same element. The flags are bytes for the same reason: in
    // a std::vector<bool>, neighbouring flags share storage and could not be written from
    // different threads.
    const auto put = [&](std::size_t i, std::size_t j, const MapNode& node) {
        grid.nodes[j * n1 + i] = node;
        computed[j * n1 + i] = 1;
    };
    std::vector<std::uint8_t> wheelFirst(columns.size(), 0);
    const bool columnsDone = workers.parallelFor(columns.size(), run.cancel, [&](std::size_t c) {
        const std::size_t i = columns[c];
        const ShiftTyped column(pair, kPinionShiftField, grid.x1[i]);
        // The column is only marked here, and none of its nodes are counted as done; the pass over
        // the rows computes and counts them.
        if (column.stoppedByCriticalSum()) {
            wheelFirst[c] = 1;
            return;
        }
        std::size_t count = 0;
        for (std::size_t j : rows) {
            if (!fresh(i, j)) continue;
            put(i, j, column.node(grid.x2[j]));
            ++count;
        }
        progress.nodesDone(count);
    });
    // The row pass reads wheelFirst, so it may start only after every column has been visited. A
    // cancelled column pass returns false here, and with no marked column there is nothing left to
    // do.
    if (!columnsDone || std::find(wheelFirst.begin(), wheelFirst.end(), 1) == wheelFirst.end()) return columnsDone;
    return workers.parallelFor(rows.size(), run.cancel, [&](std::size_t r) {
        const std::size_t j = rows[r];
        const ShiftTyped row(pair, kWheelShiftField, grid.x2[j]);
        std::size_t count = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (wheelFirst[c] == 0 || !fresh(columns[c], j)) continue;
            put(columns[c], j, row.node(grid.x1[columns[c]]));
            ++count;
        }
        progress.nodesDone(count);
    });
}

// One index list serves both axes because the map has the same number of nodes along each. The
// nodes are appended with x1 running fastest, the order that the rest of the map code indexes by.
MapGrid subgrid(const MapGrid& grid, const std::vector<std::size_t>& indices) {
    MapGrid coarse;
    for (std::size_t i : indices) coarse.x1.push_back(grid.x1[i]);
    for (std::size_t j : indices) coarse.x2.push_back(grid.x2[j]);
    for (std::size_t j : indices)
        for (std::size_t i : indices) coarse.nodes.push_back(grid.at(i, j));
    return coarse;
}

// Infinite ratios are left out because mapCriteria counts upwards to this value and would never
// stop. Without a usable node the result is 0, which gives no contact ratio lines.
double highestContactRatio(const MapGrid& grid) {
    double highest = 0;
    for (const MapNode& node : grid.nodes)
        if (node.computed && std::isfinite(node.epsAlpha)) highest = std::max(highest, node.epsAlpha);
    return highest;
}

// The counts and the boundaries of a grid; false when cancelled.
bool completeMap(const GearPairState& pair, DesignMap& map, WorkerPool& workers, const MapRun& run) {
    // The counts are added to what the map already holds, so this runs once for each map, starting
    // from zero counts.
    for (const MapNode& node : map.grid.nodes) {
        if (!node.computed) ++map.refusedNodes;
        if (map.sound(node)) ++map.soundNodes;
    }
    return mapBoundaries(pair, map.grid, mapCriteria(pair, highestContactRatio(map.grid)),
                         workers, run.cancel, map.boundaries);
}

// The whole must not be 0. For example, 1 of 3 gives "33.3 %".
std::string percent(std::size_t part, std::size_t whole) {
    return fixed(100.0 * static_cast<double>(part) / static_cast<double>(whole), 1) + " %";
}

} // namespace

bool DesignMap::sound(const MapNode& node) const {
    // Limits are inclusive: a tip exactly at leastTipThickness is sound. A NaN in a compared
    // quantity makes its comparison false, so the node is not sound.
    return node.computed && node.undercut1 == 0 && node.undercut2 == 0 && node.san1 >= leastTipThickness &&
           node.san2 >= leastTipThickness && node.epsAlpha >= 1 && node.interference1 >= 0 && node.interference2 >= 0;
}

std::vector<MapCriterion> mapCriteria(const GearPairState& pair, double highestContactRatio) {
    const double least = pair.sanMinStar * pair.mn;
    std::vector<MapCriterion> criteria = {
        {"undercut1", MapQuantity::UndercutMargin1, 0},
    };
    // The internal wheel is cut by the shaper cutter, whose undercut check is its own.
    if (pair.pairKind == 1) criteria.push_back({"undercut2", MapQuantity::UndercutMargin2, 0});
    criteria.push_back({"san1=0", MapQuantity::TipThickness1, 0});
    criteria.push_back({"san2=0", MapQuantity::TipThickness2, 0});
    criteria.push_back({"san1=sanMin", MapQuantity::TipThickness1, least});
    criteria.push_back({"san2=sanMin", MapQuantity::TipThickness2, least});
    // Each level is computed from the integer, so no error builds up from adding tenths. A highest
    // ratio of 1.25 gives the levels 1.0, 1.1 and 1.2; one below 1 gives none.
    for (int tenth = 0; 1 + tenth / 10.0 <= highestContactRatio; ++tenth)
        criteria.push_back({"epsAlpha=" + fixed(1 + tenth / 10.0, 1), MapQuantity::ContactRatio, 1 + tenth / 10.0});
    criteria.push_back({"interference1", MapQuantity::Interference1, 0});
    criteria.push_back({"interference2", MapQuantity::Interference2, 0});
    // This quantity is 1 at a computed node and -1 at a refused one, so its boundary separates the
    // two and the level plays no part.
    criteria.push_back({"criticalSum", MapQuantity::Computed, 0});
    criteria.push_back({"balancedSliding", MapQuantity::SlidingBalance, 0});
    criteria.push_back({"equalTipThickness", MapQuantity::TipBalance, 0});
    return criteria;
}

DesignMap computeDesignMap(const GearPairState& pair, const MapRun& run) {
    DesignMap map;
    map.frame = mapFrame(pair);
    map.leastTipThickness = pair.sanMinStar * pair.mn;
    if (!map.frame.problem.empty()) return map;
    const auto n = static_cast<std::size_t>(map.frame.nodes);
    map.grid.x1 = gridValues(map.frame.x1Min, map.frame.x1Max, map.frame.nodes);
    map.grid.x2 = gridValues(map.frame.x2Min, map.frame.x2Max, map.frame.nodes);
    map.grid.nodes.assign(n * n, MapNode{});
    // This records that a node has been dealt with, which differs from MapNode::computed: a
    // refused node is also finished and must not be tried again in the second pass.
    std::vector<std::uint8_t> computed(n * n, 0);
    Progress progress(run, n * n);
    WorkerPool workers(run.threads);

    std::vector<std::size_t> all(n);
    for (std::size_t k = 0; k < n; ++k) all[k] = k;
    const std::vector<std::size_t> coarse = coarseIndices(n);
    if (coarse.size() < n) {
        if (!computeNodes(pair, map.grid, computed, coarse, coarse, workers, run, progress)) return map;
        // The values follow the order of DesignMap's members, so a new member there has to be
        // matched here. The coarse map is a separate object, which keeps its counts and boundaries
        // out of the final one.
        DesignMap first{map.frame, subgrid(map.grid, coarse), {}, map.leastTipThickness, 0, 0, false};
        if (!completeMap(pair, first, workers, run)) return map;
        progress.stage(first);
    }
    // The coarse nodes are already flagged, so this pass fills in only the others, and progress
    // counts no node twice.
    if (!computeNodes(pair, map.grid, computed, all, all, workers, run, progress)) return map;
    if (!completeMap(pair, map, workers, run)) return map;
    // Set before the stage call, because the flag tells the receiver that the map is final and
    // makes the progress reach 1.
    map.whole = true;
    progress.stage(map);
    return map;
}

std::vector<std::string> mapSummary(const DesignMap& map) {
    if (!map.frame.problem.empty()) return {map.frame.problem};
    // The counts come from completeMap, so the lines describe a map that got that far. Shares
    // refer to the map's own grid, so a coarse map can be summarised too.
    const std::size_t nodes = map.grid.nodes.size();
    std::vector<std::string> lines;
    lines.push_back(percent(map.refusedNodes, nodes) + " of the plane could not be computed (" +
                    std::to_string(map.refusedNodes) + " of " + std::to_string(nodes) +
                    " nodes: the program refuses x1 and x2 there).");
    if (map.soundNodes == 0)
        lines.push_back("The sound region is empty: no node of the map is free of undercut and interference, with "
                        "both tips at least sanMin* * mn = " + fixed(map.leastTipThickness, 4) +
                        " mm thick and a contact ratio of at least 1.");
    else
        lines.push_back("The sound region covers " + percent(map.soundNodes, nodes) + " of the plane (" +
                        std::to_string(map.soundNodes) + " nodes).");
    return lines;
}

} // namespace gerolan
