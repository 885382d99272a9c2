// The view's scale and origin: the home view that fits a tooth height into about 100 pixels.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

inline constexpr int kPaintBoxWidth = 657;
inline constexpr int kPaintBoxHeight = 534;

// pixPerMm from viewToothHeight, the pitch point at the centre of the paint box.
void resetView(GearPairState& s, int paintBoxWidth = kPaintBoxWidth, int paintBoxHeight = kPaintBoxHeight);

} // namespace gerolan
