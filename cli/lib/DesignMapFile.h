// The design map as a JSON file: the grid, every node's criteria, the boundaries and the summary.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/DesignMap.h"
#include "core/GearPairState.h"

namespace gerolan {

nlohmann::ordered_json designMapJson(const GearPairState& s, const DesignMap& map);

// Computes the map of the pair's settings and saves it atomically; false, with the reason in
// `problem`, when the settings give no map or the file cannot be written.
bool saveDesignMap(const GearPairState& s, const std::string& path, std::string& problem);

} // namespace gerolan
