// The DXF export of the pair: both gears' sections checked, then saved atomically.
#pragma once

#include <string>

#include "core/GearPairState.h"

namespace gerolan {

enum class DxfResult {
    Written,  // the file holds the drawing
    Refused,  // the pair cannot be drawn (message); nothing was written
    Failed,   // the save failed (message: the system's reason, error: its errno); nothing was left
};

struct DxfOutcome {
    DxfResult result = DxfResult::Written;
    std::string message;
    int error = 0;
};

// Shown after the path of a target that exists and is not a regular file.
inline constexpr const char* kDxfNotARegularFile = " is not a regular file; the DXF file has not been written.";

// Writes the transverse section of both gears, every tooth in the mesh position of `s`, to
// `path` as DXF R12 through the atomic save: the file is replaced only when complete, and
// nothing is written when a gear's section fails its check (the message names the gear and
// why). `rimDiameter2` is the rim circle of an internal wheel. The record is not changed.
DxfOutcome exportDxf(const GearPairState& s, const std::string& path, double rimDiameter2);

} // namespace gerolan
