// The limits of the inspection dimensions: the teeth spanned by the rule never reach the gear's
// own teeth, and the pointed-tip limit is a share of the module, not a length.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/PairResults.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

// A pinion of 4 teeth shifted by 5 modules: the rule's measuring points at d + 2 x mn lie so far
// out that it asks for 4 teeth; the anvils cannot span more than 3.
TEST(InspectionLimits, TheRuleSpansAtMostOneToothFewerThanTheGear) {
    const TypedPair pair({{"z1", "4"}, {"x1", "5"}});
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    const GearPairState& s = pair.state();
    const double z = 4, x = 5, alfan = s.alfanDeg * kPi / 180;
    const double alfaMt = std::acos(z * std::cos(alfan) / (z + 2 * x));
    const double inv = std::tan(alfan) - alfan;
    const double rule = z / kPi * (std::tan(alfaMt) - 2 * x * std::tan(alfan) / z - inv) + 0.5;
    ASSERT_GT(std::nearbyint(rule), z - 1) << "the rule alone would span every tooth";
    EXPECT_EQ(spanMeasurement(s, 1).k, z - 1);
}

// mn 4 and sanMin* 0.2 make the limit 0.8 mm. The limit is set just above and just below the
// tip's own thickness, as a share of the module.
TEST(InspectionLimits, PointedTipBelowTheShareOfTheModule) {
    for (const char* mn : {"4", "2.5"}) {
        SCOPED_TRACE(mn);
        const TypedPair pair(Settings{{"mn", mn}});
        ASSERT_TRUE(pair.accepted) << pair.err.str();
        GearPairState s = pair.state();
        const double san = normalTipThickness(s, 1).san;
        ASSERT_GT(san, 1.0) << "a tip thicker than the share itself, so that a length would not do";
        const struct {
            double share;
            bool pointed;
        } cases[] = {{san / s.mn * 1.001, true}, {san / s.mn * 0.999, false}};
        for (const auto& c : cases) {
            s.sanMinStar = c.share;
            EXPECT_EQ(normalTipThickness(s, 1).pointed, c.pointed) << "sanMin* " << c.share << ", san " << san;
        }
    }
}

} // namespace
} // namespace gerolan
