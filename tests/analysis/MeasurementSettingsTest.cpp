// The entries of the inspection settings: what they take, what they refuse, and the rule they hand back to at 0.
#include <gtest/gtest.h>

#include "analysis/MeasurementSettings.h"
#include "analysis/PairResults.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// Text passes through spanTeethEntry or ballDiameterEntry into a field of the pair state, and
// pairResults then reads that state. The tables give each text its verdict and the value the field
// must hold afterwards. The field is zeroed before each table entry, so a refused text must leave
// that 0 behind. The fixture points the state at a recording view, which lets the tests count
// refusal messages and compare their wording.
struct SettingCase {
    const char* text;
    bool accepted;
    double kept;
};

struct MeasurementSettingsTest : ::testing::Test {
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        putStartPair(s);  // 25 / 47 teeth
    }
};

TEST_F(MeasurementSettingsTest, TeethSpannedAreZeroOrAWholeNumberBelowTheTeeth) {
    // The upper limit is the gear's tooth count less one: of 25 teeth, 24 is kept and 25 refused.
    const SettingCase cases[] = {{"3", true, 3},   {"0", true, 0},     {"24", true, 24}, {"25", false, 0},
                                 {"-1", false, 0}, {"2.5", false, 0}, {"abc", false, 0}};
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Without the reset, the 24 accepted one row earlier would still be there when "25" is
        // refused, and the expected 0 would fail.
        s.k1 = 0;
        view.messages.clear();
        EXPECT_EQ(spanTeethEntry(s, 1, c.text), c.accepted);
        EXPECT_EQ(s.k1, c.kept);
        EXPECT_EQ(view.messages.size(), c.accepted ? 0u : 1u);
    }
    EXPECT_TRUE(spanTeethEntry(s, 2, "46"));
    EXPECT_EQ(s.k2, 46);
    EXPECT_FALSE(spanTeethEntry(s, 2, "47"));
    EXPECT_EQ(view.messages.back().second,
              "The number of teeth spanned on the wheel must be 0 (chosen by the rule) or a whole number from 1 to 46.");
}

TEST_F(MeasurementSettingsTest, BallDiameterIsZeroOrPositive) {
    // A check for DM < 0 alone would let a NaN through, since every ordered comparison with NaN is
    // false.
    const SettingCase cases[] = {{"7.5", true, 7.5}, {"0", true, 0}, {"-2", false, 0}, {"nan", false, 0}, {"", false, 0}};
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text);
        s.DM2 = 0;
        EXPECT_EQ(ballDiameterEntry(s, 2, c.text), c.accepted);
        EXPECT_EQ(s.DM2, c.kept);
    }
}

TEST_F(MeasurementSettingsTest, ASetValueIsUsedAndZeroReturnsToTheRule) {
    // Taken before any entry, as the baseline that the values after the return to 0 must equal
    // exactly.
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
    EXPECT_EQ(again.pinion.span.Wk, automatic.pinion.span.Wk);
    EXPECT_EQ(again.pinion.balls.MdK, automatic.pinion.balls.MdK);
}

} // namespace
} // namespace gerolan
