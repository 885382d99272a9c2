// The rim diameter of an internal wheel's ring: its default, its entry and its check before an export.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/RimDiameter.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// Each test gets its own pair and view, so a test may overwrite mn, df2 or rimDiameter2 without
// affecting another.
struct RimPair : ::testing::Test {
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        putInternalStartPair(s);
    }
};

TEST_F(RimPair, DefaultIsTheRootCircleAndSixModulesAndFollowsThePair) {
    // An internal wheel carries its root diameter as a negative number, hence the sign change in
    // the expected value below.
    ASSERT_LT(s.df2, 0);
    EXPECT_EQ(rimDiameterInForce(s), -s.df2 + 6 * 4);
    s.mn = 2;
    s.df2 = -90;
    // 90 + 6 * 2 = 102: the default is worked out from the current df2 and mn at each call.
    EXPECT_EQ(rimDiameterInForce(s), 102);
}

TEST_F(RimPair, EntryTakesZeroOrADiameterOutsideTheRootCircle) {
    const double root = std::fabs(s.df2);
    const double largest = 100 * std::fabs(s.da2);
    // std::to_string writes six decimals, so a whole number survives as text and can be compared
    // exactly with what is kept.
    const double justInside = std::floor(largest);
    struct Case {
        std::string text;
        bool accepted;
        double kept;  // rimDiameter2 afterwards
        const char* message;
    };
    // Zero is accepted though it lies below the root diameter, while -5 is refused as invalid
    // input, just like text that is no number.
    const Case cases[] = {
        {"260", true, 260, nullptr},
        {"0", true, 0, nullptr},
        {std::to_string(root), false, 0, "The rim diameter must be greater than the root diameter of the wheel"},
        {"100", false, 0, "The rim diameter must be greater than the root diameter of the wheel"},
        {std::to_string(justInside), true, justInside, nullptr},
        {std::to_string(largest + 0.001), false, 0, "The rim diameter must be at most 100 times the tip diameter"},
        {"1e308", false, 0, "The rim diameter must be at most 100 times the tip diameter"},
        {"-5", false, 0, "Invalid input of the rim diameter"},
        {"abc", false, 0, "Invalid input of the rim diameter"},
        {"", false, 0, "Invalid input of the rim diameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 0 shows that a refused entry stores nothing; otherwise the 260 of the
        // first case would linger.
        s.rimDiameter2 = 0;
        view.messages.clear();
        EXPECT_EQ(rimDiameterEntry(s, c.text), c.accepted);
        EXPECT_EQ(s.rimDiameter2, c.kept);
        if (c.message) {
            ASSERT_EQ(view.messages.size(), 1u);
            EXPECT_EQ(view.messages[0].first, "  Error !");
            // Only the start of the message is compared, so further text may follow it.
            EXPECT_EQ(view.messages[0].second.rfind(c.message, 0), 0u) << view.messages[0].second;
        } else {
            EXPECT_TRUE(view.messages.empty());
        }
    }
}

} // namespace
} // namespace gerolan
