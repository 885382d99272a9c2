// The mesh picture's canvas on an off-screen QImage or an area of another painter's device (a PDF
// page), drawn with QPainter: without antialiasing, so that pixels are exactly where the geometry
// puts them, or antialiased for the outline picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <optional>

#include "view/Canvas.h"

namespace gerolan {

enum class Antialiasing { Off, On };

class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    // The picture's pixels are the painter's coordinates; `area` is the picture's whole extent.
    QtCanvas(QPainter& painter, QRect area, Antialiasing antialiasing = Antialiasing::Off);

    void clear() override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void whiteDots(std::span<const std::int32_t> x, std::span<const std::int32_t> y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void setClipPolygon(const PixelPoint* points, int count) override;
    void removeClip() override;

private:
    void applyPen();
    void setUp();
    void drawClipped(const QPainterPath& shape);
    // The centre of pixel (x, y) in the painter's coordinates, where they address pixel corners.
    static QPointF pixelCentre(int x, int y) { return {x + 0.5, y + 0.5}; }
    // The image's pixels per logical pixel (1 to 4) where the dots can be written straight into
    // the own image: 32-bit pixels, a whole pixel ratio, no clip, a solid pen, no antialiasing;
    // 0 where QPainter draws them.
    int directDotScale() const;

    QImage* image_ = nullptr;  // the own image, where there is one
    std::optional<QPainter> own_;
    QPainter& painter_;
    QRect area_;
    bool antialiased_ = false;
    // A device that cannot clip (an SVG drawing) gets the clipped parts of the shapes themselves.
    bool clipsGeometrically_ = false;
    std::optional<QPainterPath> geometricClip_;
    QPen pen_;
};

} // namespace gerolan
