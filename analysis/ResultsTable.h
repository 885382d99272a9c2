// The results window's table as text: each quantity with its unit, for the pinion and the wheel side by side.
#pragma once

#include <string>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

struct ResultRow {
    // The quantity in words ("Span measurement"), its symbol ("Wk") and unit ("mm", empty for a
    // number without one), and one sentence of what is measured and where.
    std::string quantity, symbol, unit, pinion, wheel;
    // A warning of either gear (a pointed tip, a measurement off the active flank).
    std::string warning;
    std::string definition;
};

// The rows of the table for the pair as it stands after its last recompute.
std::vector<ResultRow> resultRows(const GearPairState& s);

// How the window names a row: the quantity in words, its symbol and its unit in brackets, two
// blanks apart ("Span measurement  Wk  [mm]"); a row without a symbol or unit leaves it out.
std::string rowName(const ResultRow& row);

// The table as tab-separated text with a header line, one line per row: the quantity in words,
// its symbol, unit, both gears' values and the warning.
std::string tabSeparated(const std::vector<ResultRow>& rows);

} // namespace gerolan
