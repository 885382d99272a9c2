// The tooltips of the tools window's fields: the data of both rack tools, their units and limits.
#pragma once

#include <vector>

#include "core/FieldHint.h"

namespace gerolan {

const std::vector<FieldHint>& toolsFieldHints();

} // namespace gerolan
