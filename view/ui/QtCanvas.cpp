// The mesh picture's canvas on an off-screen QImage or an area of another painter's device (a PDF
// page), drawn with QPainter: without antialiasing, or antialiased for the outline picture.
#include "view/ui/QtCanvas.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace gerolan {

QtCanvas::QtCanvas(QImage& image) : own_(std::in_place, &image), painter_(*own_), area_(image.rect()) { setUp(); }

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
