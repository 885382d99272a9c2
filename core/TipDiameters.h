// The tip-diameter rule: tips that leave the clearance c*·mn under them at the working centre distance.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Sets da1 and da2 (those not typed by the user) from a, ad, df1, df2 and the backlash method.
void deriveTipDiameters(GearPairState& s);

} // namespace gerolan
