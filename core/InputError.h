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

} // namespace gerolan
