// Whether the section of a gear can be exported: a whole number of teeth, finite points, a rim
// that encloses the toothing, a tip circle beyond the root circle that the outline does not pass,
// an outline that does not cross itself.
#pragma once

#include "cad/GearSection.h"

namespace gerolan {

// The first reason why the section cannot be exported, naming the gear ("pinion", "wheel") and
// where the fault lies; an empty text when it can. The crossing test puts the edges into a grid
// of cells about two mean edges wide and compares only the edges of one cell.
SectionProblem checkSection(const GearSection& section);

} // namespace gerolan
