// What a value given to a member by name must look like before its entry rules judge it.
#pragma once

#include <string>
#include <string_view>

#include "session/MemberTable.h"

namespace gerolan {

bool isCheckBox(const Member& member);

// The member as the usage texts list it: its name and, where it takes only some values, what
// they are ("chamfer1On=0|1", "BacklashMethod=Direct|ExtraAmc|WheelShift", "teethPosition=0..4").
std::string spelledEntry(const Member& member);
// Empty when the value can be given to the member; otherwise the problem, such as
// "chamfer1On takes 0 or 1". The text of a field is left to the field's entry rule; the boxes
// take 0 or 1, the choices and radio groups one of their names.
std::string settingValueProblem(const Member& member, std::string_view value);

} // namespace gerolan
