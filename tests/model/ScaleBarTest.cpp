// The scale bar's round length and its label.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "view/ScaleBar.h"

namespace gerolan {

// The longest of 1, 2, 5 x 10^k mm within the room, at scales from far out to far in.
TEST(ScaleBarTest, TheLongestRoundLengthThatFits) {
    struct Case {
        double pixPerMm, room, length;
    };
    // At 11.2 pixels per mm, 10 mm takes 112 pixels and 20 mm would take 224, so a room of 150
    // gives 10; a room of 111 is one short and gives 5.
    const Case cases[] = {
        {11.2, 150, 10},   {11.2, 111, 5},    {15, 150, 10},       {15.1, 150, 5},     {3, 150, 50},
        {0.7, 150, 200},   {0.07, 150, 2000}, {250, 150, 0.5},     {2500, 150, 0.05},  {100, 150, 1},
        {1, 1, 1},         {1, 150, 100},     {1e-6, 150, 1e8},    {1e9, 150, 1e-7},
    };
    for (const Case& c : cases) {
        const double length = scaleBarLength(c.pixPerMm, c.room);
        EXPECT_NEAR(length, c.length, c.length * 1e-12) << c.pixPerMm << " " << c.room;
        // The small slack is for rounding where the bar fills the room exactly, as in 15 * 10 =
        // 150.
        EXPECT_LE(length * c.pixPerMm, c.room * (1 + 1e-12));
    }
}

TEST(ScaleBarTest, NoBarWithoutAScale) {
    for (const double scale : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(scaleBarLength(scale, 150), 0) << scale;
    // By the rule of round lengths 0.05 mm would fit; a room of half a pixel still gives no bar.
    EXPECT_EQ(scaleBarLength(10, 0.5), 0);
}

// Whole lengths show no decimal point, fractions no trailing zeros.
TEST(ScaleBarTest, LabelsWithTheDecimalsTheyNeed) {
    EXPECT_EQ(scaleBarLabel(10), "10 mm");
    EXPECT_EQ(scaleBarLabel(2000), "2000 mm");
    EXPECT_EQ(scaleBarLabel(1), "1 mm");
    EXPECT_EQ(scaleBarLabel(0.5), "0.5 mm");
    EXPECT_EQ(scaleBarLabel(0.1), "0.1 mm");
    EXPECT_EQ(scaleBarLabel(0.05), "0.05 mm");
    EXPECT_EQ(scaleBarLabel(0.002), "0.002 mm");
}

} // namespace gerolan
