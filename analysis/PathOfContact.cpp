// The path of contact on the line of action: how far each gear's active profile stays above its form circle, and the specific sliding at the path's ends.
#include "analysis/PathOfContact.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gerolan {

namespace {

// The distance from the base tangent point to where the circle of diameter d meets the line of
// action (magnitudes; 0 at or inside the base circle).
double rollLength(double d, double db) {
    const double square = d * d - db * db;
    return square > 0 ? std::sqrt(square) / 2 : 0.0;
}

// The pinion's and the wheel's points of the line of action as positions from the pinion's base
// tangent point. The wheel's base tangent point lies at the signed length a sin(alfawt): beyond
// the pinion's for an external pair, behind it for an internal one, whose wheel rolls away from it.
struct LineOfAction {
    double wheelTangent = 0;  // position of the wheel's base tangent point
    double wheelSide = 1;     // +1: the wheel's roll lengths run back towards the pinion; -1 internal
    double db1 = 0, db2 = 0;  // magnitudes

    double pinionPoint(double d) const { return rollLength(std::fabs(d), db1); }
    double wheelPoint(double d) const { return wheelTangent - wheelSide * rollLength(std::fabs(d), db2); }
    // The roll lengths of both flanks at a position.
    double pinionRoll(double position) const { return position; }
    double wheelRoll(double position) const { return wheelSide * (wheelTangent - position); }
};

LineOfAction lineOfAction(const GearPairState& s) {
    LineOfAction line;
    line.wheelTangent = s.aUsed * std::sin(s.alfawtUsed);
    line.wheelSide = s.pairKind == 2 ? -1.0 : 1.0;
    line.db1 = std::fabs(s.db1);
    line.db2 = std::fabs(s.db2);
    return line;
}

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// 1 - (the mating flank's roll length / (the gear's, in the gear's base radius ratio)).
double specificSliding(double ownRoll, double matingRoll, double matingToOwnBase) {
    if (!(ownRoll > 0) || !(matingRoll >= 0)) return kUndefined;
    return 1 - matingRoll / (matingToOwnBase * ownRoll);
}

} // namespace

ContactPath contactPath(const GearPairState& s) {
    const LineOfAction line = lineOfAction(s);
    const double wheelTip = line.wheelPoint(s.dTipEnd2);
    const double pinionTip = line.pinionPoint(s.dTipEnd1);
    const double pinionForm = line.pinionPoint(s.dFf1);
    const double wheelForm = line.wheelPoint(s.dFf2);
    ContactPath path;
    path.interference1 = wheelTip - pinionForm;
    path.interference2 = wheelForm - pinionTip;
    path.start = std::max(wheelTip, pinionForm);
    path.end = std::min(pinionTip, wheelForm);
    if (!(path.end > path.start)) {
        path.slidingA = path.slidingE = kUndefined;
        return path;
    }
    const double ratio = line.db2 / line.db1;
    path.slidingA = specificSliding(line.pinionRoll(path.start), line.wheelRoll(path.start), ratio);
    path.slidingE = specificSliding(line.wheelRoll(path.end), line.pinionRoll(path.end), 1 / ratio);
    return path;
}

} // namespace gerolan
