// Tests of the home view: scale and origin of the mesh picture, and the tooth height it fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/ChosenPair.h"
#include "support/HomeView.h"
#include "support/MeshFixture.h"
#include "support/RecordingView.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

TEST(ViewState, HomeViewFitsAToothHeightIntoAHundredPixels) {
    GearPairState s;
    RecordingView view;
    setStartPair(s, view);
    s.viewToothHeight = 2.25;
    resetView(s);
    EXPECT_DOUBLE_EQ(s.pixPerMm, 44.4);
    EXPECT_EQ(s.pixOriginX, 328);
    EXPECT_EQ(s.pixOriginY, static_cast<int>(std::nearbyint(s.dw1 / 2 * 44.4)) + 267);
    // The coaxial pair has no finite working pitch circle: the reference circle is centred instead.
    s.z2 = -s.z1;
    s.dw1 = 1e20;
    resetView(s);
    EXPECT_EQ(s.pixOriginY, static_cast<int>(std::nearbyint(s.d1 / 2 * 44.4)) + 267);
    s.viewToothHeight = 0;  // no tooth: the largest scale, not an endless one
    resetView(s);
    EXPECT_EQ(s.pixPerMm, 100000);
}

// Which of the two heights the home view scales by: the pinion's (external pair) or the
// internal wheel's, from the tip or from the base circle when that lies below the root.
enum class ToothHeight { PinionTipToRoot, PinionTipToBase, WheelTipToRoot, WheelBaseToRoot };

struct HomeCase {
    const char* name;
    PairChoice pair;
    ToothHeight height;
};

double toothHeightOf(const GearPairState& s, ToothHeight h) {
    switch (h) {
    case ToothHeight::PinionTipToRoot: return (s.da1 - s.df1) / 2;
    case ToothHeight::PinionTipToBase: return (s.da1 - s.db1) / 2;
    case ToothHeight::WheelTipToRoot: return (s.da2 - s.df2) / 2;
    case ToothHeight::WheelBaseToRoot: return (s.db2 - s.df2) / 2;
    }
    return 0;
}

// The other height of the same gear, which the case's height must not be below.
ToothHeight rivalOf(ToothHeight h) {
    switch (h) {
    case ToothHeight::PinionTipToRoot: return ToothHeight::PinionTipToBase;
    case ToothHeight::PinionTipToBase: return ToothHeight::PinionTipToRoot;
    case ToothHeight::WheelTipToRoot: return ToothHeight::WheelBaseToRoot;
    case ToothHeight::WheelBaseToRoot: return ToothHeight::WheelTipToRoot;
    }
    return h;
}

TEST(ViewState, HomeViewOfEachKindOfPair) {
    const HomeCase cases[] = {
        {"start pair", {}, ToothHeight::PinionTipToRoot},
        {"shifted pair: working pitch circle off the reference circle", {20, 35, 0.5, 0.3}, ToothHeight::PinionTipToRoot},
        {"helical shifted pair", {17, 80, 0.4, -0.1, 12}, ToothHeight::PinionTipToRoot},
        {"large pinion: base circle below the root circle", {50, 60}, ToothHeight::PinionTipToBase},
        {"internal pair", {30, -70, 0.2, 0.3}, ToothHeight::WheelBaseToRoot},
        {"internal wheel with its tip inside its base circle", {12, -30, 0, 0, 0, 0, 0, 12}, ToothHeight::WheelTipToRoot},
        {"coaxial pair", {25, -25, 0.8, 0.8, 0, 108, -96, 12}, ToothHeight::WheelBaseToRoot},
    };
    const int boxes[][2] = {{657, 534}, {601, 445}};
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GearPairState s;
        RecordingView view;
        putPair(s, view, c.pair);
        EXPECT_DOUBLE_EQ(s.viewToothHeight, toothHeightOf(s, c.height));
        EXPECT_GT(toothHeightOf(s, c.height), toothHeightOf(s, rivalOf(c.height)));
        for (const auto& box : boxes) {
            SCOPED_TRACE(box[0]);
            resetView(s, box[0], box[1]);
            const HomeView home = expectedHomeView(s, box[0], box[1]);
            EXPECT_EQ(s.pixPerMm, home.pixPerMm);
            EXPECT_EQ(s.pixOriginX, home.originX);
            EXPECT_EQ(s.pixOriginY, home.originY);
        }
    }
}

TEST(ViewState, ShiftedPairCentresItsWorkingPitchPoint) {
    GearPairState s;
    RecordingView view;
    putPair(s, view, {20, 35, 0.5, 0.3});
    ASSERT_GT(s.dw1 - s.d1, 2);  // 82.13 against 80: the two centrings lie 10 pixels apart
    resetView(s, 657, 534);
    EXPECT_EQ(s.pixOriginY, static_cast<int>(std::nearbyint(s.dw1 / 2 * s.pixPerMm)) + 267);
    EXPECT_GT(std::fabs(s.pixOriginY - (std::nearbyint(s.d1 / 2 * s.pixPerMm) + 267)), 5);
}

// Resizing keeps the point at the centre where it is, so a home view resized by any steps is the
// home view of the final size, also through odd sizes whose centre lies half a pixel off.
TEST(ViewState, ResizedPaintBoxKeepsItsCentrePoint) {
    GearPairState s;
    RecordingView view;
    putPair(s, view, {20, 35, 0.5, 0.3});
    resetView(s, 657, 534);
    const int sizes[][2] = {{1280, 900}, {300, 201}, {1001, 777}, {657, 534}};
    int from[2] = {657, 534};
    for (const auto& to : sizes) {
        SCOPED_TRACE(to[0]);
        followPaintBoxSize(s, from[0], from[1], to[0], to[1]);
        const HomeView home = expectedHomeView(s, to[0], to[1]);
        EXPECT_EQ(s.pixOriginX, home.originX);
        EXPECT_EQ(s.pixOriginY, home.originY);
        from[0] = to[0];
        from[1] = to[1];
    }
    s.pixOriginX += 37;  // a panned view stays panned by as much
    followPaintBoxSize(s, 657, 534, 1000, 800);
    EXPECT_EQ(s.pixOriginX, expectedHomeView(s, 1000, 800).originX + 37);
}

TEST(ViewState, HomeViewRoundsHalfAPixelToEven) {
    GearPairState s;
    RecordingView view;
    setStartPair(s, view);
    s.viewToothHeight = 200;  // 0.5 pixels per millimetre
    s.dw1 = 98;               // the pitch point 24.5 pixels below the pinion centre
    resetView(s, 657, 534);
    EXPECT_EQ(s.pixPerMm, 0.5);
    EXPECT_EQ(s.pixOriginY, 24 + 267);
    s.dw1 = 102;  // 25.5 pixels
    resetView(s, 657, 534);
    EXPECT_EQ(s.pixOriginY, 26 + 267);
}

} // namespace
} // namespace gerolan
