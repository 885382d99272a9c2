// The closed outline of one placed tooth in pixels: its root lands, both flanks through their
// contour points and its tip land.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include "profile/MeshPainter.h"

namespace gerolan {

// Collects the segments of one tooth as the composition draws them and gives the line through
// them. Coordinates are pixel centres, the picture's pixel (x, y) at (x + 0.5, y + 0.5).
class ToothOutline {
public:
    // A new tooth of the gear centred at the pixel `centre`.
    void start(QPointF centre);
    void add(ToothSegment segment, const PixelPoints& points);
    // From the root point of side 1 along the root circle to its fillet, up the flank of side 1,
    // along the tip circle, down the flank of side 2 and along the root circle to its root point.
    // The root points lie midway between two teeth, where the neighbour's outline goes on.
    const QPolygonF& line();

private:
    // Side 0 or 1 from its root point to the tip: fillet, protuberance, involute, chamfer.
    void buildFlank(int side);
    // A flank from the root to the tip or back, reached from the line's last point along a
    // circle about the centre.
    void appendFlank(const QPolygonF& flank, bool rootToTip);
    // The points between the line's last point and `to` on the arc about the centre whose radius
    // goes over from the one at the start to the one at `to`.
    void appendArcTo(QPointF to);

    QPointF centre_;
    QPolygonF segments_[4][2];  // in the order of the flank from the root
    QPointF root_[2];
    QPolygonF flank_[2];
    QPolygonF line_;
};

} // namespace gerolan
