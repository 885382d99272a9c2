// The mesh picture's drawing steps on a recording canvas: colours, places, the circle guard, the zone of contact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/StartUp.h"
#include "support/RecordingView.h"
#include "view/CanvasMeshPainter.h"
#include "view/MeshDrawing.h"
#include "view/StartingPosition.h"

namespace gerolan {
namespace {

struct Ellipse {
    Rgb color;
    PenStyle style;
    int x1, y1, x2, y2;
};

struct Line {
    Rgb color;
    int width;
    int x1, y1, x2, y2;
};

class RecordingCanvas final : public Canvas {
public:
    std::vector<Ellipse> ellipses;
    std::vector<Line> lines;
    int clears = 0, clips = 0;

    void clear() override { ++clears; }
    void setPenColor(Rgb c) override { color_ = c; }
    void setPenWidth(int w) override { width_ = w; }
    void setPenStyle(PenStyle s) override { style_ = s; }
    void ellipse(int x1, int y1, int x2, int y2) override { ellipses.push_back({color_, style_, x1, y1, x2, y2}); }
    void line(int x1, int y1, int x2, int y2) override { lines.push_back({color_, width_, x1, y1, x2, y2}); }
    void setClipPolygon(const PixelPoint*, int) override { ++clips; }
    void removeClip() override {}

    std::vector<Ellipse> circlesIn(Rgb c) const {
        std::vector<Ellipse> out;
        for (const Ellipse& e : ellipses)
            if (e.color == c) out.push_back(e);
        return out;
    }

private:
    Rgb color_ = kWhite;
    PenStyle style_ = PenStyle::Solid;
    int width_ = 1;
};

class MeshDrawing : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    RecordingCanvas canvas;

    void SetUp() override {
        s.view = &view;
        createMainWindow(s);
    }
    int radius(double d) const { return static_cast<int>(std::nearbyint(d / 2 * s.pixPerMm)); }
};

TEST_F(MeshDrawing, PinionCirclesInTheirColoursAboutThePinionCentre) {
    drawPinionCircles(s, canvas);
    ASSERT_EQ(canvas.ellipses.size(), 2u);  // x1 + x2 = 0: no working circle
    const Ellipse& reference = canvas.ellipses[0];
    EXPECT_EQ(reference.color, kGrey);
    EXPECT_EQ(reference.style, PenStyle::DashDot);
    EXPECT_EQ(reference.x1, s.pixOriginX - radius(s.d1));
    EXPECT_EQ(reference.y2, s.pixOriginY + radius(s.d1));
    EXPECT_EQ(canvas.ellipses[1].color, kBlue);
    EXPECT_EQ(canvas.ellipses[1].x2, s.pixOriginX + radius(s.db1));

    s.x1 = 0.3;
    RecordingCanvas shifted;
    drawPinionCircles(s, shifted);
    ASSERT_EQ(shifted.circlesIn(kRed).size(), 1u);
    EXPECT_EQ(shifted.circlesIn(kRed)[0].y1, s.pixOriginY - radius(s.dw1));
}

TEST_F(MeshDrawing, CircleGuardSkipsBoxesWhoseCoordinateSumIsTooLarge) {
    guardedCircle(canvas, 100, 100, 50);
    // The sum of the box's four coordinates is twice the sum of the centre's.
    guardedCircle(canvas, 16382, 0, 10);  // 32764: drawn
    guardedCircle(canvas, 16383, 0, 10);  // 32766: skipped
    guardedCircle(canvas, 0, 0, 5'000'000'000LL);  // beyond 32 bits: skipped
    EXPECT_EQ(canvas.ellipses.size(), 2u);
}

TEST_F(MeshDrawing, ExternalFrameDrawsTheWheelAboutItsCentreAndTheLineOfAction) {
    drawExternalFrame(s, canvas);
    const int a = static_cast<int>(std::nearbyint(s.aUsed * s.pixPerMm));
    const auto blue = canvas.circlesIn(kBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ((blue[0].y1 + blue[0].y2) / 2, s.pixOriginY - a);
    std::vector<Line> yellow;
    for (const Line& l : canvas.lines)
        if (l.color == kYellow) yellow.push_back(l);
    ASSERT_EQ(yellow.size(), 3u);
    // T1 lies left of and above the pinion centre on its base circle, T2 right of the wheel's.
    EXPECT_LT(yellow[0].x1, s.pixOriginX);
    EXPECT_GT(yellow[0].x2, s.pixOriginX);
    const double t1 = std::hypot(yellow[0].x1 - s.pixOriginX, yellow[0].y1 - s.pixOriginY);
    EXPECT_NEAR(t1, s.db1 / 2 * s.pixPerMm, 1.5);
    // The line of centres runs from below the pinion centre to beyond the wheel centre.
    EXPECT_EQ(canvas.lines[0].x1, s.pixOriginX);
    EXPECT_EQ(canvas.lines[0].y1, s.pixOriginY + 15);
    EXPECT_EQ(canvas.lines[0].y2, s.pixOriginY - a - 15);
}

TEST_F(MeshDrawing, ARefusedEntryLeavesThePictureBlack) {
    s.inputError = 1;
    paintMesh(s, canvas);
    EXPECT_EQ(canvas.clears, 1);
    EXPECT_TRUE(canvas.ellipses.empty());
    EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(MeshDrawing, EveryPlacedPointIsADot) {
    paintMesh(s, canvas);
    // 3 pinion and 3 wheel teeth: involute 10 and fillet 4 points per side, and two root points.
    const std::size_t dots = canvas.circlesIn(kWhite).size();
    EXPECT_EQ(dots, 6u * (2 * 10 + 2 * 4 + 2));
}

TEST_F(MeshDrawing, TrackedContactPointFollowsTheRotationAndWraps) {
    s.showContactZone = 1;
    choosePosition(s, EndPoint);
    drawContactZone(s, canvas);
    EXPECT_DOUBLE_EQ(s.contactPos, s.AC + s.CE);
    EXPECT_EQ(canvas.clips, 1);
    s.rotatedSinceStart = 1;
    s.rotationPending = 1;
    s.rotatingLeft = 0;
    const double step = std::cos(s.alfawtUsed) * kPi * s.rotStep / s.z1 * s.dw1;
    drawContactZone(s, canvas);
    EXPECT_NEAR(s.contactPos, s.AC + s.CE + step - s.pbt, 1e-12);
    EXPECT_EQ(s.rotationPending, 0);
    // The outline in aqua, then 2·contactLineCount + 1 contact lines three pixels wide.
    int thick = 0;
    for (const Line& l : canvas.lines)
        if (l.color == kAqua && l.width == 3) ++thick;
    EXPECT_EQ(thick, 2 * (2 * s.contactLineCount + 1));
}

} // namespace
} // namespace gerolan
