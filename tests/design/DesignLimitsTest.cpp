// The reader's limits at exactly their bounds: the largest text and the deepest nesting are
// read, one byte or one level more is refused; the version the program writes is the only one
// it opens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/DesignFile.h"
#include "design/DesignOpen.h"
#include "tests/design/DesignSessions.h"

namespace gerolan {
namespace {

// The design padded with blanks after its closing brace to `size` bytes.
std::string paddedTo(const std::string& design, std::size_t size) {
    return design + std::string(size - design.size(), ' ');
}

// The entry x1 held in `levels` arrays: with the document's object and its entries' object the
// value is nested levels + 2 deep.
std::string x1NestedIn(const std::string& design, int levels) {
    return replaced(design, "\"x1\": 0", "\"x1\": " + std::string(levels, '[') + "0" + std::string(levels, ']'));
}

struct AtBound {
    const char* name;
    std::string text;
    const char* refusal;  // a part of the message; null when the file opens
};

TEST(DesignLimits, TheBoundsAreReadAndOneBeyondIsRefused) {
    const std::string valid = startDesign();
    const std::vector<AtBound> cases = {
        {"exactly 1 MB", paddedTo(valid, kLargestDesignFile), nullptr},
        {"1 MB and one byte", paddedTo(valid, kLargestDesignFile + 1), "larger than 1 MB"},
        // At 16 levels the reader goes on to the value and refuses it as no number.
        {"nested 16 deep", x1NestedIn(valid, kDeepestDesignNesting - 2), "\"x1\" must be a number"},
        {"nested 17 deep", x1NestedIn(valid, kDeepestDesignNesting - 1), "nested deeper than 16 levels"},
        {"version 1", valid, nullptr},
        {"version 0", replaced(valid, "\"version\": 1", "\"version\": 0"), "unknown version 0"},
        {"version -1", replaced(valid, "\"version\": 1", "\"version\": -1"), "unknown version -1"},
    };
    for (const AtBound& c : cases) {
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(c.text, shown);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(opening.session) << c.name << ": " << opening.refusal;
        } else {
            EXPECT_FALSE(opening.session) << c.name;
            EXPECT_NE(opening.refusal.find(c.refusal), std::string::npos) << c.name << ": " << opening.refusal;
        }
    }
}

} // namespace
} // namespace gerolan
