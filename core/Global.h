// Number texts, the guarded trigonometric functions, the involute and its inverse, and degrees-minutes-seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// ---- Numbers as text ----

// `value` with `decimals` decimals, right-aligned with blanks in at least `width` characters.
std::string fixed(double value, int decimals, int width = 0);
// The value to six significant digits, as a message names it.
std::string significant(double value);
// The whole text must be one finite number (point as decimal separator, optional exponent;
// leading blanks and a leading '+' are allowed).
std::optional<double> readNumber(std::string_view text);
// The whole text must be one whole number that fits 32 bits.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

// ---- Guarded trigonometry ----
// Outside their domain they report "Invalid argument for ..., impossible gearing parameters"
// and return 0; the computation that called them goes on.

// They work in the widest floating type: an angle that was rounded to a stored 64-bit
// value of pi/2 is not pi/2 and gets the large finite tangent of that value.
long double guardedTan(GearPairState& s, long double x);
long double guardedArccos(GearPairState& s, long double c);
long double guardedArcsin(GearPairState& s, long double x);

// The involute tan(alpha) - alpha, with the guarded tangent.
long double inv(GearPairState& s, long double alpha);

// Critical sums: x1 + x2 at which the working pressure angle of the pair becomes zero,
// and x0 + x2 for the Fellows cutter with the internal wheel.
double criticalSum(const GearPairState& s);
double criticalSumManufacturing(const GearPairState& s);
// True when x1 + x2 lies beyond the critical sum by the margin of 1e-5 (external: at or
// below xlim - 1e-5; internal: at or above xlim + 1e-5).
bool sumBeyondCritical(const GearPairState& s, double xlim);

// Inverse involute with the critical-sum checks: writes the angle (0 < alpha <= 1.5) into
// `result` and returns true, or leaves `result` unchanged and returns false.
bool invInv(GearPairState& s, double target, double& result);

// ---- Degrees, minutes, seconds ----

void toDms(GearPairState& s, double degrees);
// Angle fields and labels ("20°30' 0\"" or "20° 30'").
std::string dmsFieldText(const GearPairState& s);
// The main window's working pressure angle label ("= 20° 30' ").
std::string dmsWorkingAngleText(const GearPairState& s);
// An angle typed as D.MMSSss: sets dmsValue and the texts, or reports and sets dmsError.
void readDmsEntry(GearPairState& s, double number);

// An angle in degrees as an angle field shows it in the form in force.
std::string angleFieldText(GearPairState& s, double degrees, int width);

} // namespace gerolan
