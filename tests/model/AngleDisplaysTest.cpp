// Every angle field and label follows the DEC / DMS switch.
#include <gtest/gtest.h>

#include "core/AngleDisplays.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// Shows one state twice through showAngles, first as decimal degrees and then with dmsMode set,
// and compares the texts recorded for several windows.
TEST(AngleDisplays, DecimalAndDegreesMinutesSecondsForms) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    s.betaDeg = 15.5;
    s.alfawtUsed = s.alfan;
    showAngles(s);
    EXPECT_EQ(view.text(Window::Main, "Edit6"), "15.5000°");
    EXPECT_EQ(view.text(Window::Main, "Edit7"), "20.0000°");
    EXPECT_EQ(view.text(Window::Main, "Label45"), "= 20.0000 [°]");
    EXPECT_EQ(view.text(Window::MeshingParameters, "Label14"), "20.0000 [°]");
    EXPECT_EQ(view.text(Window::Tools, "Edit4"), "45.0000°");
    EXPECT_EQ(view.text(Window::StartPosition, "Label13"), " 0.0000°");

    s.dmsMode = 1;
    showAngles(s);
    // 15.5 degrees are 15 whole degrees and 0.5 * 60 = 30 minutes, which leaves 0 seconds; the
    // label of the main window ends at the minutes.
    EXPECT_EQ(view.text(Window::Main, "Edit6"), "15°30' 0\"");
    EXPECT_EQ(view.text(Window::Main, "Label45"), "= 20° 0' ");
    EXPECT_EQ(view.text(Window::Tools, "Edit4"), "45°0' 0\"");
}

} // namespace
} // namespace gerolan
