// The results window: opened from the View menu, following every accepted entry, copied as text.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "analysis/ui/ResultsWindow.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

// Opens the results window from the View menu, enters a new tooth count in the main window and
// checks that the table and the copied text show the new values without the window being opened
// again.
class ResultsWindowTest : public MainWindowTest {
protected:
    QAction* resultsAction() {
        for (QAction* top : frame().menuBar()->actions())
            if (top->text() == "&View")
                for (QAction* item : top->menu()->actions())
                    if (item->text() == "&Results") return item;
        return nullptr;
    }
    // The cell must hold an item: QTableWidget returns null for a cell that was never filled.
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
    // The diameter grows by 4 mm a tooth: 100 mm becomes 120 mm at 30 teeth.
    EXPECT_EQ(cellText(0, 2), "120.0000");
    program->results->copyToClipboard();
    const std::string copied = QApplication::clipboard()->text().toStdString();
    // Only the beginning of the text is compared. The empty warning still has its tab before the
    // line break, so each row keeps five columns.
    EXPECT_EQ(copied.rfind("Quantity\tUnit\tPinion\tWheel\tWarning\nd\tmm\t120.0000\t188.0000\t\n", 0), 0u) << copied;
}

} // namespace
} // namespace gerolan
