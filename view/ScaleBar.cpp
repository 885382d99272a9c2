// The scale bar of the outline picture: a round length in millimetres that fits the room it is given.
#include "view/ScaleBar.h"

#include <cmath>

#include "core/Global.h"

namespace gerolan {

double scaleBarLength(double pixPerMm, double mostPixels) {
    if (!(pixPerMm > 0) || !std::isfinite(pixPerMm) || !(mostPixels >= 1)) return 0;
    const double decade = std::pow(10.0, std::floor(std::log10(mostPixels / pixPerMm)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * decade * pixPerMm <= mostPixels) return step * decade;
    // The power of ten itself fits unless rounding put it just beyond the room.
    return decade / 2;
}

std::string scaleBarLabel(double lengthMm) {
    const int decimals = lengthMm >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(lengthMm) - 1e-9));
    return fixed(lengthMm, decimals) + " mm";
}

} // namespace gerolan
