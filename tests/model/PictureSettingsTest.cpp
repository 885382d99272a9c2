// The picture's settings: the style by its names, the written picture's size and its limits.
#include <gtest/gtest.h>

#include "tests/support/RecordingView.h"
#include "view/PictureSettings.h"
#include "view/ViewState.h"

namespace gerolan {

TEST(PictureSettingsTest, TheWrittenPictureHasThePaintBoxSizeUnlessSet) {
    const GearPairState s;
    EXPECT_EQ(s.pictureWidth, kPaintBoxWidth);
    EXPECT_EQ(s.pictureHeight, kPaintBoxHeight);
    EXPECT_EQ(s.viewStyle, ViewStyle::Classic);
}

// First one valid value is set for each setting, then refused entries follow; the values at the
// end show that none of them got through.
TEST(PictureSettingsTest, EntriesKeepTheSettingWhenRefused) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    EXPECT_TRUE(viewStyleEntry(s, "outline"));
    EXPECT_EQ(s.viewStyle, ViewStyle::Outline);
    EXPECT_EQ(viewStyleName(s.viewStyle), "outline");
    // Names are matched with their case, so the capital letter is enough for a refusal.
    EXPECT_FALSE(viewStyleEntry(s, "Classic"));
    EXPECT_EQ(s.viewStyle, ViewStyle::Outline);
    // The largest and the smallest permitted side, both accepted.
    EXPECT_TRUE(pictureSideEntry(s, PictureSide::Height, "16384"));
    EXPECT_TRUE(pictureSideEntry(s, PictureSide::Width, "1"));
    // Too small, negative, one too large, not whole, followed by a stray letter, and empty.
    for (const char* text : {"0", "-1", "16385", "2.5", "1e3x", ""}) {
        EXPECT_FALSE(pictureSideEntry(s, PictureSide::Width, text)) << text;
        EXPECT_FALSE(pictureSideEntry(s, PictureSide::Height, text)) << text;
    }
    EXPECT_EQ(s.pictureWidth, 1);
    EXPECT_EQ(s.pictureHeight, 16384);
    // One refused style and six refused texts for each of two sides make 13, so accepted entries
    // report nothing. The assertion also guards the indices below.
    ASSERT_EQ(view.messages.size(), 13u);
    EXPECT_EQ(view.messages[0].second, "The picture's style viewStyle must be classic or outline.");
    EXPECT_EQ(view.messages[1].second, "The picture's width pictureWidth must be a whole number of pixels from 1 to 16384.");
}

// Each side is within its own limit here, so it is the product that decides. 8192 x 8192 and 16384
// x 4096 both give exactly 67108864 and pass; one more row adds 16384 pixels and is refused. An
// empty text means no problem.
TEST(PictureSettingsTest, APictureOfTooManyPixelsIsNotMade) {
    EXPECT_EQ(pictureSizeProblem(8192, 8192), "");
    EXPECT_EQ(pictureSizeProblem(16384, 4096), "");
    EXPECT_EQ(pictureSizeProblem(16384, 4097),
              "A picture of 16384 x 4097 pixels is larger than 67108864 pixels: set a smaller pictureWidth or pictureHeight.");
}

} // namespace gerolan
