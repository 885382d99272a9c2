// The sections of both gears as the exports take them: each complete and checked, or why the pair cannot be exported.
#include "cad/PairSections.h"

#include "cad/GearOutline.h"
#include "cad/SectionCheck.h"

namespace gerolan {

PairSections pairSections(const GearPairState& s, double rimDiameter2) {
    PairSections sections;
    if (s.inputError == 1) {
        sections.refusal = kNoMeshToExport;
        return sections;
    }
    sections.pinion = gearSection(s, 1, rimDiameter2);
    if (const SectionProblem problem = checkSection(sections.pinion)) {
        sections.refusal = problem.text;
        return sections;
    }
    sections.wheel = gearSection(s, 2, rimDiameter2);
    if (const SectionProblem problem = checkSection(sections.wheel)) sections.refusal = problem.text;
    return sections;
}

} // namespace gerolan
