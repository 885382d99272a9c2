// The design map as a JSON file: the grid, every node's criteria, the boundaries and the summary.
#pragma once

#include <string>

#include "analysis/DesignMap.h"
#include "core/GearPairState.h"
#include "save/ByteSink.h"

namespace gerolan {

// Writes the map's file into `sink` as it is formatted, a row of the grid at a time; false when
// the sink refused bytes.
bool writeDesignMapFile(const GearPairState& s, const DesignMap& map, ByteSink& sink);

// Computes the map of the pair's settings and saves it atomically; false, with the reason naming the file in
// `problem`, when the settings give no map or the file cannot be written.
bool saveDesignMap(const GearPairState& s, const std::string& path, std::string& problem);

} // namespace gerolan
