// The DXF export command as the menu and the command line run it: the export, then its reason shown.
#include "cad/CadCommands.h"

#include "cad/DxfExport.h"
#include "cad/RimDiameter.h"
#include "core/View.h"

namespace gerolan {

bool runDxfExport(GearPairState& s, const std::string& path) {
    const DxfOutcome outcome = exportDxf(s, path, rimDiameterInForce(s));
    if (outcome.result == DxfResult::Written) return true;
    s.view->showMessage(kErrorCaption, outcome.message);
    return false;
}

} // namespace gerolan
