// The tolerance to which the DXF and STEP exports follow the tooth's curves.
#include "cad/ExportTolerance.h"

#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

bool exportToleranceEntry(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    if (!value || !(*value >= kSmallestExportTolerance && *value <= kLargestExportTolerance)) {
        s.view->showMessage(kErrorCaption, "The export tolerance must be from 0.000001 to 0.1 mm.");
        return false;
    }
    s.exportTolerance = *value;
    return true;
}

std::string exportToleranceText(const GearPairState& s) { return significant(s.exportTolerance); }

} // namespace gerolan
