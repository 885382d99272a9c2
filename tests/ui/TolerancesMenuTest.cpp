// Tools > "Tolerances...": the allowances typed in one window, each through its entry, and the
// Results window's parts that follow them: the limits, the backlash range with its jam warning
// and the drawing data, each copied as a table.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTableWidget>

#include <sstream>

#include "analysis/ui/ResultsWindow.h"
#include "app/TolerancesMenu.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

class TolerancesMenuTest : public MainWindowTest {
protected:
    void type(const ToleranceTexts& texts) {
        program->tolerancesMenu->askTolerances = [this, texts](const ToleranceTexts& current) {
            shown.push_back(current);
            return std::optional<ToleranceTexts>(texts);
        };
        tolerances()->trigger();
    }
    QAction* tolerances() { return menuCommand("&Tools", "&Tolerances..."); }
    // The cell of the part's row whose name starts with `name`, in `column`.
    std::string cellOf(QTableWidget& table, const std::string& name, int column) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, 0)->text().toStdString().rfind(name, 0) == 0) return table.item(row, column)->text().toStdString();
        ADD_FAILURE() << name;
        return {};
    }
    std::vector<ToleranceTexts> shown;
};

// Both gears' thickness allowances and the centre distance's, a pair of them lowered below the
// lower one in force (entered lower first), then a refused one that keeps its value and says why.
TEST_F(TolerancesMenuTest, TheAllowancesAreEnteredFromTheToolsMenu) {
    ASSERT_NE(tolerances(), nullptr);
    type({"-0.05", "-0.1", "0", "-0.08", "0.03", "-0.01"});
    EXPECT_EQ(state().Asne1, -0.05);
    EXPECT_EQ(state().Asni1, -0.1);
    EXPECT_EQ(state().Asni2, -0.08);
    EXPECT_EQ(state().Aae, 0.03);
    EXPECT_EQ(state().Aai, -0.01);
    type({"-0.2", "-0.3", "0", "-0.08", "0.03", "-0.01"});
    EXPECT_EQ(state().Asne1, -0.2);
    EXPECT_EQ(state().Asni1, -0.3);
    EXPECT_TRUE(messages.empty()) << messages.front().second;
    type({"-0.2", "-0.1", "0", "-0.08", "0.03", "-0.01"});
    EXPECT_EQ(state().Asni1, -0.3) << "a lower allowance above the upper one is refused";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "  Error !");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (ToleranceTexts{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(shown[2].Asne1, "-0.2");
    program->tolerancesMenu->askTolerances = [](const ToleranceTexts&) { return std::optional<ToleranceTexts>(); };
    tolerances()->trigger();
    EXPECT_EQ(state().Asne1, -0.2) << "Cancel changes nothing";
}

// The Results window's parts follow the allowances: the limits of each gear, the backlash range
// with the jam warning where the thicker teeth leave no play, and the drawing data; Copy takes
// the part shown.
TEST_F(TolerancesMenuTest, TheResultsWindowShowsTheLimitsTheBacklashAndTheDrawingData) {
    QAction* results = menuCommand("&View", "&Results");
    ASSERT_NE(results, nullptr);
    results->trigger();
    ResultsWindow& window = *program->results;
    ASSERT_EQ(window.parts()->count(), 3);
    EXPECT_EQ(window.parts()->tabText(1), "&Tolerances");
    EXPECT_EQ(window.parts()->tabText(2), "&Drawing data");
    type({"0.05", "0", "0", "0", "0", "0"});
    QTableWidget& limits = *window.toleranceTable();
    EXPECT_EQ(cellOf(limits, "Upper allowance of the tooth thickness", 1), "0.0500");
    EXPECT_NE(cellOf(limits, "Span measurement at the upper thickness", 1), cellOf(limits, "Span measurement at the lower thickness", 1));
    EXPECT_EQ(cellOf(limits, "Smallest circumferential backlash", 3).rfind("the teeth can jam: the smallest backlash is ", 0), 0u);
    type({"-0.05", "-0.1", "-0.05", "-0.1", "0", "0"});
    EXPECT_EQ(cellOf(limits, "Smallest circumferential backlash", 3), "");
    EXPECT_EQ(cellOf(*window.drawingTable(), "Upper allowance of the tooth thickness", 2), "-0.0500");
    window.parts()->setCurrentIndex(2);
    window.copyToClipboard();
    std::istringstream copied(QApplication::clipboard()->text().toStdString());
    std::string line;
    std::getline(copied, line);
    EXPECT_EQ(line, "Quantity\tSymbol\tUnit\tPinion\tWheel\tWarning");
    std::getline(copied, line);
    EXPECT_EQ(line.rfind("Number of teeth", 0), 0u) << line;
}

} // namespace
} // namespace gerolan
