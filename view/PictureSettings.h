// The settings of the picture: its style (classic dots or outlines) and the size of the picture the command line writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// A side of a written picture, and all its pixels, stay within these (a PNG of the largest takes
// some 256 MB while it is made).
inline constexpr int kMostPictureSide = 16384;
inline constexpr double kMostPicturePixels = 64.0 * 1024 * 1024;

// "classic" or "outline", as the command line and the settings spell the style.
std::string_view viewStyleName(ViewStyle style);
std::optional<ViewStyle> viewStyleNamed(std::string_view name);

// viewStyle: one of the style's names. A refused text shows its message and keeps the setting.
bool viewStyleEntry(GearPairState& s, std::string_view text);

// "window", "home" or "mesh", as the command line spells the frame.
std::string_view pictureFrameName(PictureFrame frame);
std::optional<PictureFrame> pictureFrameNamed(std::string_view name);
// pictureFrame: one of the frame's names, refused the same way.
bool pictureFrameEntry(GearPairState& s, std::string_view text);

// The view of a picture of width x height pixels as pictureFrame frames it: the window's view in
// a paint box resized to that size, the home view, or the mesh view.
void framePicture(GearPairState& s, int width, int height);

enum class PictureSide { Width, Height };
// pictureWidth or pictureHeight: a whole number of pixels from 1 to kMostPictureSide. Refused the same way.
bool pictureSideEntry(GearPairState& s, PictureSide side, std::string_view text);

// Why a picture of `width` x `height` pixels is not made (too many pixels); empty when it can be.
std::string pictureSizeProblem(double width, double height);

} // namespace gerolan
