// The main window's creation: the start pair, its first recompute, the field texts and the result labels.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// The edition line shown by the information box of the module field.
inline constexpr const char* kEditionLine = "Gerolan  Version 2.0 - geometry of an involute gear pair";

// The start pair's inputs and the members set with them, as the main window's creation sets them
// before its first recompute.
void setMainWindowStartValues(GearPairState& s);

// The 21 fields' texts for the pair as it stands (angles in the window's angle form).
void showFieldTexts(GearPairState& s);

// Main-window start values, recompute, contact ratio, home view, field texts and labels.
void createMainWindow(GearPairState& s);

} // namespace gerolan
