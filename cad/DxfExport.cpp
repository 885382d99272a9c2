// The DXF export of the pair: both gears' sections checked, then saved atomically.
#include "cad/DxfExport.h"

#include <cstring>

#include "cad/DxfWriter.h"
#include "cad/GearOutline.h"
#include "cad/SectionCheck.h"
#include "view/AtomicFile.h"

namespace gerolan {

namespace {

DxfOutcome refused(std::string message) { return {DxfResult::Refused, std::move(message), 0}; }

DxfOutcome failed(int error) { return {DxfResult::Failed, std::strerror(error), error}; }

} // namespace

DxfOutcome exportDxf(const GearPairState& s, const std::string& path, double rimDiameter2) {
    if (s.inputError == 1) return refused(kNoMeshToExport);
    const GearSection pinion = gearSection(s, 1, rimDiameter2);
    if (const SectionProblem problem = checkSection(pinion)) return refused(problem.text);
    const GearSection wheel = gearSection(s, 2, rimDiameter2);
    if (const SectionProblem problem = checkSection(wheel)) return refused(problem.text);

    AtomicFile file(path);
    if (file.state() == SaveState::NotRegularFile) return refused(path + kDxfNotARegularFile);
    if (file.state() == SaveState::Failed) return failed(file.error());
    if (writeDxf(pinion, wheel, file)) file.commit();
    if (file.state() == SaveState::Committed) return {};
    if (file.state() == SaveState::NotRegularFile) return refused(path + kDxfNotARegularFile);
    return failed(file.error());
}

} // namespace gerolan
