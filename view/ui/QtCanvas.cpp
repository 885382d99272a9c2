// The mesh picture's canvas on an off-screen QImage, drawn with QPainter and no antialiasing.
#include "view/ui/QtCanvas.h"

#include <QPainterPath>
#include <QPolygon>

namespace gerolan {

QtCanvas::QtCanvas(QImage& image) : image_(image), painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    pen_ = QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    applyPen();
}

void QtCanvas::clear() { painter_.fillRect(image_.rect(), Qt::black); }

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

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    // The bounding box of a canvas ellipse includes its left/top edge and excludes its
    // right/bottom edge; a pen of width 1 then draws inside it.
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void QtCanvas::line(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void QtCanvas::setClipPolygon(const PixelPoint* points, int count) {
    QPolygon polygon;
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    painter_.setClipPath(path);
}

void QtCanvas::removeClip() { painter_.setClipping(false); }

void QtCanvas::applyPen() { painter_.setPen(pen_); }

} // namespace gerolan
