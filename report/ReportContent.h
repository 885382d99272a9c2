// The printable report's content: the design's inputs by window, the results table and the messages of the last recompute.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/ResultsTable.h"
#include "core/GearPairState.h"

namespace gerolan {

struct InputGroup {
    std::string window;                                 // "Main window", "Tools", ...
    std::vector<std::pair<std::string, std::string>> values;  // name, value as typed
};

struct ReportContent {
    std::vector<InputGroup> inputs;
    std::vector<ResultRow> results;
    // The [caption, text] messages that a recompute of the pair shows (undercut, critical sums).
    std::vector<std::pair<std::string, std::string>> messages;
};

ReportContent reportContent(const GearPairState& s);

} // namespace gerolan
