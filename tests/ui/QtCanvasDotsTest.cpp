// The dots the Qt canvas writes straight into its image against the dots QPainter draws: the same
// pixels at every place, under every pen and clip, and the same whole mesh pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/TypedPair.h"
#include "view/CanvasMeshPainter.h"
#include "view/ViewState.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {
namespace {

QImage blackImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The canvas over another painter's device draws every dot with QPainter.
template <class Draw>
QImage paintedByQPainter(int width, int height, Draw draw) {
    QImage image = blackImage(width, height);
    QPainter painter(&image);
    QtCanvas canvas(painter, image.rect());
    draw(canvas);
    return image;
}

template <class Draw>
QImage paintedIntoOwnImage(int width, int height, Draw draw) {
    QImage image = blackImage(width, height);
    QtCanvas canvas(image);
    draw(canvas);
    return image;
}

// Where the two pictures differ, as text.
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) +
                       " against QPainter's " + std::to_string(b.pixel(x, y));
    return {};
}

TEST(QtCanvasDots, EveryDotHasQPaintersPixelsInsideOnTheEdgesAndFarOutsideTheImage) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> xs, ys;
    for (std::int32_t v = -3; v <= 14; ++v) xs.push_back(v);
    for (std::int32_t v = -3; v <= 11; ++v) ys.push_back(v);
    for (std::int32_t far : {lowest, lowest + 1, -1073741824, -1000000, 1000000, 1073741823, highest - 1, highest}) {
        xs.push_back(far);
        ys.push_back(far);
    }
    // The pen and the clip the dots may find: the dots' own pen, another colour and width, a
    // dashed pen, and a clip.
    struct Before {
        const char* name;
        void (*set)(Canvas&);
    };
    const Before befores[] = {
        {"white pen", [](Canvas&) {}},
        {"aqua pen 3 wide", [](Canvas& c) { c.setPenColor(kAqua); c.setPenWidth(3); }},
        {"dashed pen", [](Canvas& c) { c.setPenStyle(PenStyle::Dash); }},
        {"clip", [](Canvas& c) {
             const PixelPoint triangle[] = {{0, 0}, {11, 2}, {3, 8}};
             c.setClipPolygon(triangle, 3);
         }},
    };
    for (const Before& before : befores) {
        for (std::int32_t x : xs) {
            for (std::int32_t y : ys) {
                const auto draw = [&](Canvas& canvas) {
                    before.set(canvas);
                    canvas.whiteDots({&x, 1}, {&y, 1});
                    // The pen the dots leave draws the next shape.
                    canvas.line(0, 8, 2, 8);
                };
                const std::string difference =
                    firstDifference(paintedIntoOwnImage(12, 9, draw), paintedByQPainter(12, 9, draw));
                ASSERT_EQ(difference, "") << before.name << ", dot at " << x << "," << y;
            }
        }
    }
}

struct PictureCase {
    const char* name;
    Settings settings;
    double zoom;
    bool contactZone;
};

TEST(QtCanvasDots, WholeMeshPicturesHaveQPaintersPixels) {
    const PictureCase cases[] = {
        {"start pair", {}, 1, false},
        {"start pair zoomed in, teeth across the edges", {}, 12, true},
        {"largest counts", {{"z1", "200"}, {"z2", "200"}, {"n", "200"}, {"np", "200"}, {"drawnTeeth1", "200"},
                            {"drawnTeeth2", "200"}}, 1, false},
        {"internal, rounded cutter, contact zone",
         {{"z1", "20"}, {"z2", "-60"}, {"n", "60"}, {"np", "40"}, {"z0", "35"}, {"rhoa0*", "0.25"}}, 1, true},
        {"helical, chamfer and protuberance, backlash",
         {{"z1", "27"}, {"z2", "41"}, {"betaDeg", "10"}, {"n", "120"}, {"np", "100"}, {"chamfer1On", "1"},
          {"protub1On", "1"}, {"chamfer2On", "1"}, {"protub2On", "1"}, {"jn", "0.2"}}, 2, true},
    };
    for (const PictureCase& c : cases) {
        const TypedPair pair(c.settings);
        ASSERT_TRUE(pair.accepted) << c.name << ": " << pair.err.str();
        GearPairState s = pair.state();
        resetView(s);
        // Zoomed about the centre of the picture, where the pitch point stays.
        s.pixPerMm *= c.zoom;
        s.pixOriginX = kPaintBoxWidth / 2 + static_cast<std::int32_t>((s.pixOriginX - kPaintBoxWidth / 2) * c.zoom);
        s.pixOriginY = kPaintBoxHeight / 2 + static_cast<std::int32_t>((s.pixOriginY - kPaintBoxHeight / 2) * c.zoom);
        s.showContactZone = c.contactZone ? 1 : 0;
        GearPairState copy = s;
        const QImage direct = paintedIntoOwnImage(kPaintBoxWidth, kPaintBoxHeight, [&](Canvas& canvas) {
            paintMesh(s, canvas);
        });
        const QImage byQPainter = paintedByQPainter(kPaintBoxWidth, kPaintBoxHeight, [&](Canvas& canvas) {
            paintMesh(copy, canvas);
        });
        EXPECT_EQ(firstDifference(direct, byQPainter), "") << c.name;
        // The picture holds the teeth: white dots well beyond the few where circles cross.
        int white = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) white += direct.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(white, 300) << c.name;
    }
}

// On an image of 2 or 3 pixels per logical pixel each of a dot's pixels is a square of them:
// the dots at the scale of a dense screen are the ordinary ones enlarged, at every place.
TEST(QtCanvasDots, OnADenseScreenEachPixelOfADotIsASquare) {
    const std::vector<std::int32_t> xs = {-1, 0, 3, 9, 10, 11, 2000000}, ys = {-1, 0, 4, 7, 8, 9, -2000000};
    const auto dots = [&](Canvas& canvas) { canvas.whiteDots(xs, ys); };
    const QImage ordinary = paintedIntoOwnImage(10, 8, dots);
    for (int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        QImage dense = blackImage(10 * ratio, 8 * ratio);
        dense.setDevicePixelRatio(ratio);
        {
            QtCanvas canvas(dense);
            dots(canvas);
        }
        dense.setDevicePixelRatio(1);
        EXPECT_EQ(firstDifference(dense, ordinary.scaled(10 * ratio, 8 * ratio)), "");
    }
}

} // namespace
} // namespace gerolan
