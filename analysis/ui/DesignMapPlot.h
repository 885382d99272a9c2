// The picture of the design map: the sound region shaded, the boundaries labelled in words, the axes, a marker at the pair's x1 and x2 and one on the node the keys move; a click, a drag or Enter picks x1 and x2.
#pragma once

#include <QImage>
#include <QPen>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "analysis/DesignMap.h"
#include "analysis/MapCursor.h"

namespace gerolan {

// How a boundary is drawn: its kind's colour, the contact ratios above 1 thinner.
QPen boundaryPen(const MapBoundary& boundary);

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

    // A click or a drag at a point of the map (rounded to a thousandth), or Enter at the key
    // marker's node; false when the entries refused it. A drag stops at its first refused point
    // (one message), until the next press.
    std::function<bool(MapPoint)> picked;

    // The node the keys move, drawn as a square: placed on the node nearest `near` (the map's
    // centre node when `near` lies off the map), kept on the nearest node when a finer map
    // replaces the coarse one. None while there is no map to move on.
    void placeKeyMarker(MapPoint near);
    std::optional<MapNodeIndex> keyMarkerNode() const { return keyNode_; }
    std::optional<MapPoint> keyMarker() const;
    // One node across (x1) and up (x2), stopped at the map's edges.
    void moveKeyMarker(int across, int up);
    // Enter: the key marker's x1 and x2 picked as a click picks them.
    void pickKeyMarker();

    // The boundaries' labels in the picture last painted.
    const QStringList& labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF plotArea() const;
    bool hasGrid() const;
    void drawMarkers(QPainter& painter, const QRectF& area) const;
    // False when the point was refused.
    bool pick(QPointF position);

    std::function<MapPoint()> marker_;
    std::shared_ptr<const DesignMap> map_;
    // A cell of each node: the sound ones and the refused ones shaded.
    QImage regions_;
    bool dragStopped_ = false;
    std::optional<MapNodeIndex> keyNode_;
    // The keys have moved the key marker since it was last put at the pair.
    bool keyMoved_ = false;
    QStringList labels_;
};

} // namespace gerolan
