// The outline picture: each placed tooth drawn as a closed line through its contour points, the
// pinion and the wheel in their own colours, the frames and circles as in the classic picture,
// all antialiased, with a legend and a scale bar.
#pragma once

#include <QPainter>
#include <QRect>

#include "profile/MeshPainter.h"
#include "view/Canvas.h"
#include "view/ui/QtCanvas.h"
#include "view/ui/ToothOutline.h"

namespace gerolan {

// The outlines' colours, apart from every colour of the circles and lines.
inline constexpr Rgb kPinionOutline{60, 220, 60};
inline constexpr Rgb kWheelOutline{230, 90, 230};

class OutlineMeshPainter final : public MeshPainter {
public:
    // Draws on the painter's device within `area`, the picture's pixels being its coordinates.
    OutlineMeshPainter(QPainter& painter, QRect area);

    void drawInternalFrame(GearPairState& s) override;
    void drawExternalFrame(GearPairState& s) override;
    void drawPinionCircles(GearPairState& s) override;
    void drawContactZone(GearPairState& s) override;
    // Collects the tooth's segments; its root points, which come last, close and draw it.
    void drawToothSegment(GearPairState& s, ToothSegment segment, const PixelPoints& points) override;

private:
    void strokeTooth(const GearPairState& s);

    QPainter& painter_;
    QRectF area_;
    QtCanvas canvas_;
    ToothOutline tooth_;
    bool toothStarted_ = false;
};

// The whole outline picture: black, the composition with its outlines, then the legend and the
// scale bar (nothing but black when the last entry was refused).
void paintOutlineMesh(GearPairState& s, QPainter& painter, QRect area);

} // namespace gerolan
