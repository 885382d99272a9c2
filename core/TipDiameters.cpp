// The tip-diameter rule: each tip leaves the clearance c*·mn under it against the mating root.
#include "core/TipDiameters.h"

namespace gerolan {

namespace {

// The tip diameter that leaves clearanceStar·mn against the mating root at the centre distance
// `centre`; `extraShift` is the centre-distance equivalent of an extra addendum modification.
double tipForClearance(const GearPairState& s, double centre, double clearanceStar, double extraShift,
                       double matingRoot) {
    return 2 * (centre - clearanceStar * s.mn + extraShift) - matingRoot;
}

} // namespace

void deriveTipDiameters(GearPairState& s) {
    // Without a working centre distance the reference centre distance stands in for it.
    const double centre = s.a != 0 ? s.a : s.ad;
    const double extraShift =
        s.a != 0 && s.method == BacklashMethod::ExtraAmc ? (s.xsumaNew - s.xsuma0) * s.mn : 0.0;
    if (!s.da1Typed) s.da1 = tipForClearance(s, centre, s.c1Star, extraShift, s.df2);
    if (!s.da2Typed) s.da2 = tipForClearance(s, centre, s.c2Star, extraShift, s.df1);
}

} // namespace gerolan
