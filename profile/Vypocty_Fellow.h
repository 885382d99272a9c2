// Geometry of the Fellows shaper cutter and of its generating mesh with the internal wheel.
#pragma once

#include <functional>

#include "core/GearPairState.h"

namespace gerolan {

// d0, da0, db0, u02, alfaa0, then the tip geometry, space angle and generating mesh (only when z0 > 0).
void cutterBaseData(GearPairState& s);
// sn0*, sa0, betaa0, san0 and, for a rounded tip, the form point (dC0, alfaC0, dFa0, alfaFa0, sFa0, ca0).
void cutterTipGeometry(GearPairState& s);
// The form point of a rounded tip (refreshCutterBase, dC0, alfaC0, dFa0, ca0), when the critical sums allow it.
void cutterFormPoint(GearPairState& s);
// etaTip0: half space-width angle of the cutter at its tip or at its form point.
void cutterSpaceAngle(GearPairState& s);
// alfaw0, a0 and dw0 of cutter and wheel in generation.
void generatingMesh(GearPairState& s);
// hFlank0*: height (module units) at which the clearance-filling tip rounding of the cutter meets its flank.
void cutterFlankHeight(GearPairState& s);
// Cutter base values for the full-rounding search and the form point (also df2, the tip diameters
// and the virtual spur cutter and wheel of the normal section).
void refreshCutterBase(GearPairState& s);
// zn0, zn2, dn0, dn2, dan0, dbn0, dbn2: the virtual spur cutter and wheel of the normal section
// (equal to the transverse ones when beta = 0).
void virtualSpurPair(GearPairState& s);
// The rounding factor at which the two tip roundings meet: sets rhoa0*, rhoa0, fullyRounded0.
void fullRoundingRadius(GearPairState& s);
// The full-rounding factor without keeping it (for the cutter window's limit). When the critical
// sums forbid the search, the factor in force is returned.
double fullRoundingFactor(GearPairState& s);

// Residual of a trial tip rounding radius r (mm): zero when the rounding centres lie on the tooth axis.
double fullRoundingResidual(GearPairState& s, double r);
// Most passes of the full-rounding search; when reached, the bracket has shrunk to the resolution
// of the arithmetic and its last trial point is the result.
inline constexpr int kRoundingSearchPasses = 500;
// Scans r upwards from 0 in steps of limit/100 and bisects the first sign change of the residual;
// returns the root, or `limit` when the next plain step would reach it.
double roundingRadiusSearch(const std::function<double(double)>& residual, double limit);

} // namespace gerolan
