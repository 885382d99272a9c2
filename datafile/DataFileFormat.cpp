// The text of the tooth-contour data file: coordinates, head lines, section heads and tooth blocks.
#include "datafile/DataFileFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/Global.h"
#include "datafile/LamellaPoints.h"

namespace gerolan {

namespace {

// Four coordinates of at most 15 characters, three gaps of four blanks and the line end: 60 + 12 +
// 2 = 74 characters. lamellaCapacity multiplies this by the number of lines, so a wider gap or
// another column has to be counted here too.
constexpr std::size_t kDataLineMax = 4 * kCoordTextMax + 3 * 4 + 2;

std::string line(const std::string& text) { return text + kCrLf; }

// Negative zero compares equal to 0 and comes back as positive zero; NaN compares unequal and
// passes through, so the finite check in fileHead still sees it.
double withoutNegativeZero(double value) { return value == 0 ? 0.0 : value; }

// Copies without a terminator or a bounds check; the caller's buffer must already have the room.
char* putText(char* out, const char* text, std::size_t size) {
    std::memcpy(out, text, size);
    return out + size;
}

char* putCrLf(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

// x left, y left, x right, y right, joined by four blanks.
char* putDataLine(char* out, const double (&x)[2], const double (&y)[2], CoordinateWriter writeCoordinate,
                  bool& finite) {
    // Once false, the flag stays false for the rest of the block. The line is still written, and
    // the pipeline drops the whole part when it sees the flag.
    finite = finite && std::isfinite(x[0]) && std::isfinite(y[0]) && std::isfinite(x[1]) && std::isfinite(y[1]);
    out = writeCoordinate(out, x[0]);
    out = putText(out, "    ", 4);
    out = writeCoordinate(out, y[0]);
    out = putText(out, "    ", 4);
    out = writeCoordinate(out, x[1]);
    out = putText(out, "    ", 4);
    out = writeCoordinate(out, y[1]);
    return putCrLf(out);
}

// Point i of a segment, both sides, in lamella j.
template <std::size_t N>
char* putLamellaLine(char* out, const SegmentArrays<N, double>& segment, int i, const LamellaTurn& turn, int j,
                     CoordinateWriter writeCoordinate, bool& finite) {
    double x[2], y[2];
    for (int side = 0; side < 2; ++side)
        turnPoint(turn, j, segment.x[side][i], segment.y[side][i], x[side], y[side]);
    return putDataLine(out, x, y, writeCoordinate, finite);
}

// "z =" and z with 3 decimals right-aligned in 7 characters.
char* putZLine(char* out, double z, bool& finite) {
    finite = finite && std::isfinite(z);
    out = putText(out, "z =", 3);
    // The cut equals the room for any double, so z is never shortened: 2.5 gives "z =  2.500", and
    // a longer number just widens the line.
    out = putFixedText(out, z, 3, 7, kFixedTextRoom);
    return putCrLf(out);
}

// Keeps the counts within the arrays they index: a negative count gives an empty segment, one
// above the room gives the room.
int clampCount(int count, int room) { return count < 0 ? 0 : (count > room ? room : count); }

} // namespace

std::string fileHead(const GearPairState& s, const std::string& nameLine, bool& finite) {
    finite = true;
    std::string head = line(nameLine) + kCrLf;
    const bool pinion = s.drawnTeeth1 > 0, wheel = s.drawnTeeth2 > 0;
    if (pinion && wheel) {
        // Both points are in the pinion's coordinates, so the wheel's height is taken back from
        // aUsed: with aUsed 100, db2 120 and a zero angle, yr is 100 - 60 = 40. At that angle xl
        // would be a negative zero.
        const double xl = withoutNegativeZero(-std::sin(s.alfawtUsed) * s.db1 / 2);
        const double yl = withoutNegativeZero(std::cos(s.alfawtUsed) * s.db1 / 2);
        const double xr = withoutNegativeZero(std::sin(s.alfawtUsed) * s.db2 / 2);
        const double yr = withoutNegativeZero(s.aUsed - std::cos(s.alfawtUsed) * s.db2 / 2);
        finite = std::isfinite(xl) && std::isfinite(yl) && std::isfinite(xr) && std::isfinite(yr) && std::isfinite(s.jn);
        head += line("Left coordinates of meshing line  - [" + fixed(xl, 12, 14) + ", " + fixed(yl, 12, 14) + "]");
        head += line("Right coordinates of meshing line - [ " + fixed(xr, 12, 14) + ", " + fixed(yr, 12, 14) + "]");
        head += kCrLf;
        // The label has 20 characters and the value is cut to 15, which together just fill the
        // outer limit of 35.
        head += line(("Normal backlash jn= " + fixed(s.jn, 4, 6).substr(0, 15)).substr(0, 35));
    }
    head += kCrLf;
    if (!pinion && !wheel) return head + line("No number of teeth is chosen");
    head += line("Coordinates of points are presented from the centre of the root space to its tip circle "
                 "for both sides of the tooth");
    head += line("Coordinate origin is in the centre of the pinion");
    head += kCrLf;
    return head;
}

std::string gearSectionHead(int gear) {
    std::string head = line(gear == 1 ? std::string(30, ' ') + "PINION" : std::string(31, ' ') + "WHEEL");
    head += line("             Left side                            Right side");
    head += line("       x                  y                  x                 y");
    head += line(std::string(72, '_'));
    return head;
}

ToothBlockLayout toothBlockLayout(const GearPairState& s, int gear) {
    const ToothSegments segments = toothSegments(s, gear);
    ToothBlockLayout layout;
    // lamellaCapacity and forEachLamellaPoint both use these clamped counts, so the buffer size
    // and the loops agree.
    layout.n = clampCount(s.n, kMaxContourPoints);
    layout.np = clampCount(s.np, kMaxContourPoints);
    layout.nProt = clampCount(s.nProt, kMaxExtraPoints);
    layout.nCham = clampCount(s.nCham, kMaxExtraPoints);
    layout.protuberance = segments.protuberance;
    layout.chamfer = segments.chamfer;
    layout.reversedInvolute = gear == 2 && s.pairKind == 2;
    layout.closingBlank = gear == 1;
    layout.lamThick = s.lamThick;
    return layout;
}

std::size_t lamellaCapacity(const ToothBlockLayout& layout) {
    // An upper bound: the root point plus full counts, although the fillet, protuberance and
    // chamfer each leave out a point and the last two may be absent.
    const std::size_t dataLines = 1 + static_cast<std::size_t>(layout.np) + static_cast<std::size_t>(layout.nProt) +
                                  static_cast<std::size_t>(layout.n) + static_cast<std::size_t>(layout.nCham);
    // The z line, then five line ends: the blank line after z and up to four segment ends. With np
    // 10, n 20 and no other points, 31 lines give 415 + 31 * 74 = 2709.
    return 3 + kFixedTextRoom + 2 + 5 * 2 + dataLines * kDataLineMax;
}

FormattedBlock formatToothBlock(int k, const ToothPoints& points, const ToothBlockLayout& layout,
                                const LamellaTurn& turn, std::vector<char>& buffer,
                                CoordinateWriter writeCoordinate) {
    return formatToothPart(k, points, layout, turn, {0, turn.count}, buffer, writeCoordinate);
}

FormattedBlock formatToothPart(int k, const ToothPoints& points, const ToothBlockLayout& layout,
                               const LamellaTurn& turn, LamellaRange lamellas, std::vector<char>& buffer,
                               CoordinateWriter writeCoordinate) {
    // The tooth's line and the closing blank, and the last coordinate's scratch that may reach
    // past the end of the text.
    const std::size_t capacity =
        64 + static_cast<std::size_t>(lamellas.end - lamellas.first) * lamellaCapacity(layout) + 2 + kCoordTextRoom;
    // Must come before data() is taken, since growing can move the storage. A reused buffer keeps
    // old text past the end, so only block.size characters count.
    if (buffer.size() < capacity) buffer.resize(capacity);

    FormattedBlock block;
    char* const start = buffer.data();
    char* out = start;
    // With seven lamellas in parts of three, the ranges are 0-3, 3-6 and 6-7: only the first
    // writes this line, only the last the closing blank.
    if (lamellas.first == 0) {
        char number[16];
        // Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out
        // of room.
        const auto toothNumber = std::to_chars(number, number + sizeof number, k);
        out = putText(out, number, static_cast<std::size_t>(toothNumber.ptr - number));
        out = putText(out, ".tooth from the left", 20);
        out = putCrLf(out);
    }
    for (int j = lamellas.first; j < lamellas.end; ++j) {
        // z comes from the lamella's index, not from a running sum, so a part can start at any
        // lamella and still give the same text as the whole block.
        out = putZLine(out, j * layout.lamThick, block.finite);
        out = putCrLf(out);
        forEachLamellaPoint(
            points, layout,
            [&](ContourSegment, const auto& segment, int i) {
                out = putLamellaLine(out, segment, i, turn, j, writeCoordinate, block.finite);
            },
            [&] { out = putCrLf(out); });
    }
    if (layout.closingBlank && lamellas.end == turn.count) out = putCrLf(out);
    block.size = static_cast<std::size_t>(out - start);
    return block;
}

} // namespace gerolan
