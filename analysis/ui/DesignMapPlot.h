// The picture of the design map: the sound region shaded, the boundaries labelled, the axes and a marker at the pair's x1 and x2; a click or a drag picks x1 and x2.
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

#include "analysis/DesignMap.h"

namespace gerolan {

class DesignMapPlot final : public QWidget {
    Q_OBJECT
public:
    // `marker` gives the pair's x1 and x2 each time the picture is painted.
    explicit DesignMapPlot(std::function<MapPoint()> marker, QWidget* parent = nullptr);

    // The map to draw (a coarse one is replaced by the whole one later).
    void setMap(std::shared_ptr<const DesignMap> map);
    const DesignMap* map() const { return map_.get(); }

    // The point of the map under a position of the widget, and the reverse; they need a map
    // with a frame.
    MapPoint mapPointAt(QPointF position) const;
    QPointF positionOf(MapPoint point) const;

    // A click or a drag at a point of the map (rounded to a thousandth); false when the entries
    // refused it. A drag stops at its first refused point (one message), until the next press.
    std::function<bool(MapPoint)> picked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF plotArea() const;
    // False when the point was refused.
    bool pick(QPointF position);

    std::function<MapPoint()> marker_;
    std::shared_ptr<const DesignMap> map_;
    // A cell of each node: the sound ones and the refused ones shaded.
    QImage regions_;
    bool dragStopped_ = false;
};

} // namespace gerolan
