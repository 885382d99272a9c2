// The design map: its nodes against the command line's report of the same entries, its boundaries
// against the geometry they stand for, and the map of pairs where much of the plane is impossible.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/MapNode.h"
#include "cli/lib/CommandLine.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

struct CliRun {
    int status = -1;
    nlohmann::json report;
};

// The command line with `settings`, then x1 and x2 typed, and its report.
CliRun reportOf(const Settings& settings, double x1, double x2) {
    std::vector<std::string> words;
    for (const auto& [name, value] : settings) {
        words.push_back("--set");
        words.push_back(name + "=" + value);
    }
    for (const auto& [name, value] : {std::pair{"x1", x1}, std::pair{"x2", x2}}) {
        words.push_back("--set");
        words.push_back(std::string(name) + "=" + coefficientText(value));
    }
    words.push_back("--report");
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out, err;
    CliRun run;
    run.status = runCli(args, out, err);
    if (!out.str().empty()) run.report = nlohmann::json::parse(out.str());
    return run;
}

struct NamedPair {
    const char* name;
    Settings settings;
};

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
// critical sum (typed x1 first with the pair's x2, as the command line types it).
const std::pair<double, double> kNodes[] = {
    {0, 0}, {0.31, -0.2}, {-0.6, 0.45}, {0.95, 0.9}, {-1.2, 0.1}, {0.2, -1.3}, {-0.9, -0.8}, {1.0 / 3, 0.1 + 0.2},
};

TEST(DesignMapNode, IsBitForBitTheReportOfTheSameEntries) {
    for (const NamedPair& pair : kPairs) {
        const TypedPair typed(pair.settings);
        ASSERT_TRUE(typed.accepted) << pair.name << typed.err.str();
        for (const auto& [x1, x2] : kNodes) {
            SCOPED_TRACE(std::string(pair.name) + " at x1 = " + coefficientText(x1) + ", x2 = " + coefficientText(x2));
            const MapNode node = mapNode(typed.state(), x1, x2);
            const CliRun run = reportOf(pair.settings, x1, x2);
            ASSERT_EQ(!node.computed, run.status == kExitRefused) << run.status;
            if (!node.computed) continue;
            EXPECT_EQ(node.complained, run.status == kExitWithErrorMessages);
            EXPECT_EQ(node.undercut1, run.report["undercut1"].get<int>());
            EXPECT_EQ(node.undercut2, run.report["undercut2"].get<int>());
            EXPECT_EQ(node.san1, run.report["san1"].get<double>());
            EXPECT_EQ(node.san2, run.report["san2"].get<double>());
            EXPECT_EQ(node.epsAlpha, run.report["epsAlpha"].get<double>());
            EXPECT_EQ(node.undercutMargin1, run.report["x1"].get<double>() - run.report["xmin1"].get<double>());
            EXPECT_EQ(node.undercutMargin2, run.report["x2"].get<double>() - run.report["xmin2"].get<double>());
        }
    }
}

} // namespace
} // namespace gerolan
