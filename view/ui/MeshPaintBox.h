// The paint box of the main window: composes the mesh into its off-screen picture and shows it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace gerolan {

class MeshPaintBox final : public QWidget {
    Q_OBJECT
public:
    MeshPaintBox(QWidget* parent, int width, int height);

    // Draws the whole picture into the off-screen image (the main window's paint handler).
    void setPainter(std::function<void(QImage&)> paint) { paint_ = std::move(paint); }
    // The picture as last painted: the paint box's size in logical pixels, at the device pixel
    // ratio of the screen it is shown on, so that a high-density screen gets a sharp picture.
    const QImage& offscreen() const { return offscreen_; }

signals:
    void mousePressed(int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased();
    // Whole notches of the mouse wheel (positive away from the user) at a point of the picture.
    void wheelTurned(int notches, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A new black image where the size or the screen's pixel ratio has changed.
    void fitOffscreen();

    QImage offscreen_;
    QSize offscreenSize_;  // the logical size the image was made for
    std::function<void(QImage&)> paint_;
    int wheelAngle_ = 0;  // eighths of a degree turned and not yet a whole notch
};

} // namespace gerolan
