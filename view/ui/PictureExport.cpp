// The mesh picture written to a file: a PNG image of a chosen resolution or an SVG drawing of lines and paths.
#include "view/ui/PictureExport.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <string>

#include "core/View.h"
#include "save/AtomicFile.h"
#include "view/PictureSettings.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OffscreenApplication.h"

namespace gerolan {

namespace {

QString extensionOf(PictureFormat format) { return format == PictureFormat::Svg ? ".svg" : ".png"; }

// A copy of the pair whose messages go nowhere: painting follows the contact point, and a
// message said while painting is the window's to show.
struct SilentCopy {
    explicit SilentCopy(const GearPairState& s) : state(s) { state.view = &silent; }
    SilentView silent;
    GearPairState state;
};

// Nothing where the image could not be made or encoded.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray svgBytes(const GearPairState& s, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle("Gerolan mesh picture");
    {
        SilentCopy copy(s);
        QPainter painter(&generator);
        paintMeshPicture(copy.state, painter, size, copy.state.viewStyle);
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& path) { return pictureFormatOfName(path.toStdString()); }

QString withPictureExtension(const QString& path, PictureFormat format) {
    if (pictureFormatOf(path) == format) return path;
    return path + extensionOf(format);
}

QImage pictureImage(const GearPairState& s, QSize size, double pixelRatio) {
    QImage image(QSize(static_cast<int>(std::nearbyint(size.width() * pixelRatio)),
                       static_cast<int>(std::nearbyint(size.height() * pixelRatio))),
                 QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::black);
    SilentCopy copy(s);
    QPainter painter(&image);
    // The size as asked for: a ratio such as 1.25 leaves the image's own logical size a fraction off.
    paintMeshPicture(copy.state, painter, size, copy.state.viewStyle);
    painter.end();
    return image;
}

QByteArray pictureBytes(const GearPairState& s, PictureFormat format, QSize size, double pixelRatio) {
    if (format == PictureFormat::Svg) return svgBytes(s, size);
    return pngBytes(pictureImage(s, size, pixelRatio));
}

std::string savePicture(const GearPairState& s, const std::string& path, PictureFormat format, QSize size,
                        double pixelRatio) {
    const QByteArray bytes = pictureBytes(s, format, size, pixelRatio);
    // An image the memory cannot hold is null and encodes to nothing: no empty file for it.
    if (bytes.isEmpty())
        return "The picture of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
               " pixels could not be made; the picture has not been written.";
    return saveWholeText(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "picture");
}

std::string savePictureOfSettings(const GearPairState& s, const std::string& path, PictureFormat format) {
    const OffscreenApplication offscreen;
    const int width = static_cast<int>(s.pictureWidth), height = static_cast<int>(s.pictureHeight);
    GearPairState framed = s;
    framePicture(framed, width, height);
    return savePicture(framed, path, format, QSize(width, height), 1);
}

} // namespace gerolan
