// Start of the tip chamfer: the chamfer involute's data and where it meets the working involute.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Chamfer rack data (xK, alfaKt, dbK), dTipEnd1/2 and the void flags of both gears.
void chamferData(GearPairState& s);
// Transverse arc tooth thickness (mm) of the chamfer involute of gear 1 or 2 at diameter d.
double chamferThickness(GearPairState& s, int gear, double d);
// How the meeting point of two involutes is iterated to: the fixed-point iteration step by step,
// or extrapolated where it contracts slowly (Aitken), as for the protuberance involute, which runs
// nearly along the working one.
enum class IntersectionSearch { Plain, ExtrapolatedWhereSlow };

// Diameter at which the involute of base diameter dbK meets the one of base diameter db,
// inv(arccos(dbK/2r)) = c + inv(arccos(db/2r)), by fixed-point iteration on the radius.
double involuteIntersection(GearPairState& s, double dbK, double db, double c, IntersectionSearch search);

} // namespace gerolan
