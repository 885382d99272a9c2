// The results window: opened from the View menu, following every accepted entry, copied as text.
#include <QAction>
#include <QClipboard>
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
    QAction* resultsAction() {
        for (QAction* top : frame().menuBar()->actions())
            if (top->text() == "&View")
                for (QAction* item : top->menu()->actions())
                    if (item->text() == "&Results") return item;
        return nullptr;
    }
    std::string cellText(int row, int column) {
        return program->results->table()->item(row, column)->text().toStdString();
    }
};

TEST_F(ResultsWindowTest, FollowsEveryAcceptedEntry) {
    ASSERT_NE(resultsAction(), nullptr);
    resultsAction()->trigger();
    ASSERT_TRUE(program->results->isVisible());
    EXPECT_EQ(cellText(0, 0), "d");
    EXPECT_EQ(cellText(0, 2), "100.0000");
    enter(1, "30");
    EXPECT_EQ(cellText(0, 2), "120.0000");
    program->results->copyToClipboard();
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind("Quantity\tUnit\tPinion\tWheel\tWarning\nd\tmm\t120.0000\t188.0000\t\n", 0), 0u) << copied;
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

} // namespace
} // namespace gerolan
