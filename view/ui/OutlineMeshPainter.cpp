// The outline picture: each drawn tooth as a closed line along its curves, generated to the
// picture's resolution and turned to its place, the frames and circles as in the classic picture.
#include "view/ui/OutlineMeshPainter.h"

#include <cmath>

#include "profile/MeshComposition.h"
#include "view/MeshDrawing.h"
#include "view/ui/MeshLegend.h"

namespace gerolan {

namespace {

// Paints the outline picture by handing composeMesh a MeshPainter. Frames, circles and the contact
// zone go through canvas_, which recolours the classic drawing code; teeth bypass it and are
// stroked as polylines. The memo outlives the painter and holds both the generated teeth and one
// point buffer that each tooth overwrites.
QColor qColour(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// The pen's reach beyond a line's points, with a pixel to spare.
constexpr double kPenMargin = 2;

} // namespace

// canvas_ is built on qtCanvas_, so qtCanvas_ must stay declared before it in the class.
OutlineMeshPainter::OutlineMeshPainter(QPainter& painter, QRect area, const OutlinePalette& palette, OutlineMemo& memo)
    : painter_(painter), area_(area), reach_(QRectF(area).adjusted(-kPenMargin, -kPenMargin, kPenMargin, kPenMargin)),
      palette_(palette), memo_(memo), qtCanvas_(painter, area, Antialiasing::On), canvas_(qtCanvas_, palette) {
    // The root of the determinant is the linear scale whatever the rotation or mirroring: doubling
    // both axes gives 4, hence 2.
    const double scale = std::sqrt(std::fabs(painter.deviceTransform().determinant()));
    // A degenerate transform keeps the default 1, so the chord tolerance never divides by this
    // zero.
    if (scale > 0 && std::isfinite(scale)) devicePixelsPerPixel_ = scale;
}

// The gerolan:: prefix is needed, as the member's name hides the free function.
void OutlineMeshPainter::drawInternalFrame(GearPairState& s) { gerolan::drawInternalFrame(s, canvas_); }
void OutlineMeshPainter::drawExternalFrame(GearPairState& s) { gerolan::drawExternalFrame(s, canvas_); }
void OutlineMeshPainter::drawPinionCircles(GearPairState& s) { gerolan::drawPinionCircles(s, canvas_); }
void OutlineMeshPainter::drawContactZone(GearPairState& s) { gerolan::drawContactZone(s, canvas_); }

void OutlineMeshPainter::drawPlacedTooth(GearPairState& s, int gear, double sigma, double c, double b) {
    const double scale = s.pixPerMm;
    const ToothOutline*& outline = outline_[gear == 1 ? 0 : 1];
    // The tolerance is in mm: 50 pixels per mm on a device ratio of 2 give 0.25 / 100 = 0.0025.
    if (!outline) outline = &memo_.teeth.outline(s, gear, kOutlineChordPixels / (scale * devicePixelsPerPixel_));
    const ToothTurn turn(b);
    // The placed point (x, y) of the tooth's frame at the pixel centres' coordinates, as
    // placedPair places a generated point.
    const double originX = s.pixOriginX + 0.5, originY = s.pixOriginY + 0.5;
    const auto placed = [&](double x, double y) {
        // Turns by b, then measures from c; screen y grows downwards. Unturned, with sigma 1 and c
        // 40, the point (0, 38) lands 2 mm above the origin.
        return QPointF(originX + scale * (x * turn.cb - y * turn.sb), originY - scale * sigma * (c - (x * turn.sb + y * turn.cb)));
    };
    const QPointF middle = placed(0, outline->middleY);
    const double reach = outline->reach * std::fabs(scale);
    // A square around the tooth's middle holds it at any turn, so a distant tooth is dropped
    // before its points are placed.
    if (!QRectF(middle.x() - reach, middle.y() - reach, 2 * reach, 2 * reach).intersects(reach_)) return;

    const int count = static_cast<int>(outline->points.size());
    memo_.placed.resize(count);
    QPointF* line = memo_.placed.data();
    for (int i = 0; i < count; ++i) line[i] = placed(outline->points[static_cast<std::size_t>(i)].x, outline->points[static_cast<std::size_t>(i)].y);
    painter_.save();
    painter_.setPen(QPen(qColour(gear == 2 ? palette_.wheel : palette_.pinion), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    strokeVisibleRuns(count);
    painter_.restore();
}

void OutlineMeshPainter::strokeVisibleRuns(int count) {
    const QPointF* line = memo_.placed.constData();
    const auto chordReaches = [&](const QPointF& a, const QPointF& b) {
        // Compares bounding boxes: a chord passing near a corner may be kept needlessly, but one
        // that crosses is never lost.
        return std::max(a.x(), b.x()) >= reach_.left() && std::min(a.x(), b.x()) <= reach_.right() &&
               std::max(a.y(), b.y()) >= reach_.top() && std::min(a.y(), b.y()) <= reach_.bottom();
    };
    int runStart = -1;
    for (int i = 1; i < count; ++i) {
        const bool reaches = chordReaches(line[i - 1], line[i]);
        if (reaches && runStart < 0) runStart = i - 1;
        if (!reaches && runStart >= 0) {
            // Chord i joins points i - 1 and i. If only chords 2 and 3 reach, runStart is 1 and i
            // is 4: three points, 1 to 3.
            painter_.drawPolyline(line + runStart, i - runStart);
            runStart = -1;
        }
    }
    // Strokes a run still open at the last point; drawPolyline adds no closing chord.
    if (runStart >= 0) painter_.drawPolyline(line + runStart, count - runStart);
}

void paintOutlineMesh(GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette, OutlineMemo& memo) {
    painter.fillRect(area, qColour(palette.background));
    OutlineMeshPainter outline(painter, area, palette, memo);
    composeMesh(s, &outline);
    if (s.inputError == 1) return;
    // Drawn last, so that the legend and scale bar lie over the teeth.
    drawLegend(s, painter, area, palette);
    drawScaleBar(s, painter, area, palette);
}

} // namespace gerolan
