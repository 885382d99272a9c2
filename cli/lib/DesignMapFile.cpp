// The design map as a JSON file: the grid, every node's criteria, the boundaries and the summary.
#include "cli/lib/DesignMapFile.h"

#include <cmath>
#include <cstring>

#include "view/AtomicFile.h"

namespace gerolan {

namespace {

using Json = nlohmann::ordered_json;

// A number, or null where it is not one (a node the program refuses, a sliding not defined).
Json number(double value) { return std::isfinite(value) ? Json(value) : Json(); }

// One criterion over the grid: a row for each x2, a value for each x1 in the row.
template <class Value>
Json rows(const MapGrid& grid, Value value) {
    // The outer loop runs over x2 and the inner one over x1, so a value is read as rows[j][i] and
    // belongs to x1[i] and x2[j]. With 3 values of x1 and 2 of x2 the result is 2 rows of 3
    // numbers. Note that grid.at takes the indices the other way round, i first.
    Json all = Json::array();
    for (std::size_t j = 0; j < grid.x2.size(); ++j) {
        Json row = Json::array();
        for (std::size_t i = 0; i < grid.x1.size(); ++i) row.push_back(value(grid.at(i, j)));
        all.push_back(std::move(row));
    }
    return all;
}

Json nodeCriteria(const DesignMap& map) {
    const MapGrid& g = map.grid;
    // Both helpers turn a pointer to a member into a function for rows(), and both write null for
    // a node that was not computed, so whatever its fields hold never reaches the file as a
    // result. This one also passes the value through number(), so a computed node can still show
    // null for a single criterion.
    const auto taken = [](double MapNode::*member) {
        return [member](const MapNode& n) { return n.computed ? number(n.*member) : Json(); };
    };
    const auto flag = [](std::uint8_t MapNode::*member) {
        return [member](const MapNode& n) { return n.computed ? Json(static_cast<int>(n.*member)) : Json(); };
    };
    Json nodes = Json::object();
    // The flags computed, complained and sound are written as 0 or 1 for every node, without
    // nulls, so a reader can use computed to tell why another criterion is null.
    nodes["computed"] = rows(g, [](const MapNode& n) { return n.computed ? 1 : 0; });
    nodes["complained"] = rows(g, [](const MapNode& n) { return n.complained ? 1 : 0; });
    nodes["undercut1"] = rows(g, flag(&MapNode::undercut1));
    nodes["undercut2"] = rows(g, flag(&MapNode::undercut2));
    nodes["san1"] = rows(g, taken(&MapNode::san1));
    nodes["san2"] = rows(g, taken(&MapNode::san2));
    nodes["epsAlpha"] = rows(g, taken(&MapNode::epsAlpha));
    nodes["interference1"] = rows(g, taken(&MapNode::interference1));
    nodes["interference2"] = rows(g, taken(&MapNode::interference2));
    nodes["slidingA"] = rows(g, taken(&MapNode::slidingA));
    nodes["slidingE"] = rows(g, taken(&MapNode::slidingE));
    nodes["sound"] = rows(g, [&map](const MapNode& n) { return map.sound(n) ? 1 : 0; });
    return nodes;
}

Json boundaryLines(const MapBoundary& boundary) {
    Json lines = Json::array();
    for (const auto& line : boundary.lines) {
        Json points = Json::array();
        // The braces make a two-element array [x1, x2], because the first element is a number and
        // not a string key.
        for (const MapPoint& p : line) points.push_back({p.x1, p.x2});
        lines.push_back(std::move(points));
    }
    return lines;
}

} // namespace

nlohmann::ordered_json designMapJson(const GearPairState& s, const DesignMap& map) {
    Json out = Json::object();
    out["format"] = "gerolan-design-map";
    out["version"] = 1;
    out["mapX1Min"] = map.frame.x1Min;
    out["mapX1Max"] = map.frame.x1Max;
    out["mapX2Min"] = map.frame.x2Min;
    out["mapX2Max"] = map.frame.x2Max;
    out["mapNodes"] = map.frame.nodes;
    out["sanMin*"] = s.sanMinStar;
    out["sanMin"] = map.leastTipThickness;
    out["x1"] = map.grid.x1;
    out["x2"] = map.grid.x2;
    out["nodes"] = nodeCriteria(map);
    Json boundaries = Json::object();
    // The name is the key, so two boundaries of the same name would leave just the later one. A
    // boundary without lines is still listed, with an empty array.
    for (const MapBoundary& boundary : map.boundaries) boundaries[boundary.name] = boundaryLines(boundary);
    out["boundaries"] = boundaries;
    out["summary"] = mapSummary(map);
    return out;
}

bool saveDesignMap(const GearPairState& s, const std::string& path, std::string& problem) {
    const DesignMap map = computeDesignMap(s, MapRun{});
    // This test comes before anything is written, so settings that give no map leave an existing
    // file at the path as it was.
    if (!map.frame.problem.empty()) {
        problem = map.frame.problem;
        return false;
    }
    const std::string text = designMapJson(s, map).dump(1) + "\n";
    // An empty text from saveWholeText means success, and it also clears whatever the caller had
    // in `problem`.
    problem = saveWholeText(path, text, "design map");
    return problem.empty();
}

} // namespace gerolan
