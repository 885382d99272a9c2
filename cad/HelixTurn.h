// The turn of a gear's transverse section with the height across the facewidth: the helix of
// the gear as a rotation about its centre, the same turn the lamellas of the space task take.
#pragma once

#include "cad/GearSection.h"
#include "core/GearPairState.h"

namespace gerolan {

// angle(z) = rate·z, counter-clockwise positive seen from +z (the mesh frame's x towards y).
struct HelixTurn {
    double rate = 0;  // rad per mm; 0 for a spur gear
    double angle(double z) const { return rate * z; }
};

// The turn of gear 1 (pinion) or 2 (wheel): the lamella twist per unit height,
// 2·sin(beta)/(|z|·mn), turned as the lamellas turn: the pinion clockwise for a right-handed
// helix ("prava"), the external wheel the other way, the internal wheel as the pinion.
HelixTurn helixTurn(const GearPairState& s, int gear);

// Point p of the section at height z, turned about the gear's centre.
Point2 turnedPoint(const HelixTurn& turn, Point2 centre, Point2 p, double z);

} // namespace gerolan
