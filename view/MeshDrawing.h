// The mesh picture: frames, circles, line of action, the zone of contact and the dots of the placed teeth.
#pragma once

#include <cstdint>

#include "core/GearPairState.h"
#include "view/Canvas.h"

namespace gerolan {

// A contour point as a 3 x 3 pixel dot.
void pointDot(Canvas& canvas, int x, int y);
// A circle by centre and radius in pixels, skipped when its bounding box would not fit the canvas.
void guardedCircle(Canvas& canvas, std::int64_t cx, std::int64_t cy, std::int64_t radius);

// The working pitch circles are drawn: they differ from the reference circles, and the pair is not coaxial.
bool workingCirclesDrawn(const GearPairState& s);

void drawExternalFrame(const GearPairState& s, Canvas& canvas);
void drawInternalFrame(const GearPairState& s, Canvas& canvas);
void drawPinionCircles(const GearPairState& s, Canvas& canvas);
// Follows the tracked contact point, then draws the zone of contact and its contact lines.
void drawContactZone(GearPairState& s, Canvas& canvas);

} // namespace gerolan
