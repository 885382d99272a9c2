// What a value given to a member by name must look like before its entry rules judge it.
#include "session/SettingValue.h"

#include "view/PictureSettings.h"

namespace gerolan {

namespace {

// The parser is picked by the enum type held in the member's pointer. A pointer that is neither
// BacklashMethod nor Weakening is judged by technologyNamed, so a further enum type needs its own
// test ahead of the last line.
bool choiceKnown(const Member& member, std::string_view value) {
    if (std::holds_alternative<BacklashMethod GearPairState::*>(member.pointer)) return methodNamed(value).has_value();
    if (std::holds_alternative<Weakening GearPairState::*>(member.pointer)) return weakeningNamed(value).has_value();
    return technologyNamed(value).has_value();
}

} // namespace

bool isCheckBox(const Member& member) {
    return member.entry == MemberEntry::ToolsCheckBox || member.entry == MemberEntry::FellowCheckBox;
}

// The suffixes are appended one after another, so a member that matched two of these tests would
// be listed with both.
std::string spelledEntry(const Member& member) {
    std::string spelled = member.name;
    if (isCheckBox(member)) spelled += "=0|1";
    if (const std::string choices = choiceNames(member); !choices.empty()) spelled += '=' + choices;
    if (member.name == "teethPosition") spelled += "=0..4";
    if (member.name == "helixHand") spelled += "=prava|leva";
    return spelled;
}

// The first check that fails gives the answer. A member that none of them concerns passes with any
// text, even an empty one.
std::string settingValueProblem(const Member& member, std::string_view value) {
    if (isCheckBox(member) && value != "0" && value != "1") return member.name + " takes 0 or 1";
    if (member.entry == MemberEntry::BacklashChoice && !choiceKnown(member, value))
        return member.name + " takes one of " + choiceNames(member);
    // The length is tested before value[0] is read, which keeps an empty value from being indexed:
    // "" and "12" fail by length, "5" by range.
    if (member.name == "teethPosition" && (value.size() != 1 || value[0] < '0' || value[0] > '4'))
        return "teethPosition takes 0..4";
    if (member.name == "helixHand" && value != "prava" && value != "leva") return "helixHand takes prava|leva";
    if (member.name == "viewStyle" && !viewStyleNamed(value)) return "viewStyle takes " + choiceNames(member);
    if (member.name == "pictureFrame" && !pictureFrameNamed(value)) return "pictureFrame takes " + choiceNames(member);
    return {};
}

} // namespace gerolan
