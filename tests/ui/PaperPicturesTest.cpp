// The pictures for paper: the mesh on white in its paper colours, the tooth detail with its five
// circles named apart from each other, both vector graphics on a PDF page; and the outline
// picture the same whatever the counts of the contour points.
#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Global.h"
#include "tests/ui/MainWindowFixture.h"
#include "view/ViewState.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/PaperPictures.h"

namespace gerolan {

namespace {

// A paint device that keeps the texts drawn on it with their boxes, and counts the images.
class RecordingEngine final : public QPaintEngine {
public:
    struct Text {
        QString text;
        QRectF box;
    };
    std::vector<Text> texts;
    int images = 0;

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++images; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++images; }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFontMetricsF metrics(item.font());
        const QPointF at = painter()->transform().map(p);
        texts.push_back({item.text(), QRectF(at.x(), at.y() - metrics.ascent(), item.width(), metrics.height())});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice final : public QPaintDevice {
public:
    RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 800;
        case PdmHeight: return 600;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }
};

QImage whiteImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Pixels that hold the colour, blended with white at half strength or more.
int pixelsOf(const QImage& image, Rgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double share = (255.0 * 3 - qRed(p) - qGreen(p) - qBlue(p)) / (255.0 * 3 - colour.r - colour.g - colour.b);
            const auto near = [share](int value, int full) { return std::fabs(value - (255 - share * (255 - full))) <= 6; };
            count += share >= 0.5 && near(qRed(p), colour.r) && near(qGreen(p), colour.g) && near(qBlue(p), colour.b);
        }
    return count;
}

// The share of pixels of two pictures whose colours differ by more than `amount` in a channel.
double differingShare(const QImage& a, const QImage& b, int amount) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > amount || std::abs(qGreen(p) - qGreen(q)) > amount ||
                         std::abs(qBlue(p) - qBlue(q)) > amount;
        }
    return double(differing) / (a.width() * a.height());
}

QImage outlinePicture(GearPairState s) {
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    paintMeshPicture(s, image, ViewStyle::Outline);
    return image;
}

struct Entry {
    int field;
    const char* value;
};

} // namespace

class PaperPicturesTest : public MainWindowTest {
protected:
    void type(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) enter(entry.field, entry.value);
        ASSERT_TRUE(messages.empty()) << messages.front().first << messages.front().second;
    }
};

// The start pair, an internal pair and a pair of many teeth: white around, both gears in their colours.
TEST_F(PaperPicturesTest, TheMeshOnWhite) {
    for (const std::vector<Entry>& entries : {std::vector<Entry>{}, {{2, "-60"}}, {{2, "130"}, {1, "90"}}}) {
        type(entries);
        const GearPairState before = state();
        QImage image = whiteImage(QSize(700, 500));
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paintPaperMesh(state(), painter, QRectF(50, 40, 600, 420));
        }
        EXPECT_EQ(state().pixPerMm, before.pixPerMm) << "drawn on a copy";
        for (const QPoint corner : {QPoint(0, 0), QPoint(699, 0), QPoint(0, 499), QPoint(699, 499), QPoint(60, 200)})
            EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
        EXPECT_GT(pixelsOf(image, kPaperPalette.pinion), 100);
        EXPECT_GT(pixelsOf(image, kPaperPalette.wheel), 100);
    }
}

// Each gear's tooth, of an external and of an internal pair: the five circles named with their
// diameters, no label over another, all within the area.
TEST_F(PaperPicturesTest, TheToothDetailNamesItsCircles) {
    for (const std::vector<Entry>& entries : {std::vector<Entry>{}, {{2, "-60"}}, {{2, "130"}, {1, "90"}}}) {
        type(entries);
        for (const int gear : {1, 2}) {
            RecordingDevice device;
            const QRectF area(20, 30, 500, 400);
            {
                QPainter painter(&device);
                paintToothDetail(state(), gear, painter, area);
            }
            const double tip = gear == 1 ? state().da1 : state().da2;
            const std::vector<QString> wanted = {
                QString::fromStdString("tip da = " + fixed(tip, 4) + " mm"), "reference d = ", "base db = ", "form dFf = ",
                "root df = "};
            std::vector<QRectF> boxes;
            for (const QString& start : wanted) {
                const auto found = std::find_if(device.engine.texts.begin(), device.engine.texts.end(),
                                                [&](const RecordingEngine::Text& t) { return t.text.startsWith(start); });
                ASSERT_NE(found, device.engine.texts.end()) << start.toStdString() << " gear " << gear;
                EXPECT_TRUE(found->text.endsWith(" mm"));
                boxes.push_back(found->box);
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(area.contains(boxes[i])) << wanted[i].toStdString();
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxes[i].intersects(boxes[j])) << wanted[i].toStdString() << " / " << wanted[j].toStdString();
            }
            EXPECT_EQ(device.engine.images, 0);
        }
    }
}

// The pinion of the start pair and the wheel of an internal pair, whose tooth is turned half
// round: on white, the tooth and its circles (the base circle's colour) drawn in the area.
TEST_F(PaperPicturesTest, TheToothDetailOnWhite) {
    for (const auto& [entries, gear] : {std::pair{std::vector<Entry>{}, 1}, std::pair{std::vector<Entry>{{2, "-60"}}, 2}}) {
        type(entries);
        QImage image = whiteImage(QSize(600, 400));
        {
            QPainter painter(&image);
            paintToothDetail(state(), gear, painter, QRectF(0, 0, 600, 400));
        }
        SCOPED_TRACE(gear);
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
        EXPECT_GT(pixelsOf(image, gear == 1 ? kPaperPalette.pinion : kPaperPalette.wheel), 200);
        EXPECT_GT(pixelsOf(image, kPaperPalette.base), 100) << "the base circle within the area";
    }
}

// On a PDF page both stay lines, paths and text: no image is embedded.
TEST_F(PaperPicturesTest, OnAPdfPageNoImage) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QPainter painter(&writer);
        paintPaperMesh(state(), painter, QRectF(100, 100, 2000, 1500));
        paintToothDetail(state(), 1, painter, QRectF(100, 1700, 2000, 1400));
    }
    ASSERT_GT(bytes.size(), 1000);
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    EXPECT_FALSE(bytes.contains("/Subtype/Image"));
}

// The outline is drawn from the teeth's curves at the picture's resolution: at the start counts
// and at the largest it is the same picture within antialiasing, at the home view and zoomed in
// until a tooth is a thousand times as large.
TEST_F(PaperPicturesTest, TheOutlineIsTheSameAtAnyCount) {
    for (const double zoom : {1.0, 40.0, 1000.0}) {
        GearPairState start = state();
        start.pixPerMm *= zoom;
        // About the pinion's tip at the centre of the picture.
        start.pixOriginX = kPaintBoxWidth / 2;
        start.pixOriginY = static_cast<std::int32_t>(kPaintBoxHeight / 2 + std::nearbyint(start.da1 / 2 * start.pixPerMm));
        GearPairState dense = start;
        dense.n = dense.np = 200;
        const QImage a = outlinePicture(start), b = outlinePicture(dense);
        EXPECT_LT(differingShare(a, b, 40), 0.001) << zoom;
    }
}

} // namespace gerolan
