// The sections of both gears as the exports take them: each complete and checked, or why the pair cannot be exported.
#pragma once

#include <string>

#include "cad/GearSection.h"
#include "core/GearPairState.h"

namespace gerolan {

inline constexpr const char* kNoMeshToExport = "The last entry was refused: there is no mesh to export.";

struct PairSections {
    GearSection pinion, wheel;
    // Why the pair cannot be exported (a refused entry, a gear whose section fails its check);
    // empty when both sections can be.
    std::string refusal;
};

// Both gears, every tooth in the mesh position of `s`, the internal wheel's ring closed by
// `rimDiameter2`; the pinion is checked first.
PairSections pairSections(const GearPairState& s, double rimDiameter2);

} // namespace gerolan
