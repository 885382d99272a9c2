// The share of the backlash that one gear carries when the backlash is made by thinning the teeth.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Under the method Direct: 1/2 when both gears are weakened, 1 when only this gear (1 pinion,
// 2 wheel) is, 0 when only the other one is. The other methods thin no tooth: 0.
inline double weakeningShare(const GearPairState& s, int gear) {
    if (s.method != BacklashMethod::Direct) return 0;
    switch (s.weakening) {
    case Weakening::Both: return 0.5;
    case Weakening::PinionOnly: return gear == 1 ? 1 : 0;
    case Weakening::WheelOnly: return gear == 2 ? 1 : 0;
    }
    return 0;
}

} // namespace gerolan
