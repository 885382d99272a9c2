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
    const QImage& offscreen() const { return offscreen_; }

signals:
    void mousePressed(int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage offscreen_;
    std::function<void(QImage&)> paint_;
};

} // namespace gerolan
