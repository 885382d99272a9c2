// What the printable report's header says besides the program: the design's name and when the report was made.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace gerolan {

struct ReportHeader {
    // The design file's base name, or "untitled" for a pair without a design file.
    std::string designName = "untitled";
    std::chrono::system_clock::time_point when;
};

// The header of a report made now of the design kept at `designPath` (empty: none).
inline ReportHeader reportHeaderNow(const std::string& designPath) {
    ReportHeader header;
    const std::string name = std::filesystem::path(designPath).stem().string();
    if (!name.empty()) header.designName = name;
    header.when = std::chrono::system_clock::now();
    return header;
}

} // namespace gerolan
