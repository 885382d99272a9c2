// The printable report's content: the design's inputs by window, the results table and the messages of the last recompute.
#include "report/ReportContent.h"

#include <algorithm>

#include "core/GeometryRecompute.h"
#include "core/RefreshCycle.h"
#include "core/View.h"
#include "design/DesignOrder.h"

namespace gerolan {

namespace {

const char* windowOf(MemberEntry entry) {
    switch (entry) {
    case MemberEntry::MainField: return "Main window";
    case MemberEntry::ToolsField:
    case MemberEntry::ToolsAngleField:
    case MemberEntry::ToolsCheckBox: return "Tools";
    case MemberEntry::FellowField:
    case MemberEntry::FellowCheckBox: return "Fellow cutter";
    case MemberEntry::BacklashChoice: return "Backlash";
    case MemberEntry::StartPosition: return "Starting position and space task";
    case MemberEntry::Setting: return "Exports and inspection";
    case MemberEntry::PictureSetting: return "Picture";
    case MemberEntry::None: break;
    }
    return "Other";
}

// The design's entries grouped by their windows, the windows in the order they first appear.
std::vector<InputGroup> inputGroups(const GearPairState& s) {
    std::vector<InputGroup> groups;
    for (const DesignEntry& entry : designEntries(s)) {
        const std::string window = windowOf(entry.member->entry);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const InputGroup& g) { return g.window == window; });
        if (group == groups.end()) group = groups.insert(groups.end(), InputGroup{window, {}});
        group->values.emplace_back(entry.member->name, entry.value);
    }
    return groups;
}

class MessageCollector final : public View {
public:
    std::vector<std::pair<std::string, std::string>> messages;
    void showMessage(std::string_view caption, std::string_view text) override {
        messages.emplace_back(std::string(caption), std::string(text));
    }
};

// The pair recomputed once more on a copy: what its recompute says, the program's state untouched.
std::vector<std::pair<std::string, std::string>> recomputeMessages(const GearPairState& s) {
    GearPairState copy = s;
    MessageCollector collector;
    copy.view = &collector;
    // A critical sum is said once per excursion in the window; the report says it again.
    copy.xlimLowReported = copy.xlimHighReported = copy.xlim0Reported = 0;
    recomputeGeometry(copy);
    updateContactRatio(copy);
    return collector.messages;
}

} // namespace

ReportContent reportContent(const GearPairState& s) {
    return {inputGroups(s), resultRows(s), recomputeMessages(s)};
}

} // namespace gerolan
