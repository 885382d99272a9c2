// The tooth of one gear as the program cuts it: its thickness at the reference circle and at the tip, backlash thinning included.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// The generated tooth of gear 1 (pinion) or 2 (wheel). Diameters are magnitudes, also for the
// internal wheel, whose tooth grows thicker outwards.
struct CutTooth {
    bool internal = false;
    double z = 0;          // |z|
    double d = 0, db = 0;  // reference and base diameter (mm)
    double x = 0;          // addendum modification coefficient in force
    // The angle that the backlash thinning turns each flank towards the tooth axis (rad).
    double thinning = 0;
    // Half the transverse tooth angle at the reference circle, thinned (rad).
    double halfAngle = 0;
    // Transverse and normal tooth thickness at the reference circle, thinned (mm).
    double st = 0, sn = 0;
};

CutTooth cutTooth(const GearPairState& s, int gear);

// The tooth made thicker by `allowance` (mm, normal thickness at the reference circle; negative
// thins it), each flank turned about the gear's axis by half of it, as the backlash thinning turns them.
CutTooth withThicknessAllowance(const GearPairState& s, CutTooth tooth, double allowance);

// The angle by which the composition thins each flank of the gear's involute: a quarter of the
// gear's backlash angle under the Direct method with jn > 0, else 0.
double flankThinningAngle(const GearPairState& s, int gear);

double involute(double alpha);
// The pressure angle at diameter dy on the base circle db (magnitudes); 0 at or inside it.
double pressureAngleAt(double db, double dy);
// The angle whose involute is v >= 0 (Newton's method from a series start, bounded).
double inverseInvolute(double v);

// Half the transverse tooth angle at diameter dy (magnitude) on the working involute (rad).
double halfToothAngleAt(const GearPairState& s, const CutTooth& tooth, double dy);

struct TipThickness {
    double san = 0;        // normal tooth thickness on the tip cylinder (mm)
    bool pointed = false;  // san below sanMin* * mn
};

// On the tip circle, through the tip chamfer when the tooth has one (the chamfer is thinned only
// by a widened cutter, as the composition does).
TipThickness normalTipThickness(const GearPairState& s, int gear);

} // namespace gerolan
