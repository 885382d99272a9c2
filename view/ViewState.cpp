// The view's scale and origin: the home view that fits a tooth height into about 100 pixels.
#include "view/ViewState.h"

#include <algorithm>
#include <cmath>

#include "profile/MeshPainter.h"

namespace gerolan {

namespace {

// The largest scale the zoom allows; a home view of a tooth of no height would be infinite.
constexpr double kMaxPixPerMm = 100000;

double homeScale(double toothHeight) {
    const double scale = std::trunc(10 * (100 / toothHeight)) / 10;
    if (scale != scale) return 1;
    if (scale > kMaxPixPerMm) return kMaxPixPerMm;
    if (scale < -kMaxPixPerMm) return -kMaxPixPerMm;
    return scale;
}

// The pitch point at the centre of the paint box at the view's scale.
void centrePitchPoint(GearPairState& s, int paintBoxWidth, int paintBoxHeight) {
    const double D = isCoaxial(s) ? s.d1 : s.dw1;
    s.pixOriginY = pixelAt(paintBoxHeight / 2, D / 2 * s.pixPerMm);
    s.pixOriginX = paintBoxWidth / 2;
}

} // namespace

void resetView(GearPairState& s, int paintBoxWidth, int paintBoxHeight) {
    s.pixPerMm = homeScale(s.viewToothHeight);
    centrePitchPoint(s, paintBoxWidth, paintBoxHeight);
}

void meshView(GearPairState& s, int paintBoxWidth, int paintBoxHeight) {
    const bool pinionSmaller = std::fabs(s.z1) <= std::fabs(s.z2);
    const double z = std::fabs(pinionSmaller ? s.z1 : s.z2);
    const double D = std::fabs(isCoaxial(s) ? (pinionSmaller ? s.d1 : s.d2) : (pinionSmaller ? s.dw1 : s.dw2));
    const double pitch = kPi * D / z;
    const double scale = paintBoxWidth / (3 * pitch);
    if (!(scale > 0) || !std::isfinite(scale)) {
        resetView(s, paintBoxWidth, paintBoxHeight);
        return;
    }
    s.pixPerMm = std::min(scale, kMaxPixPerMm);
    centrePitchPoint(s, paintBoxWidth, paintBoxHeight);
}

void followPaintBoxSize(GearPairState& s, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    s.pixOriginX += toWidth / 2 - fromWidth / 2;
    s.pixOriginY += toHeight / 2 - fromHeight / 2;
}

} // namespace gerolan
