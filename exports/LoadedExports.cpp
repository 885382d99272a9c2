// The STEP export and the printable report of the programs, run by the exports module. Where the
// module cannot be loaded, the export is not written and says why, as a failed export does.
#include "cad/CadCommands.h"
#include "core/View.h"
#include "exports/ExportModule.h"
#include "report/PdfReportFile.h"

namespace gerolan {

namespace {

// The module's table, or nullptr with the reason shown as an error message through the pair's view.
const ExportTable* loadedTable(GearPairState& s) {
    const ExportModule& module = exportModule();
    if (module.table == nullptr) s.view->showMessage(kErrorCaption, module.problem);
    return module.table;
}

} // namespace

bool runStepExport(GearPairState& s, const std::string& path) {
    const ExportTable* table = loadedTable(s);
    return table != nullptr && table->runStepExport(s, path);
}

bool runPdfReport(GearPairState& s, const ReportHeader& header, const std::string& path) {
    const ExportTable* table = loadedTable(s);
    return table != nullptr && table->runPdfReport(s, header, path);
}

std::string savePdfReport(const GearPairState& s, const ReportHeader& header, const std::string& path) {
    const ExportModule& module = exportModule();
    return module.table != nullptr ? module.table->savePdfReport(s, header, path) : module.problem;
}

} // namespace gerolan
