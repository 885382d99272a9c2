// Window tests of the mesh picture: the canvas's dots and circles, the colours and places of the circles, the teeth's dots.
#include <algorithm>
#include <cmath>
#include <vector>

#include "profile/MeshComposition.h"
#include "tests/ui/MainWindowFixture.h"
#include "view/MeshDrawing.h"
#include "view/ViewState.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {

namespace {

const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kGreyPixel = qRgb(128, 128, 128);
const QRgb kBluePixel = qRgb(0, 0, 255);
const QRgb kRedPixel = qRgb(255, 0, 0);

QRgb pixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

struct Pixel {
    int x, y;
    friend bool operator==(Pixel, Pixel) = default;
};

std::vector<Pixel> pixelsOf(const QImage& image, QRgb colour) {
    std::vector<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelAt(image, x, y) == colour) found.push_back({x, y});
    return found;
}

QImage blackImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The radius of a circle of diameter d in pixels, rounded as the picture rounds.
int pixelRadius(double d, double scale) { return static_cast<int>(std::nearbyint(std::fabs(d) / 2 * scale)); }

// The dots the composition draws, in order, and whether they belong to the pinion (drawn
// after the pinion circles) or to the wheel.
class DotRecorder final : public MeshPainter {
public:
    struct Dot {
        Pixel at;
        bool pinion;
    };
    std::vector<Dot> dots;

    void drawPinionCircles(GearPairState&) override { pinion_ = true; }
    void drawToothSegment(GearPairState&, ToothSegment, const PixelPoints& points) override {
        for (int side = 0; side < 2; ++side)
            for (std::size_t i = 0; i < points.x[side].size(); ++i)
                dots.push_back({{points.x[side][i], points.y[side][i]}, pinion_});
    }

private:
    bool pinion_ = false;
};

// The four pixels around a point, where the canvas puts its dot.
std::vector<Pixel> dotPixels(Pixel p) { return {{p.x, p.y - 1}, {p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y + 1}}; }

bool inside(const QImage& image, Pixel p) { return p.x >= 0 && p.y >= 0 && p.x < image.width() && p.y < image.height(); }

} // namespace

// The dot's box runs from x - 1 to x + 1: its pixels lie around the point, centred on it.
TEST(QtCanvasTest, ADotIsCentredOnItsPoint) {
    QImage image = blackImage(9, 9);
    {
        QtCanvas canvas(image);
        canvas.setPenColor(kWhite);
        pointDot(canvas, 4, 4);
    }
    const std::vector<Pixel> expected{{4, 3}, {3, 4}, {5, 4}, {4, 5}};
    EXPECT_EQ(pixelsOf(image, kWhitePixel), expected);
}

// A circle by centre and radius: its extreme pixels lie at the radius on both sides.
TEST(QtCanvasTest, ACircleHasItsRadiusOnEverySide) {
    QImage image = blackImage(41, 41);
    {
        QtCanvas canvas(image);
        canvas.setPenColor(kBlue);
        guardedCircle(canvas, 20, 20, 10);
    }
    const std::vector<Pixel> blue = pixelsOf(image, kBluePixel);
    ASSERT_FALSE(blue.empty());
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const Pixel& p : blue) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        const double distance = std::hypot(p.x - 20, p.y - 20);
        EXPECT_NEAR(distance, 10, 0.75) << p.x << "," << p.y;
    }
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 30);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 30);
    EXPECT_EQ(pixelAt(image, 20, 10), kBluePixel);
    EXPECT_EQ(pixelAt(image, 20, 30), kBluePixel);
}

// A dashed circle stands where a solid one of the same box does: centred on its centre.
TEST(QtCanvasTest, ADashDotCircleIsCentredAsASolidOne) {
    QImage image = blackImage(401, 401);
    {
        QtCanvas canvas(image);
        canvas.setPenColor(kGrey);
        canvas.setPenStyle(PenStyle::DashDot);
        guardedCircle(canvas, 200, 200, 150);
    }
    double top = 0, bottom = 0, left = 0, right = 0;
    int inTop = 0, inBottom = 0, inLeft = 0, inRight = 0;
    for (const Pixel& p : pixelsOf(image, kGreyPixel)) {
        const double distance = std::hypot(p.x - 200, p.y - 200);
        EXPECT_NEAR(distance, 150, 1.5) << p.x << "," << p.y;
        if (p.y < 100) top += distance, ++inTop;
        if (p.y > 300) bottom += distance, ++inBottom;
        if (p.x < 100) left += distance, ++inLeft;
        if (p.x > 300) right += distance, ++inRight;
    }
    ASSERT_GT(std::min({inTop, inBottom, inLeft, inRight}), 50);
    EXPECT_NEAR(top / inTop, bottom / inBottom, 0.25);
    EXPECT_NEAR(left / inLeft, right / inRight, 0.25);
}

// Every dot of the placed teeth stands where the composition puts its pixels: the pinion's,
// drawn last, in white; the wheel's at least not covered by black.
TEST_F(MainWindowTest, TheTeethDotsStandAtThePixelsOfTheComposition) {
    const QImage picture = paintedPicture().copy();
    DotRecorder recorder;
    composeMesh(state(), &recorder);
    int pinionDots = 0, wheelDots = 0;
    for (const DotRecorder::Dot& dot : recorder.dots) {
        for (const Pixel& p : dotPixels(dot.at)) {
            if (!inside(picture, p)) continue;
            if (dot.pinion) EXPECT_EQ(pixelAt(picture, p.x, p.y), kWhitePixel) << p.x << "," << p.y;
            else EXPECT_NE(pixelAt(picture, p.x, p.y), kBlackPixel) << p.x << "," << p.y;
        }
        (dot.pinion ? pinionDots : wheelDots) += inside(picture, dot.at) ? 1 : 0;
    }
    EXPECT_GT(pinionDots, 3 * 2 * 14 / 2);
    EXPECT_GT(wheelDots, 3 * 2 * 14 / 2);
    // Black around the teeth: the corners of the picture hold nothing.
    EXPECT_EQ(pixelAt(picture, 0, 0), kBlackPixel);
    EXPECT_EQ(pixelAt(picture, kPaintBoxWidth - 1, kPaintBoxHeight - 1), kBlackPixel);
}

// With x1 + x2 = 0 the working circles coincide with the reference circles and are not drawn.
TEST_F(MainWindowTest, NoWorkingCirclesWithoutAddendumModification) {
    EXPECT_TRUE(pixelsOf(paintedPicture(), kRedPixel).empty());
    EXPECT_FALSE(pixelsOf(paintedPicture(), kBluePixel).empty());
    EXPECT_FALSE(pixelsOf(paintedPicture(), kGreyPixel).empty());
}

TEST_F(MainWindowTest, ARefusedEntryLeavesThePictureBlack) {
    enter(1, "abc");
    const QImage& picture = paintedPicture();
    EXPECT_EQ(pixelsOf(picture, kBlackPixel).size(), static_cast<std::size_t>(picture.width() * picture.height()));
}

class CirclesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        enter(4, "0.5");  // the working circles differ from the reference circles
        ASSERT_TRUE(messages.empty());
        state().pixPerMm = kScale;
        state().pixOriginX = kPaintBoxWidth / 2;
    }

    // A solid circle at its extreme pixel: its colour there, and neither just inside nor outside.
    void expectSolidCircleAt(const QImage& picture, int x, int y, int outwards, QRgb colour, const char* what) {
        EXPECT_EQ(pixelAt(picture, x, y), colour) << what;
        EXPECT_NE(pixelAt(picture, x, y + outwards), colour) << what;
        EXPECT_NE(pixelAt(picture, x, y - outwards), colour) << what;
    }

    // Every grey pixel of the band lies on the dash-dot circle (within the steps of a raster
    // circle), on average at its radius, and the band holds dashes. The dashes are drawn as
    // chords, which lie inside the circle: the mean falls a little short of the radius, never
    // beyond it.
    void expectDashDotCircle(const QImage& picture, int cx, int cy, int radius, int bandTop, int bandBottom) {
        int onCircle = 0;
        double sum = 0;
        for (const Pixel& p : pixelsOf(picture, kGreyPixel)) {
            if (p.y < bandTop || p.y > bandBottom) continue;
            const double distance = std::hypot(p.x - cx, p.y - cy);
            EXPECT_NEAR(distance, radius, 1.5) << p.x << "," << p.y;
            sum += distance;
            ++onCircle;
        }
        ASSERT_GT(onCircle, 50);
        EXPECT_GT(sum / onCircle, radius - 0.6);
        EXPECT_LT(sum / onCircle, radius + 0.1);
    }

    static constexpr double kScale = 3;
};

// The pinion's circles at their lowest points, far from the teeth at the top.
TEST_F(CirclesTest, PinionCirclesLieWhereTheGeometryPutsThem) {
    const GearPairState& s = state();
    const int reference = pixelRadius(s.d1, kScale), base = pixelRadius(s.db1, kScale),
              working = pixelRadius(s.dw1, kScale);
    ASSERT_NE(working, reference);
    state().pixOriginY = kPaintBoxHeight - 10 - working;
    const int ox = s.pixOriginX, oy = s.pixOriginY;
    const QImage& picture = paintedPicture();
    expectSolidCircleAt(picture, ox, oy + base, 1, kBluePixel, "base circle db1");
    expectSolidCircleAt(picture, ox, oy + working, 1, kRedPixel, "working circle dw1");
    expectDashDotCircle(picture, ox, oy, reference, oy + 15 + reference / 2, kPaintBoxHeight - 1);
}

// The wheel's circles at their highest points, on the far side of the wheel.
TEST_F(CirclesTest, WheelCirclesLieWhereTheGeometryPutsThem) {
    const GearPairState& s = state();
    const int reference = pixelRadius(s.d2, kScale), base = pixelRadius(s.db2, kScale),
              working = pixelRadius(s.dw2, kScale);
    const int distance = static_cast<int>(std::nearbyint(s.aUsed * kScale));
    state().pixOriginY = 10 + working + distance;
    const int ox = s.pixOriginX, wheelY = s.pixOriginY - distance;
    const QImage& picture = paintedPicture();
    expectSolidCircleAt(picture, ox, wheelY - base, 1, kBluePixel, "base circle db2");
    expectSolidCircleAt(picture, ox, wheelY - working, 1, kRedPixel, "working circle dw2");
    expectDashDotCircle(picture, ox, wheelY, reference, 0, wheelY - 15 - reference / 2);
}

} // namespace gerolan
