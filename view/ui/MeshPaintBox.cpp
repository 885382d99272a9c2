// The paint box of the main window: composes the mesh into its off-screen picture and shows it.
#include "view/ui/MeshPaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace gerolan {

namespace {

// A notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

MeshPaintBox::MeshPaintBox(QWidget* parent, int width, int height) : QWidget(parent) {
    setObjectName("PaintBox1");
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);  // invalidation does not erase the background
    fitOffscreen();
}

void MeshPaintBox::fitOffscreen() {
    const qreal ratio = devicePixelRatioF();
    if (!offscreen_.isNull() && offscreenSize_ == size() && offscreen_.devicePixelRatio() == ratio) return;
    offscreenSize_ = size();
    offscreen_ = QImage(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)),
                        QImage::Format_RGB32);
    offscreen_.setDevicePixelRatio(ratio);
    offscreen_.fill(Qt::black);
}

void MeshPaintBox::paintEvent(QPaintEvent*) {
    fitOffscreen();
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

void MeshPaintBox::wheelEvent(QWheelEvent* event) {
    const long long angle = wheelAngle_ + static_cast<long long>(event->angleDelta().y());
    const int notches = static_cast<int>(angle / kWheelNotch);
    wheelAngle_ = static_cast<int>(angle % kWheelNotch);
    event->accept();
    if (notches != 0) emit wheelTurned(notches, event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace gerolan
