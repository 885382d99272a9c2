// The STEP export and the printable report of the programs, run by the exports module. Where the
// module cannot be loaded, the export is not written and says why, as a failed export does.
#include "cad/CadCommands.h"
#include "core/View.h"
#include "exports/ExportModule.h"
#include "report/PdfReportFile.h"

namespace gerolan {

namespace {

bool runLoaded(bool (*ExportTable::*command)(GearPairState&, const std::string&), GearPairState& s,
               const std::string& path) {
    const ExportModule& module = exportModule();
    if (module.table != nullptr) return (module.table->*command)(s, path);
    s.view->showMessage(kErrorCaption, module.problem);
    return false;
}

} // namespace

bool runStepExport(GearPairState& s, const std::string& path) { return runLoaded(&ExportTable::runStepExport, s, path); }

bool runPdfReport(GearPairState& s, const std::string& path) { return runLoaded(&ExportTable::runPdfReport, s, path); }

std::string savePdfReport(const GearPairState& s, const std::string& path) {
    const ExportModule& module = exportModule();
    return module.table != nullptr ? module.table->savePdfReport(s, path) : module.problem;
}

} // namespace gerolan
