// Where a window opens beside the main window: right of it, else left of it, else over the fewest of its fields.
#include <gtest/gtest.h>

#include "app/WindowBeside.h"

namespace gerolan {
namespace {

TEST(WindowBeside, RightOfTheMainWindowElseLeftElseOverTheFewestFields) {
    const QRect wide(0, 0, 1920, 1040);
    const QSize map(900, 600);
    struct Case {
        const char* name;
        QRect available, main;
        std::vector<QRect> fields, keptClear;
        QPoint expected;
    };
    // A main window at (500, 100) with a column of fields on its left and one low on its right.
    const std::vector<QRect> twoColumns = {{510, 150, 90, 150}, {1200, 600, 90, 90}};
    const std::vector<QRect> apart = {{100, 300, 100, 20}, {800, 300, 100, 20}};
    const Case cases[] = {
        {"room on the right, tops aligned", wide, {0, 200, 800, 600}, {}, {}, {800, 200}},
        {"room on the right only by raising it", wide, {0, 700, 800, 600}, {}, {}, {800, 440}},
        {"room on the left only", wide, {1020, 0, 800, 600}, {}, {}, {120, 0}},
        {"no room: right of the left column, above the low field", wide, {500, 100, 800, 600}, twoColumns, {}, {1020, 0}},
        // Every place covers one of two fields: the one of x1 and x2 stays clear.
        {"no room, one field covered either way", {0, 0, 1000, 700}, {0, 0, 1000, 700}, apart, {}, {300, 0}},
        {"no room, the shift field kept clear", {0, 0, 1000, 700}, {0, 0, 1000, 700}, apart, {apart[1]}, {100, 0}},
    };
    for (const Case& c : cases) {
        const QSize frame = c.available.width() == 1000 ? QSize(700, 700) : map;
        EXPECT_EQ(placeBeside(c.main, frame, c.available, c.fields, c.keptClear), c.expected) << c.name;
    }
}

} // namespace
} // namespace gerolan
