// The mesh picture as the command line writes it: its formats, named by the file's extension,
// and its save. The painting itself needs Qt (view/ui/PictureExport.h); this side does not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

enum class PictureFormat { Png, Svg };

// The format that a file's name asks for by its extension (.png or .svg, in any case), or none.
std::optional<PictureFormat> pictureFormatOfName(std::string_view path);

// The picture of the command line: pictureWidth x pictureHeight pixels, the view as pictureFrame
// frames it (by default as the window shows it once its paint box is resized to that size), one
// pixel per logical pixel. Starts an
// off-screen QGuiApplication for the time of the save where the process has none. Returns why
// it was not written; an empty text when it was.
std::string savePictureOfSettings(const GearPairState& s, const std::string& path, PictureFormat format);

} // namespace gerolan
