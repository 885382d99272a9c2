// The settings of the picture: its style (classic dots or outlines) and the size of the picture the command line writes.
#include "view/PictureSettings.h"

#include "core/Global.h"

namespace gerolan {

namespace {

// Always returns false, so an entry can show its message and leave in one statement, before its
// setting is assigned. inputError and the focus stay as they are.
bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

} // namespace

std::string_view viewStyleName(ViewStyle style) { return style == ViewStyle::Outline ? "outline" : "classic"; }

// The match is exact, so "Outline" gives no style. The spellings must stay the same as in
// viewStyleName.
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

bool pictureSideEntry(GearPairState& s, PictureSide side, std::string_view text) {
    const bool width = side == PictureSide::Width;
    // Each side is judged alone: 16384 passes, 0 and 16385 are refused. The product of both sides
    // is left to pictureSizeProblem.
    const auto value = readWholeNumber(text);
    if (!value || *value < 1 || *value > kMostPictureSide)
        return refuse(s, std::string("The picture's ") + (width ? "width pictureWidth" : "height pictureHeight") +
                             " must be a whole number of pixels from 1 to " + std::to_string(kMostPictureSide) + ".");
    (width ? s.pictureWidth : s.pictureHeight) = *value;
    return true;
}

std::string pictureSizeProblem(double width, double height) {
    // The limit is 67108864 pixels and is itself allowed: 8192 x 8192 passes, 16384 x 4097 does
    // not. The product is taken in double, which avoids integer overflow.
    if (width * height <= kMostPicturePixels) return {};
    return "A picture of " + fixed(width, 0) + " x " + fixed(height, 0) + " pixels is larger than " +
           fixed(kMostPicturePixels, 0) + " pixels: set a smaller pictureWidth or pictureHeight.";
}

} // namespace gerolan
