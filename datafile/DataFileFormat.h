// The text of the tooth-contour data file: coordinates, head lines, section heads and tooth blocks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "datafile/CoordinateText.h"
#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"

namespace gerolan {

inline constexpr const char* kCrLf = "\r\n";

// Writes a coordinate's text at `out` (room for kCoordTextRoom characters) and returns its end.
using CoordinateWriter = char* (*)(char* out, double value);

// From the file name down to the blank line that opens the pinion section (or to
// "No number of teeth is chosen"). `finite` tells whether every number in it is finite.
std::string fileHead(const GearPairState& s, const std::string& nameLine, bool& finite);
// The four head lines of a gear section (gear 1 pinion, 2 wheel).
std::string gearSectionHead(int gear);

// What one tooth block of a gear holds.
struct ToothBlockLayout {
    int n = 0, np = 0, nProt = 0, nCham = 0;
    bool protuberance = false;
    bool chamfer = false;
    bool reversedInvolute = false;  // the involute of an internal wheel
    bool closingBlank = false;      // a pinion tooth ends with a blank line
    double lamThick = 0;
};
ToothBlockLayout toothBlockLayout(const GearPairState& s, int gear);

// Lamellas first..end-1 of a tooth block.
struct LamellaRange {
    int first = 0, end = 0;
};
// The most characters that one lamella of a tooth block can take.
std::size_t lamellaCapacity(const ToothBlockLayout& layout);

struct FormattedBlock {
    std::size_t size = 0;
    bool finite = true;
};
// Tooth k with its lamellas, from "k.tooth from the left" on, its coordinates written by
// `writeCoordinate`. The buffer grows to the block's capacity when smaller and is otherwise reused.
FormattedBlock formatToothBlock(int k, const ToothPoints& points, const ToothBlockLayout& layout,
                                const LamellaTurn& turn, std::vector<char>& buffer,
                                CoordinateWriter writeCoordinate = putCoordText);
// The part of that block that holds `lamellas`: the first part begins with the tooth's line, the
// last one ends with the block's closing blank line. The parts of a tooth in turn make its block.
FormattedBlock formatToothPart(int k, const ToothPoints& points, const ToothBlockLayout& layout,
                               const LamellaTurn& turn, LamellaRange lamellas, std::vector<char>& buffer,
                               CoordinateWriter writeCoordinate = putCoordText);

} // namespace gerolan
