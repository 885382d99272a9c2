// The settings of the picture: its style (classic dots or outlines) and the size of the picture the command line writes.
#include "view/PictureSettings.h"

#include "core/Global.h"
#include "view/ViewState.h"

namespace gerolan {

namespace {

// The result is false every time, so an entry can show its message and refuse in one return,
// before it touches its setting.
bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

} // namespace

std::string_view viewStyleName(ViewStyle style) { return style == ViewStyle::Outline ? "outline" : "classic"; }

std::optional<ViewStyle> viewStyleNamed(std::string_view name) {
    if (name == "classic") return ViewStyle::Classic;
    if (name == "outline") return ViewStyle::Outline;
    return std::nullopt;
}

bool viewStyleEntry(GearPairState& s, std::string_view text) {
    const auto style = viewStyleNamed(text);
    if (!style) return refuse(s, "The picture's style viewStyle must be classic or outline.");
    s.viewStyle = *style;
    return true;
}

std::string_view pictureFrameName(PictureFrame frame) {
    switch (frame) {
    case PictureFrame::Home: return "home";
    case PictureFrame::Mesh: return "mesh";
    // Shares the return after the switch, so a value outside the enumerators also reads "window".
    case PictureFrame::Window: break;
    }
    return "window";
}

std::optional<PictureFrame> pictureFrameNamed(std::string_view name) {
    // Compares with pictureFrameName's own spellings, so reading and writing a name cannot
    // disagree; a new frame has to join this list too, or its name is refused.
    for (const PictureFrame frame : {PictureFrame::Window, PictureFrame::Home, PictureFrame::Mesh})
        if (name == pictureFrameName(frame)) return frame;
    return std::nullopt;
}

bool pictureFrameEntry(GearPairState& s, std::string_view text) {
    const auto frame = pictureFrameNamed(text);
    if (!frame) return refuse(s, "The picture's frame pictureFrame must be window, home or mesh.");
    s.pictureFrame = *frame;
    return true;
}

// Changes the view held in `s`, not pictureFrame; a value outside the enumerators leaves the view
// as it was.
void framePicture(GearPairState& s, int width, int height) {
    switch (s.pictureFrame) {
    case PictureFrame::Window: followPaintBoxSize(s, kPaintBoxWidth, kPaintBoxHeight, width, height); return;
    case PictureFrame::Home: resetView(s, width, height); return;
    case PictureFrame::Mesh: meshView(s, width, height); return;
    }
}

bool pictureSideEntry(GearPairState& s, PictureSide side, std::string_view text) {
    const bool width = side == PictureSide::Width;
    const auto value = readWholeNumber(text);
    // The test for no value comes first, because the comparisons after it dereference the
    // optional.
    if (!value || *value < 1 || *value > kMostPictureSide)
        return refuse(s, std::string("The picture's ") + (width ? "width pictureWidth" : "height pictureHeight") +
                             " must be a whole number of pixels from 1 to " + std::to_string(kMostPictureSide) + ".");
    (width ? s.pictureWidth : s.pictureHeight) = *value;
    return true;
}

std::string pictureSizeProblem(double width, double height) {
    // Each side may pass pictureSideEntry and the picture still be too large: 16384 x 4096 gives
    // 67,108,864 pixels, exactly the limit, and is accepted, while 16384 x 16384 gives 268,435,456
    // and is refused. A NaN side fails the comparison and gets the message as well.
    if (width * height <= kMostPicturePixels) return {};
    return "A picture of " + fixed(width, 0) + " x " + fixed(height, 0) + " pixels is larger than " +
           fixed(kMostPicturePixels, 0) + " pixels: set a smaller pictureWidth or pictureHeight.";
}

} // namespace gerolan
