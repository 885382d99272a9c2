// The results window's and the report's parts beyond the results: the limits that the allowances
// give, and the drawing data, as rows of the results' table.
#pragma once

#include <vector>

#include "analysis/ResultsTable.h"
#include "core/GearPairState.h"

namespace gerolan {

// The allowances, each gear's thickness and inspection dimensions at its upper and lower
// thickness, and the pair's backlash range, the jam warning on the smallest backlash.
std::vector<ResultRow> toleranceRows(const GearPairState& s);

// drawingData as rows of the table, without warnings or definitions.
std::vector<ResultRow> drawingDataRows(const GearPairState& s);

} // namespace gerolan
