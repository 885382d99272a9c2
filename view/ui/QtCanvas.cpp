// The mesh picture's canvas on an off-screen QImage or an area of another painter's device (a PDF
// page), drawn with QPainter: without antialiasing, or antialiased for the outline picture.
#include "view/ui/QtCanvas.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace gerolan {

QtCanvas::QtCanvas(QImage& image)
    : image_(&image), own_(std::in_place, &image), painter_(*own_),
      area_(QPoint(0, 0), image.deviceIndependentSize().toSize()) {
    setUp();
}

QtCanvas::QtCanvas(QPainter& painter, QRect area, Antialiasing antialiasing)
    : painter_(painter), area_(area), antialiased_(antialiasing == Antialiasing::On) {
    setUp();
}

void QtCanvas::setUp() {
    clipsGeometrically_ = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::SVG;
    removeClip();
    painter_.setRenderHint(QPainter::Antialiasing, antialiased_);
    painter_.setBrush(Qt::NoBrush);
    pen_ = QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    applyPen();
}

void QtCanvas::clear() { painter_.fillRect(area_, Qt::black); }

void QtCanvas::setPenColor(Rgb color) {
    pen_.setColor(QColor(color.r, color.g, color.b));
    applyPen();
}

void QtCanvas::setPenWidth(int width) {
    pen_.setWidth(width);
    applyPen();
}

void QtCanvas::setPenStyle(PenStyle style) {
    switch (style) {
    case PenStyle::Solid: pen_.setStyle(Qt::SolidLine); break;
    case PenStyle::Dash: pen_.setStyle(Qt::DashLine); break;
    case PenStyle::DashDot: pen_.setStyle(Qt::DashDotLine); break;
    }
    applyPen();
}

// The box (x1, y1) to (x2, y2) is the ellipse's outline: a dot from x - 1 to x + 1 lies around
// x, a circle from cx - R to cx + R has its extreme pixels at cx - R and cx + R. A solid
// outline is rasterised on the pixel grid itself; a dashed one is stroked as a path, whose
// coordinates address pixel corners, so its box moves by half a pixel onto the pixel centres. An
// antialiased canvas strokes every shape as a path about the pixel centres.
void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (geometricClip_) {
        QPainterPath path;
        path.addEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1));
        drawClipped(path);
        return;
    }
    if (pen_.style() == Qt::SolidLine && !antialiased_) {
        painter_.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
        return;
    }
    painter_.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1));
}

// QPainter draws the outline of the dot's box (x - 1, y - 1) to (x + 1, y + 1), one pixel wide
// and without antialiasing, as the four pixels beside the point, each where it lies on the
// image. Written straight into the image, the same pixels cost a small part of a QPainter call.
// On a dense screen each of them is a square of the image's pixels per logical pixel.
void QtCanvas::whiteDots(std::span<const std::int32_t> x, std::span<const std::int32_t> y) {
    if (pen_.color() != Qt::white) setPenColor(kWhite);
    if (pen_.width() != 1) setPenWidth(1);
    const int scale = directDotScale();
    if (scale == 0) {
        Canvas::whiteDots(x, y);
        return;
    }
    const std::int64_t width = image_->width(), height = image_->height();
    const std::int64_t pixelsPerLine = image_->bytesPerLine() / static_cast<std::int64_t>(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(image_->bits());
    const QRgb white = qRgb(255, 255, 255);
    const auto putPixel = [&](std::int64_t px, std::int64_t py) {
        if (px >= 0 && px < width && py >= 0 && py < height) pixels[py * pixelsPerLine + px] = white;
    };
    const auto putSquare = [&](std::int64_t px, std::int64_t py) {
        for (std::int64_t row = py * scale; row < (py + 1) * scale; ++row)
            for (std::int64_t column = px * scale; column < (px + 1) * scale; ++column) putPixel(column, row);
    };
    const auto putDots = [&](const auto& put) {
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
            const std::int64_t px = x[i], py = y[i];
            put(px, py - 1);
            put(px - 1, py);
            put(px + 1, py);
            put(px, py + 1);
        }
    };
    // The ordinary screen's dots, by far the most frequent, without the squares' loops.
    if (scale == 1) putDots(putPixel);
    else putDots(putSquare);
}

int QtCanvas::directDotScale() const {
    if (!image_ || painter_.hasClipping() || antialiased_ || pen_.style() != Qt::SolidLine) return 0;
    const QImage::Format format = image_->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return 0;
    const qreal ratio = image_->devicePixelRatio();
    return ratio == 1 || ratio == 2 || ratio == 3 || ratio == 4 ? static_cast<int>(ratio) : 0;
}

void QtCanvas::line(int x1, int y1, int x2, int y2) {
    if (geometricClip_) {
        QPainterPath path(pixelCentre(x1, y1));
        path.lineTo(pixelCentre(x2, y2));
        drawClipped(path);
        return;
    }
    if (antialiased_) painter_.drawLine(pixelCentre(x1, y1), pixelCentre(x2, y2));
    else painter_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::setClipPolygon(const PixelPoint* points, int count) {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << (antialiased_ ? pixelCentre(points[i].x, points[i].y) : QPointF(points[i].x, points[i].y));
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    removeClip();
    if (clipsGeometrically_) geometricClip_ = path;
    else painter_.setClipPath(path, own_ ? Qt::ReplaceClip : Qt::IntersectClip);
}

// On another painter's device the picture never draws beyond its area.
void QtCanvas::removeClip() {
    geometricClip_.reset();
    if (own_) painter_.setClipping(false);
    else painter_.setClipRect(area_);
}

void QtCanvas::applyPen() { painter_.setPen(pen_); }

// The part of the shape's stroke inside the clip polygon, as an area of the pen's colour.
void QtCanvas::drawClipped(const QPainterPath& shape) {
    QPainterPathStroker stroker(pen_);
    const QPainterPath inside = stroker.createStroke(shape).intersected(*geometricClip_);
    painter_.fillPath(inside, pen_.color());
}

} // namespace gerolan
