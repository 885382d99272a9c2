// The design map as a JSON file: the grid, every node's criteria, the boundaries and the summary.
#include "cli/lib/DesignMapFile.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "cli/lib/PrettyJsonWriter.h"
#include "save/AtomicFile.h"

namespace gerolan {

namespace {

using Json = nlohmann::ordered_json;
using NodeValue = std::function<Json(const MapNode&)>;

// A number, or null where it is not one (a node the program refuses, a sliding not defined).
Json number(double value) { return std::isfinite(value) ? Json(value) : Json(); }

// Binds one member of MapNode into a function that writeRows can call for each node. A node that
// was not computed gives null, so a reader can tell it from a real 0.
NodeValue taken(double MapNode::*member) {
    return [member](const MapNode& n) { return n.computed ? number(n.*member) : Json(); };
}

// The same for a 0 or 1 member: null here means not computed, while 0 means computed with the flag
// clear.
NodeValue flag(std::uint8_t MapNode::*member) {
    return [member](const MapNode& n) { return n.computed ? Json(static_cast<int>(n.*member)) : Json(); };
}

// One criterion over the grid: a row for each x2, a value for each x1 in the row. Only one row
// is held as a tree at a time.
void writeRows(PrettyJsonWriter& out, const char* name, const MapGrid& grid, const NodeValue& value) {
    out.openArray(name);
    Json row = Json::array();
    // The outer index is x2, so the value for x1[i] and x2[j] stands at [j][i] in the file. A sink
    // that refuses bytes ends the loop early, and the close below still matches the open.
    for (std::size_t j = 0; j < grid.x2.size() && !out.failed(); ++j) {
        // Clearing keeps the value an array, so one row object serves the whole grid.
        row.clear();
        for (std::size_t i = 0; i < grid.x1.size(); ++i) row.push_back(value(grid.at(i, j)));
        out.value(row);
    }
    out.close();
}

void writeNodeCriteria(PrettyJsonWriter& out, const DesignMap& map) {
    const MapGrid& g = map.grid;
    out.openObject("nodes");
    writeRows(out, "computed", g, [](const MapNode& n) { return Json(n.computed ? 1 : 0); });
    writeRows(out, "complained", g, [](const MapNode& n) { return Json(n.complained ? 1 : 0); });
    writeRows(out, "undercut1", g, flag(&MapNode::undercut1));
    writeRows(out, "undercut2", g, flag(&MapNode::undercut2));
    writeRows(out, "san1", g, taken(&MapNode::san1));
    writeRows(out, "san2", g, taken(&MapNode::san2));
    writeRows(out, "epsAlpha", g, taken(&MapNode::epsAlpha));
    writeRows(out, "interference1", g, taken(&MapNode::interference1));
    writeRows(out, "interference2", g, taken(&MapNode::interference2));
    writeRows(out, "slidingA", g, taken(&MapNode::slidingA));
    writeRows(out, "slidingE", g, taken(&MapNode::slidingE));
    // Like "computed" and "complained", this row holds 0 or 1 for every node and never null.
    writeRows(out, "sound", g, [&map](const MapNode& n) { return Json(map.sound(n) ? 1 : 0); });
    out.close();
}

Json boundaryLines(const MapBoundary& boundary) {
    Json lines = Json::array();
    for (const auto& line : boundary.lines) {
        Json points = Json::array();
        // Two numbers in braces become an array, so a line through (0.1, 0.2) and (0.3, 0.4) is
        // written as [[0.1, 0.2], [0.3, 0.4]].
        for (const MapPoint& p : line) points.push_back({p.x1, p.x2});
        lines.push_back(std::move(points));
    }
    return lines;
}

} // namespace

bool writeDesignMapFile(const GearPairState& s, const DesignMap& map, ByteSink& sink) {
    PrettyJsonWriter out(sink);
    out.openObject();
    out.member("format", "gerolan-design-map");
    out.member("version", 1);
    out.member("mapX1Min", map.frame.x1Min);
    out.member("mapX1Max", map.frame.x1Max);
    out.member("mapX2Min", map.frame.x2Min);
    out.member("mapX2Max", map.frame.x2Max);
    out.member("mapNodes", map.frame.nodes);
    out.member("sanMin*", s.sanMinStar);
    out.member("sanMin", map.leastTipThickness);
    out.member("x1", map.grid.x1);
    out.member("x2", map.grid.x2);
    writeNodeCriteria(out, map);
    out.openObject("boundaries");
    // The boundary's name is the key and is streamed at once, so names must differ within a map:
    // the writer does not merge equal keys.
    for (const MapBoundary& boundary : map.boundaries) out.member(boundary.name, boundaryLines(boundary));
    out.close();
    out.member("summary", mapSummary(map));
    out.close();
    // Must come after the root is closed: it flushes the last block, which put leaves in the
    // buffer while it is below the block size.
    return out.finish();
}

bool saveDesignMap(const GearPairState& s, const std::string& path, std::string& problem) {
    const DesignMap map = computeDesignMap(s, MapRun{});
    // Checked before saveStreamed is called, so settings that give no map leave the path
    // untouched.
    if (!map.frame.problem.empty()) {
        problem = path + ": " + map.frame.problem;
        return false;
    }
    // An empty text means success, and it replaces whatever the caller had in `problem`.
    problem = saveStreamed(path, "design map", [&](ByteSink& sink) { writeDesignMapFile(s, map, sink); });
    return problem.empty();
}

} // namespace gerolan
