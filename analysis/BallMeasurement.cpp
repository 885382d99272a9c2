// The dimension over two balls (pins for a spur gear) of an external gear, and between two balls of the internal wheel, with its warnings.
#include "analysis/BallMeasurement.h"

#include <cmath>

#include "analysis/ToothThickness.h"

namespace gerolan {

namespace {

// Half the transverse angle of the tooth space at the base circle, in the sense in which the space
// narrows outwards by the involute: an external gear's space widens, the internal wheel's narrows.
double baseSpaceHalfAngle(const GearPairState& s, const CutTooth& tooth) {
    const double base = tooth.halfAngle + (tooth.internal ? -1 : 1) * involute(s.alfat);
    return kPi / tooth.z - base;
}

// A whole even number of teeth has its spaces opposite; otherwise the two nearest opposite
// spaces are half a pitch off the diameter.
double acrossFactor(double z) { return std::fmod(z, 2.0) == 0 ? 1.0 : std::cos(kPi / (2 * z)); }

} // namespace

double automaticBallDiameter(const GearPairState& s, int gear) {
    const CutTooth tooth = cutTooth(s, gear);
    const double d = gear == 2 ? s.d2 : s.d1;
    const double uK = std::tan(pressureAngleAt(tooth.db, std::fabs(d + 2 * tooth.x * s.mn)));
    const double eta = baseSpaceHalfAngle(s, tooth);
    // The centre lies on the middle of the space at the pressure angle uK + eta (external) or
    // uK - eta (internal), the ball's transverse width beyond (or before) the contact on its normal.
    const double transverseWidth = tooth.internal ? tooth.db * (uK - std::tan(uK - eta))
                                                  : tooth.db * (std::tan(uK + eta) - uK);
    return transverseWidth * std::cos(s.betab);
}

BallMeasurement ballMeasurement(const GearPairState& s, int gear) {
    BallMeasurement balls;
    const CutTooth tooth = cutTooth(s, gear);
    const double setDiameter = gear == 2 ? s.DM2 : s.DM1;
    balls.DMAutomatic = !(setDiameter > 0);
    balls.DM = balls.DMAutomatic ? automaticBallDiameter(s, gear) : setDiameter;

    const double cosBetab = std::cos(s.betab);
    const double widthAngle = balls.DM / (tooth.db * cosBetab);
    const double eta = baseSpaceHalfAngle(s, tooth);
    const double alfaM = inverseInvolute(tooth.internal ? eta - widthAngle : widthAngle - eta);
    balls.dM = tooth.db / std::cos(alfaM);
    balls.MdK = balls.dM * acrossFactor(tooth.z) + (tooth.internal ? -balls.DM : balls.DM);

    const double rb = tooth.db / 2;
    const double contactRoll = rb * std::tan(alfaM) + (tooth.internal ? 1 : -1) * balls.DM / 2 * cosBetab;
    balls.dContact = 2 * std::hypot(rb, contactRoll);
    const double form = std::fabs(gear == 2 ? s.dFf2 : s.dFf1);
    const double tipEnd = std::fabs(gear == 2 ? s.dTipEnd2 : s.dTipEnd1);
    // Towards the root: inwards on an external gear, outwards on the internal wheel; a contact
    // before the base tangent point is not on the involute at all.
    balls.belowForm = contactRoll < 0 || (tooth.internal ? balls.dContact > form : balls.dContact < form);
    balls.aboveTipEnd = tooth.internal ? balls.dContact < tipEnd : balls.dContact > tipEnd;
    return balls;
}

} // namespace gerolan
