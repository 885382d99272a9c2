// Design files on the disk: read within the size limit, saved through the atomic save.
#pragma once

#include <optional>
#include <string>

#include "core/GearPairState.h"

namespace gerolan {

// The text of the file, or nothing with the system's reason (or that it is too large) in `problem`.
std::optional<std::string> loadDesignText(const std::string& path, std::string& problem);
// The pair's design written to `path` as every export is saved: beside the target, replacing it
// only when complete. False, with the reason naming the file in `problem`, when nothing was written.
bool saveDesign(const GearPairState& s, const std::string& path, std::string& problem);

} // namespace gerolan
