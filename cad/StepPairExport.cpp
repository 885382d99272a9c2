// The STEP export of the pair: both gears' sections checked, carried across the facewidth as solids and saved atomically.
#include "cad/StepPairExport.h"

#include <stdexcept>

#include "cad/GearSolid.h"
#include "cad/HelixTurn.h"
#include "cad/PairSections.h"

namespace gerolan {

namespace {

// The solid of one gear; a section the builder cannot carry throws, and its reason names the gear.
NamedSolid solidOf(const GearPairState& s, const GearSection& section, const char* name, const char* gearName) {
    try {
        return {name, gearSolid(section, s.facewidth, helixTurn(s, section.gear))};
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument(std::string(gearName) + ": " + fault.what());
    }
}

} // namespace

StepOutcome exportStep(const GearPairState& s, const std::string& path, double rimDiameter2) {
    const PairSections sections = pairSections(s, rimDiameter2);
    if (!sections.refusal.empty()) return {false, sections.refusal};
    std::vector<NamedSolid> solids;
    try {
        solids.push_back(solidOf(s, sections.pinion, "Pinion", "pinion"));
        solids.push_back(solidOf(s, sections.wheel, "Wheel", "wheel"));
    } catch (const std::invalid_argument& fault) {
        return {false, fault.what()};
    }
    return saveStep(solids, path);
}

} // namespace gerolan
