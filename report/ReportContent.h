// The calculation report's content: the gear pair, both gears, their tools and the settings as tables of quantities in words, and the messages of the recompute.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

// One quantity: its name in words, its symbol and unit (empty for a number without one), its
// value for the pair or for each gear, and a warning in words where one applies.
struct ReportRow {
    std::string quantity, symbol, unit;
    std::vector<std::string> values;
    std::string warning;
};

struct ReportTable {
    std::string caption;               // empty for the only table of its section
    std::vector<std::string> columns;  // the values' headings: "Value", or "Pinion" and "Wheel"
    std::vector<ReportRow> rows;
};

struct ReportSection {
    std::string heading;
    std::vector<ReportTable> tables;
};

struct ReportContent {
    // "Gear pair", "Gears", "Tools", "Settings", "Tolerances" and "Drawing data", in the order an
    // engineer checks a pair.
    std::vector<ReportSection> sections;
    // The [caption, text] messages that a recompute of the pair shows (undercut, critical sums).
    std::vector<std::pair<std::string, std::string>> messages;
};

ReportContent reportContent(const GearPairState& s);

} // namespace gerolan
