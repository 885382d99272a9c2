// The DXF text (R12, AC1009) of the sections of both gears, written with dxflib.
#pragma once

#include "cad/GearSection.h"
#include "save/ByteSink.h"

namespace gerolan {

inline constexpr const char* kPinionLayer = "PINION";
inline constexpr const char* kWheelLayer = "WHEEL";
inline constexpr const char* kPinionCirclesLayer = "PINION_CIRCLES";
inline constexpr const char* kWheelCirclesLayer = "WHEEL_CIRCLES";

// Writes the drawing into `sink`: the layers PINION, WHEEL, PINION_CIRCLES and WHEEL_CIRCLES;
// each gear's outline as one closed POLYLINE of VERTEX entities on its layer, each point once;
// an internal wheel's rim circle on WHEEL; the gear's circles as CIRCLE entities on its circle
// layer. Every number is written in fixed-point notation with the shortest digits that read
// back as the same double. False when the sink refused a write.
bool writeDxf(const GearSection& pinion, const GearSection& wheel, ByteSink& sink);

} // namespace gerolan
