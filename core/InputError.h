// The error state that a refused entry leaves, and the picture that follows it.
#pragma once

#include "core/GearPairState.h"
#include "core/View.h"

namespace gerolan {

// A refused entry sets the error state. The picture shows nothing while it lasts, so it is
// redrawn at once rather than keeping the last sound mesh beside the refused value.
inline void setInputError(GearPairState& s) {
    s.inputError = 1;
    s.view->repaintMesh();
}

// Whether an entry was refused, from what followed it: the error state left set, the focus
// handed to a critical sum's field without a message, or a complaint that gave the focus back to
// the field. The command line and the design map's copies judge an entry by this one rule.
inline bool entryRefused(const GearPairState& s, bool focusToCriticalSum, bool complained, bool focusBackToField) {
    return s.inputError != 0 || focusToCriticalSum || (complained && focusBackToField);
}

} // namespace gerolan
