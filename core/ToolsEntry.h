// Entry rules of the tools window: both rack tools' fields, check boxes, Clear, OK and Esc.
#pragma once

#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

void toolsWindowCreated(GearPairState& s);
void toolsWindowShown(GearPairState& s);
// A check box clicked (or changed from code): "CheckBox1".."CheckBox4".
void toolsCheckBoxClicked(GearPairState& s, std::string_view checkBox);
// A field left or Enter pressed in it: "Edit1".."Edit14" (the text is read from the field).
void toolsFieldEntry(GearPairState& s, std::string_view field);
// Edit4 / Edit11 received the focus.
void toolsAngleFieldEnter(GearPairState& s, std::string_view field);
void toolsClearClicked(GearPairState& s);
// OK: returns true when the window closes.
bool toolsOkClicked(GearPairState& s);
void toolsEscPressed(GearPairState& s);

} // namespace gerolan
