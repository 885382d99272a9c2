// Protuberance angle of a rack tool and its equivalent protuberance rack.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Solves tool 1 (pinion) or 2 (wheel): alphaprP0i, xprP0i, haprP0i*, noSolution_i, and writes
// the tools window's angle label (Label35 / Label36). Returns true when a solution exists.
bool solveProtuberance(GearPairState& s, int gear);

} // namespace gerolan
