// Field texts that the tools and cutter windows write into their own and the main window's fields.
#pragma once

#include <string>

#include "core/Global.h"

namespace gerolan {

// A factor of the module or a small length (tool data, cutter data, ha*, rof*): 4 decimals in at least 6 characters.
inline std::string factorFieldText(double value) { return fixed(value, 4, 6); }

// A tip diameter in the main window's fields 14 and 15 after a cutter entry: 3 decimals in at least 6 characters.
inline std::string tipDiameterFieldText(double value) { return fixed(value, 3, 6); }

} // namespace gerolan
