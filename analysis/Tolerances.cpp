// The limits of the pair's inspection dimensions and backlash that the tooth thickness and centre distance allowances give.
#include "analysis/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/BallMeasurement.h"
#include "analysis/ChordalThickness.h"
#include "analysis/SpanMeasurement.h"
#include "analysis/ToothThickness.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// A backlash that the involute functions' rounding leaves within this of 0 is 0 (mm).
constexpr double kJamLimit = 1e-9;

struct ThicknessAllowances {
    double upper = 0, lower = 0;
};

ThicknessAllowances allowancesOf(const GearPairState& s, int gear) {
    return gear == 1 ? ThicknessAllowances{s.Asne1, s.Asni1} : ThicknessAllowances{s.Asne2, s.Asni2};
}

// The pair is toleranced once any allowance is not 0; a pair without allowances is the pair as
// designed, whose backlash may well be 0.
bool allowancesGiven(const GearPairState& s) {
    return s.Asne1 != 0 || s.Asni1 != 0 || s.Asne2 != 0 || s.Asni2 != 0 || s.Aae != 0 || s.Aai != 0;
}

} // namespace

GearLimits gearLimits(const GearPairState& s, int gear) {
    const CutTooth asCut = cutTooth(s, gear);
    const ThicknessAllowances allowances = allowancesOf(s, gear);
    const CutTooth upper = withThicknessAllowance(s, asCut, allowances.upper);
    const CutTooth lower = withThicknessAllowance(s, asCut, allowances.lower);
    GearLimits limits;
    limits.snMax = upper.sn;
    limits.snMin = lower.sn;
    const SpanMeasurement spanUpper = spanMeasurementOf(s, gear, upper), spanLower = spanMeasurementOf(s, gear, lower);
    limits.spanAvailable = spanUpper.available;
    limits.WkMax = spanUpper.Wk;
    limits.WkMin = spanLower.Wk;
    const double DM = ballMeasurement(s, gear).DM;
    const BallMeasurement ballsUpper = ballMeasurementOf(s, gear, upper, DM);
    const BallMeasurement ballsLower = ballMeasurementOf(s, gear, lower, DM);
    limits.ballsPlaced = ballsUpper.placed && ballsLower.placed;
    limits.MdKMax = ballsUpper.MdK;
    limits.MdKMin = ballsLower.MdK;
    limits.scMax = chordalThicknessOf(s, gear, upper).sc;
    limits.scMin = chordalThicknessOf(s, gear, lower).sc;
    return limits;
}

namespace {

struct Backlash {
    double jt = 0, jn = 0;
};

// Along the line of action in the transverse section, the pitch on the base circle less both
// teeth's base thicknesses, with the working involute's turn from the base circle to the working
// circle: the transverse base backlash, divided by cos(alfawt) onto the working circle and
// turned by cos(betab) into the normal section. An internal wheel's tooth grows outwards, so
// its turn counts the other way. NaN where the working circles are not finite.
Backlash backlashAt(const GearPairState& s, double allowance1, double allowance2, double aChange) {
    const CutTooth pinion = withThicknessAllowance(s, cutTooth(s, 1), allowance1);
    const CutTooth wheel = withThicknessAllowance(s, cutTooth(s, 2), allowance2);
    const double sign = wheel.internal ? -1 : 1;
    const double a = std::fabs(s.aUsed) + aChange;
    const double cosWorking = (wheel.db + sign * pinion.db) / (2 * a);
    if (!(cosWorking > 0 && cosWorking <= 1)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    const double working = std::acos(cosWorking);
    const double baseArc1 = pinion.db * (pinion.halfAngle + involute(s.alfat) - involute(working));
    const double baseArc2 = wheel.db * (wheel.halfAngle + sign * (involute(s.alfat) - involute(working)));
    const double baseBacklash = kPi * pinion.db / pinion.z - baseArc1 - baseArc2;
    return {baseBacklash / cosWorking, baseBacklash * std::cos(s.betab)};
}

} // namespace

double circumferentialBacklash(const GearPairState& s, double allowance1, double allowance2, double aChange) {
    return backlashAt(s, allowance1, allowance2, aChange).jt;
}

BacklashRange backlashRange(const GearPairState& s) {
    const ThicknessAllowances pinion = allowancesOf(s, 1), wheel = allowancesOf(s, 2);
    const double infinity = std::numeric_limits<double>::infinity();
    BacklashRange range{infinity, -infinity, infinity, -infinity, false};
    for (const double a1 : {pinion.upper, pinion.lower})
        for (const double a2 : {wheel.upper, wheel.lower})
            for (const double aChange : {s.Aae, s.Aai}) {
                const Backlash b = backlashAt(s, a1, a2, aChange);
                if (std::isnan(b.jt)) return {b.jt, b.jt, b.jt, b.jt, false};
                range.jtMin = std::min(range.jtMin, b.jt);
                range.jtMax = std::max(range.jtMax, b.jt);
                range.jnMin = std::min(range.jnMin, b.jn);
                range.jnMax = std::max(range.jnMax, b.jn);
            }
    range.jams = allowancesGiven(s) && range.jtMin <= kJamLimit;
    return range;
}

ToleranceResults toleranceResults(const GearPairState& s) {
    return {gearLimits(s, 1), gearLimits(s, 2), backlashRange(s)};
}

std::string jamWarning(const GearPairState& s) {
    const BacklashRange range = backlashRange(s);
    if (!range.jams) return {};
    return "the teeth can jam: the smallest backlash is " + fixed(range.jtMin, 4) + " mm";
}

} // namespace gerolan
