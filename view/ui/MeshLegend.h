// The legend and the scale bar of the outline picture: what each colour shows, and a round length in millimetres.
#pragma once

#include <QPainter>
#include <QRect>

#include "core/GearPairState.h"
#include "view/OutlinePalette.h"

namespace gerolan {

// The room the scale bar may take at most (pixels), and its distance from the picture's edges.
inline constexpr double kMostScaleBarPixels = 150;
inline constexpr int kScaleBarMargin = 10;

// In the top left corner: a sample of each line the picture shows and its name, in the palette's colours.
void drawLegend(const GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette);
// In the bottom left corner: a bar in the palette's colour (white on the screen) of scaleBarLength() millimetres, its label above it.
// The bar is 3 pixels high, its bottom row kScaleBarMargin pixels above the area's bottom, and
// covers exactly Round(length · pixPerMm) pixels from kScaleBarMargin pixels right of the left
// edge.
void drawScaleBar(const GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette);

} // namespace gerolan
