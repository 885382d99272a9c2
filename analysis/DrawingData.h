// The data table that the drawing of each gear carries: the gear, its tooth thickness and inspection dimensions with their limits, its mate and the centre distance.
#pragma once

#include <string>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

// One quantity: in words, its symbol and unit, and its value for the pinion and for the wheel
// as the drawing shows it (lengths to 4 decimals, mm; empty where the quantity does not apply).
struct DrawingRow {
    std::string quantity, symbol, unit, pinion, wheel;
};

// After a recompute; reads the state only.
std::vector<DrawingRow> drawingData(const GearPairState& s);

// The rows as comma-separated values with the header line "quantity,symbol,unit,pinion,wheel",
// a field that holds a comma, a quote or a line break quoted (its quotes doubled), lines ended
// with CR LF.
std::string drawingDataCsv(const std::vector<DrawingRow>& rows);

} // namespace gerolan
