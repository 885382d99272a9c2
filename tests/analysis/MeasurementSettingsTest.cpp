// The entries of the inspection settings: what they take, what they refuse, and the rule they hand back to at 0.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "analysis/BallMeasurement.h"
#include "analysis/MeasurementSettings.h"
#include "analysis/PairResults.h"
#include "core/GeometryRecompute.h"
#include "core/View.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// One typed text, whether the entry takes it, and the value the setting holds afterwards. A
// refused text has kept 0 because the tests zero the setting before each entry.
struct SettingCase {
    const char* text;
    bool accepted;
    double kept;
};

// The view is declared before the state that points to it, so it outlives that state. GoogleTest
// builds a new fixture for each test, so settings and recorded messages do not carry over between
// tests.
struct MeasurementSettingsTest : ::testing::Test {
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        putStartPair(s);  // 25 / 47 teeth
    }
};

TEST_F(MeasurementSettingsTest, TeethSpannedAreZeroOrAWholeNumberBelowTheTeeth) {
    // With 25 teeth on the pinion, 24 is the last number taken and 25 the first refused.
    const SettingCase cases[] = {{"3", true, 3},   {"0", true, 0},     {"24", true, 24}, {"25", false, 0},
                                 {"-1", false, 0}, {"2.5", false, 0}, {"abc", false, 0}};
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this reset the 24 taken just before would still be in place when "25" is
        // refused, and the expected 0 would not match.
        s.k1 = 0;
        view.messages.clear();
        EXPECT_EQ(spanTeethEntry(s, 1, c.text), c.accepted);
        EXPECT_EQ(s.k1, c.kept);
        EXPECT_EQ(view.messages.size(), c.accepted ? 0u : 1u);
    }
    // The bound follows the gear's own teeth: 46 is refused on the pinion's 25 but taken on the
    // wheel's 47.
    EXPECT_TRUE(spanTeethEntry(s, 2, "46"));
    EXPECT_EQ(s.k2, 46);
    EXPECT_FALSE(spanTeethEntry(s, 2, "47"));
    EXPECT_EQ(view.messages.back().second,
              "The number of teeth spanned on the wheel must be 0 (chosen by the rule) or a whole number from 1 to 46.");
}

TEST_F(MeasurementSettingsTest, BallDiameterIsZeroOrPositive) {
    // Every comparison with NaN is false, so a test for negative values alone would let "nan"
    // through.
    const SettingCase cases[] = {{"7.5", true, 7.5}, {"0", true, 0}, {"-2", false, 0}, {"nan", false, 0}, {"", false, 0}};
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text);
        s.DM2 = 0;
        EXPECT_EQ(ballDiameterEntry(s, 2, c.text), c.accepted);
        EXPECT_EQ(s.DM2, c.kept);
    }
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double.
// The range's ends need this: fewer digits could move them across the limit or lose a 1e-9 step.
// The text has no terminating null, so the returned ptr marks its end.
std::string shortestText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A set ball touches the active flank: the diameters from the one that touches where the flank
// begins to the one that touches where it ends are taken and measured without a warning, those
// just beyond and absurd ones are refused with the range; 0 always hands back to the rule.
TEST_F(MeasurementSettingsTest, BallDiameterIsOneThatTouchesTheActiveFlank) {
    struct Gear {
        const char* name;
        void (*put)(GearPairState&);
        int gear;
    };
    const Gear gears[] = {{"pinion", putStartPair, 1}, {"wheel", putStartPair, 2}, {"internal wheel", putInternalStartPair, 2}};
    for (const Gear& g : gears) {
        SCOPED_TRACE(g.name);
        g.put(s);
        const BallDiameterRange range = ballDiameterRange(s, g.gear);
        ASSERT_FALSE(range.empty());
        struct Case {
            double DM;
            bool accepted;
        };
        // The factors 1 - 1e-9 and 1 + 1e-9 step just outside the range. At the pinion's least
        // ball of about 4.64 mm that is some 5e-9 mm, so the limit is checked far more finely than
        // the three decimals of the message.
        const Case cases[] = {{automaticBallDiameter(s, g.gear), true},
                              {range.least, true},
                              {range.greatest, true},
                              {(range.least + range.greatest) / 2, true},
                              {range.least * (1 - 1e-9), false},
                              {range.greatest * (1 + 1e-9), false},
                              {range.least / 2, false},
                              {280, false},
                              {1e308, false},
                              {0, true}};
        double& DM = g.gear == 1 ? s.DM1 : s.DM2;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.DM);
            // Starting from 1 tells a refusal from a reset: 280 must leave the 1 standing, while 0
            // must replace it.
            DM = 1;
            view.messages.clear();
            EXPECT_EQ(ballDiameterEntry(s, g.gear, shortestText(c.DM)), c.accepted);
            EXPECT_EQ(DM, c.accepted ? c.DM : 1);
            EXPECT_EQ(view.messages.size(), c.accepted ? 0u : 1u);
            // At 0 no ball is set, so there is no typed diameter to measure with.
            if (c.accepted && c.DM > 0) {
                EXPECT_FALSE(ballMeasurement(s, g.gear).warning());
            }
        }
    }
}

// The message names the range, its ends rounded inwards so that they are taken as shown.
TEST_F(MeasurementSettingsTest, RefusedBallNamesTheRangeThatTouchesTheFlank) {
    EXPECT_FALSE(ballDiameterEntry(s, 1, "280"));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, kErrorCaption);
    EXPECT_EQ(view.messages[0].second, "The ball diameter of the pinion must be 0 (chosen by the rule) or from 4.641 to "
                                       "13.064 mm, the balls that touch its active flank.");
    EXPECT_TRUE(ballDiameterEntry(s, 1, "4.641"));
    EXPECT_TRUE(ballDiameterEntry(s, 1, "13.064"));
    EXPECT_FALSE(ballDiameterEntry(s, 1, "13.07"));
    // Text that is not a number gets the same message as a ball outside the range.
    EXPECT_FALSE(ballDiameterEntry(s, 1, "abc"));
    EXPECT_EQ(view.messages.back().second, view.messages[0].second);
}

// A ball set for one pair and kept while the pair changes is named, with the balls that fit now.
TEST_F(MeasurementSettingsTest, BallThatNoLongerFitsIsNamed) {
    EXPECT_EQ(ballMeasurementProblem(s, 1), "");
    ASSERT_TRUE(ballDiameterEntry(s, 1, "13"));
    EXPECT_EQ(ballMeasurementProblem(s, 1), "");
    // Written past the entries, the new module leaves the 13 mm ball in place. After the recompute
    // the greatest ball falls from 13.064 to 6.532 mm, so 13 no longer fits.
    s.mn = 2;
    recomputeGeometry(s);
    EXPECT_EQ(ballMeasurementProblem(s, 1), "The ball diameter DM1 = 13.000 mm no longer fits the pinion: from 2.321 "
                                            "to 6.532 mm touch its active flank; MdK1 is measured with balls off the "
                                            "active flank.");
    putInternalStartPair(s);
    ASSERT_TRUE(ballDiameterEntry(s, 2, "8"));
    s.mn = 2;
    recomputeGeometry(s);
    // Unlike the pinion's ball, which is still measured off the active flank, this one gives no
    // measurement, and the message ends differently.
    EXPECT_EQ(ballMeasurementProblem(s, 2), "The ball diameter DM2 = 8.000 mm no longer fits the wheel: from 1.297 to "
                                            "4.174 mm touch its active flank; MdK2 cannot be measured.");
    ASSERT_TRUE(ballDiameterEntry(s, 2, "0"));
    EXPECT_EQ(ballMeasurementProblem(s, 2), "");
}

TEST_F(MeasurementSettingsTest, ASetValueIsUsedAndZeroReturnsToTheRule) {
    // Taken before anything is set, as the reference for the return to the rule.
    const PairResults automatic = pairResults(s);
    ASSERT_TRUE(spanTeethEntry(s, 1, "5"));
    ASSERT_TRUE(ballDiameterEntry(s, 1, "8"));
    const PairResults set = pairResults(s);
    EXPECT_EQ(set.pinion.span.k, 5);
    EXPECT_FALSE(set.pinion.span.kAutomatic);
    EXPECT_EQ(set.pinion.balls.DM, 8);
    ASSERT_TRUE(spanTeethEntry(s, 1, "0"));
    ASSERT_TRUE(ballDiameterEntry(s, 1, "0"));
    const PairResults again = pairResults(s);
    // Compared exactly: once both settings are 0 again, the same inputs must give the same result,
    // with nothing left of the 5 teeth or the 8 mm ball.
    EXPECT_EQ(again.pinion.span.Wk, automatic.pinion.span.Wk);
    EXPECT_EQ(again.pinion.balls.MdK, automatic.pinion.balls.MdK);
}

} // namespace
} // namespace gerolan
