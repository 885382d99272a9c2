// The tooltips of the Fellows cutter window's fields: the cutter's teeth, shift and tip rounding.
#pragma once

#include <vector>

#include "core/FieldHint.h"

namespace gerolan {

const std::vector<FieldHint>& fellowFieldHints();

} // namespace gerolan
