// Window tests of the outline picture: the outlines on the teeth's contours, closed all round, the
// legend and the scale bar, the classic picture as it was, the View menu's switch, and the
// picture of the command line the same as the window's.
#include <QAction>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "app/ViewStyleMenu.h"
#include "profile/MeshComposition.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/MainWindowFixture.h"
#include "view/CanvasMeshPainter.h"
#include "view/ViewState.h"
#include "view/ui/MeshLegend.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {

namespace {

// How much of a pixel a line of this colour covers on the black background (0..1), or -1 when
// the pixel holds another colour (or a blend with one).
double coverage(QRgb pixel, Rgb colour) {
    const double sum = colour.r + colour.g + colour.b;
    const double share = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / sum;
    const auto near = [share](int value, int full) { return std::fabs(value - share * full) <= 4; };
    return near(qRed(pixel), colour.r) && near(qGreen(pixel), colour.g) && near(qBlue(pixel), colour.b) ? share : -1;
}

struct Point {
    double x, y;
};

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The contour points of every placed tooth as the composition hands them to the picture, each
// side's points in one list, and the gear they belong to.
class ContourRecorder final : public MeshPainter {
public:
    struct Tooth {
        bool wheel = false;
        std::vector<Point> side[2];
    };
    std::vector<Tooth> teeth;

    void drawToothSegment(GearPairState& s, ToothSegment segment, const PixelPoints& points) override {
        if (!open_) teeth.push_back({s.placingWheel != 0, {}});
        open_ = segment != ToothSegment::RootPoints;
        for (int side = 0; side < 2; ++side)
            for (std::size_t i = 0; i < points.x[side].size(); ++i)
                teeth.back().side[side].push_back({double(points.x[side][i]), double(points.y[side][i])});
    }

private:
    bool open_ = false;
};

// A gear's centre in pixels and the radii of its tip and root circles.
struct GearCircles {
    Point centre;
    double tip, root;
};

GearCircles circlesOf(const GearPairState& s, bool wheel) {
    const double scale = s.pixPerMm;
    if (!wheel) return {{double(s.pixOriginX), double(s.pixOriginY)}, s.da1 / 2 * scale, s.df1 / 2 * scale};
    return {{double(s.pixOriginX), s.pixOriginY - std::nearbyint(s.aUsed * scale)}, std::fabs(s.da2) / 2 * scale,
            std::fabs(s.df2) / 2 * scale};
}

double radiusAbout(Point centre, Point p) { return std::hypot(p.x - centre.x, p.y - centre.y); }

// The flank of one side: its points from the root to the tip, in the order of their distance
// from the gear's centre (outwards for an external gear, inwards for an internal wheel).
std::vector<Point> flankByRadius(std::vector<Point> points, const GearCircles& gear) {
    const bool outwards = gear.tip > gear.root;
    std::sort(points.begin(), points.end(), [&](Point a, Point b) {
        return outwards ? radiusAbout(gear.centre, a) < radiusAbout(gear.centre, b)
                        : radiusAbout(gear.centre, a) > radiusAbout(gear.centre, b);
    });
    return points;
}

// Lies on the gear's contour: near the line through a flank's points, or on its tip or root
// circle (the lands), within `tolerance` pixels.
bool onContour(Point p, const std::vector<std::vector<Point>>& flanks, const GearCircles& gear, double tolerance) {
    const double r = radiusAbout(gear.centre, p);
    // The lands join points rounded to whole pixels: up to half a diagonal off their circles.
    if (std::fabs(r - gear.tip) <= tolerance + 0.71 || std::fabs(r - gear.root) <= tolerance + 0.71) return true;
    for (const std::vector<Point>& flank : flanks)
        for (std::size_t i = 0; i + 1 < flank.size(); ++i)
            if (distanceToSegment(p, flank[i], flank[i + 1]) <= tolerance) return true;
    return false;
}

// The pixels of one colour at half coverage or more, in the picture's logical pixels.
std::vector<Point> drawnIn(const QImage& image, Rgb colour) {
    const double ratio = image.devicePixelRatio();
    std::vector<Point> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (coverage(image.pixel(x, y), colour) >= 0.5) found.push_back({(x + 0.5) / ratio - 0.5, (y + 0.5) / ratio - 0.5});
    return found;
}

QImage blackImage(QSize size, double ratio = 1) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

QImage outlinePicture(GearPairState& s, double ratio = 1) {
    QImage image = blackImage(QSize(kPaintBoxWidth, kPaintBoxHeight), ratio);
    paintMeshPicture(s, image, ViewStyle::Outline);
    return image;
}

// Only the teeth's outlines, without the circles and lines that would close a region themselves
// or blend with them; of both gears, or of the pinion (1) or the wheel (2) alone.
class TeethOnly final : public MeshPainter {
public:
    explicit TeethOnly(OutlineMeshPainter& outline, int gear = 0) : outline_(outline), gear_(gear) {}
    void drawPlacedTooth(GearPairState& s, int gear, double sigma, double c, double b) override {
        if (gear_ == 0 || gear_ == gear) outline_.drawPlacedTooth(s, gear, sigma, c, b);
    }

private:
    OutlineMeshPainter& outline_;
    int gear_;
};

QImage teethPicture(const GearPairState& s, int gear = 0, double ratio = 1) {
    QImage picture = blackImage(QSize(kPaintBoxWidth, kPaintBoxHeight), ratio);
    QPainter painter(&picture);
    OutlineMemo memo;
    OutlineMeshPainter outline(painter, QRect(0, 0, kPaintBoxWidth, kPaintBoxHeight), kScreenPalette, memo);
    TeethOnly teeth(outline, gear);
    GearPairState copy = s;
    composeMesh(copy, &teeth);
    return picture;
}

// The black pixels reached from `start` through black neighbours (left, right, up, down).
std::vector<bool> blackRegion(const QImage& image, QPoint start) {
    const auto black = [&](int x, int y) { return qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)) < 48; };
    std::vector<bool> reached(static_cast<std::size_t>(image.width() * image.height()), false);
    std::deque<QPoint> next{start};
    while (!next.empty()) {
        const QPoint p = next.front();
        next.pop_front();
        if (!image.rect().contains(p) || !black(p.x(), p.y())) continue;
        const std::size_t at = static_cast<std::size_t>(p.y() * image.width() + p.x());
        if (reached[at]) continue;
        reached[at] = true;
        next.insert(next.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return reached;
}

bool touchesBorder(const QImage& image, const std::vector<bool>& region) {
    for (int x = 0; x < image.width(); ++x)
        if (region[x] || region[static_cast<std::size_t>((image.height() - 1) * image.width() + x)]) return true;
    for (int y = 0; y < image.height(); ++y)
        if (region[static_cast<std::size_t>(y * image.width())] || region[static_cast<std::size_t>(y * image.width() + image.width() - 1)])
            return true;
    return false;
}

// The longest run of pixels of exactly this colour along one row within the columns [0, right).
int longestRun(const QImage& image, int y, int right, QRgb colour) {
    int longest = 0, run = 0;
    for (int x = 0; x < right; ++x) {
        run = (image.pixel(x, y) | 0xff000000u) == colour ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool legendShows(const QImage& image, Rgb colour) {
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    for (int y = 0; y < 160; ++y)
        if (longestRun(image, y, 40, wanted) >= 18) return true;  // the legend's samples
    return false;
}

struct Entry {
    int field;
    const char* name;
    const char* value;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name << '=' << entry.value; }

// The legend's samples of the lines, in the top left corner.
bool inLegendSamples(Point p) { return p.x < 40 && p.y < 160; }

} // namespace

class OutlinePictureTest : public MainWindowTest {
protected:
    void type(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) enter(entry.field, entry.value);
        ASSERT_TRUE(messages.empty()) << messages.front().second;
    }

    // The gear's flanks through its contour points, at the pair's counts or at the largest,
    // whose chords stand within a small part of a pixel of the teeth's curves.
    std::vector<std::vector<Point>> flanksOf(bool wheel, bool dense) {
        ContourRecorder recorder;
        GearPairState copy = state();
        if (dense) copy.n = copy.np = 200;
        composeMesh(copy, &recorder);
        const GearCircles gear = circlesOf(state(), wheel);
        std::vector<std::vector<Point>> flanks;
        for (const ContourRecorder::Tooth& tooth : recorder.teeth)
            if (tooth.wheel == wheel)
                for (const std::vector<Point>& side : tooth.side) flanks.push_back(flankByRadius(side, gear));
        return flanks;
    }

    // The outline stays on the curves, and goes through every contour point of the pair's counts.
    void expectOutlinesOnTheContours(double ratio) {
        const QImage picture = outlinePicture(state(), ratio);
        for (const bool wheel : {false, true}) {
            const GearCircles gear = circlesOf(state(), wheel);
            const std::vector<std::vector<Point>> curves = flanksOf(wheel, true), flanks = flanksOf(wheel, false);
            ASSERT_FALSE(flanks.empty());
            const Rgb colour = wheel ? kWheelOutline : kPinionOutline;
            const std::vector<Point> drawn = drawnIn(picture, colour);
            ASSERT_GT(drawn.size(), 100u);
            for (const Point& p : drawn)
                if (!inLegendSamples(p)) {
                    EXPECT_TRUE(onContour(p, curves, gear, 1.0)) << wheel << " " << p.x << "," << p.y;
                }
            // And the other way round: the line goes through every contour point in the picture.
            const std::vector<Point> alone = drawnIn(teethPicture(state(), wheel ? 2 : 1, ratio), colour);
            int inside = 0, met = 0;
            for (const std::vector<Point>& flank : flanks)
                for (const Point& point : flank) {
                    if (point.x < 2 || point.y < 2 || point.x > kPaintBoxWidth - 3 || point.y > kPaintBoxHeight - 3) continue;
                    ++inside;
                    // The point is rounded to its pixel, up to half a diagonal off the curve.
                    met += std::any_of(alone.begin(), alone.end(), [&](Point p) { return std::hypot(p.x - point.x, p.y - point.y) <= 1.5; });
                }
            ASSERT_GT(inside, 20);
            EXPECT_EQ(met, inside) << "wheel " << wheel;
        }
    }
};

// The pairs the pictures are compared on: the start pair, a helical pair with addendum
// modification and more points, an internal pair.
class PicturePairTest : public OutlinePictureTest, public ::testing::WithParamInterface<std::vector<Entry>> {
protected:
    void SetUp() override {
        OutlinePictureTest::SetUp();
        type(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(
    Pairs, PicturePairTest,
    ::testing::Values(std::vector<Entry>{},
                      std::vector<Entry>{{1, "z1", "19"}, {6, "betaDeg", "20"}, {4, "x1", "0.4"}, {18, "n", "25"},
                                         {20, "drawnTeeth2", "5"}},
                      std::vector<Entry>{{2, "z2", "-60"}, {19, "drawnTeeth1", "4"}, {20, "drawnTeeth2", "4"}}),
    [](const ::testing::TestParamInfo<std::vector<Entry>>& info) {
        std::string name = "start";
        for (const Entry& entry : info.param) name += std::string("_") + entry.name;
        return name;
    });

// At the window's resolution and at twice it (a screen of device pixel ratio 2).
TEST_P(PicturePairTest, TheOutlinesLieOnTheTeethContours) {
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        expectOutlinesOnTheContours(ratio);
    }
}

// A gear drawn with all its teeth is one closed line: what lies within it is not joined to
// what lies outside it, so every tip land and every root land is drawn.
TEST_F(OutlinePictureTest, AGearDrawnWholeIsClosedAllRound) {
    struct Case {
        std::vector<Entry> entries;
        bool wheel;
    };
    // One after the other: the pinion alone, the wheel alone, the internal wheel alone.
    const std::vector<Case> cases = {
        {{{19, "drawnTeeth1", "25"}, {20, "drawnTeeth2", "0"}}, false},
        {{{19, "drawnTeeth1", "0"}, {20, "drawnTeeth2", "47"}}, true},
        {{{2, "z2", "-60"}, {20, "drawnTeeth2", "60"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.back().value);
        type(c.entries);
        GearPairState& s = state();
        const double tip = c.wheel ? std::fabs(s.da2) : s.da1;
        const double root = c.wheel ? std::fabs(s.df2) : s.df1;
        s.pixPerMm = 480 / std::max(tip, root);
        const double wheelOffset = c.wheel ? s.aUsed * s.pixPerMm : 0;
        s.pixOriginX = kPaintBoxWidth / 2;
        s.pixOriginY = static_cast<std::int32_t>(kPaintBoxHeight / 2 + std::nearbyint(wheelOffset));
        const QImage picture = teethPicture(s);
        const std::vector<bool> within = blackRegion(picture, QPoint(kPaintBoxWidth / 2, kPaintBoxHeight / 2));
        EXPECT_FALSE(touchesBorder(picture, within));
        const double rootRadius = std::min(tip, root) / 2 * s.pixPerMm;
        EXPECT_GT(std::count(within.begin(), within.end(), true), 0.9 * kPi * rootRadius * rootRadius);
    }
}

// Zoomed in until the tip circle's bow across a tip land is some pixels deep: the land is drawn
// along the tip circle about the gear's centre, not as a chord.
TEST_F(OutlinePictureTest, ATipLandFollowsTheTipCircle) {
    GearPairState& s = state();
    s.pixPerMm = 180;
    s.pixOriginX = kPaintBoxWidth / 2;
    s.pixOriginY = static_cast<std::int32_t>(kPaintBoxHeight / 2 + std::nearbyint(s.da1 / 2 * s.pixPerMm));
    ContourRecorder recorder;
    const auto record = [&] {
        recorder.teeth.clear();
        GearPairState copy = s;
        composeMesh(copy, &recorder);
    };
    record();
    GearCircles pinion = circlesOf(s, false);
    const auto angleOf = [&](Point p) { return std::atan2(p.y - pinion.centre.y, p.x - pinion.centre.x); };
    const auto outermost = [&](const std::vector<Point>& side) {
        return *std::max_element(side.begin(), side.end(), [&](Point a, Point b) {
            return radiusAbout(pinion.centre, a) < radiusAbout(pinion.centre, b);
        });
    };
    // The pinion's tooth whose tip is nearest to the middle of the picture.
    const auto offMiddle = [&](const ContourRecorder::Tooth& t) {
        const double middle = (outermost(t.side[0]).x + outermost(t.side[1]).x) / 2;
        return t.wheel ? 1e300 : std::fabs(middle - kPaintBoxWidth / 2.0);
    };
    const auto nearestTooth = [&] {
        return std::min_element(recorder.teeth.begin(), recorder.teeth.end(),
                                [&](const auto& a, const auto& b) { return offMiddle(a) < offMiddle(b); });
    };
    // The view moved sideways to put that tip in the middle.
    const auto first = nearestTooth();
    s.pixOriginX += static_cast<std::int32_t>(kPaintBoxWidth / 2 - (outermost(first->side[0]).x + outermost(first->side[1]).x) / 2);
    record();
    pinion = circlesOf(s, false);
    const auto tooth = nearestTooth();
    ASSERT_LT(offMiddle(*tooth), 2);
    for (const std::vector<Point>& side : tooth->side) ASSERT_GT(outermost(side).x, 0);
    for (const std::vector<Point>& side : tooth->side) ASSERT_LT(outermost(side).x, kPaintBoxWidth);
    const double a1 = angleOf(outermost(tooth->side[0])), a2 = angleOf(outermost(tooth->side[1]));
    const double from = std::min(a1, a2) + 0.05 * std::fabs(a2 - a1), to = std::max(a1, a2) - 0.05 * std::fabs(a2 - a1);
    const double depth = pinion.tip * (1 - std::cos((to - from) / 2));
    ASSERT_GT(depth, 2) << "the bow is to be seen";
    int onLand = 0;
    for (const Point& p : drawnIn(teethPicture(s, 1), kPinionOutline)) {
        const double angle = angleOf(p), r = radiusAbout(pinion.centre, p);
        if (angle < from || angle > to || r < pinion.tip - 30) continue;
        EXPECT_NEAR(r, pinion.tip, 1.71) << p.x << "," << p.y;
        ++onLand;
    }
    EXPECT_GT(onLand, 100);
}

TEST_F(OutlinePictureTest, TheLegendNamesTheLinesThePictureShows) {
    const QImage start = outlinePicture(state());
    EXPECT_TRUE(legendShows(start, kPinionOutline));
    EXPECT_TRUE(legendShows(start, kWheelOutline));
    EXPECT_TRUE(legendShows(start, kOutlineBaseCircle));
    EXPECT_TRUE(legendShows(start, kYellow));
    EXPECT_FALSE(legendShows(start, kRed)) << "no working pitch circles while x1 + x2 = 0";
    EXPECT_FALSE(legendShows(start, kAqua));
    type({{4, "x1", "0.5"}});
    state().showContactZone = 1;
    const QImage shifted = outlinePicture(state());
    EXPECT_TRUE(legendShows(shifted, kRed));
    EXPECT_TRUE(legendShows(shifted, kAqua));
}

// With one gear drawn the legend names that gear and its circles, not the other gear nor the
// line of action, which runs between the two.
TEST_F(OutlinePictureTest, TheLegendOfOneGearDrawn) {
    const struct {
        std::vector<Entry> entries;
        Rgb drawn, left;
    } cases[] = {
        {{{20, "drawnTeeth2", "0"}}, kPinionOutline, kWheelOutline},
        {{{20, "drawnTeeth2", "47"}, {19, "drawnTeeth1", "0"}}, kWheelOutline, kPinionOutline},
    };
    for (const auto& c : cases) {
        type(c.entries);
        const QImage picture = outlinePicture(state());
        EXPECT_TRUE(legendShows(picture, c.drawn)) << c.entries.back().name;
        EXPECT_FALSE(legendShows(picture, c.left)) << c.entries.back().name;
        EXPECT_TRUE(legendShows(picture, kOutlineBaseCircle)) << c.entries.back().name;
        EXPECT_FALSE(legendShows(picture, kYellow)) << c.entries.back().name;
    }
}

// The bar is as long as its round length at the picture's scale, at every zoom.
TEST_F(OutlinePictureTest, TheScaleBarHasTheLengthOfARoundNumberOfMillimetres) {
    for (const double scale : {0.3, 3.0, 11.2, 47.0, 250.0, 4000.0}) {
        state().pixPerMm = scale;
        const QImage picture = outlinePicture(state());
        const int barRow = kPaintBoxHeight - 1 - kScaleBarMargin - 1;
        const int pixels = longestRun(picture, barRow, kPaintBoxWidth / 2, qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(kScaleBarMargin, barRow) | 0xff000000u, qRgb(255, 255, 255));
        ASSERT_GT(pixels, 30) << scale;
        EXPECT_LE(pixels, kMostScaleBarPixels);
        const double length = pixels / scale;
        const double decade = std::pow(10.0, std::floor(std::log10(length) + 1e-9));
        const double leading = length / decade;
        const double nearest = leading < 1.5 ? 1 : leading < 3.5 ? 2 : leading < 7.5 ? 5 : 10;
        EXPECT_NEAR(pixels, std::nearbyint(nearest * decade * scale), 0) << scale;
    }
}

// The classic style on any device paints what the picture's own canvas always painted.
TEST_P(PicturePairTest, TheClassicPictureIsTheCanvasPicture) {
    const auto views = std::vector<std::function<void(GearPairState&)>>{
        [](GearPairState&) {},
        [](GearPairState& s) { s.showContactZone = 1; },
        [](GearPairState& s) { s.pixPerMm *= 25; },
    };
    for (const auto& view : views) {
        GearPairState a = state(), b = state();
        view(a);
        view(b);
        QImage canvasPicture = blackImage(QSize(kPaintBoxWidth, kPaintBoxHeight));
        {
            QtCanvas canvas(canvasPicture);
            paintMesh(a, canvas);
        }
        QImage picture = blackImage(QSize(kPaintBoxWidth, kPaintBoxHeight));
        paintMeshPicture(b, picture, ViewStyle::Classic);
        EXPECT_TRUE(picture == canvasPicture);
    }
}

// The View menu's Outline switch, the setting and the picture stay in step; an opened pair keeps the style.
TEST_F(OutlinePictureTest, TheOutlineSwitchOfTheViewMenu) {
    QAction* outline = frame().findChild<QAction*>("outlineAction");
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(outline->isCheckable());
    EXPECT_FALSE(outline->isChecked());
    const QImage classic = paintedPicture().copy();
    EXPECT_TRUE(drawnIn(classic, kPinionOutline).empty());
    outline->trigger();
    EXPECT_EQ(state().viewStyle, ViewStyle::Outline);
    EXPECT_FALSE(drawnIn(paintedPicture(), kPinionOutline).empty());
    GearPairState opened = state();
    opened.viewStyle = ViewStyle::Classic;
    program->adoptPair(opened);
    EXPECT_EQ(state().viewStyle, ViewStyle::Outline);
    EXPECT_TRUE(outline->isChecked());
    program->viewStyleMenu->setStyle(ViewStyle::Classic);
    EXPECT_FALSE(outline->isChecked());
    EXPECT_EQ(state().viewStyle, ViewStyle::Classic);
    program->viewStyleMenu->setStyle(ViewStyle::Outline);
    EXPECT_TRUE(outline->isChecked());
}

// gerolan-cli --picture for the same entries writes the window's picture, pixel for pixel, in both
// styles, at the paint box's described size and at the size of a window made larger.
TEST_P(PicturePairTest, TheCommandLinePictureIsTheWindowPicture) {
    const ScratchFolder folder("window-picture");
    for (const QSize size : {QSize(kPaintBoxWidth, kPaintBoxHeight), QSize(1001, 699)}) {
        frame().resize(frame().size() + size - window().paintBox()->size());
        QCoreApplication::processEvents();
        ASSERT_EQ(window().paintBox()->size(), size);
        for (const ViewStyle style : {ViewStyle::Classic, ViewStyle::Outline}) {
            SCOPED_TRACE(std::to_string(size.width()) + (style == ViewStyle::Outline ? " outline" : " classic"));
            program->viewStyleMenu->setStyle(style);
            const QImage fromWindow = paintedPicture().copy();
            QStringList arguments;
            for (const Entry& entry : GetParam()) arguments << "--set" << QString("%1=%2").arg(entry.name, entry.value);
            const QString path = QString::fromStdString(folder.at("pair.png"));
            arguments << "--set" << (style == ViewStyle::Outline ? "viewStyle=outline" : "viewStyle=classic");
            arguments << "--set" << QString("pictureWidth=%1").arg(size.width()) << "--set"
                      << QString("pictureHeight=%1").arg(size.height()) << "--picture" << path;
            QProcess cli;
            cli.start(GEROLAN_CLI_PATH, arguments);
            ASSERT_TRUE(cli.waitForFinished(60000));
            ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
            const QImage written(path);
            ASSERT_EQ(written.size(), fromWindow.size());
            EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == fromWindow);
        }
    }
}

} // namespace gerolan
