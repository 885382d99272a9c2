// The exports module (the STEP file, the printable report, the mesh picture and the libraries
// they need: OpenCASCADE, Qt), loaded on the first export that needs it, so that the programs
// start without those libraries.
#pragma once

#include <string>

#include "exports/ExportTable.h"

namespace gerolan {

struct ExportModule {
    // Null when the module could not be loaded; `problem` then says why, as an error message.
    const ExportTable* table = nullptr;
    std::string problem;
};

// The module, loaded on the first call from exports/ beside the running program's folder, a path
// fixed when both were built (never from the current folder or a path from the environment);
// every later call, from any thread, gets the same.
const ExportModule& exportModule();

} // namespace gerolan
