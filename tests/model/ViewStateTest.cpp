// Tests of the home view: scale and origin of the mesh picture.
#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace gerolan
