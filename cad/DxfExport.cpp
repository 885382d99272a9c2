// The DXF export of the pair: both gears' sections checked, then saved atomically.
#include "cad/DxfExport.h"

#include "cad/DxfWriter.h"
#include "cad/PairSections.h"
#include "save/AtomicFile.h"

namespace gerolan {

namespace {

DxfOutcome refused(std::string message) { return {DxfResult::Refused, std::move(message), 0}; }

DxfOutcome failed(const std::string& path, int error) { return {DxfResult::Failed, saveFailure(path, error), error}; }

} // namespace

DxfOutcome exportDxf(const GearPairState& s, const std::string& path, double rimDiameter2) {
    const PairSections sections = pairSections(s, rimDiameter2);
    // This return comes before the AtomicFile is constructed, so a refused pair never touches the
    // target path.
    if (!sections.refusal.empty()) return refused(sections.refusal);

    AtomicFile file(path);
    if (file.state() == SaveState::NotRegularFile) return refused(path + kDxfNotARegularFile);
    if (file.state() == SaveState::Failed) return failed(path, file.error());
    // writeDxf is true only if its last buffered block was taken too, so a drawing cut short is
    // never committed over an existing file.
    if (writeDxf(sections.pinion, sections.wheel, file)) file.commit();
    // The defaults of DxfOutcome mean success: Written, no message, error 0.
    if (file.state() == SaveState::Committed) return {};
    if (file.state() == SaveState::NotRegularFile) return refused(path + kDxfNotARegularFile);
    return failed(path, file.error());
}

} // namespace gerolan
