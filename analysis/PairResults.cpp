// The results of the pair for its results window and report: tooth thicknesses, inspection dimensions and the contact ratios.
#include "analysis/PairResults.h"

#include <cmath>

namespace gerolan {

GearResults gearResults(const GearPairState& s, int gear) {
    const bool wheel = gear == 2;
    GearResults r;
    r.xmin = wheel ? s.xmin2 : s.xmin1;
    r.undercut = (wheel ? s.undercut2 : s.undercut1) != 0;
    r.sn = cutTooth(s, gear).sn;
    r.tip = normalTipThickness(s, gear);
    r.span = spanMeasurement(s, gear);
    r.balls = ballMeasurement(s, gear);
    r.chordal = chordalThickness(s, gear);
    return r;
}

PairResults pairResults(const GearPairState& s) {
    PairResults r;
    r.pinion = gearResults(s, 1);
    r.wheel = gearResults(s, 2);
    r.epsAlpha = s.epsAlpha;
    r.epsBeta = s.facewidth * std::sin(std::fabs(s.beta)) / (kPi * s.mn);
    r.epsGamma = r.epsAlpha + r.epsBeta;
    return r;
}

} // namespace gerolan
