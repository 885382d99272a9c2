// The design file: a small JSON document of the entries that reproduce a pair, written and read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GearPairState.h"
#include "design/DesignOrder.h"

namespace gerolan {

inline constexpr std::string_view kDesignFormat = "gerolan-design";
inline constexpr int kDesignVersion = 1;
// A design file holds some sixty short entries; anything larger is not one.
inline constexpr std::size_t kLargestDesignFile = 1024 * 1024;
// Objects and arrays nested deeper than this are refused as soon as the reader meets them.
inline constexpr int kDeepestDesignNesting = 16;

// The JSON text of the pair's design:
//   {"format": "gerolan-design", "version": 1, "entries": {"z1": 25, ..., "rimDiameter2": 0}}
// with the entries in the order of designEntries(), numbers as the shortest text that reads
// back as the same double, the choices and the helix hand as names. Empty, with the reason in
// `problem`, when an input is not a finite number (nothing could type it).
std::string writeDesign(const GearPairState& s, std::string& problem);

// The entries of a design file in the order written, or the reason it is refused: not JSON, too
// large or nested too deeply, another format or a newer version, an unknown, duplicate or
// missing key, a name where a number belongs or the reverse, a box that is not 0 or 1, a choice
// that is not one of its names. The values themselves are left to the entry rules.
struct DesignReading {
    std::vector<DesignEntry> entries;
    std::string refusal;  // empty when the file was read
};
DesignReading readDesign(std::string_view text);

} // namespace gerolan
