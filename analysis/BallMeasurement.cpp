// The dimension over two balls (pins for a spur gear) of an external gear, and between two balls of the internal wheel, with its warnings.
#include "analysis/BallMeasurement.h"

#include <cmath>
#include <limits>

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

// A ball of diameter DM in the space of the tooth as cut.
BallMeasurement measureWith(const GearPairState& s, const CutTooth& tooth, int gear, double DM) {
    BallMeasurement balls;
    balls.DM = DM;
    const double cosBetab = std::cos(s.betab);
    const double widthAngle = DM / (tooth.db * cosBetab);
    const double eta = baseSpaceHalfAngle(s, tooth);
    const double centreInvolute = tooth.internal ? eta - widthAngle : widthAngle - eta;
    balls.placed = centreInvolute > 0 && centreInvolute <= involute(kWidestBallCentreAngle);
    if (!balls.placed) {
        balls.MdK = balls.dM = balls.dContact = std::numeric_limits<double>::quiet_NaN();
        // An external gear's narrow ball falls towards the root; every other one rests outside
        // the involutes on the tip side.
        balls.belowForm = !tooth.internal && !(centreInvolute > 0);
        balls.aboveTipEnd = !balls.belowForm;
        return balls;
    }
    const double alfaM = inverseInvolute(centreInvolute);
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

// Between a ball diameter `out`, where `beyond` holds, and `in`, where it does not, the last
// diameter on the side of `in`: halved down to neighbouring doubles, at most 200 times (then the
// diameter reached on the side of `in` is kept).
template <class Beyond>
double edgeOf(const Beyond& beyond, double out, double in) {
    for (int i = 0; i < 200; ++i) {
        const double middle = out + (in - out) / 2;
        if (middle == out || middle == in) break;
        (beyond(middle) ? out : in) = middle;
    }
    return in;
}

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
    const double setDiameter = gear == 2 ? s.DM2 : s.DM1;
    const bool automatic = !(setDiameter > 0);
    BallMeasurement balls = ballMeasurementWith(s, gear, automatic ? automaticBallDiameter(s, gear) : setDiameter);
    balls.DMAutomatic = automatic;
    return balls;
}

BallMeasurement ballMeasurementWith(const GearPairState& s, int gear, double DM) {
    return ballMeasurementOf(s, gear, cutTooth(s, gear), DM);
}

BallMeasurement ballMeasurementOf(const GearPairState& s, int gear, const CutTooth& tooth, double DM) {
    return measureWith(s, tooth, gear, DM);
}

BallDiameterRange ballDiameterRange(const GearPairState& s, int gear) {
    const CutTooth tooth = cutTooth(s, gear);
    const auto belowForm = [&](double DM) { return measureWith(s, tooth, gear, DM).belowForm; };
    const auto aboveTipEnd = [&](double DM) { return measureWith(s, tooth, gear, DM).aboveTipEnd; };
    // Twice the widest ball that is placed: the internal wheel's as wide as its space at the base
    // circle, an external gear's with its centre at kWidestBallCentreAngle. It rests on the tips.
    const double eta = baseSpaceHalfAngle(s, tooth);
    const double widestAngle = tooth.internal ? eta : involute(kWidestBallCentreAngle) + eta;
    const double unplaced = 2 * widestAngle * tooth.db * std::cos(s.betab);
    if (!(unplaced > 0) || aboveTipEnd(0)) return {};
    BallDiameterRange range;
    range.least = belowForm(0) ? edgeOf(belowForm, 0.0, unplaced) : 0;
    range.greatest = edgeOf(aboveTipEnd, unplaced, 0.0);
    return range;
}

} // namespace gerolan
