// The transverse pressure angle, its involute and the base helix angle from alfan and beta.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// arctan(tan(alfan)/cos(beta)), with the guarded tangent.
double transversePressureAngle(GearPairState& s);
// Sets alfat, invAlfat and betab.
void transverseAngles(GearPairState& s);

} // namespace gerolan
