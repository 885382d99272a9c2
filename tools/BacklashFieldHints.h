// The tooltips of the backlash window's fields: the centre distance, the sum of the coefficients and the backlash.
#pragma once

#include <vector>

#include "core/FieldHint.h"

namespace gerolan {

const std::vector<FieldHint>& backlashFieldHints();

} // namespace gerolan
