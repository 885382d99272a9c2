// The home view worked out from its rule: a tooth height in about 100 pixels, the pitch point centred.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/GearPairState.h"

namespace gerolan {

struct HomeView {
    double pixPerMm;
    std::int32_t originX, originY;
};

// The coaxial pair (z1 = -z2) has no finite working pitch circle: its reference circle is centred.
inline HomeView expectedHomeView(const GearPairState& s, int paintBoxWidth, int paintBoxHeight) {
    const double scale = std::trunc(10 * (100 / s.viewToothHeight)) / 10;
    const double centred = s.z1 == -s.z2 ? s.d1 : s.dw1;
    const auto below = static_cast<std::int32_t>(std::nearbyint(centred / 2 * scale));
    return {scale, paintBoxWidth / 2, below + paintBoxHeight / 2};
}

} // namespace gerolan
