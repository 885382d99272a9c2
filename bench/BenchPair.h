// The pair the benchmarks redraw and paint: the start pair of the main window with other counts.
#pragma once

#include <cstdint>

#include "core/GearPairState.h"
#include "core/View.h"

namespace gerolan {

// The start pair, its geometry recomputed and the view at home, seen by `view`.
void setBenchPair(GearPairState& s, View& view, double z1, double z2, std::uint16_t n, std::uint16_t np,
                  std::int32_t drawn);

} // namespace gerolan
