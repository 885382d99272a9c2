// The three ways of creating backlash: the operations, their checks, the reset and the commit.
#pragma once

#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// True for the internal pair with as many wheel teeth as pinion teeth (z1 + z2 = 0).
bool isEqualToothInternalPair(const GearPairState& s);

void centreDistanceForSum(GearPairState& s, double x);
void extraAmcFromBacklash(GearPairState& s);
void backlashFromExtraAmc(GearPairState& s);
void backlashToShift(GearPairState& s);
void shiftToBacklash(GearPairState& s);
void resetBacklash(GearPairState& s);
// Check a typed value (already read as text); store it first, report and return false when refused.
bool validateBacklash(GearPairState& s, std::string_view text);
bool validateExtraAmc(GearPairState& s, std::string_view text);
void commit(GearPairState& s);

// The equal-tooth internal pair meshes at a right working pressure angle: alfawt = alfawtNew = pi/2
// (nothing happens for any other pair).
void holdEqualToothRightAngle(GearPairState& s);

// A backlash is entered: the zero-backlash x-sum, x1, x2 and centre distance are saved while they
// are still in force, and from now on they no longer are.
void saveZeroBacklashOriginals(GearPairState& s);

// Choosing a method in the backlash window (resets first when coming from another method).
void chooseMethod(GearPairState& s, BacklashMethod method);

// The full return of the pair to zero backlash that the main window performs (jn 0, saved x1
// and x2 back, method Direct, working mesh, aUsed = aSaved = aNew = aNoBacklash = a, ...),
// with the main window's fields and the backlash window's radio buttons following.
void returnToZeroBacklash(GearPairState& s);

} // namespace gerolan
