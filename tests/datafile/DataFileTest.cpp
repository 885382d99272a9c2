// Tests of the tooth-contour data file: its text line by line, the streamed writing and the save.
#include <gtest/gtest.h>

#include "core/Vypocet_srazeni.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Global.h"
#include "datafile/DataFileFormat.h"
#include "datafile/DataFileSave.h"
#include "datafile/DataFileWriter.h"
#include "datafile/ToothTextPipeline.h"
#include "profile/Lamellas.h"
#include "support/MeshFixture.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace gerolan {
namespace {

// The lines of a text whose every line ends with CR LF (a stray CR or LF fails the test).
std::vector<std::string> crlfLines(const std::string& text) {
    // Each search starts after the previous CR LF and the loop stops once the text is used up, so
    // the last CR LF adds no empty element: "a\r\n\r\n" gives {"a", ""} and an empty text gives no
    // lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end with CR LF";
            break;
        }
        // The search looks for the pair, so a lone CR or LF stays inside the line it stands in and
        // is caught here: "a\r\r\n" yields the line "a\r", which fails the test but is still
        // returned.
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break in: " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// A data line is four numbers of 14 or 15 characters with three gaps of four blanks, so 68 to 72
// characters. The length alone is not enough: the rule of 72 underscores passes it and is turned
// away by the count. Since a fifth read must fail by reaching the end, four numbers followed by
// other text do not pass either.
bool isDataLine(const std::string& line) {
    if (line.size() < 4 * 14 + 12 || line.size() > 4 * 15 + 12) return false;
    std::istringstream in(line);
    double v;
    int count = 0;
    while (in >> v) ++count;
    return count == 4 && in.eof();
}

// The values come in the order of the columns: left x, left y, right x, right y, so index 2 is the
// x of the right side. Reading stops at the first word that is not a number, and a blank line
// gives an empty vector.
std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    double v;
    while (in >> v) out.push_back(v);
    return out;
}

// The file's lines as kinds: "D" a data line, "" a blank line, any other line as it stands.
std::vector<std::string> shape(const std::vector<std::string>& lines) {
    // Dropping the digits lets a test compare the whole layout, with its headings, blank lines and
    // number of points, without knowing a single coordinate.
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(isDataLine(l) ? "D" : l);
    return out;
}

// A count of 0 gives no lines. It must not be negative, as the cast would turn it into a huge
// size; the callers pass values such as np - 1 and so need at least one point.
std::vector<std::string> repeated(const std::string& line, int count) { return std::vector<std::string>(static_cast<std::size_t>(count), line); }

// The two vectors must be different objects, because inserting a vector's own range into itself is
// undefined.
void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The lines stand without their CR LF, as crlfLines returns them, and can be compared with its
// result directly.
std::vector<std::string> sectionHead(int gear) {
    return {gear == 1 ? std::string(30, ' ') + "PINION" : std::string(31, ' ') + "WHEEL",
            "             Left side                            Right side",
            "       x                  y                  x                 y", std::string(72, '_')};
}

// The empty last entry is the blank line between this text and the first section.
const std::vector<std::string> kCoordinateLines = {
    "Coordinates of points are presented from the centre of the root space to its tip circle for both sides of the tooth",
    "Coordinate origin is in the centre of the pinion", ""};

// The writer takes the state by a non-const reference, so a test that needs the same text from an
// unchanged state passes a copy. The empty braces stand for no progress callback.
std::string written(GearPairState& s, const std::string& name = "gears.dat", int workers = kAutomaticWorkers) {
    StringSink sink;
    EXPECT_EQ(writeContourData(s, name, sink, {}, workers), WriteOutcome::Written);
    return sink.text;
}

// Where two texts part: the line number and both lines.
std::string firstDifferentLine(const std::string& text, const std::string& expected) {
    // Splitting at LF keeps the CR at the end of each line, so a missing CR counts as a
    // difference. A difference in nothing but the very last LF is not seen, which is why the
    // callers compare the texts themselves and use this for the failure message.
    std::istringstream a(text), b(expected);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "the same";
        // The second condition is needed when one text ends where the other goes on with an empty
        // line: both strings are empty then, and the texts still differ.
        if (lineA != lineB || moreA != moreB)
            return "line " + std::to_string(number) + ": \"" + lineA + "\" instead of \"" + lineB + "\"";
    }
}

// The coordinates as the general formatter writes them.
char* generalCoordText(char* out, double value) { return putFixedText(out, value, 12, 14, 15); }

// The file as the composition in its own order (wheel, then pinion) would give it: every tooth
// recorded, then written section by section, its coordinates by `writeCoordinate`.
std::string fileFromComposition(GearPairState s, const std::string& name,
                                CoordinateWriter writeCoordinate = putCoordText) {
    // The state came in by value, so this refresh and the savingData flag set below stay out of
    // the caller's state, which the tests go on to hand to the real writer.
    updateLamellaThickness(s);
    RecordingSink sink;
    s.savingData = 1;
    composeMesh(s, nullptr, &sink);
    bool finite = true;
    std::string text = fileHead(s, name, finite);
    // With no tooth on either gear the head is the whole file, its last line being the note that
    // no teeth are chosen.
    if (s.drawnTeeth1 <= 0 && s.drawnTeeth2 <= 0) return text;
    std::vector<char> buffer;
    // The recorded teeth are picked by gear, which turns the order of composition into the order
    // of the file. The blank line before the second section is written even if a gear has no
    // teeth, so a file with the pinion alone ends with one more blank line.
    for (int gear = 1; gear <= 2; ++gear) {
        if (gear == 2) text += kCrLf;
        if ((gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2) > 0) text += gearSectionHead(gear);
        const ToothBlockLayout layout = toothBlockLayout(s, gear);
        const LamellaTurn turn = lamellaTurn(s, gear);
        for (const auto* t : sink.ofGear(gear)) {
            // The buffer is used again for each tooth and may still hold the end of a longer
            // block, so just the first block.size characters are taken.
            const FormattedBlock block = formatToothBlock(t->k, t->points, layout, turn, buffer, writeCoordinate);
            text.append(buffer.data(), block.size);
        }
    }
    return text;
}

// GoogleTest builds a new fixture for each test, so every test starts from the start pair, an
// empty view and its own scratch folder, whatever the test before it changed.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override { setStartPair(s, view); }

    GearPairState s;
    RecordingView view;
    ScratchFolder scratch{"datafile"};
};

// With 12 decimals the shortest text, "0.000000000000", already has 14 characters, so the cut at
// 15 is what shows. 250.5 becomes "250.500000000000" with 16 characters and loses its last zero;
// 99.9999999999996 is rounded to 100 first and cut afterwards. Cutting first would leave nines.
TEST(CoordText, FixedTwelveDecimalsInFourteenCutToFifteen) {
    struct Case { double value; const char* text; };
    const Case cases[] = {{-0.25, "-0.250000000000"}, {250.5, "250.50000000000"}, {1.5, "1.500000000000"},
                          {-12.5, "-12.50000000000"}, {123.456, "123.45600000000"}, {0, "0.000000000000"},
                          {-0.0, "0.000000000000"}, {99.9999999999996, "100.00000000000"},
                          {-1234567.875, "-1234567.875000"}, {1e-13, "0.000000000000"}};
    for (const Case& c : cases) EXPECT_EQ(coordText(c.value), c.text) << c.value;
}

// With the pinion alone the head has neither meshing lines nor a backlash line, just the name and
// two blank lines before the coordinate text.
TEST_F(DataFileTest, PlaneTaskWithOnePinionTooth) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 0;
    s.np = 10;
    s.n = 20;
    const std::vector<std::string> lines = crlfLines(written(s));
    std::vector<std::string> expected = {"gears.dat", "", ""};
    append(expected, kCoordinateLines);
    append(expected, sectionHead(1));
    // The first root point stands alone between blank lines and the other nine follow, which makes
    // up np = 10. The n = 20 points after the next blank are written in full.
    append(expected, {"1.tooth from the left", "z =  0.000", "", "D", ""});
    append(expected, repeated("D", 9));
    expected.push_back("");
    append(expected, repeated("D", 20));
    append(expected, {"", "", ""});  // after the involute, closing the pinion tooth, between the sections
    EXPECT_EQ(shape(lines), expected);
}

TEST_F(DataFileTest, NoToothChosen) {
    s.drawnTeeth1 = s.drawnTeeth2 = 0;
    // The name goes into the first line as it was given, folder and backslashes included, and
    // nothing follows the note, not even a section heading.
    EXPECT_EQ(written(s, "C:\\data\\none.dat"), "C:\\data\\none.dat\r\n\r\n\r\nNo number of teeth is chosen\r\n");
}

TEST_F(DataFileTest, MeshedPairHeadAndWheelTeethWithoutBlankBetween) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 2;
    s.jn = 0.1;
    // The expected lines below are worked out from alfawtUsed, aUsed and the base diameters, so
    // the pair is recomputed after the backlash is set and before anything is read from it.
    recomputePair(s);
    const std::vector<std::string> lines = crlfLines(written(s));
    ASSERT_GT(lines.size(), 8u);
    // The ends of the meshing line are its points of contact with the two base circles. With the
    // origin at the pinion's centre, the pinion's point is (-sin w, cos w) * db1 / 2; the wheel's
    // centre lies at y = aUsed, so its point is (sin w * db2 / 2, aUsed - cos w * db2 / 2).
    const double w = s.alfawtUsed;
    EXPECT_EQ(lines[2], "Left coordinates of meshing line  - [" + fixed(-std::sin(w) * s.db1 / 2, 12, 14) + ", " +
                            fixed(std::cos(w) * s.db1 / 2, 12, 14) + "]");
    EXPECT_EQ(lines[3], "Right coordinates of meshing line - [ " + fixed(std::sin(w) * s.db2 / 2, 12, 14) + ", " +
                            fixed(s.aUsed - std::cos(w) * s.db2 / 2, 12, 14) + "]");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Normal backlash jn= 0.1000");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], kCoordinateLines[0]);

    // A wheel tooth ends with one blank line, where a pinion tooth ends with two, so the heading
    // of the second tooth comes right after the blank that closes the first tooth's last curve.
    std::vector<std::string> wheelPart = sectionHead(2);
    for (int k = 1; k <= 2; ++k) {
        append(wheelPart, {std::to_string(k) + ".tooth from the left", "z =  0.000", "", "D", ""});
        append(wheelPart, repeated("D", s.np - 1));
        wheelPart.push_back("");
        append(wheelPart, repeated("D", s.n));
        wheelPart.push_back("");
    }
    const std::vector<std::string> all = shape(lines);
    ASSERT_GE(all.size(), wheelPart.size());
    // The wheel is the last section, so comparing the tail of the file leaves the head and the
    // pinion out. The size check before it keeps the start iterator inside the vector.
    EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(wheelPart.size()), all.end()), wheelPart);
}

TEST_F(DataFileTest, OnlyThePinionDrawnHasNoMeshingLinesAndNoWheelHead) {
    s.drawnTeeth1 = 2;
    s.drawnTeeth2 = 0;
    const std::vector<std::string> lines = crlfLines(written(s));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], kCoordinateLines[0]);
    for (const std::string& l : lines) EXPECT_EQ(l.find("WHEEL"), std::string::npos);
    // Three blank lines end the file: one after the last curve, one closing the pinion tooth and
    // one that separates the sections although no wheel section follows.
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
}

// Four lamellas have five boundary planes, 40 / 4 = 10 apart, from z = 0 to the full facewidth.
// With one tooth on each gear the list of planes appears twice, first for the pinion and then for
// the wheel.
TEST_F(DataFileTest, SpaceTaskHasOneBlockPerPlateAcrossTheFacewidth) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 1;
    s.nLam = 4;
    s.facewidth = 40;
    std::vector<std::string> zLines;
    for (const std::string& l : crlfLines(written(s)))
        if (l.rfind("z =", 0) == 0) zLines.push_back(l);
    const std::vector<std::string> plates = {"z =  0.000", "z = 10.000", "z = 20.000", "z = 30.000", "z = 40.000"};
    std::vector<std::string> expected = plates;
    append(expected, plates);
    EXPECT_EQ(zLines, expected);
}

TEST_F(DataFileTest, ChamferAndProtuberanceLinesLeaveOutTheirJoints) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 0;
    s.protub1On = s.protub1Present = 1;
    s.chamfer1On = 1;
    s.nProt = 4;
    s.nCham = 5;
    chamferData(s);  // the recompute finds where the chamfer starts
    RecordingSink sink;
    composeMesh(s, nullptr, &sink);
    const ToothPoints& placed = sink.ofGear(1)[0]->points;
    const std::vector<std::string> lines = crlfLines(written(s));
    // The curves follow each other from the root outwards. A joint is already written as the end
    // of its neighbour, so nProt = 4 gives three lines and nCham = 5 gives four, while the
    // involute keeps all its n points.
    std::vector<std::string> tooth = {"1.tooth from the left", "z =  0.000", "", "D", ""};
    append(tooth, repeated("D", s.np - 1));
    tooth.push_back("");
    append(tooth, repeated("D", s.nProt - 1));
    tooth.push_back("");
    append(tooth, repeated("D", s.n));
    tooth.push_back("");
    append(tooth, repeated("D", s.nCham - 1));
    append(tooth, {"", ""});
    const std::vector<std::string> all = shape(lines);
    EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(tooth.size()), all.end()), tooth);
    // The chamfer lines start with its second point.
    const std::string& firstChamferLine = lines[lines.size() - 2 - static_cast<std::size_t>(s.nCham - 1)];
    // Index 2 is the right side's x and x[1][1] is that side's second point. The placed value goes
    // through coordText and back, so both sides carry the same rounding and can be compared
    // exactly. The line is found from the end: two blank lines, then nCham - 1 chamfer lines.
    EXPECT_EQ(numbers(firstChamferLine)[2], std::stod(coordText(placed.cham.x[1][1])));
}

TEST_F(DataFileTest, InternalWheelInvoluteIsWrittenFromTheRootEnd) {
    s.z2 = -47;
    recomputePair(s);
    s.drawnTeeth1 = 0;
    s.drawnTeeth2 = 1;
    RecordingSink sink;
    composeMesh(s, nullptr, &sink);
    const ToothPoints& placed = sink.ofGear(2)[0]->points;
    const std::vector<std::string> lines = crlfLines(written(s));
    // The involute group is the last group of data lines of the tooth.
    const std::size_t last = lines.size() - 2;
    for (int i = 0; i < s.n; ++i) {
        const int point = s.n - 1 - i;
        const std::string expected = coordText(placed.inv.x[0][point]) + "    " + coordText(placed.inv.y[0][point]) +
                                     "    " + coordText(placed.inv.x[1][point]) + "    " +
                                     coordText(placed.inv.y[1][point]);
        EXPECT_EQ(lines[last - static_cast<std::size_t>(s.n - 1 - i)], expected) << "line " << i;
    }
}

// Teeth of 200 points per curve through 30 and 16 lamellas are written in parts of a few lamellas
// each, the last one shorter, by the threads in turn.
TEST_F(DataFileTest, StreamedFileEqualsTheCompositionOrder) {
    // The oracle formats whole teeth one after another on a single thread, so agreement shows that
    // neither the split into parts nor the number of workers changes a byte.
    struct Case { const char* name; int teeth1, teeth2; std::uint16_t nLam; double beta; double z2; double jn; std::uint16_t n, np; };
    const Case cases[] = {{"plane", 3, 3, 0, 0, 47, 0, 10, 4},
                          {"space helical", 4, 5, 6, 15, 47, 0, 10, 4},
                          {"backlash thins and turns", 2, 3, 2, 10, 47, 0.15, 10, 4},
                          {"internal", 3, 2, 3, 12, -60, 0.1, 10, 4},
                          {"only the wheel", 0, 4, 2, 8, 47, 0, 10, 4},
                          {"teeth in parts", 2, 3, 30, 15, 47, 0, 200, 200},
                          {"internal teeth in parts", 1, 2, 16, 12, -60, 0.1, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new copy of the start pair, so a backlash or an internal wheel
        // does not carry over into the next one.
        GearPairState t = s;
        t.n = c.n;
        t.np = c.np;
        t.drawnTeeth1 = c.teeth1;
        t.drawnTeeth2 = c.teeth2;
        t.nLam = c.nLam;
        t.z2 = c.z2;
        t.jn = c.jn;
        t.chamfer1On = 1;
        t.meshPosition = 1.83;
        setHelix(t, c.beta);
        // This guards the test itself: if a larger part size let these teeth fit into one or two
        // parts, the cases would still pass but no longer cover the joins between parts. With more
        // lamellas than two full parts hold, at least three are needed.
        if (c.n == 200) {
            updateLamellaThickness(t);
            const LamellaTurn turn = lamellaTurn(t, 2);
            EXPECT_LT(2 * GearFormat(toothBlockLayout(t, 2), turn).lamellasPerPart, turn.count) << "three parts or more";
        }
        // The expected text is made once for a case and every worker count is held against it,
        // each with its own copy of the state.
        const std::string oracle = fileFromComposition(t, "x.dat");
        for (int workers : {0, 1, 3}) {
            GearPairState u = t;
            const std::string text = written(u, "x.dat", workers);
            // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both
            // files, while this names the first line that differs.
            EXPECT_TRUE(text == oracle) << "workers " << workers << ": " << firstDifferentLine(text, oracle);
        }
    }
}

// Pairs whose coordinates reach from hundredths of a millimetre to metres, of both signs.
TEST_F(DataFileTest, WrittenFileEqualsTheOneOfTheGeneralFormatter) {
    // Both texts come from the same state and differ in nothing but the coordinate formatter, so a
    // difference points at the fast formatter or at the streaming that the test above covers.
    struct Case { const char* name; double z1, z2, mn, beta; std::uint16_t nLam; int protuberance; };
    const Case cases[] = {{"start pair", 25, 47, 4, 0, 0, 0},
                          {"fine module", 12, 31, 0.3, 0, 0, 0},
                          {"large helical space task", 200, 200, 50, 20, 7, 0},
                          {"internal", 30, -90, 6, 12, 3, 0},
                          {"protuberance", 19, 53, 25, 8, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GearPairState t = s;
        t.z1 = c.z1;
        t.z2 = c.z2;
        t.mn = c.mn;
        t.nLam = c.nLam;
        t.drawnTeeth1 = t.drawnTeeth2 = 8;
        t.n = t.np = 60;
        t.chamfer1On = 1;
        t.protub1On = t.protub1Present = c.protuberance;
        t.meshPosition = 0.7;
        // The case with z2 = -90 takes this branch, which switches the state to an internal pair
        // by hand and clears the settings of the external start pair that are named here.
        if (c.z2 < 0) {
            t.pairKind = 2;
            t.rof2Star = 0;
            t.rhoa0Star = t.rhoa0 = 0;
            t.chamfer2On = 0;
        }
        setHelix(t, c.beta);
        // The chamfer data depends on the values set above, so it is brought up to date last, just
        // before the two texts are made.
        chamferData(t);
        const std::string general = fileFromComposition(t, "x.dat", generalCoordText);
        // Two texts that both broke off after the head would be equal as well; the lower bound
        // makes sure that real coordinates are compared.
        EXPECT_GT(general.size(), 10000u);
        const std::string fast = written(t, "x.dat");
        EXPECT_TRUE(fast == general) << firstDifferentLine(fast, general);
    }
}

TEST_F(DataFileTest, LamellasOfTheWrittenFileFollowTheHelix) {
    s.drawnTeeth1 = 1;
    s.drawnTeeth2 = 1;
    s.nLam = 5;
    s.facewidth = 50;
    setHelix(s, 20);
    RecordingSink sink;
    composeMesh(s, nullptr, &sink);
    const std::vector<std::string> lines = crlfLines(written(s));
    // The root line of every plate: the line after the blank that follows each z line.
    std::vector<std::vector<double>> pinionRoot, wheelRoot;
    bool inWheel = false;
    // The bound i + 2 keeps the read of the root line inside the vector. The pinion's section
    // comes first, so every z line after the WHEEL heading belongs to the wheel.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i].find("WHEEL") != std::string::npos) inWheel = true;
        if (lines[i].rfind("z =", 0) == 0) (inWheel ? wheelRoot : pinionRoot).push_back(numbers(lines[i + 2]));
    }
    ASSERT_EQ(pinionRoot.size(), 6u);
    ASSERT_EQ(wheelRoot.size(), 6u);
    const ToothPoints& pinion = sink.ofGear(1)[0]->points;
    const ToothPoints& wheel = sink.ofGear(2)[0]->points;
    // Plate 0 is the placed tooth.
    EXPECT_EQ(pinionRoot[0][2], std::stod(coordText(pinion.root.x[1][0])));
    EXPECT_EQ(pinionRoot[0][3], std::stod(coordText(pinion.root.y[1][0])));
    EXPECT_NEAR(wheelRoot[0][3], wheel.root.y[1][0], 1e-11);
    // Over 10 of facewidth the helix moves 10 * tan(beta) along a pitch circle of radius z * mn /
    // (2 * cos(beta)), which gives the angle 2 * 10 * sin(beta) / (z * mn). For z = 25, mn = 4 and
    // 20 degrees that is about 0.0684 rad per plate, or 0.342 rad at plate 5.
    const double twist1 = std::sin(s.beta) * 2 * 10 / (s.z1 * s.mn), twist2 = std::sin(s.beta) * 2 * 10 / (s.z2 * s.mn);
    for (std::size_t j = 0; j < 6; ++j) {
        // Each angle is taken about its own gear's centre: the origin for the pinion and y = aUsed
        // for the wheel. The differences are not unwrapped, so the plates must not cross the
        // negative x axis of their gear, where atan2 jumps by a full turn. The two gears turn in
        // opposite directions.
        const double a1 = std::atan2(pinionRoot[j][3], pinionRoot[j][2]) - std::atan2(pinionRoot[0][3], pinionRoot[0][2]);
        const double a2 = std::atan2(wheelRoot[j][3] - s.aUsed, wheelRoot[j][2]) -
                          std::atan2(wheelRoot[0][3] - s.aUsed, wheelRoot[0][2]);
        EXPECT_NEAR(a1, -static_cast<double>(j) * twist1, 1e-10) << "pinion plate " << j;  // clockwise
        EXPECT_NEAR(a2, static_cast<double>(j) * twist2, 1e-10) << "wheel plate " << j;
    }
}

// Once per tooth, also for teeth written in several parts, and on the calling thread.
TEST_F(DataFileTest, ProgressSeesEveryToothAndCanCancel) {
    s.drawnTeeth1 = 3;
    s.drawnTeeth2 = 2;
    for (const int points : {10, 200}) {
        SCOPED_TRACE(points);
        // Ten points without lamellas and 200 points with 20 lamellas must give the same calls,
        // because progress counts teeth and not the parts they are written in.
        s.n = s.np = static_cast<std::uint16_t>(points);
        s.nLam = points == 200 ? 20 : 0;
        for (const int workers : {0, 2}) {
            std::vector<std::pair<int, int>> calls;
            StringSink sink;
            const std::thread::id caller = std::this_thread::get_id();
            // The callback fills a plain vector without a lock, which is correct just because it
            // runs on the calling thread; the check inside it holds the writer to that.
            const ProgressCallback record = [&calls, caller](int done, int total) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                calls.emplace_back(done, total);
                return true;
            };
            EXPECT_EQ(writeContourData(s, "p.dat", sink, record, workers), WriteOutcome::Written);
            const std::vector<std::pair<int, int>> expected = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
            EXPECT_EQ(calls, expected) << "workers " << workers;
            std::vector<int> cancelledCalls;
            StringSink cancelled;
            const ProgressCallback cancel = [&cancelledCalls](int done, int) {
                cancelledCalls.push_back(done);
                // The answer turns false at the second tooth. The expected calls {1, 2} show that
                // the writer asks no more after that, and the shorter text shows that the
                // remaining teeth are not written.
                return done < 2;
            };
            EXPECT_EQ(writeContourData(s, "p.dat", cancelled, cancel, workers), WriteOutcome::Cancelled);
            EXPECT_EQ(cancelledCalls, (std::vector<int>{1, 2})) << "workers " << workers;
            EXPECT_LT(cancelled.text.size(), sink.text.size());
        }
    }
}

TEST_F(DataFileTest, TooManyTeethAreRefusedBeforeAnythingIsWritten) {
    struct Case { int teeth1, teeth2; const char* message; const char* field; };
    // The limit is 200 teeth for each gear: 201 is refused, while the 200 pinion teeth of the
    // second case pass. In the first case both counts are too high, yet one message appears,
    // because the pinion is checked first.
    const Case cases[] = {{201, 300, kTooManyPinionTeeth, "Main.Edit19"}, {200, 201, kTooManyWheelTeeth, "Main.Edit20"}};
    for (const Case& c : cases) {
        RecordingView v;
        GearPairState t = s;
        // The copied state would go on reporting to the fixture's view. With its own recorder each
        // case can expect exactly one message and one change of focus.
        t.view = &v;
        t.drawnTeeth1 = c.teeth1;
        t.drawnTeeth2 = c.teeth2;
        EXPECT_FALSE(saveDataFile(t, scratch.at("many.dat"), "many.dat"));
        ASSERT_EQ(v.messages.size(), 1u);
        EXPECT_EQ(v.messages[0].first, kErrorCaption);
        EXPECT_EQ(v.messages[0].second, c.message);
        EXPECT_EQ(v.focusChanges, std::vector<std::string>{c.field});
        EXPECT_EQ(t.inputError, 1);
    }
    EXPECT_TRUE(scratch.names().empty());
}

TEST_F(DataFileTest, SaveWritesTheFileAndReplacesAnOldOne) {
    const std::string path = scratch.at("mesh.dat");
    putFile(path, "old");
    s.nLam = 2;
    // The copy is taken before the save, which may change the state, so the expected text comes
    // from the same starting values.
    GearPairState copy = s;
    EXPECT_TRUE(saveDataFile(s, path, "mesh.dat"));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(s.savingData, 0);
    EXPECT_EQ(fileContents(path), written(copy, "mesh.dat"));
    // The old file's name is the single entry left in the folder, so no temporary file remains
    // after a successful save either.
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
}

TEST_F(DataFileTest, SaveIntoAMissingFolderReportsTheSystemError) {
    EXPECT_FALSE(saveDataFile(s, scratch.at("missing/mesh.dat"), "mesh.dat"));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, kErrorCaption);
    EXPECT_EQ(view.messages[0].second, scratch.at("missing/mesh.dat") + ": " + std::strerror(ENOENT));
    EXPECT_TRUE(scratch.names().empty());
}

// A write error in the middle of the file (the file size limit of the process).
TEST_F(DataFileTest, FailedWriteLeavesTheOldFileUntouched) {
    const std::string path = scratch.at("mesh.dat");
    putFile(path, "previous contents");
    // Forty teeth with 21 planes each make 840 blocks of coordinates, far more than the 100000
    // bytes allowed below, so the limit strikes in the middle of the contour.
    s.drawnTeeth1 = s.drawnTeeth2 = 20;
    s.nLam = 20;
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowering just the soft limit lets the process raise it again afterwards without special
    // rights.
    small.rlim_cur = 100000;
    // By default SIGXFSZ ends the process when a write goes past the limit. While it is ignored,
    // the write fails with EFBIG, and that is the error the message must name.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because a failing ASSERT leaves the test at once and
    // must not do so while the limit and the ignored signal still apply to the whole process.
    const bool saved = saveDataFile(s, path, "mesh.dat");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second, path + ": " + std::strerror(EFBIG));
    EXPECT_EQ(fileContents(path), "previous contents");
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
    EXPECT_EQ(s.savingData, 0);
}

TEST_F(DataFileTest, CancelledSaveLeavesTheOldFileUntouched) {
    const std::string path = scratch.at("mesh.dat");
    putFile(path, "previous contents");
    s.drawnTeeth1 = s.drawnTeeth2 = 5;
    // The callback stops the save at the third of ten teeth. A cancelled save returns false like a
    // failed one but shows no message.
    EXPECT_FALSE(saveDataFile(s, path, "mesh.dat", [](int done, int) { return done < 3; }));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(fileContents(path), "previous contents");
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
}

TEST_F(DataFileTest, ContourThatIsNotFiniteIsNotWritten) {
    const std::string path = scratch.at("mesh.dat");
    putFile(path, "previous contents");
    // The wheel's centre lies at y = aUsed, so this one value spoils every wheel coordinate as
    // well as the wheel's end of the meshing line.
    s.aUsed = std::nan("");
    // Only the wheel: its teeth are not numbers. Both gears: the meshing lines are not either.
    for (int teeth1 : {0, 2}) {
        // The view keeps its messages from one round to the next, so it is emptied for the count
        // of one to hold again.
        view.messages.clear();
        s.drawnTeeth1 = teeth1;
        s.drawnTeeth2 = 2;
        EXPECT_FALSE(saveDataFile(s, path, "mesh.dat"));
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].second, kNotFiniteContour);
        EXPECT_EQ(fileContents(path), "previous contents");
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
    }
}

TEST_F(DataFileTest, RefusedEntryLeavesNothingToSave) {
    // This is the flag that a refused number of teeth leaves set as well; while it stands, a save
    // returns false and creates no file.
    s.inputError = 1;
    EXPECT_FALSE(saveDataFile(s, scratch.at("mesh.dat"), "mesh.dat"));
    EXPECT_TRUE(scratch.names().empty());
}

// A named pipe, or a link to one, is left as it is: the save is refused before anything is created.
TEST_F(DataFileTest, SaveRefusesATargetThatIsNotARegularFile) {
    ASSERT_EQ(::mkfifo(scratch.at("pipe").c_str(), 0644), 0);
    // The link's target is relative and is resolved from the link's own folder, so it leads to the
    // pipe inside the scratch folder.
    ASSERT_EQ(::symlink("pipe", scratch.at("link").c_str()), 0);
    for (const char* name : {"pipe", "link"}) {
        view.messages.clear();
        const std::string path = scratch.at(name);
        // The refusal has to come before the target is opened: opening a pipe for writing waits
        // until someone reads from it, and the test would hang.
        EXPECT_FALSE(saveDataFile(s, path, name));
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].first, kErrorCaption);
        EXPECT_EQ(view.messages[0].second, path + kNotARegularFile);
        struct stat pipe {};
        ASSERT_EQ(::lstat(scratch.at("pipe").c_str(), &pipe), 0);
        EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
        EXPECT_EQ(scratch.names().size(), 2u);
        EXPECT_EQ(s.savingData, 0);
    }
}

// The file behind a symbolic link gets the new text and keeps its permission bits; the link stays.
TEST_F(DataFileTest, SaveWritesThroughASymbolicLink) {
    ASSERT_EQ(::mkdir(scratch.at("real").c_str(), 0755), 0);
    putFile(scratch.at("real/mesh.dat"), "previous contents");
    // Permission bits that a newly created file would not normally get show that they were carried
    // over from the old file.
    ASSERT_EQ(::chmod(scratch.at("real/mesh.dat").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("real/mesh.dat", scratch.at("mesh.dat").c_str()), 0);
    const std::string path = scratch.at("mesh.dat");
    GearPairState copy = s;
    EXPECT_TRUE(saveDataFile(s, path, path));
    EXPECT_TRUE(view.messages.empty());
    std::error_code notALink;
    // The overload with an error code returns an empty path if the link has been replaced by a
    // plain file, so the test reports a failed comparison instead of throwing.
    EXPECT_EQ(std::filesystem::read_symlink(path, notALink), "real/mesh.dat");
    EXPECT_EQ(fileContents(scratch.at("real/mesh.dat")), written(copy, path));
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    // The folder behind the link is looked at too, since a leftover temporary file could lie there
    // and not beside the link.
    EXPECT_EQ(scratch.names("real"), std::vector<std::string>{"mesh.dat"});
}

// The temporary file of the save does not lengthen the name: a name of 250 bytes is saved.
TEST_F(DataFileTest, SaveIntoANameNearTheLongestOne) {
    // 246 letters and ".dat" make 250 bytes. File systems commonly allow 255, so a temporary name
    // built by adding more than five characters to this one could not be created.
    const std::string name = std::string(246, 'm') + ".dat";
    GearPairState copy = s;
    EXPECT_TRUE(saveDataFile(s, scratch.at(name), name));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(fileContents(scratch.at(name)), written(copy, name));
    EXPECT_EQ(scratch.names(), std::vector<std::string>{name});
}

// Ctrl-C or kill in the middle of a save ends the program; its folder holds the earlier file alone.
TEST_F(DataFileTest, SignalDuringTheSaveLeavesNothingBehind) {
    const std::string path = scratch.at("mesh.dat");
    putFile(path, "previous contents");
    s.drawnTeeth1 = s.drawnTeeth2 = 5;
    for (int signal : {SIGINT, SIGTERM}) {
        // The signal has to end a whole process, so the save runs in a child. The child has its
        // own copy of the state but shares the scratch folder, where the parent looks afterwards.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A shell may start the tests with SIGINT ignored; a user's Ctrl-C is not.
            struct sigaction current {};
            ::sigaction(signal, nullptr, &current);
            if (current.sa_handler == SIG_IGN) std::signal(signal, SIG_DFL);
            const ProgressCallback interrupt = [signal](int done, int) {
                // Raising the signal from the callback puts it at a fixed point, after the third
                // of ten teeth, when the save is under way and the target is not yet replaced.
                if (done == 3) ::raise(signal);
                return true;
            };
            saveDataFile(s, path, "mesh.dat", interrupt, 0);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The parent must see a death by this very signal. A child that survives it leaves through
        // _exit(0), which keeps it from running the remaining tests or the fixture's clean-up, and
        // then fails this check.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(fileContents(path), "previous contents");
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
    }
}

} // namespace
} // namespace gerolan
