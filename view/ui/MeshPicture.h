// The mesh picture of the pair's current state in either style, painted on any device: the
// window's off-screen image, an exported PNG or SVG, a page of the report.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "core/GearPairState.h"

namespace gerolan {

struct OutlineMemo;

// Paints the picture `size` logical pixels large from the painter's origin; the painter's state
// is left as it was. The classic style draws every pixel where the geometry puts it. The outline
// style keeps its generated teeth in `memo` from one picture to the next; without one it
// generates them for this picture alone.
void paintMeshPicture(GearPairState& s, QPainter& painter, QSize size, ViewStyle style, OutlineMemo* memo = nullptr);
// The same on an image of any device pixel ratio, over its whole logical size.
void paintMeshPicture(GearPairState& s, QImage& image, ViewStyle style, OutlineMemo* memo = nullptr);

} // namespace gerolan
