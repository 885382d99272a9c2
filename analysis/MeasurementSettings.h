// The entries of the inspection settings: the teeth spanned for Wk and the ball diameter for MdK.
#pragma once

#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// k1 or k2 (gear 1 or 2): 0 chooses the number of teeth spanned by the rule, otherwise a whole
// number from 1 to |z| - 1. A refused text shows its message and keeps the setting.
bool spanTeethEntry(GearPairState& s, int gear, std::string_view text);

// DM1 or DM2: 0 chooses the ball diameter by the rule, otherwise a diameter above 0 (mm).
bool ballDiameterEntry(GearPairState& s, int gear, std::string_view text);

} // namespace gerolan
