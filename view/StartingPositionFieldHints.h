// The tooltips of the starting-position window's fields: the facewidth and the plates of the space task.
#pragma once

#include <vector>

#include "core/FieldHint.h"

namespace gerolan {

const std::vector<FieldHint>& startingPositionFieldHints();

} // namespace gerolan
