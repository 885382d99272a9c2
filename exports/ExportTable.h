// The exports that need OpenCASCADE or Qt, as the exports module hands them to the program that
// loads it: the STEP file, the printable report and the mesh picture of the command line.
#pragma once

#include <cstddef>
#include <string>

#include "core/GearPairState.h"
#include "report/ReportHeader.h"
#include "view/PictureFile.h"

namespace gerolan {

// Raised whenever the table changes shape or meaning.
inline constexpr int kExportTableVersion = 2;

struct ExportTable {
    // The program and its module are built together; a module of another build, whose table or
    // pair record differs, is refused rather than handed a record of another shape.
    int version;
    std::size_t stateSize;
    bool (*runStepExport)(GearPairState& s, const std::string& path);
    std::string (*savePdfReport)(const GearPairState& s, const ReportHeader& header, const std::string& path);
    bool (*runPdfReport)(GearPairState& s, const ReportHeader& header, const std::string& path);
    std::string (*savePictureOfSettings)(const GearPairState& s, const std::string& path, PictureFormat format);
};

// The name under which the module holds its table.
inline constexpr const char* kExportTableSymbol = "gerolanExportTable";

} // namespace gerolan
