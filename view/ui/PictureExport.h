// The mesh picture written to a file: a PNG image of a chosen resolution or an SVG drawing of lines and paths.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "core/GearPairState.h"
#include "view/PictureFile.h"

namespace gerolan {

// pictureFormatOfName of a name in Qt's text.
std::optional<PictureFormat> pictureFormatOf(const QString& path);
// The name as given when it has the format's extension, else with that extension appended.
QString withPictureExtension(const QString& path, PictureFormat format);

// The picture of the pair in its style, `size` logical pixels large, painted on a copy so that
// the pair and its messages stay as they are. The image has `pixelRatio` pixels per logical pixel.
QImage pictureImage(const GearPairState& s, QSize size, double pixelRatio);
// The file's bytes: the image as a PNG, or the same drawing as an SVG with that size as its view box.
QByteArray pictureBytes(const GearPairState& s, PictureFormat format, QSize size, double pixelRatio);

// Writes the picture at `path` through the atomic save. Returns why it was not written; an empty
// text when it was. Needs a running QGuiApplication (for the legend's fonts).
std::string savePicture(const GearPairState& s, const std::string& path, PictureFormat format, QSize size,
                        double pixelRatio);

} // namespace gerolan
