// The pictures of the printed report: the mesh and each gear's tooth, drawn for paper.
#include "view/ui/PaperPictures.h"

#include "core/View.h"
#include "view/ViewState.h"
#include "view/ui/MeshPicture.h"

namespace gerolan {

namespace {

// The outline picture of a copy of the pair, framed for `area`.
void paintOutline(const GearPairState& s, QPainter& painter, QRectF area) {
    GearPairState copy = s;
    SilentView silent;
    copy.view = &silent;
    const QSize size = area.size().toSize();
    resetView(copy, size.width(), size.height());
    painter.save();
    painter.translate(area.topLeft());
    paintMeshPicture(copy, painter, size, ViewStyle::Outline);
    painter.restore();
}

} // namespace

void paintPaperMesh(const GearPairState& s, QPainter& painter, QRectF area) { paintOutline(s, painter, area); }

void paintToothDetail(const GearPairState& s, int, QPainter& painter, QRectF area) { paintOutline(s, painter, area); }

} // namespace gerolan
