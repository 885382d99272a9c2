// "Export picture..." of the File menu: the window's picture as a PNG of the chosen resolution or
// as an SVG drawing, the extension by the chosen filter, the reason of a failed save shown.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <cmath>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <limits>
#include <optional>

#include "app/PictureExportMenu.h"
#include "app/ViewStyleMenu.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"
#include "view/ViewState.h"
#include "view/ui/Pocatek.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/PictureExport.h"

namespace gerolan {
namespace {

class PictureExportMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        menu().chooseFile = [this](const QString&, const QString& filters) {
            offered = filters.toStdString();
            return PictureExportMenu::FileChoice{QString::fromStdString(path), filter};
        };
        menu().choosePixelRatio = [this](double screenRatio) {
            screenRatioOffered = screenRatio;
            return ratio;
        };
    }

    PictureExportMenu& menu() { return *program->pictureExportMenu; }

    QAction* exportAction() { return menuCommand("&File", "Export &picture..."); }

    ScratchFolder scratch{"picture-menu"};
    std::string path = scratch.at("mesh");
    QString filter = "PNG image (*.png)";
    std::optional<double> ratio = 1.0;
    std::string offered;
    double screenRatioOffered = 0;
};

// At one pixel per logical pixel the PNG is the window's picture itself; at 2x it is twice the size.
TEST_F(PictureExportMenuTest, APngAtTheChosenResolution) {
    QAction* exportPicture = exportAction();
    ASSERT_NE(exportPicture, nullptr);
    typeInto(1, "30");
    exportPicture->trigger();
    EXPECT_EQ(state().z1, 30) << "the field being typed in is left first";
    EXPECT_EQ(offered, "PNG image (*.png);;SVG image (*.svg)");
    EXPECT_EQ(screenRatioOffered, frame().devicePixelRatioF());
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    const QImage written(QString::fromStdString(path + ".png"));
    window().paintBox()->repaint();
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == window().paintBox()->offscreen());
    ratio = 2.0;
    path = scratch.at("mesh@2x.PNG");
    exportPicture->trigger();
    const QImage twice(QString::fromStdString(path));
    EXPECT_EQ(twice.size(), QSize(2 * kPaintBoxWidth, 2 * kPaintBoxHeight));
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"mesh.png", "mesh@2x.PNG"}));
}

// The SVG is a drawing of paths and lines over the paint box's extent, and shows the outlines.
TEST_F(PictureExportMenuTest, AnSvgDrawingReadBack) {
    program->viewStyleMenu->setStyle(ViewStyle::Outline);
    filter = "SVG image (*.svg)";
    ratio.reset();  // no resolution is asked for a drawing
    exportAction()->trigger();
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    const QString file = QString::fromStdString(path + ".svg");
    QSvgRenderer renderer(file);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, kPaintBoxWidth, kPaintBoxHeight));
    const std::string text = fileContents(file.toStdString());
    EXPECT_NE(text.find("<polyline"), std::string::npos);
    EXPECT_NE(text.find("<circle"), std::string::npos);
    EXPECT_EQ(text.find("<image"), std::string::npos);
    QImage rendered(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    rendered.fill(Qt::black);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    // The outlines are antialiased curves: a pixel shows one when it holds its colour at half
    // strength or more on the black.
    const auto shows = [](QRgb p, Rgb colour) {
        const double share = double(qRed(p) + qGreen(p) + qBlue(p)) / (colour.r + colour.g + colour.b);
        const auto near = [share](int value, int full) { return std::abs(value - share * full) <= 4; };
        return share >= 0.5 && near(qRed(p), colour.r) && near(qGreen(p), colour.g) && near(qBlue(p), colour.b);
    };
    int pinion = 0, wheel = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x) {
            const QRgb p = rendered.pixel(x, y);
            pinion += shows(p, kPinionOutline);
            wheel += shows(p, kWheelOutline);
        }
    EXPECT_GT(pinion, 50);
    EXPECT_GT(wheel, 50);
}

// The zone of contact's lines end at its outline in a drawing too, which has no clip of its own.
TEST_F(PictureExportMenuTest, TheContactLinesOfAnSvgStayInTheirZone) {
    enter(6, "15");
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    // "Show zone of contact" of the starting-position window.
    QTest::mouseClick(button("Button5"), Qt::LeftButton);
    QTest::mouseClick(program->startPosition->findChild<QAbstractButton*>("Position1"), Qt::LeftButton);
    QTest::mouseClick(program->startPosition->findChild<QAbstractButton*>("CheckBox1"), Qt::LeftButton);
    ASSERT_EQ(state().showContactZone, 1);
    ASSERT_GT(state().contactLineCount, 1);
    filter = "SVG image (*.svg)";
    exportAction()->trigger();
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    QSvgRenderer renderer(QString::fromStdString(path + ".svg"));
    QImage rendered(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    rendered.fill(Qt::black);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    window().paintBox()->repaint();
    const QImage& shown = window().paintBox()->offscreen();
    const auto aqua = [](QRgb p) { return qRed(p) < 60 && qGreen(p) > 200 && qBlue(p) > 200; };
    int inWindow = 0, strayed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (aqua(shown.pixel(x, y))) ++inWindow;
            // Aqua in the drawing more than a pixel from any aqua of the window's picture.
            if (!aqua(rendered.pixel(x, y))) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = shown.rect().contains(x + dx, y + dy) && aqua(shown.pixel(x + dx, y + dy));
            strayed += near ? 0 : 1;
        }
    ASSERT_GT(inWindow, 100);
    EXPECT_LT(strayed, inWindow / 50);
}

// Nothing is written where the folder is missing; the reason is shown, and a cancelled dialog does nothing.
TEST_F(PictureExportMenuTest, AFailedSaveShowsItsReason) {
    path = scratch.at("missing/mesh.png");
    exportAction()->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "  Error !");
    EXPECT_NE(messages[0].second.find("No such file or directory"), std::string::npos) << messages[0].second;
    messages.clear();
    path = scratch.at("cancelled");
    ratio.reset();
    exportAction()->trigger();
    path.clear();
    exportAction()->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(scratch.names().empty());
}

// An image too large for the memory is not made: the reason is given and no empty file is left.
TEST_F(PictureExportMenuTest, APictureThatCannotBeMadeWritesNoFile) {
    const std::string target = scratch.at("huge.png");
    // A size whose bytes no address can hold: the image is refused before any allocation.
    const int most = std::numeric_limits<int>::max();
    const std::string problem = savePicture(state(), target, PictureFormat::Png, QSize(most, most), 1);
    EXPECT_NE(problem.find("could not be made"), std::string::npos) << problem;
    EXPECT_TRUE(scratch.names().empty());
}

// Where a picture's lit (not black) pixels lie: their bounding box and their centre of mass.
struct LitPixels {
    QRect box;
    double cx = 0, cy = 0;
};

LitPixels litPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    LitPixels lit;
    double count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 0) {
                lit.box |= QRect(x, y, 1, 1);
                lit.cx += x;
                lit.cy += y;
                ++count;
            }
    if (count > 0) {
        lit.cx /= count;
        lit.cy /= count;
    }
    return lit;
}

// At 2x the PNG is the window's picture drawn at twice the density: the same lines over the whole
// image, not the picture of one pixel per logical pixel in a corner of a larger one.
TEST_F(PictureExportMenuTest, APngAt2xIsThePictureAtTwiceTheDensity) {
    exportAction()->trigger();
    ratio = 2.0;
    path = scratch.at("mesh@2x");
    exportAction()->trigger();
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    const LitPixels once = litPixels(QImage(QString::fromStdString(scratch.at("mesh.png"))));
    const LitPixels twice = litPixels(QImage(QString::fromStdString(scratch.at("mesh@2x.png"))));
    ASSERT_FALSE(once.box.isEmpty());
    // A line one logical pixel wide covers two pixels at 2x.
    EXPECT_NEAR(twice.box.left(), 2 * once.box.left(), 2);
    EXPECT_NEAR(twice.box.top(), 2 * once.box.top(), 2);
    EXPECT_NEAR(twice.box.right(), 2 * once.box.right() + 1, 2);
    EXPECT_NEAR(twice.box.bottom(), 2 * once.box.bottom() + 1, 2);
    // The lines are drawn anew at twice the density, not as squares of the smaller picture's
    // pixels: dashes, dots and the ends of lines fall on other pixels, and the centre of mass
    // moves by a few pixels of the thousand.
    EXPECT_NEAR(twice.cx, 2 * once.cx + 0.5, 8);
    EXPECT_NEAR(twice.cy, 2 * once.cy + 0.5, 8);
}

} // namespace
} // namespace gerolan
