// The outline picture: each placed tooth drawn as a closed line through its contour points, the
// pinion and the wheel in their own colours, the frames and circles as in the classic picture,
// all antialiased, with a legend and a scale bar.
#include "view/ui/OutlineMeshPainter.h"

#include "profile/MeshComposition.h"
#include "view/MeshDrawing.h"
#include "view/ui/MeshLegend.h"

namespace gerolan {

namespace {

// The centre of the gear being placed, at the centre of its pixel: the pinion's at the origin,
// the wheel's at the centre distance towards +y (upwards in the picture).
QPointF gearCentre(const GearPairState& s) {
    const std::int32_t y = s.placingWheel ? pixelAt(s.pixOriginY, -(s.pixPerMm * s.aUsed)) : s.pixOriginY;
    return {s.pixOriginX + 0.5, y + 0.5};
}

} // namespace

OutlineMeshPainter::OutlineMeshPainter(QPainter& painter, QRect area)
    : painter_(painter), area_(area), canvas_(painter, area, Antialiasing::On) {}

void OutlineMeshPainter::drawInternalFrame(GearPairState& s) { gerolan::drawInternalFrame(s, canvas_); }
void OutlineMeshPainter::drawExternalFrame(GearPairState& s) { gerolan::drawExternalFrame(s, canvas_); }
void OutlineMeshPainter::drawPinionCircles(GearPairState& s) { gerolan::drawPinionCircles(s, canvas_); }
void OutlineMeshPainter::drawContactZone(GearPairState& s) { gerolan::drawContactZone(s, canvas_); }

void OutlineMeshPainter::drawToothSegment(GearPairState& s, ToothSegment segment, const PixelPoints& points) {
    if (!toothStarted_) tooth_.start(gearCentre(s));
    toothStarted_ = true;
    tooth_.add(segment, points);
    if (segment != ToothSegment::RootPoints) return;
    strokeTooth(s);
    toothStarted_ = false;
}

// A tooth whose line stays clear of the picture, a pen's width around it, is not stroked: at the
// largest counts most of the placed teeth lie outside the picture.
void OutlineMeshPainter::strokeTooth(const GearPairState& s) {
    const QPolygonF& line = tooth_.line();
    if (!line.boundingRect().adjusted(-2, -2, 2, 2).intersects(area_)) return;
    const Rgb colour = s.placingWheel ? kWheelOutline : kPinionOutline;
    painter_.save();
    painter_.setPen(QPen(QColor(colour.r, colour.g, colour.b), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(line);
    painter_.restore();
}

void paintOutlineMesh(GearPairState& s, QPainter& painter, QRect area) {
    painter.fillRect(area, Qt::black);
    OutlineMeshPainter outline(painter, area);
    composeMesh(s, &outline);
    if (s.inputError == 1) return;
    drawLegend(s, painter, area);
    drawScaleBar(s, painter, area);
}

} // namespace gerolan
