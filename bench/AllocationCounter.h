// Counts the program's heap allocations, so a benchmark can show that a redraw makes none.
#pragma once

#include <cstddef>

namespace gerolan {

// Allocations made through operator new since the program started.
std::size_t allocationCount();

} // namespace gerolan
