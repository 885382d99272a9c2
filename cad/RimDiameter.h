// The rim of an internal wheel in the CAD exports: the circle that closes its ring outside the toothing.
#pragma once

#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// The rim diameter used while none is entered: the root circle and three modules of rim.
double defaultRimDiameter(const GearPairState& s);
// The entered rim diameter, or the default while rimDiameter2 is 0.
double rimDiameterInForce(const GearPairState& s);

// The entry of the rim diameter (mm; 0 returns to the default). A value that is not a number,
// negative, or not greater than the root diameter is refused with its message and the setting
// is kept. Returns false when refused.
bool rimDiameterEntry(GearPairState& s, std::string_view text);

} // namespace gerolan
