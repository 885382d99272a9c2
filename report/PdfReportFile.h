// The printable report saved as a PDF file, as the menu and the command line save it. Making its
// bytes needs Qt (report/ui/PdfReport.h); this side does not.
#pragma once

#include <string>

#include "core/GearPairState.h"
#include "report/ReportHeader.h"

namespace gerolan {

// Saves the report at `path` through the atomic save, starting an off-screen QGuiApplication
// for the time of the save where the process has none (the command line). Returns why the
// report was not written; an empty text when it was.
std::string savePdfReport(const GearPairState& s, const ReportHeader& header, const std::string& path);

// The report saved, or its reason shown as an error message through the pair's view.
bool runPdfReport(GearPairState& s, const ReportHeader& header, const std::string& path);

} // namespace gerolan
