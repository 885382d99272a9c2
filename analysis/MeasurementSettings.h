// The entries of the inspection settings: the teeth spanned for Wk and the ball diameter for MdK.
#pragma once

#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// k1 or k2 (gear 1 or 2): 0 chooses the number of teeth spanned by the rule, otherwise a whole
// number from 1 to |z| - 1. A refused text shows its message and keeps the setting.
bool spanTeethEntry(GearPairState& s, int gear, std::string_view text);

// DM1 or DM2: 0 chooses the ball diameter by the rule, otherwise a diameter (mm) whose balls
// touch the gear's active flank as the pair stands. A refused text shows its message, naming the
// range, and keeps the setting.
bool ballDiameterEntry(GearPairState& s, int gear, std::string_view text);

// DM1 or DM2 as a saved design holds it: the diameter is taken as it was saved, also where later
// entries of that design moved the range of touching balls away from it (the run warns of it, see
// ballMeasurementProblem). A text that is no diameter at all is refused as the entry refuses it.
bool restoreBallDiameter(GearPairState& s, int gear, std::string_view text);

// Why the dimension over (or between) balls of the gear is not measured on its active flank as
// the pair stands: a set ball that no longer fits, or the ball of the rule that finds no place on
// the flanks; empty when it is.
std::string ballMeasurementProblem(const GearPairState& s, int gear);

} // namespace gerolan
