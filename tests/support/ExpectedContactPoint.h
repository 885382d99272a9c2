// Where a test expects the tracked contact point on the path of contact (mm from A), for each
// starting position and after the rotation steps.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/GearPairState.h"

namespace gerolan::expected {

// The positions of the starting-position window.
inline constexpr std::uint16_t kBasic1 = 0, kBasic2 = 1, kStartingPoint = 2, kPitchPoint = 3, kEndPoint = 4;

// A pair with a pitch point. In the basic positions the contact point lies half a tooth thickness
// on the working pitch circle (less the backlash share of that gear) from the pitch point, seen
// along the line of action: beyond C for the pinion's tooth, before it for the wheel's; a pair
// whose path of recess is negative is set back by four base pitches.
inline double initialContactPos(const GearPairState& s, std::uint16_t position, double share) {
    const double projection = std::cos(s.alfawtUsed);
    const double setBack = s.CE < 0 ? 4 * s.pbt : 0.0;
    switch (position) {
    case kBasic1: return s.AC + projection * (s.sw1 - share) / 2 - setBack;
    case kBasic2: return s.AC - projection * (s.sw2 - share) / 2 - setBack;
    case kStartingPoint: return 0;
    case kPitchPoint: return s.AC;
    default: return s.AC + s.CE;
    }
}

// One rotation step of rotStep pitches on the working pitch circle, seen along the line of action.
inline double rotationStepAlongAction(const GearPairState& s) {
    const double pitchOnWorkingCircle = kPi * s.dw1 / s.z1;
    return s.rotStep * pitchOnWorkingCircle * std::cos(s.alfawtUsed);
}

// The point moved by a step (negative after L) and kept within one base pitch of the path.
inline double steppedContactPos(double pos, double step, double pbt, double pathEnd) {
    pos += step;
    if (pos < 0.001 * pbt) pos += pbt;
    if (pos > pathEnd) pos -= pbt;
    return pos;
}

// ---- The coaxial pair (z1 = -z2): vertical path of contact, lengths measured up from A ----

inline double cotangent(double angle) { return std::cos(angle) / std::sin(angle); }

// The smallest whole number of pinion pitches beyond the angle.
inline int pitchesBeyond(double angle, double pitchAngle) {
    return static_cast<int>(std::floor(std::fabs(angle) / pitchAngle)) + 1;
}

// The pinion's tooth thickness on the diameter db1/sin(theta), scaled down to the base circle.
// There cos(pressure angle) = sin(theta): the pressure angle is |pi/2 - theta|.
inline double thicknessOnBaseCircle(const GearPairState& s, double theta) {
    const auto involute = [](double angle) { return std::tan(angle) - angle; };
    const double onReference = (kPi + 4 * s.x1 * std::tan(s.alfan)) / (2 * s.z1);
    return s.db1 * (onReference + involute(s.alfat) - involute(std::fabs(kPi / 2 - theta)));
}

inline double coaxialInitialContactPos(const GearPairState& s, std::uint16_t position, double share) {
    const double p = s.pitchAngle1;
    switch (position) {
    case kBasic1: {
        const double theta = pitchesBeyond(s.alfaA, p) * p;
        const double k = thicknessOnBaseCircle(s, theta);
        return ((k - share) - (cotangent(std::fabs(s.alfaA)) - cotangent(theta)) * s.db1) / 2;
    }
    case kBasic2: {
        const double theta = (pitchesBeyond(s.alfaE, p) + 0.5) * p;
        const double k = thicknessOnBaseCircle(s, theta);
        return s.pathLengthDegenerate - ((cotangent(std::fabs(s.alfaE)) - cotangent(theta)) * s.db1 - k - share) / 2;
    }
    case kStartingPoint: return 0;
    case kPitchPoint: return s.pbt;
    default: return s.pathLengthDegenerate;
    }
}

} // namespace gerolan::expected
