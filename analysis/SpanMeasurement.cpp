// The span measurement (base tangent length) of an external gear over k teeth, in the normal section, with its warnings.
#include "analysis/SpanMeasurement.h"

#include <cmath>

namespace gerolan {

double automaticSpanTeeth(const GearPairState& s, int gear) {
    const CutTooth tooth = cutTooth(s, gear);
    // The measuring points at d + 2*x*mn: there the transverse pressure angle is alfaMt and the
    // transverse base tangent length is db * tan(alfaMt) / cos^2(betab).
    const double alfaMt = pressureAngleAt(tooth.db, tooth.d + 2 * tooth.x * s.mn);
    const double cosBetab = std::cos(s.betab);
    const double teeth = tooth.z / kPi *
                             (std::tan(alfaMt) / (cosBetab * cosBetab) - 2 * tooth.x * std::tan(s.alfan) / tooth.z -
                              involute(s.alfat)) +
                         0.5;
    const double most = std::fmax(1.0, std::floor(tooth.z) - 1);
    return std::fmin(std::fmax(std::nearbyint(teeth), 1.0), most);
}

SpanMeasurement spanMeasurement(const GearPairState& s, int gear) { return spanMeasurementOf(s, gear, cutTooth(s, gear)); }

SpanMeasurement spanMeasurementOf(const GearPairState& s, int gear, const CutTooth& tooth) {
    SpanMeasurement span;
    if (tooth.internal) return span;
    span.available = true;
    const double setTeeth = gear == 2 ? s.k2 : s.k1;
    span.kAutomatic = !(setTeeth > 0);
    span.k = span.kAutomatic ? automaticSpanTeeth(s, gear) : setTeeth;

    // The arc of the base circle between the outer flanks of the k teeth.
    const double baseHalfAngle = tooth.halfAngle + involute(s.alfat);
    const double transverse = tooth.db * ((span.k - 1) * kPi / tooth.z + baseHalfAngle);
    const double cosBetab = std::cos(s.betab);
    span.Wk = transverse * cosBetab;
    span.dMeasuring = std::hypot(tooth.db, span.Wk * cosBetab);

    span.facewidthTooNarrow = s.facewidth < span.Wk * std::sin(std::fabs(s.betab)) + kSpanFacewidthMargin;
    span.belowForm = span.dMeasuring < std::fabs(gear == 2 ? s.dFf2 : s.dFf1);
    span.aboveTipEnd = span.dMeasuring > std::fabs(gear == 2 ? s.dTipEnd2 : s.dTipEnd1);
    return span;
}

} // namespace gerolan
