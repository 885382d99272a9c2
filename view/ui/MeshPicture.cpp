// The mesh picture of the pair's current state in either style, painted on any device: the
// window's off-screen image, an exported PNG or SVG, a page of the report.
#include "view/ui/MeshPicture.h"

#include <optional>

#include "view/CanvasMeshPainter.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {

void paintMeshPicture(GearPairState& s, QPainter& painter, QSize size, ViewStyle style, OutlineMemo* memo) {
    const QRect area(QPoint(0, 0), size);
    painter.save();
    if (style == ViewStyle::Outline) {
        std::optional<OutlineMemo> own;
        if (!memo) memo = &own.emplace();
        paintOutlineMesh(s, painter, area, kScreenPalette, *memo);
    } else {
        QtCanvas canvas(painter, area);
        paintMesh(s, canvas);
    }
    painter.restore();
}

void paintMeshPicture(GearPairState& s, QImage& image, ViewStyle style, OutlineMemo* memo) {
    if (style == ViewStyle::Classic) {
        // On an image of its own the classic canvas writes the teeth's dots straight into it.
        QtCanvas canvas(image);
        paintMesh(s, canvas);
        return;
    }
    QPainter painter(&image);
    paintMeshPicture(s, painter, image.deviceIndependentSize().toSize(), style, memo);
}

} // namespace gerolan
