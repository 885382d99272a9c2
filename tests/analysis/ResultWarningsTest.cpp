// The warnings of the results (pointed tooth, span and balls off the active flank, narrow facewidth)
// and the overlap and total contact ratios.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/PairResults.h"
#include "tests/analysis/MeasuredContour.h"

namespace gerolan {
namespace {

using measure::TypedPair;

TEST(ResultWarnings, PointedToothBelowAFifthOfTheModule) {
    const TypedPair start(measure::Settings{});
    ASSERT_TRUE(start.accepted);
    EXPECT_FALSE(normalTipThickness(start.state(), 1).pointed);
    // A strongly shifted pinion of few teeth: its tip land nearly closes.
    const TypedPair shifted({{"z1", "9"}, {"x1", "0.9"}});
    ASSERT_TRUE(shifted.accepted) << shifted.err.str();
    const TipThickness tip = normalTipThickness(shifted.state(), 1);
    EXPECT_LT(tip.san, shifted.state().sanMinStar * shifted.state().mn);
    EXPECT_TRUE(tip.pointed);
}

TEST(ResultWarnings, SpanOffTheActiveFlankOrTooWideForTheFacewidth) {
    const TypedPair start(measure::Settings{});
    ASSERT_TRUE(start.accepted);
    GearPairState s = start.state();
    EXPECT_FALSE(spanMeasurement(s, 1).warning()) << "k = 3 on 25 teeth, 40 mm wide";
    s.k1 = 1;  // the anvils touch under the form diameter
    const SpanMeasurement low = spanMeasurement(s, 1);
    EXPECT_TRUE(low.belowForm);
    EXPECT_LT(low.dMeasuring, s.dFf1);
    s.k1 = 8;  // and over the tip
    const SpanMeasurement high = spanMeasurement(s, 1);
    EXPECT_TRUE(high.aboveTipEnd);
    EXPECT_FALSE(high.belowForm);

    const TypedPair helical({{"betaDeg", "15"}, {"facewidth", "12"}});
    ASSERT_TRUE(helical.accepted) << helical.err.str();
    const SpanMeasurement narrow = spanMeasurement(helical.state(), 2);
    EXPECT_LT(helical.state().facewidth, narrow.Wk * std::sin(helical.state().betab) + kSpanFacewidthMargin);
    EXPECT_TRUE(narrow.facewidthTooNarrow);
    EXPECT_TRUE(narrow.warning());
}

// Too small a ball sinks past the form diameter towards the root, too large a one touches beyond
// the tip; on the internal wheel the root lies outwards and the tip inwards.
TEST(ResultWarnings, BallsOffTheActiveFlank) {
    for (const char* z2 : {"47", "-47"}) {
        SCOPED_TRACE(z2);
        const TypedPair pair(measure::Settings{{"z2", z2}});
        ASSERT_TRUE(pair.accepted) << pair.err.str();
        GearPairState s = pair.state();
        EXPECT_FALSE(ballMeasurement(s, 2).warning());
        s.DM2 = 2;
        const BallMeasurement small = ballMeasurement(s, 2);
        s.DM2 = 12;
        const BallMeasurement large = ballMeasurement(s, 2);
        EXPECT_TRUE(small.belowForm && !small.aboveTipEnd) << small.dContact;
        EXPECT_TRUE(large.aboveTipEnd && !large.belowForm) << large.dContact;
    }
}

// A ball that cannot sit on the two involutes of its space has no dimension, only its warning:
// narrower than an external gear's space at the base circle, wider than the internal wheel's
// there, or with its centre beyond the widest pressure angle measured.
TEST(ResultWarnings, BallsThatFindNoPlaceOnTheFlanks) {
    const TypedPair external(measure::Settings{});
    const TypedPair internal(measure::Settings{{"z2", "-47"}});
    ASSERT_TRUE(external.accepted && internal.accepted);
    struct Case {
        const GearPairState& s;
        double DM;
        bool belowForm;
    };
    const Case cases[] = {{external.state(), 3, true}, {external.state(), 3000, false}, {internal.state(), 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DM);
        const BallMeasurement balls = ballMeasurementWith(c.s, 2, c.DM);
        EXPECT_FALSE(balls.placed);
        EXPECT_TRUE(balls.warning());
        EXPECT_TRUE(std::isnan(balls.MdK));
        EXPECT_EQ(balls.belowForm, c.belowForm);
        EXPECT_EQ(balls.aboveTipEnd, !c.belowForm);
    }
    EXPECT_TRUE(ballMeasurementWith(external.state(), 2, 3.5).placed) << "just wider than the space at the base circle";
}

TEST(PairRatios, OverlapAndTotalContactRatio) {
    const TypedPair helical({{"betaDeg", "15"}, {"facewidth", "40"}});
    ASSERT_TRUE(helical.accepted) << helical.err.str();
    const PairResults r = pairResults(helical.state());
    // 40 mm * sin 15° / (pi * 4 mm)
    EXPECT_NEAR(r.epsBeta, 0.8238466, 1e-7);
    EXPECT_EQ(r.epsAlpha, helical.state().epsAlpha);
    EXPECT_GT(r.epsAlpha, 1);
    EXPECT_DOUBLE_EQ(r.epsGamma, r.epsAlpha + r.epsBeta);
    const TypedPair spur(measure::Settings{});
    EXPECT_EQ(pairResults(spur.state()).epsBeta, 0);
}

} // namespace
} // namespace gerolan
