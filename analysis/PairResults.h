// The results of the pair for its results window and report: tooth thicknesses, inspection dimensions and the contact ratios.
#pragma once

#include "analysis/BallMeasurement.h"
#include "analysis/ChordalThickness.h"
#include "analysis/SpanMeasurement.h"
#include "analysis/ToothThickness.h"
#include "core/GearPairState.h"

namespace gerolan {

// One gear as cut. The diameters, x and dw are the state's own members and are read there.
struct GearResults {
    double xmin = 0;         // the state's xmin1 / xmin2
    bool undercut = false;   // the state's undercut1 / undercut2
    double sn = 0;           // normal tooth thickness at the reference circle, thinned (mm)
    TipThickness tip;        // san and its pointed-tooth warning
    SpanMeasurement span;    // Wk over k teeth (external gears)
    BallMeasurement balls;   // MdK with DM
    ChordalThickness chordal;  // sc, hc
};

struct PairResults {
    GearResults pinion, wheel;
    double epsAlpha = 0;  // the state's transverse contact ratio
    double epsBeta = 0;   // overlap ratio facewidth * sin(beta) / (pi * mn)
    double epsGamma = 0;  // total contact ratio epsAlpha + epsBeta
};

GearResults gearResults(const GearPairState& s, int gear);
// After a recompute and its contact ratio; reads the state only.
PairResults pairResults(const GearPairState& s);

} // namespace gerolan
