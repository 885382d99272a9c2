// Design files that cannot be opened are refused as a whole with a message that says why, and
// every byte mutation of a valid file is either refused so or opens to a pair whose own design
// opens to it again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesignFile.h"
#include "design/DesignOpen.h"
#include "tests/design/DesignSessions.h"

namespace gerolan {
namespace {

std::string internalDesign() {
    std::ostringstream err;
    const auto session = typedSession({{"z1", "17"}, {"z2", "-60"}, {"z0", "20"}, {"x0", "0.1"}}, err);
    std::string problem;
    return writeDesign(session->state(), problem);
}

struct Hostile {
    const char* name;
    std::string text;
    const char* refusal;  // a part of the message
};

TEST(DesignRead, HostileFilesAreRefusedWithTheirReason) {
    const std::string valid = startDesign();
    const std::vector<Hostile> cases = {
        {"empty", "", "not a JSON document"},
        {"truncated", valid.substr(0, valid.size() / 2), "not a JSON document"},
        {"NaN written as text", replaced(valid, "\"x1\": 0", "\"x1\": NaN"), "not a JSON document"},
        {"deeply nested", std::string(100000, '['), "nested deeper than 16 levels"},
        {"nested inside an entry", replaced(valid, "\"x1\": 0", "\"x1\": [[0]]"), "\"x1\" must be a number"},
        {"an array", "[1, 2]", "not a Gerolan design file"},
        {"another format", replaced(valid, "gerolan-design", "gerolan-data"),
         "not a Gerolan design file (format \"gerolan-data\")"},
        {"no format", replaced(valid, "\"format\": \"gerolan-design\",", ""), "no \"format\""},
        {"a newer version", replaced(valid, "\"version\": 1", "\"version\": 2"), "version 2 is newer"},
        {"a version as text", replaced(valid, "\"version\": 1", "\"version\": \"1\""), "\"version\" must be a number"},
        {"a version that is no whole number", replaced(valid, "\"version\": 1", "\"version\": 1.5"),
         "unknown version 1.5"},
        {"an unknown key", replaced(valid, "\"z1\": 25", "\"z9\": 25"), "unknown key \"z9\""},
        {"a member without an entry", replaced(valid, "\"z1\": 25", "\"xlim\": 25"), "unknown key \"xlim\""},
        {"an unknown top key", replaced(valid, "\"version\": 1,", "\"version\": 1, \"author\": \"x\","),
         "unknown key \"author\""},
        {"a missing key", replaced(valid, "\"np\": 4,", ""), "missing key \"np\""},
        {"no entries", "{\"format\": \"gerolan-design\", \"version\": 1}", "missing key \"entries\""},
        {"a duplicate key", replaced(valid, "\"z1\": 25,", "\"z1\": 25, \"z1\": 30,"), "duplicate key \"z1\""},
        {"a duplicate top key", replaced(valid, "\"version\": 1,", "\"version\": 1, \"version\": 1,"),
         "duplicate key \"version\""},
        {"a string where a number belongs", replaced(valid, "\"z1\": 25", "\"z1\": \"25\""), "\"z1\" must be a number"},
        {"a number where a name belongs", replaced(valid, "\"helixHand\": \"prava\"", "\"helixHand\": 1"),
         "\"helixHand\" must be a name"},
        {"true for a box", replaced(valid, "\"chamfer1On\": 0", "\"chamfer1On\": true"), "\"chamfer1On\" must be a number"},
        {"a box that is neither 0 nor 1", replaced(valid, "\"chamfer1On\": 0", "\"chamfer1On\": 2"),
         "chamfer1On=2: chamfer1On takes 0 or 1"},
        {"an unknown choice", replaced(valid, "\"Direct\"", "\"Sideways\""), "BacklashMethod takes one of"},
        {"a cutter of an external pair", replaced(valid, "\"z1\": 25,", "\"z1\": 25, \"z0\": 30,"),
         "\"z0\" belongs to the Fellows cutter"},
        {"a cutter missing from an internal pair", replaced(internalDesign(), "\"x0\": 0.1,", ""),
         "missing key \"x0\""},
        {"larger than 1 MB", valid + std::string(kLargestDesignFile, ' '), "larger than 1 MB"},
        {"text after the document", valid + "x", "not a JSON document"},
        {"a NUL byte and text after the document", valid + std::string("\0garbage", 8), "not a JSON document"},
    };
    for (const Hostile& c : cases) {
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(c.text, shown);
        EXPECT_FALSE(opening.session) << c.name;
        EXPECT_NE(opening.refusal.find(c.refusal), std::string::npos) << c.name << ": " << opening.refusal;
    }
}

// A value the entry rules refuse is named with its key, its value and the entry's own message.
TEST(DesignRead, EntryRefusalsNameKeyValueAndMessage) {
    const std::string valid = startDesign();
    const std::vector<Hostile> cases = {
        {"too few teeth", replaced(valid, "\"z1\": 25", "\"z1\": 3"),
         "z1=3: Pinion teeth number must be greater than 3."},
        {"a number beyond a double", replaced(valid, "\"mn\": 4", "\"mn\": 1e400"),
         "not a JSON document: number overflow parsing '1e400'"},
        {"a huge number", replaced(valid, "\"omega\": 1", "\"omega\": -1e300"), "omega=-1e300: Invalid input of pinion rotation angle"},
        {"a negative module", replaced(valid, "\"mn\": 4", "\"mn\": -4"), "mn=-4: Invalid input of normal module mn."},
        {"beyond the critical sum", replaced(valid, "\"x1\": 0", "\"x1\": -3"),
         "x1=-3: Sum of Addendum Modification Coefficients x1+x2 is equal or less than critical"},
        {"a helix angle that is not a number",
         replaced(valid, "\"betaDeg\": 0", "\"betaDeg\": -1"),
         "betaDeg=-1: Invalid input of the helix angle beta at reference cylinder. \nIt must be given in decimal form."},
        {"too many plates", replaced(valid, "\"nLam\": 0", "\"nLam\": 900"),
         "nLam=900: Number of lamels must not be greater than 200."},
        {"a rim inside the root circle", replaced(valid, "\"rimDiameter2\": 0", "\"rimDiameter2\": 5"), "rimDiameter2=5: "},
        {"a tolerance beyond the largest", replaced(valid, "\"exportTolerance\": 5e-04", "\"exportTolerance\": 0.2"),
         "exportTolerance=0.2: The export tolerance must be from 0.000001 to 0.1 mm."},
    };
    for (const Hostile& c : cases) {
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(c.text, shown);
        EXPECT_FALSE(opening.session) << c.name;
        EXPECT_NE(opening.refusal.find(c.refusal), std::string::npos) << c.name << ": " << opening.refusal;
    }
}

// A design written before the export tolerance was kept in designs opens with its start value.
TEST(DesignRead, ADesignWithoutTheExportToleranceKeepsItsStartValue) {
    std::ostringstream err;
    const auto session = typedSession({{"exportTolerance", "0.002"}}, err);
    std::string problem;
    const std::string withTolerance = writeDesign(session->state(), problem);
    ASSERT_NE(withTolerance.find("\"exportTolerance\": 0.002"), std::string::npos) << withTolerance;
    std::ostringstream shown;
    EXPECT_EQ(openDesignText(withTolerance, shown).session->state().exportTolerance, 0.002);
    const DesignOpening older = openDesignText(replaced(startDesign(), "\"exportTolerance\": 5e-04,", ""), shown);
    ASSERT_TRUE(older.session) << older.refusal;
    EXPECT_EQ(older.session->state().exportTolerance, 0.0005);
}

// Every mutation is refused with a message, or opens to a pair whose own design opens to the
// same pair: nothing reaches a state that the entries could not type.
TEST(DesignRead, MutatedFilesAreRefusedOrOpenConsistently) {
    const std::vector<std::string> valid = {startDesign(), internalDesign()};
    std::mt19937_64 rng(0x6D7574617465ULL);
    const std::string alphabet = "0123456789.-+eE\"{}[],: aznN\\\x01\xff";
    int opened = 0;
    for (int round = 0; round < 600; ++round) {
        std::string text = valid[round % valid.size()];
        const int mutations = 1 + static_cast<int>(rng() % 3);
        for (int m = 0; m < mutations; ++m) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
            case 1: text.erase(at, 1); break;
            default: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            }
        }
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(text, shown);
        if (!opening.session) {
            EXPECT_FALSE(opening.refusal.empty()) << text;
            continue;
        }
        ++opened;
        EXPECT_EQ(opening.session->state().inputError, 0) << text;
        std::string problem;
        const std::string again = writeDesign(opening.session->state(), problem);
        const DesignOpening reopened = openDesignText(again, shown);
        ASSERT_TRUE(reopened.session) << reopened.refusal << "\n" << again;
        EXPECT_EQ(writeDesign(reopened.session->state(), problem), again) << text;
    }
    EXPECT_GT(opened, 0) << "some mutations (a digit for a digit) leave a valid design";
}

TEST(DesignRead, WrittenFileHoldsEveryInputOnceInOrder) {
    const DesignReading external = readDesign(startDesign());
    const DesignReading internal = readDesign(internalDesign());
    ASSERT_EQ(external.refusal, "");
    ASSERT_EQ(internal.refusal, "");
    EXPECT_EQ(external.entries.size(), designMembers(false).size());
    EXPECT_EQ(internal.entries.size(), designMembers(true).size());
    EXPECT_EQ(external.entries.front().member->name, "z1");
    EXPECT_EQ(external.entries.back().member->name, "mapNodes") << "the settings of the exports and results come last";
}

// A negative zero is written so that it is read as one.
TEST(DesignRead, NegativeZeroStaysNegative) {
    std::ostringstream err;
    const auto session = typedSession({{"x1", "-0"}}, err);
    ASSERT_TRUE(session);
    std::string problem;
    const std::string text = writeDesign(session->state(), problem);
    EXPECT_NE(text.find("\"x1\": -0.0"), std::string::npos) << text;
    std::ostringstream shown;
    const DesignOpening opening = openDesignText(text, shown);
    ASSERT_TRUE(opening.session) << opening.refusal;
    EXPECT_TRUE(std::signbit(opening.session->state().x1));
}

} // namespace
} // namespace gerolan
