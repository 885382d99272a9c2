// The entries of the allowances: what they take, and what they refuse with which message.
#include <gtest/gtest.h>

#include <string>

#include "analysis/ToleranceSettings.h"
#include "analysis/ToothThickness.h"
#include "core/Global.h"
#include "core/View.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// Each test starts from the start pair, whose allowances are zero, and reads the messages shown
// from the recording view.
struct ToleranceSettingsTest : ::testing::Test {
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        putStartPair(s);
    }
};

// Each case from the start, with a partner already set where it says so.
TEST_F(ToleranceSettingsTest, RefusedValuesKeepTheAllowanceAndSayWhy) {
    // The messages below quote this thickness, so it is checked first: without shift or backlash
    // sn is 4 mm * pi / 2 = 6.2832 mm.
    const std::string sn1 = "6.2832";
    ASSERT_EQ(fixed(cutTooth(s, 1).sn, 4), sn1);
    struct Case {
        Allowance which;
        const char* partnerText;  // typed into the partner first, or null
        const char* text;
        const char* message;
    };
    // Three kinds of refusal: text that gives no finite number (1e400 overflows a double), limits
    // in the wrong order, and a size that reaches the tooth thickness. Without a partner text the
    // other limit is 0, so -0.05 is already too low for an upper allowance. The entry -6.2832
    // keeps the order but is just larger in size than the unrounded 6.283185.
    const Case cases[] = {
        {Allowance::Asne1, nullptr, "abc", "The upper allowance Asne1 of the pinion's tooth thickness must be a number of mm."},
        {Allowance::Asni2, nullptr, "nan", "The lower allowance Asni2 of the wheel's tooth thickness must be a number of mm."},
        {Allowance::Aae, nullptr, "1e400", "The upper allowance Aae of the centre distance must be a number of mm."},
        {Allowance::Aai, nullptr, "", "The lower allowance Aai of the centre distance must be a number of mm."},
        {Allowance::Asne1, nullptr, "-0.05",
         "The upper allowance Asne1 of the pinion's tooth thickness must not be below its lower allowance Asni1 = 0.0000 mm."},
        {Allowance::Asni1, nullptr, "0.01",
         "The lower allowance Asni1 of the pinion's tooth thickness must not be above its upper allowance Asne1 = 0.0000 mm."},
        {Allowance::Asni2, "0.1", "0.2",
         "The lower allowance Asni2 of the wheel's tooth thickness must not be above its upper allowance Asne2 = 0.1000 mm."},
        {Allowance::Aai, "0.05", "0.06",
         "The lower allowance Aai of the centre distance must not be above its upper allowance Aae = 0.0500 mm."},
        {Allowance::Aae, "-0.05", "-0.06",
         "The upper allowance Aae of the centre distance must not be below its lower allowance Aai = -0.0500 mm."},
        {Allowance::Asni1, nullptr, "-6.2832",
         "The lower allowance Asni1 of the pinion's tooth thickness must be smaller in size than the tooth thickness sn1 = 6.2832 mm."},
        {Allowance::Asne1, nullptr, "7", "The upper allowance Asne1 of the pinion's tooth thickness must be smaller in size than the "
                                         "tooth thickness sn1 = 6.2832 mm."},
    };
    // The other limit of the same pair, against which the order is checked.
    const auto partnerOf = [](Allowance which) {
        switch (which) {
        case Allowance::Asne1: return Allowance::Asni1;
        case Allowance::Asni1: return Allowance::Asne1;
        case Allowance::Asne2: return Allowance::Asni2;
        case Allowance::Asni2: return Allowance::Asne2;
        case Allowance::Aae: return Allowance::Aai;
        case Allowance::Aai: return Allowance::Aae;
        }
        return which;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy for each case, so that a partner set in one does not reach the next. The copy
        // keeps the pointer to the same view, where its messages arrive.
        GearPairState fresh = s;
        if (c.partnerText) {
            // If the partner were refused, the case would be checked against 0 instead of the
            // limit that its message names.
            ASSERT_TRUE(allowanceEntry(fresh, partnerOf(c.which), c.partnerText));
        }
        // Taken after the partner is set, so that the comparison covers the partner's value too.
        const GearPairState before = fresh;
        // Messages of earlier cases would otherwise spoil the count of exactly one.
        view.messages.clear();
        EXPECT_FALSE(allowanceEntry(fresh, c.which, c.text));
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].first, kErrorCaption);
        EXPECT_EQ(view.messages[0].second, c.message);
        // All six are compared, since a refusal must not move the partner or another pair either.
        // A stored nan would also show, as it equals nothing.
        EXPECT_EQ(fresh.Asne1, before.Asne1);
        EXPECT_EQ(fresh.Asni1, before.Asni1);
        EXPECT_EQ(fresh.Asne2, before.Asne2);
        EXPECT_EQ(fresh.Asni2, before.Asni2);
        EXPECT_EQ(fresh.Aae, before.Aae);
        EXPECT_EQ(fresh.Aai, before.Aai);
    }
}

TEST_F(ToleranceSettingsTest, AcceptedValuesInTheirOrderAndAsADesignRestoresThem) {
    // The lower limit goes first: with Asni1 still at 0, an upper allowance of -0.1 would be
    // refused.
    EXPECT_TRUE(allowanceEntry(s, Allowance::Asni1, "-0.1"));
    EXPECT_TRUE(allowanceEntry(s, Allowance::Asne1, "-0.1"));  // equal limits
    EXPECT_TRUE(allowanceEntry(s, Allowance::Asne2, "6.28"));
    // A leading plus sign and, below, an exponent are taken as numbers.
    EXPECT_TRUE(allowanceEntry(s, Allowance::Aae, "+2"));
    EXPECT_TRUE(allowanceEntry(s, Allowance::Aai, "-1e-3"));
    EXPECT_EQ(s.Asne1, -0.1);
    EXPECT_EQ(s.Asni1, -0.1);
    EXPECT_EQ(s.Asne2, 6.28);
    EXPECT_EQ(s.Aae, 2);
    EXPECT_EQ(s.Aai, -1e-3);
    EXPECT_TRUE(view.messages.empty());
    // A design's thickness allowance is taken beyond the tooth as it was saved; its order still holds.
    EXPECT_TRUE(restoreAllowance(s, Allowance::Asni2, "-9"));
    // -9 is larger in size than the tooth is thick, yet it is kept because it lies below Asne2 =
    // 6.28.
    EXPECT_EQ(s.Asni2, -9);
    // Refused for its order: 0 lies above Asne1 = -0.1.
    EXPECT_FALSE(restoreAllowance(s, Allowance::Asni1, "0"));
    EXPECT_EQ(allowanceNamed("Aai"), Allowance::Aai);
    // An unknown name gives an empty optional, not some default allowance.
    EXPECT_FALSE(allowanceNamed("Asne3").has_value());
}

} // namespace
} // namespace gerolan
