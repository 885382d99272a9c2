// How a run of the command line ends: refusals the window shows only by moving the focus, runs
// that went on after error messages, the cutter window's check, and the report that follows the state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/lib/CommandLine.h"

namespace gerolan {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// `words` are the arguments as a shell would pass them: "--set z1=8 --report".
Outcome run(const std::string& words) {
    std::istringstream split(words);
    std::vector<std::string> storage;
    for (std::string word; split >> word;) storage.push_back(word);
    const std::vector<std::string_view> args(storage.begin(), storage.end());
    std::ostringstream out, err;
    Outcome outcome;
    outcome.status = runCli(args, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The window shows these refusals only by giving the focus to x2 (a critical sum whose message was
// already shown, or the refresh's own test of x1 + x2): the command line names the entry and why.
TEST(CommandLineOutcome, FocusHandedBackByACriticalSumIsARefusalWithItsReason) {
    struct Case {
        const char* args;
        const char* line;
    };
    const Case cases[] = {
        {"--set z1=8 --set z2=65 --set x1=-0.430 --set x2=-0.229 --set z2=19 --data /nonexistent/s1.dat",
         "gerolan-cli: refused: z2=19: x1+x2 = -0.65900 is at or below its critical value xlim = -0.55282, "
         "so the pair is not recomputed\n"},
        // A rack flank angle whose tangent is negative turns the sign of the critical sum.
        {"--set alfanDeg=120 --report",
         "gerolan-cli: refused: alfanDeg=120: x1+x2 = 0.00000 is at or below its critical value xlim = 0.30978"},
        {"--set alfanDeg=300 --report", "gerolan-cli: refused: alfanDeg=300: x1+x2 = 0.00000 is at or below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, kExitRefused);
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(contains(o.err, c.line)) << o.err;
    }
}

TEST(CommandLineOutcome, ManufacturingCriticalSumShownBeforeStillRefusesTheNextEntry) {
    // z0 = 35 with a wheel of 36 teeth: x0 + x2 lies beyond its critical value, so after its message
    // has been shown once the next recompute gives the focus to x2.
    const Outcome o = run("--set z2=-36 --set x0=1 --set omega=2");
    EXPECT_EQ(o.status, kExitRefused);
    EXPECT_TRUE(contains(o.err, "(manufacturing) x0+x2 is greater than critical")) << o.err;
    EXPECT_TRUE(contains(o.err, "gerolan-cli: refused: omega=2: Sum of Addendum Modification Coefficients "
                                "(manufacturing) x0+x2 is greater than critical")) << o.err;
}

TEST(CommandLineOutcome, CutterThatFailsItsCheckIsARefusalOfTheWindowsOk) {
    for (const char* args : {"--set z1=20 --set z2=-60 --set z0=10 --set x0=-0.5 --data /tmp/unused.dat",
                             "--set z1=20 --set z2=-60 --set x0=3 --report"}) {
        SCOPED_TRACE(args);
        const Outcome o = run(args);
        EXPECT_EQ(o.status, kExitRefused);
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(contains(o.err, "gerolan-cli: the Fellow cutter window's OK refuses the cutter\n")) << o.err;
    }
    EXPECT_TRUE(contains(run("--set z1=20 --set z2=-60 --set z0=10 --set x0=-0.5").err, "  Error !: Fellow cutter is undercut.\n"));
}

TEST(CommandLineOutcome, RunThatWentOnAfterErrorMessagesEndsWithStatusThree) {
    // An internal pair at a steep flank and helix angle: its recompute complains, its gears stand.
    const Outcome impossible = run("--set z2=-96 --set alfanDeg=71.694 --set betaDeg=64.63 --report");
    EXPECT_EQ(impossible.status, kExitWithErrorMessages);
    EXPECT_TRUE(contains(impossible.err, "  Error !: Impossible gearing parameters\n")) << impossible.err;
    // The outputs are written as before.
    EXPECT_FALSE(nlohmann::json::parse(impossible.out)["messages"].empty());

    EXPECT_EQ(run("--set z1=30 --report").status, 0);
    EXPECT_EQ(run("--set mn=lll").status, 0) << "an information box is no error";
}

// An entry whose recompute finds no working pressure angle and leaves a tip diameter that no gear
// has is refused, with that consequence as its reason, and nothing is written.
TEST(CommandLineOutcome, AnEntryThatLeavesNoTipDiameterIsRefused) {
    for (const char* settings : {"--set alfanDeg=90", "--set x1=0.9601 --set betaDeg=85 --set alfanDeg=60"}) {
        SCOPED_TRACE(settings);
        const Outcome refused = run(std::string(settings) + " --report");
        EXPECT_EQ(refused.status, kExitRefused);
        EXPECT_TRUE(contains(refused.err, "refused: alfanDeg=")) << refused.err;
        EXPECT_TRUE(contains(refused.err, ": The tip diameter of the pinion comes out at da1 = ")) << refused.err;
        EXPECT_EQ(refused.out, "");
    }
}

TEST(CommandLineOutcome, MessageLinesBreakOnStderrWhereTheBoxBreaksThem) {
    const Outcome o = run("--set alfanDeg=abc");
    EXPECT_EQ(o.status, kExitRefused);
    EXPECT_TRUE(contains(o.err, "  Error !: Invalid input of the rack flank angle alfan. \nIt must be given in decimal form.\n"))
        << o.err;
    EXPECT_FALSE(contains(o.err, "\r"));
}

double reported(const Outcome& o, const char* name) { return nlohmann::json::parse(o.out)[name].get<double>(); }

// The cutter sets the internal wheel's form diameter, so its entries carry the contact ratio along.
TEST(CommandLineOutcome, ContactRatioFollowsTheCutterEntries) {
    for (const char* cutter : {"--set x0=0.4", "--set z0=30", "--set rhoa0*=0.2", "--set fullyRounded0=1"}) {
        SCOPED_TRACE(cutter);
        const std::string pair = std::string("--set z1=20 --set z2=-60 ") + cutter + " --report";
        const Outcome alone = run(pair);
        ASSERT_EQ(alone.status, 0) << alone.err;
        const Outcome refreshed = run(std::string("--set z1=20 --set z2=-60 ") + cutter + " --set omega=2 --report");
        EXPECT_EQ(reported(alone, "epsAlpha"), reported(refreshed, "epsAlpha"));
        EXPECT_EQ(reported(alone, "dFf2"), reported(refreshed, "dFf2"));
    }
}

} // namespace
} // namespace gerolan
