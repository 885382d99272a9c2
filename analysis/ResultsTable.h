// The results window's table as text: each quantity with its unit, for the pinion and the wheel side by side.
#pragma once

#include <string>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

struct ResultRow {
    std::string quantity, unit, pinion, wheel;
    // A warning of either gear (a pointed tip, a measurement off the active flank).
    std::string warning;
};

// The rows of the table for the pair as it stands after its last recompute.
std::vector<ResultRow> resultRows(const GearPairState& s);

// The table as tab-separated text with a header line, one line per row.
std::string tabSeparated(const std::vector<ResultRow>& rows);

} // namespace gerolan
