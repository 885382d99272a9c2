// The tooltips of the tools window's fields: the data of both rack tools, their units and limits.
#include "tools/ToolsFieldHints.h"

#include <string>

namespace gerolan {

namespace {

// The names that tell the pinion's rack tool from the wheel's.
struct ToolNaming {
    const char* gear;          // the gear the tool cuts
    const char* tool;          // "P01"
    int firstField;            // its addendum field; the other rows follow
    const char* ownAddendum;   // the addendum factor of the gear it cuts
    const char* matingSum;     // the mating gear's addendum and clearance, which the tool's addendum equals
    const char* rootRounding;  // the root rounding of the gear it cuts
};

constexpr ToolNaming kPinionTool{"pinion", "P01", 1, "ha1*", "the wheel's ha2* + c2*", "ρfP1*"};
constexpr ToolNaming kWheelTool{"wheel", "P02", 8, "ha2*", "the pinion's ha1* + c1*", "ρfP2*"};

constexpr Bound kAboveZero{0, false};
// The entries that shape the protuberance are refused when it has no solution.
constexpr const char* kSolvableProtuberance = "; with the protuberance on, it must have a solution";

std::string fieldOf(const ToolNaming& t, int row) { return "Edit" + std::to_string(t.firstField + row - 1); }

void addToolHints(std::vector<FieldHint>& hints, const ToolNaming& t) {
    const std::string tool = t.tool;
    const std::string ofTool = std::string(" of the ") + t.gear + "'s rack tool ";
    hints.push_back({fieldOf(t, 1), "Addendum factor" + ofTool + "ha" + tool + "* (equal to " + t.matingSum + ")",
                     kModuleFactor, kAboveZero, {}, std::string("at most π/(4·tan αn)") + kSolvableProtuberance});
    hints.push_back({fieldOf(t, 2),
                     "Crest radius factor" + ofTool + "ρa" + tool + "* (the " + t.gear + "'s root rounding " +
                         t.rootRounding + ")",
                     kModuleFactor, {}, {},
                     "0 to the largest crest radius that the tool's addendum leaves, (π/4 − tan αn·ha" + tool +
                         "*)·cos αn/(1 − sin αn), with 0.0001 to spare; a value outside is replaced by that largest" + kSolvableProtuberance});
    hints.push_back({fieldOf(t, 3), "Height to the chamfering edge" + ofTool + "hFf" + tool +
                                        "*, from the reference line toward the tool's root",
                     kModuleFactor, kAboveZero, {}, std::string("at most the ") + t.gear + "'s addendum factor " +
                                                        t.ownAddendum});
    hints.push_back({fieldOf(t, 4), "Angle of the chamfering edge" + ofTool + "αK" + tool, kDegrees, {},
                     Bound{90, false},
                     "and more than the pressure angle αn; " + std::string(kDmsAngleForm)});
    hints.push_back({fieldOf(t, 6), "Height to the protuberance" + ofTool + "hFa" + tool +
                                        "*, from the reference line toward the tool's tip",
                     kModuleFactor, kAboveZero, {}, "less than the tool's addendum factor ha" + tool + "*" + kSolvableProtuberance});
    hints.push_back({fieldOf(t, 7), "Protuberance size" + ofTool + "pr" + tool + ", normal to the main flank",
                     kMillimetres, kAboveZero, {},
                     "at most sin αn·(ha" + tool + "* − hFa" + tool + "*)·mn, the size for a sharp crest" + kSolvableProtuberance});
}

std::vector<FieldHint> buildToolsFieldHints() {
    std::vector<FieldHint> hints;
    addToolHints(hints, kPinionTool);
    addToolHints(hints, kWheelTool);
    return hints;
}

} // namespace

const std::vector<FieldHint>& toolsFieldHints() {
    static const std::vector<FieldHint> hints = buildToolsFieldHints();
    return hints;
}

} // namespace gerolan
