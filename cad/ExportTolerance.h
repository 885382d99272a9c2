// The tolerance to which the DXF and STEP exports follow the tooth's curves.
#pragma once

#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

inline constexpr double kSmallestExportTolerance = 1e-6;  // mm
inline constexpr double kLargestExportTolerance = 0.1;    // mm

// The entry of the export tolerance (mm): a value that is not a number or lies outside
// kSmallestExportTolerance to kLargestExportTolerance is refused with its message and the
// setting is kept. Returns false when refused.
bool exportToleranceEntry(GearPairState& s, std::string_view text);

// The tolerance as its entry shows it.
std::string exportToleranceText(const GearPairState& s);

} // namespace gerolan
