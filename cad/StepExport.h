// The STEP file of the gears: one named solid per gear, AP214, written through the atomic save.
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

#include "save/ByteSink.h"

namespace gerolan {

// A solid and the name its product takes in the file ("Pinion", "Wheel").
struct NamedSolid {
    std::string name;
    TopoDS_Shape shape;
};

// Writes the solids as one AP214 STEP file into the sink, each a product of its own name, in
// millimetres. False when OpenCASCADE cannot translate a solid or the sink refuses the bytes.
bool writeStep(const std::vector<NamedSolid>& solids, ByteSink& sink);

// How a save of the STEP file ended; `reason` says why it was not written.
struct StepOutcome {
    bool written = false;
    std::string reason;
};

inline constexpr const char* kStepNotARegularFile = " is not a regular file; the STEP file has not been written.";
inline constexpr const char* kStepNotTranslated = "The solids could not be translated to STEP; the file has not been written.";

// Saves the file at `path` through an AtomicFile: the target is replaced only when the file is
// complete and nothing is left behind otherwise. The reason of a failure is the system's error
// text, the path followed by kStepNotARegularFile, or kStepNotTranslated.
StepOutcome saveStep(const std::vector<NamedSolid>& solids, const std::string& path);

} // namespace gerolan
