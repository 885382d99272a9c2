// The drawing steps of the composition on a raster canvas: the picture of the main window.
#pragma once

#include "profile/MeshPainter.h"
#include "view/Canvas.h"

namespace gerolan {

class CanvasMeshPainter final : public MeshPainter {
public:
    explicit CanvasMeshPainter(Canvas& canvas) : canvas_(canvas) {}

    void drawInternalFrame(GearPairState& s) override;
    void drawExternalFrame(GearPairState& s) override;
    void drawPinionCircles(GearPairState& s) override;
    void drawContactZone(GearPairState& s) override;
    void drawToothSegment(GearPairState& s, ToothSegment segment, const PixelPoints& points) override;

private:
    Canvas& canvas_;
};

// The whole picture: black, then the composition with its drawing steps (nothing when the last
// entry was refused).
void paintMesh(GearPairState& s, Canvas& canvas);

} // namespace gerolan
