// The results window: opened from the View menu, following every accepted entry, copied as text.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "analysis/ResultsTable.h"
#include "analysis/ui/ResultsWindow.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

class ResultsWindowTest : public MainWindowTest {
protected:
    QAction* resultsAction() { return menuCommand("&View", "&Results"); }
    std::string cellText(int row, int column) {
        return program->results->table()->item(row, column)->text().toStdString();
    }
    std::vector<std::string> column(int number) {
        std::vector<std::string> texts;
        for (int row = 0; row < program->results->table()->rowCount(); ++row) texts.push_back(cellText(row, number));
        return texts;
    }
    QLabel& refusalLine() { return *program->results->refusalLine(); }
};

TEST_F(ResultsWindowTest, FollowsEveryAcceptedEntry) {
    ASSERT_NE(resultsAction(), nullptr);
    resultsAction()->trigger();
    ASSERT_TRUE(program->results->isVisible());
    EXPECT_EQ(cellText(0, 0), "Reference diameter");
    EXPECT_EQ(cellText(0, 2), "100.0000");
    enter(1, "30");
    EXPECT_EQ(cellText(0, 2), "120.0000");
    program->results->copyToClipboard();
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind("Quantity\tSymbol\tUnit\tPinion\tWheel\tWarning\nReference diameter\td\tmm\t120.0000\t188.0000\t\n", 0), 0u) << copied;
}

// Every cell shows its row's text in its own column: the wheel's values (d2 = 47 * 4, then
// 50 * 4) under Wheel, and each row as the results give it.
TEST_F(ResultsWindowTest, EachGearInItsOwnColumn) {
    resultsAction()->trigger();
    ASSERT_TRUE(program->results->isVisible());
    EXPECT_EQ(cellText(0, 3), "188.0000");
    enter(2, "50");
    EXPECT_EQ(cellText(0, 2), "100.0000");
    EXPECT_EQ(cellText(0, 3), "200.0000");
    const std::vector<ResultRow> rows = resultRows(state());
    ASSERT_EQ(program->results->table()->rowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.quantity);
        const std::string shown[] = {row.quantity, row.unit, row.pinion, row.wheel, row.warning};
        for (int column = 0; column < 5; ++column) EXPECT_EQ(cellText(i, column), shown[column]) << column;
    }
}

// A refused entry leaves its number in the pair with the geometry of the pair before it: the
// table keeps the pair last computed from accepted entries, and one line names the refusal.
TEST_F(ResultsWindowTest, ARefusedEntryKeepsTheLastAcceptedPairAndSaysSo) {
    resultsAction()->trigger();
    enter(1, "17");
    const std::vector<std::string> pinion = column(2), wheel = column(3), warnings = column(4);
    EXPECT_FALSE(refusalLine().isVisible());
    for (const char* refused : {"2", "abc"}) {
        enter(1, refused);
        ASSERT_EQ(state().inputError, 1);
        EXPECT_EQ(column(2), pinion) << refused;
        EXPECT_EQ(column(3), wheel) << refused;
        EXPECT_EQ(column(4), warnings) << refused;
        EXPECT_TRUE(refusalLine().isVisible());
        EXPECT_EQ(refusalLine().text().toStdString(),
                  std::string("Refused z1 = ") + refused + ": " + messages.back().second);
    }
    // A window opened while the entry stands refused shows the same.
    program->results->hide();
    resultsAction()->trigger();
    EXPECT_EQ(column(2), pinion);
    EXPECT_TRUE(refusalLine().isVisible());
    enter(1, "30");
    EXPECT_EQ(cellText(0, 2), "120.0000");
    EXPECT_FALSE(refusalLine().isVisible());
}

} // namespace
} // namespace gerolan
