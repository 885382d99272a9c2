// What a written picture frames: the window's view, the home view or the mesh enlarged; a pair of
// large module is off the window's view but whole at home.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "core/Global.h"
#include "support/RecordingView.h"
#include "support/TypedPair.h"
#include "view/OutlinePalette.h"
#include "view/PictureSettings.h"
#include "view/ui/MeshPicture.h"

namespace gerolan {
namespace {

constexpr int kWidth = 657, kHeight = 534;

// Pixels of the colour drawn on black at half strength or more, as an antialiased line leaves it.
int pixelsOf(const QImage& image, Rgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double share = double(qRed(p) + qGreen(p) + qBlue(p)) / (colour.r + colour.g + colour.b);
            const auto near = [share](int value, int full) { return std::fabs(value - share * full) <= 12; };
            count += share >= 0.5 && near(qRed(p), colour.r) && near(qGreen(p), colour.g) && near(qBlue(p), colour.b);
        }
    return count;
}

// The outline picture of the pair framed by `frame`, as the command line writes it.
QImage framedPicture(const GearPairState& typed, const char* frame) {
    GearPairState s = typed;
    EXPECT_TRUE(pictureFrameEntry(s, frame));
    framePicture(s, kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    paintMeshPicture(s, image, ViewStyle::Outline);
    return image;
}

// mn = 25: the window's view holds neither gear's outline; home shows both; the mesh view
// enlarges until about three pitches of the smaller gear fill the width.
TEST(PictureFrame, HomeShowsALargePairAndTheMeshFillsTheWidthWithThreeTeeth) {
    const TypedPair pair(Settings{{"mn", "25"}});
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    const QImage window = framedPicture(pair.state(), "window"), home = framedPicture(pair.state(), "home");
    EXPECT_LT(pixelsOf(window, kPinionOutline) + pixelsOf(window, kWheelOutline), 50);
    EXPECT_GT(pixelsOf(home, kPinionOutline), 200);
    EXPECT_GT(pixelsOf(home, kWheelOutline), 200);
    for (const Settings& settings : {Settings{{"mn", "25"}}, Settings{{"z1", "13"}, {"z2", "-40"}}, Settings{{"z1", "90"}, {"z2", "30"}}}) {
        const TypedPair typed(settings);
        ASSERT_TRUE(typed.accepted) << typed.err.str();
        GearPairState s = typed.state();
        s.pictureFrame = PictureFrame::Mesh;
        framePicture(s, kWidth, kHeight);
        const double teethAcross = kWidth / (s.pixPerMm * kPi * s.mt);
        EXPECT_NEAR(teethAcross, 3, 0.5) << settings.front().first;
    }
}

TEST(PictureFrame, AnUnknownFrameIsRefusedAndKeepsTheSetting) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    EXPECT_TRUE(pictureFrameEntry(s, "home"));
    EXPECT_FALSE(pictureFrameEntry(s, "fit"));
    EXPECT_EQ(s.pictureFrame, PictureFrame::Home);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back().second, "The picture's frame pictureFrame must be window, home or mesh.");
}

} // namespace
} // namespace gerolan
