// The transverse pressure angle, its involute and the base helix angle from alfan and beta.
#include "core/TransverseAngles.h"

#include <cmath>

#include "core/Global.h"

namespace gerolan {

double transversePressureAngle(GearPairState& s) {
    return static_cast<double>(std::atan(guardedTan(s, s.alfan) / std::cos(s.beta)));
}

void transverseAngles(GearPairState& s) {
    s.alfat = transversePressureAngle(s);
    s.invAlfat = static_cast<double>(guardedTan(s, s.alfat) - s.alfat);
    s.betab = static_cast<double>(guardedArcsin(s, std::sin(s.beta) * std::cos(s.alfan)));
}

} // namespace gerolan
