// The CAD export commands as the menu and the command line run them: the export, then its reason shown.
#include "cad/CadCommands.h"

#include "cad/DxfExport.h"
#include "cad/RimDiameter.h"
#include "cad/StepPairExport.h"
#include "core/View.h"

namespace gerolan {

bool runDxfExport(GearPairState& s, const std::string& path) {
    const DxfOutcome outcome = exportDxf(s, path, rimDiameterInForce(s));
    if (outcome.result == DxfResult::Written) return true;
    s.view->showMessage(kErrorCaption, outcome.message);
    return false;
}

bool runStepExport(GearPairState& s, const std::string& path) {
    const StepOutcome outcome = exportStep(s, path, rimDiameterInForce(s));
    if (outcome.written) return true;
    s.view->showMessage(kErrorCaption, outcome.reason);
    return false;
}

} // namespace gerolan
