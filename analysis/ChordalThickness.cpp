// The chordal tooth thickness and chordal height at the reference circle, in the normal section through the virtual spur gear.
#include "analysis/ChordalThickness.h"

#include <cmath>

namespace gerolan {

ChordalThickness chordalThickness(const GearPairState& s, int gear) { return chordalThicknessOf(s, gear, cutTooth(s, gear)); }

ChordalThickness chordalThicknessOf(const GearPairState& s, int gear, const CutTooth& tooth) {
    const double cosBetab = std::cos(s.betab);
    const double dn = tooth.d / (cosBetab * cosBetab);
    const double halfAngle = tooth.sn / dn;
    // The tip circle lies outside the reference circle of an external gear and inside that of the
    // internal wheel; the chord lies inside the arc by dn/2 * (1 - cos).
    const double addendum = std::fabs(std::fabs(gear == 2 ? s.da2 : s.da1) - tooth.d) / 2;
    const double sagitta = dn / 2 * (1 - std::cos(halfAngle));
    ChordalThickness chordal;
    chordal.sc = dn * std::sin(halfAngle);
    chordal.hc = tooth.internal ? addendum - sagitta : addendum + sagitta;
    return chordal;
}

} // namespace gerolan
