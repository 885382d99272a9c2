// The one table of the pair's members as users spell them: what a session types, --set accepts and --report prints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

using MemberPointer =
    std::variant<double GearPairState::*, std::uint16_t GearPairState::*, std::int32_t GearPairState::*,
                 std::int16_t GearPairState::*, std::uint8_t GearPairState::*, bool GearPairState::*,
                 std::string GearPairState::*, BacklashMethod GearPairState::*, Weakening GearPairState::*,
                 BacklashTechnology GearPairState::*, ViewStyle GearPairState::*,
                 PictureFrame GearPairState::*>;

// How a value given on the command line reaches its member: through the control a user types
// it into or clicks. Members without an entry are reported only.
enum class MemberEntry {
    None,
    MainField,        // main window, field 1..21
    ToolsField,       // tools window edit field
    ToolsAngleField,  // tools window chamfer angle field (remembers its text on entering)
    ToolsCheckBox,
    FellowField,      // Fellows cutter window, field 1..3
    FellowCheckBox,
    BacklashChoice,   // a radio-button group of the backlash window
    StartPosition,    // the starting-position window: its radio groups and fields
    Setting,          // a setting of the exports and the results
    PictureSetting,   // a setting of the picture, not part of a design
};

struct Member {
    std::string name;          // as users spell it: "ha1*", "alfaKP01Deg"
    MemberPointer pointer;
    MemberEntry entry = MemberEntry::None;
    int field = 0;             // the field's number in its window (main 1..21, Fellows 1..3)
    std::string control;       // the control's object name ("Edit14", "CheckBox2")
};

// Every scalar member of the pair record, in the order of the record.
const std::vector<Member>& memberTable();
// The member of that spelling, or nullptr.
const Member* findMember(std::string_view name);
// A member's name in code to its spelling for users: a trailing "Star" is "*".
std::string spelledName(std::string_view codeName);

std::string_view choiceName(BacklashMethod method);
std::string_view choiceName(Weakening weakening);
std::string_view choiceName(BacklashTechnology technology);
std::string_view choiceName(ViewStyle style);
std::string_view choiceName(PictureFrame frame);
std::optional<BacklashMethod> methodNamed(std::string_view name);
std::optional<Weakening> weakeningNamed(std::string_view name);
std::optional<BacklashTechnology> technologyNamed(std::string_view name);
// "Direct|ExtraAmc|WheelShift" for a choice member, "classic|outline" for the style, "window|home|mesh" for the frame; empty for other members.
std::string choiceNames(const Member& member);

} // namespace gerolan
