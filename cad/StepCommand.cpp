// The STEP export command as the menu and the command line run it: the export, then its reason shown.
#include "cad/CadCommands.h"

#include "cad/RimDiameter.h"
#include "cad/StepPairExport.h"
#include "core/View.h"

namespace gerolan {

bool runStepExport(GearPairState& s, const std::string& path) {
    const StepOutcome outcome = exportStep(s, path, rimDiameterInForce(s));
    if (outcome.written) return true;
    s.view->showMessage(kErrorCaption, outcome.reason);
    return false;
}

} // namespace gerolan
