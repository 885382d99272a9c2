// The command line's mesh picture, painted by the exports module. Apart from the STEP export and
// the report: the desktop program paints its pictures itself and never links this one.
#include "exports/ExportModule.h"
#include "view/PictureFile.h"

namespace gerolan {

std::string savePictureOfSettings(const GearPairState& s, const std::string& path, PictureFormat format) {
    const ExportModule& module = exportModule();
    return module.table != nullptr ? module.table->savePictureOfSettings(s, path, format) : module.problem;
}

} // namespace gerolan
