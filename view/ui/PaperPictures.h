// The pictures for paper: the mesh on white, and one tooth enlarged with its circles named.
#pragma once

#include <QPainter>
#include <QRectF>

#include "core/GearPairState.h"

namespace gerolan {

// The mesh on white in the colours for paper, framed as the Home key frames it, within `area` of the painter.
void paintPaperMesh(const GearPairState& s, QPainter& painter, QRectF area);
// The tooth of `gear` (1 pinion, 2 wheel) enlarged on its own, with its tip, reference, base, form and root circles labelled, within `area`.
void paintToothDetail(const GearPairState& s, int gear, QPainter& painter, QRectF area);

} // namespace gerolan
