// The printable report's content: the inputs by window, the results, and the messages a recompute of the pair shows.
#include <gtest/gtest.h>

#include "support/TypedPair.h"
#include "report/ReportContent.h"

#include <algorithm>
#include <sstream>

namespace gerolan {
namespace {


std::vector<std::string> windowsOf(const ReportContent& content) {
    std::vector<std::string> windows;
    for (const InputGroup& group : content.inputs) windows.push_back(group.window);
    return windows;
}

TEST(ReportContent, InputsOfEveryWindowInTheirGroups) {
    const TypedPair pair(Settings{{"z1", "17"}, {"z2", "-60"}, {"x0", "0.2"}});
    ASSERT_TRUE(pair.accepted);
    const ReportContent content = reportContent(pair.state());
    EXPECT_EQ(windowsOf(content),
              (std::vector<std::string>{"Main window", "Tools", "Fellow cutter", "Backlash",
                                        "Starting position and space task", "Exports and inspection"}));
    const auto& main = content.inputs.front().values;
    EXPECT_NE(std::find(main.begin(), main.end(), std::pair<std::string, std::string>{"z1", "17"}), main.end());
    const auto& cutter = content.inputs[2].values;
    EXPECT_NE(std::find(cutter.begin(), cutter.end(), std::pair<std::string, std::string>{"x0", "0.2"}), cutter.end());
    EXPECT_FALSE(content.results.empty());
}

TEST(ReportContent, MessagesOfTheRecomputeLeaveThePairAsItWas) {
    const TypedPair pair(Settings{{"z2", "-96"}, {"alfanDeg", "71.694"}, {"betaDeg", "64.63"}});
    ASSERT_TRUE(pair.accepted);
    const GearPairState before = pair.state();
    const std::size_t shown = pair.session->view().messages().size();
    const ReportContent content = reportContent(pair.state());
    ASSERT_FALSE(content.messages.empty());
    EXPECT_EQ(content.messages.front(), (std::pair<std::string, std::string>{"  Error !", "Impossible gearing parameters"}));
    EXPECT_EQ(pair.state().epsAlpha, before.epsAlpha);
    EXPECT_EQ(pair.session->view().messages().size(), shown) << "the program's own view shows nothing";
    EXPECT_TRUE(reportContent(TypedPair(Settings{}).state()).messages.empty()) << "the start pair is sound";
}

TEST(ReportContent, ACriticalSumAlreadySaidInTheWindowIsSaidAgain) {
    const TypedPair pair(Settings{});
    GearPairState s = pair.state();
    s.x1 = s.x2 = -1.5;
    s.xlimLowReported = 1;
    const ReportContent content = reportContent(s);
    ASSERT_FALSE(content.messages.empty());
    EXPECT_EQ(content.messages.front().second.rfind(
                  "Sum of Addendum Modification Coefficients x1+x2 is smaller than critical.", 0),
              0u)
        << content.messages.front().second;
}

} // namespace
} // namespace gerolan
