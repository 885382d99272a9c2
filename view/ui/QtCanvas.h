// The mesh picture's canvas on an off-screen QImage, drawn with QPainter and no antialiasing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>

#include "view/Canvas.h"

namespace gerolan {

class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QImage& image);

    void clear() override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void setClipPolygon(const PixelPoint* points, int count) override;
    void removeClip() override;

private:
    void applyPen();

    QImage& image_;
    QPainter painter_;
    QPen pen_;
};

} // namespace gerolan
