// The JSON report of a pair: every scalar member under its spelled name, the results and
// inspection dimensions, and the messages shown (the command line's --report, the Python module's report()).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GearPairState.h"

namespace gerolan {

nlohmann::ordered_json report(const GearPairState& s,
                              const std::vector<std::pair<std::string, std::string>>& messages);

} // namespace gerolan
