// The STEP export of the pair: both gears' sections checked, carried across the facewidth as solids and saved atomically.
#pragma once

#include <string>

#include "cad/StepExport.h"
#include "core/GearPairState.h"

namespace gerolan {

// The solids "Pinion" and "Wheel": each gear's transverse section (every tooth, the mesh
// position of `s`, the internal wheel as the ring inside `rimDiameter2`) carried across the
// facewidth, turned with the height as the lamellas of the space task turn. Nothing is written
// when the pair cannot be exported; the reason names the gear. The record is not changed.
StepOutcome exportStep(const GearPairState& s, const std::string& path, double rimDiameter2);

} // namespace gerolan
