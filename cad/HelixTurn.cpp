// The turn of a gear's transverse section with the height across the facewidth.
#include "cad/HelixTurn.h"

#include <cmath>

namespace gerolan {

namespace {

// +1 when the gear turns counter-clockwise with the height, -1 clockwise.
double turnSense(const GearPairState& s, int gear) {
    const double pinionSense = s.helixHand == "prava" ? -1.0 : 1.0;
    const bool externalWheel = gear == 2 && s.pairKind != 2;
    return externalWheel ? -pinionSense : pinionSense;
}

} // namespace

HelixTurn helixTurn(const GearPairState& s, int gear) {
    const double z = gear == 1 ? s.z1 : std::fabs(s.z2);
    return {turnSense(s, gear) * std::sin(s.beta) * 2 / (z * s.mn)};
}

Point2 turnedPoint(const HelixTurn& turn, Point2 centre, Point2 p, double z) {
    const double u = turn.angle(z);
    const double c = std::cos(u), sn = std::sin(u);
    const double x = p.x - centre.x, y = p.y - centre.y;
    return {centre.x + x * c - y * sn, centre.y + x * sn + y * c};
}

} // namespace gerolan
