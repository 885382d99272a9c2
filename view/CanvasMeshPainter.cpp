// The drawing steps of the composition on a raster canvas: the picture of the main window.
#include "view/CanvasMeshPainter.h"

#include "profile/MeshComposition.h"
#include "view/MeshDrawing.h"

namespace gerolan {

void CanvasMeshPainter::drawInternalFrame(GearPairState& s) { gerolan::drawInternalFrame(s, canvas_); }
void CanvasMeshPainter::drawExternalFrame(GearPairState& s) { gerolan::drawExternalFrame(s, canvas_); }
void CanvasMeshPainter::drawPinionCircles(GearPairState& s) { gerolan::drawPinionCircles(s, canvas_); }
void CanvasMeshPainter::drawContactZone(GearPairState& s) { gerolan::drawContactZone(s, canvas_); }

void CanvasMeshPainter::drawToothSegment(GearPairState&, ToothSegment, const PixelPoints& points) {
    for (int side = 0; side < 2; ++side) canvas_.whiteDots(points.x[side], points.y[side]);
}

void paintMesh(GearPairState& s, Canvas& canvas) {
    canvas.clear();
    canvas.setPenWidth(1);
    CanvasMeshPainter painter(canvas);
    composeMesh(s, &painter);
}

} // namespace gerolan
