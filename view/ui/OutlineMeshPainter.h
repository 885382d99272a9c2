// The outline picture: each drawn tooth as a closed line along its curves, generated to the
// picture's resolution and turned to its place, the pinion and the wheel in their own colours, the
// frames and circles as in the classic picture in the picture's palette, all antialiased, with a
// legend and a scale bar.
#pragma once

#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include "profile/MeshPainter.h"
#include "view/OutlinePalette.h"
#include "view/PaletteCanvas.h"
#include "view/ToothOutlineCache.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {

// No chord of a drawn tooth strays further than this from its curve (pixels of the device).
inline constexpr double kOutlineChordPixels = 0.25;

// What the outline picture keeps from one paint to the next: the generated teeth, and the memory
// of the line of a placed tooth.
struct OutlineMemo {
    ToothOutlineCache teeth;
    QPolygonF placed;
};

class OutlineMeshPainter final : public MeshPainter {
public:
    // Draws on the painter's device within `area`, the picture's pixels being its coordinates.
    OutlineMeshPainter(QPainter& painter, QRect area, const OutlinePalette& palette, OutlineMemo& memo);

    void drawInternalFrame(GearPairState& s) override;
    void drawExternalFrame(GearPairState& s) override;
    void drawPinionCircles(GearPairState& s) override;
    void drawContactZone(GearPairState& s) override;
    // The gear's tooth, generated to the tolerance of a quarter of the device's pixel at this
    // scale, turned to its place; a tooth that stays clear of the picture is not drawn.
    void drawPlacedTooth(GearPairState& s, int gear, double sigma, double c, double b) override;

private:
    // The runs of the placed line whose chords can reach the picture (the rest may lie millions
    // of pixels off at a deep zoom).
    void strokeVisibleRuns(int count);

    QPainter& painter_;
    QRectF area_, reach_;
    const OutlinePalette& palette_;
    OutlineMemo& memo_;
    QtCanvas qtCanvas_;
    PaletteCanvas canvas_;
    double devicePixelsPerPixel_ = 1;
    // Each gear's tooth of this picture, taken from the memo at its first tooth.
    const ToothOutline* outline_[2] = {nullptr, nullptr};
};

// The whole outline picture in the palette: its background, the composition with its outlines,
// then the legend and the scale bar (nothing but the background when the last entry was refused).
void paintOutlineMesh(GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette, OutlineMemo& memo);

} // namespace gerolan
