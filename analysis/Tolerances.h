// The limits of the pair's inspection dimensions and backlash that the tooth thickness and centre distance allowances give.
#pragma once

#include <string>

#include "core/GearPairState.h"

namespace gerolan {

// One gear at its upper (Max, the upper allowance Asne) and lower (Min, Asni) tooth thickness.
// Wk and MdK are taken over the teeth and with the ball of the gear's own measurements.
struct GearLimits {
    double snMax = 0, snMin = 0;    // normal tooth thickness at the reference circle (mm)
    bool spanAvailable = false;     // external gears only
    double WkMax = 0, WkMin = 0;    // span measurement (mm)
    bool ballsPlaced = false;       // the ball finds its place at both thicknesses
    double MdKMax = 0, MdKMin = 0;  // over the balls, between them on the internal wheel (mm)
    double scMax = 0, scMin = 0;    // chordal tooth thickness (mm)
};

// Over every combination of both gears' thickness limits and the centre distance limits, each
// at its own working pressure angle. NaN for the equal-tooth internal pair, whose working
// circles are not finite.
struct BacklashRange {
    double jtMin = 0, jtMax = 0;  // circumferential, on the working pitch circle (mm)
    double jnMin = 0, jnMax = 0;  // normal (mm)
    // Some allowance is given (not 0) and jtMin is at or below 0 (to 1e-9 mm, the rounding of the
    // involute functions): a pair without allowances is the pair as designed, often without backlash.
    bool jams = false;
};

struct ToleranceResults {
    GearLimits pinion, wheel;
    BacklashRange backlash;
};

GearLimits gearLimits(const GearPairState& s, int gear);
// The circumferential backlash on the working pitch circle with the gears' normal thicknesses
// changed by the allowances (mm) and the centre distance's magnitude by aChange (mm).
double circumferentialBacklash(const GearPairState& s, double allowance1, double allowance2, double aChange);
BacklashRange backlashRange(const GearPairState& s);
// After a recompute; reads the state only.
ToleranceResults toleranceResults(const GearPairState& s);

// "the teeth can jam: the smallest backlash is ... mm" (jtMin to 4 decimals) when the range jams;
// empty when not.
std::string jamWarning(const GearPairState& s);

} // namespace gerolan
