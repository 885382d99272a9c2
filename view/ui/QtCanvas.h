// The mesh picture's canvas on an off-screen QImage or an area of another painter's device (a PDF
// page), drawn with QPainter and no antialiasing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <optional>

#include "view/Canvas.h"

namespace gerolan {

class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    // The picture's pixels are the painter's coordinates; `area` is the picture's whole extent.
    QtCanvas(QPainter& painter, QRect area);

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
    // True when the dots can be written straight into the pixels of the own image: one 32-bit
    // pixel per point, no clip, a solid pen.
    bool writesDotsDirectly() const;

    QImage* image_ = nullptr;  // the own image, where there is one
    bool clipped_ = false;
    std::optional<QPainter> own_;
    QPainter& painter_;
    QRect area_;
    QPen pen_;
};

} // namespace gerolan
