// The transverse section of one gear of the pair, every tooth placed, as one closed outline.
#pragma once

#include "cad/GearSection.h"
#include "core/GearPairState.h"

namespace gerolan {

// Points closer than this (mm) are one vertex of the outline: the distance below which the solid
// modeller (OpenCASCADE's confusion distance) takes two points for one, so that the DXF and the
// STEP file are made from the same vertices.
inline constexpr double kCoincidentPoints = 1e-7;

// Gear 1 (pinion) or 2 (wheel) with all of its |z| teeth in the mesh position of `s`, in the mesh
// frame, composed on the copy `s` (the program's record is not touched; its view gets no
// message). The outline runs counter-clockwise about the gear centre through the generated
// points of every tooth: root-space centre, fillet, protuberance, involute, chamfer, tip land,
// and down the other flank to the next root-space centre. Points that coincide within
// kCoincidentPoints are kept once (a root-space centre before any other point), and a point at
// which the outline turns straight back is left out. An internal wheel gets the rim circle
// `rimDiameter2`; the external gears ignore it.
GearSection gearSection(GearPairState s, int gear, double rimDiameter2);

} // namespace gerolan
