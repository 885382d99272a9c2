// The paint box of the main window: composes the mesh into its off-screen picture and shows it.
#include "view/ui/MeshPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace gerolan {

MeshPaintBox::MeshPaintBox(QWidget* parent, int width, int height)
    : QWidget(parent), offscreen_(width, height, QImage::Format_RGB32) {
    setObjectName("PaintBox1");
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);  // invalidation does not erase the background
    offscreen_.fill(Qt::black);
}

void MeshPaintBox::paintEvent(QPaintEvent*) {
    if (paint_) paint_(offscreen_);
    QPainter painter(this);
    painter.drawImage(0, 0, offscreen_);
}

void MeshPaintBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->position().toPoint().x(), event->position().toPoint().y());
}

void MeshPaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint().x(), event->position().toPoint().y());
}

void MeshPaintBox::mouseReleaseEvent(QMouseEvent*) { emit mouseReleased(); }

} // namespace gerolan
