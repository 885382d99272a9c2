// The results table as the window shows it and "Copy" hands it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "analysis/ResultsTable.h"
#include "core/RefreshCycle.h"
#include "support/RecordingView.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

// The row of the symbol, or of the words where the row has no symbol.
const ResultRow& rowOf(const std::vector<ResultRow>& rows, const std::string& quantity) {
    // The first row that matches by either name wins. The reference returned points into the
    // caller's vector, so it is valid only as long as that vector lives.
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ResultRow& r) { return r.symbol == quantity || r.quantity == quantity; });
    EXPECT_NE(found, rows.end()) << quantity;
    return *found;
}

// The state holds a plain pointer to the view, so the view is a member declared before it and
// outlives it. No pair is set here; each test puts its own.
struct ResultsTableTest : ::testing::Test {
    RecordingView view;
    GearPairState s;
    void SetUp() override { s.view = &view; }
};

TEST_F(ResultsTableTest, GearsSideBySideWithUnits) {
    putStartPair(s);
    updateContactRatio(s);
    const std::vector<ResultRow> rows = resultRows(s);
    const ResultRow& d = rowOf(rows, "d");
    EXPECT_EQ(d.quantity, "Reference diameter");
    EXPECT_EQ(d.unit, "mm");
    // Four teeth-by-module checks in one: 25 teeth * 4 mm = 100 mm here and 47 * 4 mm = 188 mm for
    // the wheel, printed with four decimals.
    EXPECT_EQ(d.pinion, "100.0000");
    EXPECT_EQ(d.wheel, "188.0000");
    EXPECT_EQ(rowOf(rows, "Undercut").pinion, "no");
    EXPECT_EQ(rowOf(rows, "εα").pinion, "1.6777");
    EXPECT_EQ(rowOf(rows, "εγ").pinion, "1.6777") << "a spur pair overlaps nothing";
    EXPECT_EQ(rowOf(rows, "san").warning, "");
}

TEST_F(ResultsTableTest, InternalWheelHasNoSpanMeasurement) {
    putInternalStartPair(s);
    const std::vector<ResultRow> rows = resultRows(s);
    EXPECT_EQ(rowOf(rows, "Wk").wheel, "-");
    EXPECT_EQ(rowOf(rows, "k").wheel, "-");
    EXPECT_NE(rowOf(rows, "Wk").pinion, "-");
}

TEST_F(ResultsTableTest, PointedTipIsWarned) {
    putStartPair(s);
    s.z1 = 10;
    s.x1 = 0.8;
    // The teeth and the shift are written straight into the state, so the sizes that depend on
    // them must be computed again before the rows are built.
    recomputeGeometry(s);
    const std::string warning = rowOf(resultRows(s), "san").warning;
    // rfind from position 0 tests the beginning only, so further text may follow. The limit is 0.2
    // * 4 mm = 0.8 mm.
    EXPECT_EQ(warning.rfind("pinion: tip thinner than 0.2 mn = 0.8000 mm (pointed tooth)", 0), 0u) << warning;
    // Only the limit changes, not the tooth, so no new computation is needed: 0.65 * 4 mm = 2.6
    // mm.
    s.sanMinStar = 0.65;
    const std::string set = rowOf(resultRows(s), "san").warning;
    EXPECT_EQ(set.rfind("pinion: tip thinner than 0.65 mn = 2.6000 mm (pointed tooth)", 0), 0u) << "the limit as set: " << set;
}

// A ball off the active flank is measured and warned of; one too wide to sit between the internal
// wheel's flanks is not measured at all.
TEST_F(ResultsTableTest, BallsOffTheFlanksAreWarned) {
    putInternalStartPair(s);
    s.DM1 = 14;
    s.DM2 = 12;
    const std::vector<ResultRow> rows = resultRows(s);
    const ResultRow& mdk = rowOf(rows, "MdK");
    EXPECT_NE(mdk.pinion, "-");
    EXPECT_EQ(mdk.wheel, "-");
    // Both gears share the row's one warning field, the pinion first, parted by a semicolon.
    EXPECT_EQ(mdk.warning, "pinion: balls touch outside the active flank; wheel: balls find no place on the flanks");
    s.DM1 = 0;
    s.DM2 = 8;
    EXPECT_EQ(rowOf(resultRows(s), "MdK").warning, "");
}

TEST_F(ResultsTableTest, CopiedTextHasAHeaderAndSixFieldsPerRowNamedInWords) {
    putStartPair(s);
    const std::vector<ResultRow> rows = resultRows(s);
    std::istringstream text(tabSeparated(rows));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "Quantity\tSymbol\tUnit\tPinion\tWheel\tWarning");
    std::size_t count = 0;
    while (std::getline(text, line)) {
        // Five tabs part six fields; a row without a warning keeps its last tab.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
        ++count;
    }
    EXPECT_EQ(count, rows.size());
    EXPECT_NE(tabSeparated(rows).find("Reference diameter\td\tmm\t100.0000\t188.0000\t\n"), std::string::npos);
}

} // namespace
} // namespace gerolan
