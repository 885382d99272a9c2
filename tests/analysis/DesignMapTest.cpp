// The design map: its nodes against the command line's report of the same entries, its boundaries
// against the geometry they stand for, and the map of pairs where much of the plane is impossible.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/DesignMap.h"
#include "analysis/MapNode.h"
#include "analysis/ToothThickness.h"
#include "core/View.h"
#include "cli/lib/CommandLine.h"
#include "cli/lib/DesignMapFile.h"
#include "support/ScratchFolder.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

// The status stays -1 until runCli has given one, and the report stays a null JSON value when the
// command printed nothing. The tests therefore leave a refused run before they read a key of its
// report.
struct CliRun {
    int status = -1;
    nlohmann::json report;
};

// The command line with `settings`, then x1 and x2 typed, and its report.
// The report of the pair typed with `settings` and then x1 and x2, in the given order.
CliRun reportOf(const Settings& settings, double x1, double x2, bool pinionFirst) {
    std::vector<std::string> words;
    for (const auto& [name, value] : settings) {
        words.push_back("--set");
        words.push_back(name + "=" + value);
    }
    // Both shifts go in as the last two settings, after the pair's own. Their order is left to the
    // caller because the second shift is judged against the first, and a sum that is refused in
    // one order may be reached in the other.
    const std::pair<const char*, double> pinion{"x1", x1}, wheel{"x2", x2};
    for (const auto& [name, value] : {pinionFirst ? pinion : wheel, pinionFirst ? wheel : pinion}) {
        words.push_back("--set");
        words.push_back(std::string(name) + "=" + coefficientText(value));
    }
    words.push_back("--report");
    // The views point into the strings of `words`, so they are made only after the last push_back;
    // a later growth of the vector could move the strings and leave the views dangling.
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out, err;
    CliRun run;
    run.status = runCli(args, out, err);
    // Parsing an empty text would throw, so a run without output leaves the report null and is
    // told by its status alone.
    if (!out.str().empty()) run.report = nlohmann::json::parse(out.str());
    return run;
}

struct NamedPair {
    const char* name;
    Settings settings;
};

// Each of these seven pairs is tried at each of the eight nodes below, which makes 56 comparisons
// less the refused nodes. A negative tooth number of the wheel, such as z2 = -60, makes the pair
// internal.
const NamedPair kPairs[] = {
    {"start pair", {}},
    {"few pinion teeth", {{"z1", "9"}, {"z2", "31"}}},
    {"helical with chamfer and protuberance",
     {{"betaDeg", "15"}, {"chamfer1On", "1"}, {"protub2On", "1"}, {"rof1*", "0.2"}}},
    {"internal", {{"z1", "17"}, {"z2", "-60"}}},
    // x0 + x2 beyond its critical value shows its message once, and the pair is still taken.
    {"internal with a shifted cutter", {{"z1", "17"}, {"z2", "-60"}, {"x0", "0.3"}}},
    // Once shown, the message is not repeated: the critical sum only hands the focus to x2.
    {"internal with its cutter beyond the critical sum", {{"z1", "17"}, {"z2", "-60"}, {"x0", "0.3"}, {"x2", "0.25"}}},
    {"backlash by an extra shift", {{"BacklashMethod", "ExtraAmc"}, {"jn", "0.1"}}},
};

// Nodes inside and outside the sound region, with undercut, pointed tips, and beyond the
// critical sum.
const std::pair<double, double> kNodes[] = {
    {0, 0}, {0.31, -0.2}, {-0.6, 0.45}, {0.95, 0.9}, {-1.2, 0.1}, {0.2, -1.3}, {-0.9, -0.8}, {1.0 / 3, 0.1 + 0.2},
};

// The doubles are compared with EXPECT_EQ, without a tolerance, so both ways must do the same
// arithmetic on the same inputs. That also needs coefficientText and the JSON text to give back
// the exact double, which the node (1/3, 0.1 + 0.2) tries: 0.1 + 0.2 is 0.30000000000000004, not
// 0.3.
TEST(DesignMapNode, IsBitForBitTheReportOfTheSameEntries) {
    for (const NamedPair& pair : kPairs) {
        const TypedPair typed(pair.settings);
        ASSERT_TRUE(typed.accepted) << pair.name << typed.err.str();
        for (const auto& [x1, x2] : kNodes) {
            SCOPED_TRACE(std::string(pair.name) + " at x1 = " + coefficientText(x1) + ", x2 = " + coefficientText(x2));
            const MapNode node = mapNode(typed.state(), x1, x2);
            // pinionShiftFirst gives the command line the typing order that belongs to this node.
            // With a fixed order the command line could refuse, or complain about, an intermediate
            // pair that mapNode does not pass through.
            const CliRun run = reportOf(pair.settings, x1, x2, pinionShiftFirst(typed.state(), x1));
            // A node counts as computed exactly when the command line does not refuse the same
            // entries. This is asserted first because a refused node has no results to compare
            // below.
            ASSERT_EQ(!node.computed, run.status == kExitRefused) << run.status;
            if (!node.computed) continue;
            // The node tells the messages of its own two entries; the run's status also those of
            // the pair's entries before them.
            if (typed.err.str().empty()) {
                EXPECT_EQ(node.complained, run.status == kExitWithErrorMessages);
            }
            EXPECT_EQ(node.undercut1, run.report["undercut1"].get<int>());
            EXPECT_EQ(node.undercut2, run.report["undercut2"].get<int>());
            EXPECT_EQ(node.san1, run.report["san1"].get<double>());
            EXPECT_EQ(node.san2, run.report["san2"].get<double>());
            EXPECT_EQ(node.epsAlpha, run.report["epsAlpha"].get<double>());
            // The margin is the shift less the least shift without undercut, so it is negative
            // where the gear is undercut. Here it is formed from the reported values by the same
            // single subtraction, which lets it be compared exactly.
            EXPECT_EQ(node.undercutMargin1, run.report["x1"].get<double>() - run.report["xmin1"].get<double>());
            EXPECT_EQ(node.undercutMargin2, run.report["x2"].get<double>() - run.report["xmin2"].get<double>());
        }
    }
}

// A node is the pair at its x1 and x2 whichever pair the map starts from: x1 is typed first
// unless it would meet the pair's x2 beyond the critical sum. Typed x1 first from the pair at
// (x1, x2) = (0.8, -0.9), x1 = -0.6 would meet x2 = -0.9 beyond the critical sum -1.474.
TEST(DesignMapNode, IsThePairThereWhereverTheMapStarts) {
    // The node has the sum 0.1, well above the critical one. From the start (0.8, -0.9) it is
    // reached by typing x2 first: the sum goes to 0.8 + 0.7 = 1.5 and then to 0.1, whereas x1
    // first would pass through -1.5.
    const std::pair<double, double> node{-0.6, 0.7};
    const TypedPair at(Settings{{"x1", coefficientText(node.first)}, {"x2", coefficientText(node.second)}});
    ASSERT_TRUE(at.accepted) << at.err.str();
    for (const auto& [x1, x2] : {std::pair{0.8, -0.9}, std::pair{-0.9, 0.8}, std::pair{0.0, 0.0}}) {
        SCOPED_TRACE(coefficientText(x1) + ", " + coefficientText(x2));
        const TypedPair start(Settings{{"x1", coefficientText(x1)}, {"x2", coefficientText(x2)}});
        ASSERT_TRUE(start.accepted) << start.err.str();
        const MapNode reached = mapNode(start.state(), node.first, node.second);
        ASSERT_TRUE(reached.computed);
        // The reference pair was typed straight from its entries and not by way of another map
        // start, so equality here shows that nothing of the start's own shifts is left in the
        // node.
        EXPECT_EQ(reached.epsAlpha, at.state().epsAlpha);
        EXPECT_EQ(reached.san1, normalTipThickness(at.state(), 1).san);
        EXPECT_EQ(reached.undercut1, at.state().undercut1);
    }
}

// ---- The map and its boundaries ----

// A map of `nodes` per axis over the given ranges, for the pair typed with `settings`.
DesignMap mapOf(const TypedPair& typed, double x1Min, double x1Max, double x2Min, double x2Max, int nodes,
                unsigned threads = 0) {
    // The ranges are set on a copy, so the typed pair stays as it was and later mapNode calls
    // start from the same state. A minimum and maximum that are both 0 count as a range not given,
    // and the map is still computed.
    GearPairState s = typed.state();
    s.mapX1Min = x1Min;
    s.mapX1Max = x1Max;
    s.mapX2Min = x2Min;
    s.mapX2Max = x2Max;
    s.mapNodes = nodes;
    MapRun run;
    run.threads = threads;
    return computeDesignMap(s, run);
}

// The reference points into `map` and is good only as long as the map lives; a temporary map must
// not be passed.
const MapBoundary& boundaryNamed(const DesignMap& map, const std::string& name) {
    for (const MapBoundary& boundary : map.boundaries)
        if (boundary.name == name) return boundary;
    // ADD_FAILURE marks the test as failed but does not stop it, so something must still be
    // returned. The static empty boundary outlives the call and gives the callers no points to
    // walk.
    static const MapBoundary none;
    ADD_FAILURE() << "no boundary " << name;
    return none;
}

// The points of all lines are run together, so where one line ends and the next begins is lost.
// That does for checks made point by point, not for checks of a line's course.
std::vector<MapPoint> pointsOf(const MapBoundary& boundary) {
    std::vector<MapPoint> points;
    for (const auto& line : boundary.lines) points.insert(points.end(), line.begin(), line.end());
    return points;
}

// Exact equality is meant: a boundary point on an edge parallel to the x2 axis has the x1 of its
// grid column unchanged, while a point refined along x1 lies between two columns.
bool onGrid(const std::vector<double>& values, double x) {
    for (double v : values)
        if (v == x) return true;
    return false;
}

// The smallest shift without undercut by a rack whose crest of radius rho* sits at hao* below
// the datum line, in the transverse section of a helical gear.
double rackUndercutLimit(double z, double haoStar, double rhoStar, double alfanDeg, double betaDeg) {
    const double alfan = alfanDeg * kPi / 180, beta = betaDeg * kPi / 180;
    // The transverse pressure angle follows from tan alfat = tan alfan / cos beta; for a spur gear
    // it equals alfan.
    const double alfat = std::atan(std::tan(alfan) / std::cos(beta));
    // For z = 12, hao* = 1.25, rho* = 0.38 and 20 degrees without helix this is 1.25 - 0.250 -
    // 0.702 = 0.298. With a sharp crest the middle term drops out and the limit rises to 0.548.
    return haoStar - (1 - std::sin(alfan)) * rhoStar - z * std::sin(alfat) * std::sin(alfat) / (2 * std::cos(beta));
}

// The limit is worked out from the rack's geometry, independently of the program, and then
// compared with the boundary the map has found. It does not depend on x2, so the boundary must be
// a straight line at one x1 over the whole height of the map.
TEST(DesignMap, UndercutLimitIsTheRackToolsUndercutCondition) {
    struct Case {
        const char* name;
        Settings settings;
        double z, rhoStar, betaDeg;
    };
    const Case cases[] = {
        {"rounded crest", {{"z1", "12"}}, 12, 0.38, 0},
        {"sharp crest", {{"z1", "12"}, {"rof1*", "0"}}, 12, 0, 0},
        {"helical, rounded crest", {{"z1", "12"}, {"betaDeg", "25"}}, 12, 0.38, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedPair typed(c.settings);
        ASSERT_TRUE(typed.accepted) << typed.err.str();
        // The values 1.25 and 20 stand for the tool addendum and pressure angle, which none of the
        // cases sets. A change of the start pair's tool has to be followed here.
        const double limit = rackUndercutLimit(c.z, 1.25, c.rhoStar, 20, c.betaDeg);
        // The map is laid around the expected limit, half a unit to each side, so the line is sure
        // to lie inside the x1 range.
        const DesignMap map = mapOf(typed, limit - 0.5, limit + 0.5, -0.3, 0.7, 21);
        const std::vector<MapPoint> points = pointsOf(boundaryNamed(map, "undercut1"));
        // Each of the 21 rows of constant x2 is cut by the upright line, hence at least one point
        // per row. The assertion also keeps points.front() below from being called on an empty
        // vector.
        ASSERT_GE(points.size(), 21u) << "the limit crosses the map from bottom to top";
        for (const MapPoint& p : points) EXPECT_NEAR(p.x1, limit, kBoundaryTolerance);
        // And the program's own check changes its answer there.
        const MapPoint p = points.front();
        // Undercut belongs to the smaller shifts, so the flag is 1 just left of the line and 0
        // just right of it.
        EXPECT_EQ(mapNode(typed.state(), p.x1 - kBoundaryTolerance, p.x2).undercut1, 1);
        EXPECT_EQ(mapNode(typed.state(), p.x1 + kBoundaryTolerance, p.x2).undercut1, 0);
    }
}

// Every refined point of a boundary has its criterion change sign within the tolerance along its
// grid edge, as single recomputes of the pair there tell.
void expectCrossingsWithinTolerance(const TypedPair& typed, const DesignMap& map, const MapCriterion& criterion) {
    const std::vector<MapPoint> points = pointsOf(boundaryNamed(map, criterion.name));
    EXPECT_FALSE(points.empty()) << criterion.name;
    for (const MapPoint& p : points) {
        // The refinement ran along one grid edge, and only along that direction is the crossing
        // known to lie within the tolerance. If the point's x1 is a grid value, the edge runs
        // along x2 and x2 is varied; otherwise x1 is varied.
        const bool alongX2 = onGrid(map.grid.x1, p.x1);
        const double d = kBoundaryTolerance;
        const MapNode below = alongX2 ? mapNode(typed.state(), p.x1, p.x2 - d) : mapNode(typed.state(), p.x1 - d, p.x2);
        const MapNode above = alongX2 ? mapNode(typed.state(), p.x1, p.x2 + d) : mapNode(typed.state(), p.x1 + d, p.x2);
        const double a = criterionValue(below, criterion), b = criterionValue(above, criterion);
        // Only the side is compared, not the size of the value, and exactly 0 belongs to the upper
        // side. A NaN would count as the lower side, since NaN >= 0 is false.
        EXPECT_TRUE((a >= 0) != (b >= 0)) << criterion.name << " at (" << p.x1 << ", " << p.x2 << "): " << a << ", " << b;
    }
}

TEST(DesignMap, ContactRatioLinesAgreeWithSingleRecomputes) {
    const TypedPair typed(Settings{});
    const DesignMap map = mapOf(typed, -0.4, 0.6, -0.5, 0.5, 11);
    // The name must match the one the map gives its line: std::to_string(1.5) is "1.500000", and
    // its first three characters make "epsAlpha=1.5".
    for (double level : {1.5, 1.6, 1.7})
        expectCrossingsWithinTolerance(typed, map, {"epsAlpha=" + std::to_string(level).substr(0, 3), MapQuantity::ContactRatio, level});
}

// The transverse tip thickness da (st/d + inv alfat - inv alfaa) of a gear without chamfer or backlash.
double involuteTipThickness(const GearPairState& s, int gear) {
    const double d = gear == 1 ? s.d1 : s.d2, da = gear == 1 ? s.da1 : s.da2, db = gear == 1 ? s.db1 : s.db2;
    const double st = gear == 1 ? s.st1 : s.st2;
    // The involute function inv a = tan a - a, with the angle in radians.
    const auto inv = [](double a) { return std::tan(a) - a; };
    // The pressure angle at the tip circle is acos(db / da), which needs a tip circle no smaller
    // than the base circle. The result turns negative once the two flanks cross below the tip
    // circle, and this sign is what the pointed tip test reads.
    return da * (st / d + inv(s.alfat) - inv(std::acos(db / da)));
}

// The thickness is computed again from the diameters of freshly typed pairs instead of being read
// from the node's san1, so the line is checked by a second route.
TEST(DesignMap, PointedTipLineIsWhereTheInvoluteTipThicknessVanishes) {
    const TypedPair typed({{"z1", "9"}, {"z2", "31"}});
    ASSERT_TRUE(typed.accepted);
    const DesignMap map = mapOf(typed, 0.4, 1.4, -0.5, 0.5, 11);
    const std::vector<MapPoint> points = pointsOf(boundaryNamed(map, "san1=0"));
    ASSERT_FALSE(points.empty());
    for (const MapPoint& p : points) {
        SCOPED_TRACE("x1 = " + coefficientText(p.x1) + ", x2 = " + coefficientText(p.x2));
        // The probes stand two tolerances away because the point itself may be off by one; a probe
        // at a single tolerance could still land on the wrong side of the true crossing.
        const double d = 2 * kBoundaryTolerance;
        // A larger shift of the pinion makes its tip thinner, so the pair at the smaller x1 must
        // still have a positive thickness and the one at the larger x1 a negative one.
        const TypedPair thick({{"z1", "9"}, {"z2", "31"}, {"x1", coefficientText(p.x1 - d)}, {"x2", coefficientText(p.x2)}});
        const TypedPair thin({{"z1", "9"}, {"z2", "31"}, {"x1", coefficientText(p.x1 + d)}, {"x2", coefficientText(p.x2)}});
        EXPECT_GT(involuteTipThickness(thick.state(), 1), 0);
        EXPECT_LT(involuteTipThickness(thin.state(), 1), 0);
    }
}

TEST(DesignMap, InternalAndHelicalPairsHaveTheirBoundaries) {
    struct Case {
        const char* name;
        Settings settings;
    };
    const Case cases[] = {{"internal", {{"z1", "17"}, {"z2", "-60"}}}, {"helical", {{"z1", "14"}, {"betaDeg", "20"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedPair typed(c.settings);
        ASSERT_TRUE(typed.accepted) << typed.err.str();
        const DesignMap map = mapOf(typed, -1, 1, -1, 1, 21);
        ASSERT_TRUE(map.whole);
        for (const MapCriterion& criterion : mapCriteria(typed.state(), 1.2)) {
            const MapBoundary* found = nullptr;
            for (const MapBoundary& b : map.boundaries)
                if (b.name == criterion.name) found = &b;
            // The map chooses which contact ratio levels it draws, so 1.1 and 1.2 may be absent.
            // Any other criterion of the pair must have its boundary, even if that boundary has no
            // lines.
            if (found == nullptr) {
                EXPECT_TRUE(criterion.name == "epsAlpha=1.1" || criterion.name == "epsAlpha=1.2") << criterion.name;
                continue;
            }
            // A boundary may be empty here because its criterion need not change sign within -1 to
            // 1. It has to be skipped, since the crossing check itself fails on a boundary without
            // points.
            if (!found->lines.empty() && criterion.quantity != MapQuantity::Computed)
                expectCrossingsWithinTolerance(typed, map, criterion);
        }
        // One side is made a std::string so that the characters are compared; two char pointers
        // would be compared by address.
        const bool internal = c.name == std::string("internal");
        bool hasUndercut2 = false;
        for (const MapBoundary& b : map.boundaries) hasUndercut2 |= b.name == "undercut2";
        EXPECT_EQ(hasUndercut2, !internal) << "the shaper-cut wheel has no rack undercut limit";
        EXPECT_FALSE(pointsOf(boundaryNamed(map, "epsAlpha=1.0")).empty());
    }
}

// Each boundary keeps its name in the map file and reads in words in the window: every criterion
// of an external pair (with the wheel's undercut) and of an internal one (without it).
TEST(DesignMap, BoundariesReadInWordsAndKeepTheirNamesInTheFile) {
    // The rows stand in the order in which mapCriteria returns the criteria, since the two are
    // compared index by index below. A new criterion needs its row at the same place.
    const std::pair<const char*, const char*> external[] = {
        {"undercut1", "undercut, pinion"},
        {"undercut2", "undercut, wheel"},
        {"san1=0", "tip thickness 0, pinion"},
        {"san2=0", "tip thickness 0, wheel"},
        {"san1=sanMin", "tip thickness sanMin·mn, pinion"},
        {"san2=sanMin", "tip thickness sanMin·mn, wheel"},
        {"epsAlpha=1.0", "εα = 1.0"},
        {"epsAlpha=1.1", "εα = 1.1"},
        {"epsAlpha=1.2", "εα = 1.2"},
        {"interference1", "interference, wheel tip in pinion root"},
        {"interference2", "interference, pinion tip in wheel root"},
        {"criticalSum", "critical sum"},
        {"balancedSliding", "balanced sliding"},
        {"equalTipThickness", "equal tip thickness"},
    };
    const TypedPair start(Settings{});
    const std::vector<MapCriterion> criteria = mapCriteria(start.state(), 1.25);
    // The sizes are asserted before the loop, because a longer list of criteria would read
    // external[k] past its end.
    ASSERT_EQ(criteria.size(), std::size(external));
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        EXPECT_EQ(criteria[k].name, external[k].first);
        EXPECT_EQ(criterionWords(criteria[k]), external[k].second) << criteria[k].name;
    }
    const TypedPair internal({{"z1", "17"}, {"z2", "-60"}});
    for (const MapCriterion& criterion : mapCriteria(internal.state(), 1.0)) {
        EXPECT_NE(criterion.name, "undercut2");
        EXPECT_FALSE(criterionWords(criterion).empty()) << criterion.name;
    }
    // The map carries the words to the window; the file names its boundaries as before.
    const TypedPair small(Settings{{"mapNodes", "9"}});
    // The map used for the file has only 9 nodes per axis, which is enough because names and words
    // are checked here, not positions.
    const DesignMap map = computeDesignMap(small.state(), MapRun{});
    ASSERT_TRUE(map.whole);
    StringSink file;
    ASSERT_TRUE(writeDesignMapFile(small.state(), map, file));
    const nlohmann::ordered_json boundaries = nlohmann::ordered_json::parse(file.text)["boundaries"];
    // An ordered_json keeps its keys in the order they were written, so `key` can walk alongside
    // map.boundaries. Equal sizes keep it from being read past the end.
    ASSERT_EQ(boundaries.size(), map.boundaries.size());
    auto key = boundaries.begin();
    for (const MapBoundary& boundary : map.boundaries) {
        EXPECT_EQ(key.key(), boundary.name);
        // The levels drawn depend on the map and need not be in the table, so their words are
        // built from the name: "epsAlpha=" has nine characters, and substr(9) of "epsAlpha=1.4"
        // leaves "1.4".
        if (boundary.name.starts_with("epsAlpha=")) {
            EXPECT_EQ(boundary.words, "εα = " + boundary.name.substr(9));
        } else {
            const auto named = std::find_if(std::begin(external), std::end(external),
                                            [&](const auto& entry) { return boundary.name == entry.first; });
            ASSERT_NE(named, std::end(external)) << boundary.name;
            EXPECT_EQ(boundary.words, named->second);
        }
        // The whole text of the file is searched, the summary included, so the words must not turn
        // up anywhere in it.
        EXPECT_EQ(file.text.find(boundary.words), std::string::npos) << boundary.words;
        ++key;
    }
}

TEST(DesignMap, EmptySoundRegionIsSaidInWords) {
    const TypedPair typed({{"z1", "4"}, {"z2", "5"}});
    ASSERT_TRUE(typed.accepted) << typed.err.str();
    // Zeros for all four limits leave the ranges unset, so the map lies where the program puts it
    // for this pair.
    const DesignMap map = mapOf(typed, 0, 0, 0, 0, 21);
    ASSERT_TRUE(map.whole);
    EXPECT_EQ(map.soundNodes, 0u);
    const std::vector<std::string> summary = mapSummary(map);
    ASSERT_EQ(summary.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and lets the rest of the sentence vary.
    EXPECT_EQ(summary[1].rfind("The sound region is empty", 0), 0u) << summary[1];
}

TEST(DesignMap, ShareOfThePlaneThatCannotBeComputedIsOneLine) {
    const TypedPair typed(Settings{});
    // Far to the lower left every sum lies below the critical one.
    const DesignMap map = mapOf(typed, -3, -1, -3, 1, 11);
    ASSERT_TRUE(map.whole);
    // The shifts add up to -6 in the lower left corner and to 0 at (-1, 1), on either side of the
    // critical sum. Some nodes must therefore be refused, but not all of them.
    EXPECT_GT(map.refusedNodes, 0u);
    EXPECT_LT(map.refusedNodes, map.grid.nodes.size());
    // The share of refused nodes is told in the first line of the summary; 11 nodes per axis give
    // the 121 in its text.
    const std::string line = mapSummary(map).front();
    EXPECT_NE(line.find("of the plane could not be computed (" + std::to_string(map.refusedNodes) + " of 121 nodes"),
              std::string::npos) << line;
    EXPECT_FALSE(pointsOf(boundaryNamed(map, "criticalSum")).empty());
}

// Worker threads share nothing: every node and every boundary point is the same on one thread and
// on several, and each node is the node of its own entries.
TEST(DesignMap, ThreadsChangeNoBit) {
    // The same map is computed once on one thread and once on four, and compared without a
    // tolerance. A result that depended on which thread took a node, or on what it had computed
    // before, would show as a difference.
    const TypedPair typed({{"z1", "12"}, {"betaDeg", "10"}});
    const DesignMap one = mapOf(typed, -0.8, 1, -0.6, 1, 17, 1);
    const DesignMap many = mapOf(typed, -0.8, 1, -0.6, 1, 17, 4);
    ASSERT_EQ(one.grid.nodes.size(), many.grid.nodes.size());
    for (std::size_t k = 0; k < one.grid.nodes.size(); ++k) {
        EXPECT_EQ(one.grid.nodes[k].computed, many.grid.nodes[k].computed);
        EXPECT_EQ(one.grid.nodes[k].epsAlpha, many.grid.nodes[k].epsAlpha);
        EXPECT_EQ(one.grid.nodes[k].san1, many.grid.nodes[k].san1);
    }
    ASSERT_EQ(one.boundaries.size(), many.boundaries.size());
    for (std::size_t b = 0; b < one.boundaries.size(); ++b) {
        const auto p = pointsOf(one.boundaries[b]), q = pointsOf(many.boundaries[b]);
        // The number of points is asserted first because q is indexed with the positions of p.
        ASSERT_EQ(p.size(), q.size()) << one.boundaries[b].name;
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].x1, q[k].x1);
            EXPECT_EQ(p[k].x2, q[k].x2);
        }
    }
    // A node computed alone from the typed pair must equal the one in the grid. at() takes the x1
    // index first and the x2 index second, so at(5, 9) belongs to x1[5] and x2[9].
    const MapNode direct = mapNode(typed.state(), one.grid.x1[5], one.grid.x2[9]);
    EXPECT_EQ(direct.epsAlpha, one.grid.at(5, 9).epsAlpha);
    EXPECT_EQ(direct.interference1, one.grid.at(5, 9).interference1);
}

TEST(DesignMap, CancelledComputationStopsWithoutAWholeMap) {
    const TypedPair typed(Settings{});
    std::atomic<bool> cancel{false};
    int stages = 0;
    MapRun run;
    // The run holds only a pointer to the flag, and the stage callback captures its locals by
    // reference, so they must all outlive computeDesignMap.
    run.cancel = &cancel;
    run.stage = [&](const DesignMap& map) {
        ++stages;
        EXPECT_FALSE(map.whole) << "the coarse map comes first";
        EXPECT_EQ(map.grid.x1.size(), static_cast<std::size_t>(kCoarseMapNodes));
        // Cancelling from within the stage callback fixes the moment: the coarse map is ready and
        // the full one is not. The test thus needs no timing, and a computation that ignored the
        // flag would come back whole.
        cancel = true;
    };
    const DesignMap map = computeDesignMap(typed.state(), run);
    EXPECT_EQ(stages, 1);
    EXPECT_FALSE(map.whole);
}

// ---- The map file of the command line ----

int runWords(const std::vector<std::string>& words, std::string& err) {
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out, errors;
    const int status = runCli(args, out, errors);
    err = errors.str();
    return status;
}

TEST(DesignMapFile, NodesAreTheReportsOfTheirEntries) {
    const ScratchFolder folder("design-map");
    const Settings settings = {{"z1", "13"}, {"betaDeg", "12"}, {"mapX1Min", "-0.6"}, {"mapX1Max", "0.9"},
                               {"mapX2Min", "-0.2"}, {"mapX2Max", "0.5"}, {"mapNodes", "7"}, {"sanMin*", "0.3"}};
    std::vector<std::string> words;
    for (const auto& [name, value] : settings) {
        words.push_back("--set");
        words.push_back(name + "=" + value);
    }
    words.push_back("--design-map");
    words.push_back(folder.at("map.json"));
    std::string err;
    ASSERT_EQ(runWords(words, err), 0) << err;
    std::ifstream file(folder.at("map.json"));
    const nlohmann::json map = nlohmann::json::parse(file);
    EXPECT_EQ(map["mapX1Min"].get<double>(), -0.6);
    EXPECT_EQ(map["mapNodes"].get<int>(), 7);
    // The file gives the least tip thickness as a length, sanMin* times the normal module of 4, so
    // 0.3 becomes 1.2. It is written as a product because the comparison is exact and has to round
    // in the same way.
    EXPECT_EQ(map["sanMin"].get<double>(), 0.3 * 4);
    ASSERT_EQ(map["x1"].size(), 7u);
    const TypedPair typed(settings);
    // The samples take in two opposite corners and, with (3, 5) and (2, 1), nodes of unequal
    // indices, at which a swap of rows and columns would be noticed.
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{3, 5}, std::pair{6, 6}, std::pair{2, 1}}) {
        const double x1 = map["x1"][i].get<double>(), x2 = map["x2"][j].get<double>();
        SCOPED_TRACE("x1 = " + coefficientText(x1) + ", x2 = " + coefficientText(x2));
        const CliRun run = reportOf(settings, x1, x2, pinionShiftFirst(typed.state(), x1));
        const nlohmann::json& nodes = map["nodes"];
        // The tables are stored by rows of constant x2, so the x2 index j comes first and the x1
        // index i second.
        ASSERT_EQ(nodes["computed"][j][i].get<int>(), run.status == kExitRefused ? 0 : 1);
        if (run.status == kExitRefused) continue;
        for (const char* key : {"san1", "san2", "epsAlpha"}) EXPECT_EQ(nodes[key][j][i].get<double>(), run.report[key].get<double>()) << key;
        for (const char* key : {"undercut1", "undercut2"}) EXPECT_EQ(nodes[key][j][i].get<int>(), run.report[key].get<int>()) << key;
    }
    for (const char* name : {"undercut1", "epsAlpha=1.0", "criticalSum", "balancedSliding"})
        EXPECT_TRUE(map["boundaries"].contains(name)) << name;
    EXPECT_EQ(map["summary"].size(), 2u);
}

// The map file as a whole tree, every node a value of it, dumped at once: the file as it was
// written before it was written as a stream, which the stream must give byte for byte.
nlohmann::ordered_json mapFileTree(const GearPairState& s, const DesignMap& map) {
    using Json = nlohmann::ordered_json;
    // Builds one table: the outer array runs over x2 and each row over x1, so node (i, j) is found
    // at [j][i]. `value` turns a node into its entry.
    const auto rows = [&map](auto value) {
        Json all = Json::array();
        for (std::size_t j = 0; j < map.grid.x2.size(); ++j) {
            Json row = Json::array();
            for (std::size_t i = 0; i < map.grid.x1.size(); ++i) row.push_back(value(map.grid.at(i, j)));
            all.push_back(std::move(row));
        }
        return all;
    };
    // Refused nodes and values that are not finite become null, since JSON has no number for them.
    // The member pointer is captured by value because the returned lambda outlives this call.
    const auto taken = [](double MapNode::*member) {
        return [member](const MapNode& n) { return n.computed && std::isfinite(n.*member) ? Json(n.*member) : Json(); };
    };
    const auto flag = [](std::uint8_t MapNode::*member) {
        return [member](const MapNode& n) { return n.computed ? Json(static_cast<int>(n.*member)) : Json(); };
    };
    Json nodes = Json::object();
    // The tables "computed", "complained" and "sound" hold 0 or 1 for refused nodes as well,
    // whereas the undercut flags are null there.
    nodes["computed"] = rows([](const MapNode& n) { return n.computed ? 1 : 0; });
    nodes["complained"] = rows([](const MapNode& n) { return n.complained ? 1 : 0; });
    nodes["undercut1"] = rows(flag(&MapNode::undercut1));
    nodes["undercut2"] = rows(flag(&MapNode::undercut2));
    nodes["san1"] = rows(taken(&MapNode::san1));
    nodes["san2"] = rows(taken(&MapNode::san2));
    nodes["epsAlpha"] = rows(taken(&MapNode::epsAlpha));
    nodes["interference1"] = rows(taken(&MapNode::interference1));
    nodes["interference2"] = rows(taken(&MapNode::interference2));
    nodes["slidingA"] = rows(taken(&MapNode::slidingA));
    nodes["slidingE"] = rows(taken(&MapNode::slidingE));
    nodes["sound"] = rows([&map](const MapNode& n) { return map.sound(n) ? 1 : 0; });
    Json boundaries = Json::object();
    for (const MapBoundary& boundary : map.boundaries) {
        Json lines = Json::array();
        for (const auto& line : boundary.lines) {
            Json points = Json::array();
            // Two numbers in braces become one array, so a point is stored as [x1, x2].
            for (const MapPoint& p : line) points.push_back({p.x1, p.x2});
            lines.push_back(std::move(points));
        }
        // A boundary without lines still gets its key, with an empty array.
        boundaries[boundary.name] = std::move(lines);
    }
    // The order of the pairs in this list is the order of the keys in the file, as ordered_json
    // keeps it; moving one changes the expected bytes.
    return {{"format", "gerolan-design-map"}, {"version", 1}, {"mapX1Min", map.frame.x1Min},
            {"mapX1Max", map.frame.x1Max}, {"mapX2Min", map.frame.x2Min}, {"mapX2Max", map.frame.x2Max},
            {"mapNodes", map.frame.nodes}, {"sanMin*", s.sanMinStar}, {"sanMin", map.leastTipThickness},
            {"x1", map.grid.x1}, {"x2", map.grid.x2}, {"nodes", nodes}, {"boundaries", boundaries},
            {"summary", mapSummary(map)}};
}

// Refused nodes and slidings that are not defined (nulls), a node count that gives a coarse map
// first, and a map far off the pair whose boundaries are all empty.
TEST(DesignMapFile, IsTheDumpOfTheWholeMapsTree) {
    struct Case {
        const char* name;
        Settings settings;
    };
    const Case cases[] = {
        {"internal with a shifted cutter", {{"z1", "17"}, {"z2", "-60"}, {"x0", "0.3"}, {"mapNodes", "9"}}},
        {"start pair with a coarse map first", {{"mapNodes", "57"}}},
        {"helical, few teeth", {{"z1", "12"}, {"betaDeg", "10"}, {"chamfer1On", "1"}, {"mapNodes", "13"}}},
        {"far off the pair", {{"mapNodes", "3"}, {"mapX1Min", "9"}, {"mapX1Max", "9.5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedPair typed(c.settings);
        ASSERT_TRUE(typed.accepted) << typed.err.str();
        // The stream and the tree are given the same state and the same map, so a difference can
        // come only from the writing.
        const DesignMap map = computeDesignMap(typed.state(), MapRun{});
        ASSERT_TRUE(map.whole);
        StringSink file;
        ASSERT_TRUE(writeDesignMapFile(typed.state(), map, file));
        // dump(1) puts each value on its own line, indented by one space per level. It ends
        // without a newline, which the file has.
        EXPECT_EQ(file.text, mapFileTree(typed.state(), map).dump(1) + "\n");
    }
}

TEST(DesignMapFile, ARangeThatGivesNoMapWritesNothing) {
    const ScratchFolder folder("design-map");
    std::string err;
    // Each limit is acceptable by itself, so the reversed range comes to light only when the map
    // is asked for, and the run ends with kExitWriteFailed. The folder must stay empty, without a
    // file begun and left.
    const int status = runWords({"--set", "mapX1Min=0.5", "--set", "mapX1Max=0.2", "--design-map", folder.at("map.json")}, err);
    EXPECT_EQ(status, kExitWriteFailed);
    EXPECT_NE(err.find("range of X1 from 0.500000 to 0.200000 is reversed"), std::string::npos) << err;
    EXPECT_TRUE(folder.names().empty());
    // Here the value itself is beyond the limit of 1001 nodes, so it is refused on entry, with a
    // different status from that of the reversed range.
    EXPECT_EQ(runWords({"--set", "mapNodes=5000", "--design-map", folder.at("map.json")}, err), kExitRefused);
    EXPECT_NE(err.find("refused: mapNodes=5000"), std::string::npos) << err;
}

// ---- Bad settings ----

class RecordedMessages final : public View {
public:
    void showMessage(std::string_view, std::string_view text) override { last = text; }
    std::string last;
};

TEST(DesignMapSettings, RefusedValuesKeepTheSettingWithTheirMessage) {
    struct Case {
        MapSetting setting;
        const char* text;
    };
    // Besides text that is no number, the table tries values just past the limits: 10.5 for a
    // range up to 10, and 1 and 1002 for node counts from 2 to 1001. "1e400" is too large for a
    // double.
    const Case refused[] = {
        {MapSetting::X1Min, "nan"}, {MapSetting::X1Max, "inf"}, {MapSetting::X2Min, "1e400"},
        {MapSetting::X2Max, "10.5"}, {MapSetting::X1Min, "x"}, {MapSetting::Nodes, "1"},
        {MapSetting::Nodes, "1002"}, {MapSetting::Nodes, "1000000"}, {MapSetting::Nodes, "2.5"},
        {MapSetting::Nodes, "-3"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        RecordedMessages view;
        GearPairState s;
        // The view is set before the entry is made, because the message reaches the test through
        // it.
        s.view = &view;
        EXPECT_FALSE(mapSettingEntry(s, c.setting, c.text));
        EXPECT_EQ(s.mapX1Min, 0);
        EXPECT_EQ(s.mapNodes, 0);
        EXPECT_NE(view.last.find(c.setting == MapSetting::Nodes ? "from 2 to 1001" : "from -10 to 10"), std::string::npos) << view.last;
    }
    RecordedMessages view;
    GearPairState s;
    s.view = &view;
    for (const char* text : {"-0.1", "1.5", "nan"}) EXPECT_FALSE(leastTipThicknessEntry(s, text)) << text;
    // After the three refusals the starting value 0.2 must still stand; only then is 0.3 entered
    // and taken.
    EXPECT_EQ(s.sanMinStar, 0.2);
    EXPECT_TRUE(leastTipThicknessEntry(s, "0.3"));
    EXPECT_EQ(s.sanMinStar, 0.3);
}

TEST(DesignMapSettings, EmptyOrReversedRangesGiveNoMap) {
    struct Case {
        double x1Min, x1Max, x2Min, x2Max;
        const char* problem;
    };
    // Equal limits are an empty range unless both are 0, which means not set: 0.3 to 0.3 is a
    // problem, while 0 to 0 on the other axis passes. The last case has a positive width of 0.0001
    // that is still too narrow.
    const Case cases[] = {
        {0.5, 0.2, 0, 0, "range of X1 from 0.500000 to 0.200000 is reversed"},
        {0, 0, 0.3, 0.3, "range of X2 from 0.300000 to 0.300000 is empty"},
        {0, 0.0001, 0, 0, "range of X1 from 0.000000 to 0.000100 is empty or narrower"},
    };
    for (const Case& c : cases) {
        GearPairState s;
        s.mapX1Min = c.x1Min;
        s.mapX1Max = c.x1Max;
        s.mapX2Min = c.x2Min;
        s.mapX2Max = c.x2Max;
        const DesignMap map = computeDesignMap(s, MapRun{});
        EXPECT_NE(map.frame.problem.find(c.problem), std::string::npos) << map.frame.problem;
        // A range with a problem is found before any node is computed, so the grid comes back
        // without nodes.
        EXPECT_TRUE(map.grid.nodes.empty());
    }
}

} // namespace
} // namespace gerolan
