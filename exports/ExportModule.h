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

// The module, loaded on the first call from where the running program lies (never from the
// current folder or a path from the environment); every later call, from any thread, gets the same.
const ExportModule& exportModule();

// Where the module lies for a program at `program`: at a path fixed when both were built.
std::string exportModulePath(const std::string& program);

} // namespace gerolan
