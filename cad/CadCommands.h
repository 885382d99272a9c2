// The CAD export commands as the menu and the command line run them: the export, then its reason shown.
#pragma once

#include <string>

#include "core/GearPairState.h"

namespace gerolan {

// Writes the DXF file of both gears with the rim diameter in force. A refusal or a failed save
// shows its reason as an error message through the pair's view. True when the file was written.
bool runDxfExport(GearPairState& s, const std::string& path);
// The same for the STEP file of both gears' solids.
bool runStepExport(GearPairState& s, const std::string& path);

} // namespace gerolan
