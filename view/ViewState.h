// The view's scale and origin: the home view that fits a tooth height into about 100 pixels.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

inline constexpr int kPaintBoxWidth = 657;
inline constexpr int kPaintBoxHeight = 534;

// pixPerMm from viewToothHeight, the pitch point at the centre of the paint box.
void resetView(GearPairState& s, int paintBoxWidth = kPaintBoxWidth, int paintBoxHeight = kPaintBoxHeight);

// The zone of contact about the pitch point, at its centre, enlarged until about three teeth of
// the smaller gear (three pitches on its pitch circle) fill the width; within the zoom's limit.
void meshView(GearPairState& s, int paintBoxWidth, int paintBoxHeight);

// A paint box resized from one size to another keeps what was at its centre at its centre: the
// origin moves by the change of the centre, the scale stays. A home view stays a home view.
void followPaintBoxSize(GearPairState& s, int fromWidth, int fromHeight, int toWidth, int toHeight);

} // namespace gerolan
