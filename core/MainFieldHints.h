// The tooltips of the main window's 21 fields: each quantity, its unit and the values its entry accepts.
#pragma once

#include <vector>

#include "core/FieldHint.h"

namespace gerolan {

const std::vector<FieldHint>& mainFieldHints();

} // namespace gerolan
