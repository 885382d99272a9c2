// The CAD menu of the main window's frame: the export follows the field being typed in, and a
// refused entry stops it before its save dialog.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/DesignMenu.h"
#include "app/ExportMenu.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

class ExportMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        program->exportMenu->chooseFile = [this](const QString&, const QString& filter) {
            filters.push_back(filter.toStdString());
            return QString::fromStdString(path);
        };
    }

    ScratchFolder scratch{"cad-menu"};
    // The STEP export is written here too, since the command decides the contents and not the
    // ending of the name.
    std::string path = scratch.at("export.dxf");
    std::vector<std::string> filters;
};

TEST_F(ExportMenuTest, ExportTakesTheValueBeingTypedFirst) {
    QAction* exportDxf = menuCommand("&File", "Export D&XF...");
    ASSERT_NE(exportDxf, nullptr);
    typeInto(1, "30");
    exportDxf->trigger();
    EXPECT_EQ(state().z1, 30);
    EXPECT_EQ(filters, std::vector<std::string>{"DXF files (*.dxf)"});
    const std::string text = fileContents(path);
    EXPECT_NE(text.find("AC1009"), std::string::npos);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExportMenuTest, StepExportWritesBothSolids) {
    QAction* exportStep = menuCommand("&File", "Export S&TEP...");
    ASSERT_NE(exportStep, nullptr);
    enter(19, "1");
    exportStep->trigger();
    EXPECT_EQ(filters, std::vector<std::string>{"STEP files (*.step *.stp)"});
    const std::string text = fileContents(path);
    EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(text.find("'Pinion'"), std::string::npos);
    EXPECT_NE(text.find("'Wheel'"), std::string::npos);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExportMenuTest, ARefusedEntryStopsTheExportBeforeItsDialog) {
    typeInto(1, "0");
    menuCommand("&File", "Export D&XF...")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "Pinion teeth number must be greater than 3.");
    EXPECT_TRUE(filters.empty());
    EXPECT_EQ(focused(), field(1));
    menuCommand("&File", "Export D&XF...")->trigger();
    EXPECT_TRUE(filters.empty()) << "the field stays refused";
    EXPECT_EQ(fileContents(path), "");
}

// A field left with its value refused keeps the focus. A menu command chosen then with the mouse
// says the refusal again and leaves the focus there; the keyboard's way to the menu bar (Alt)
// leaves the field and says it just the same.
TEST_F(ExportMenuTest, AMenuCommandWhileAnEntryStandsRefusedSaysItsMessageAgain) {
    int designDialogs = 0;
    program->designMenu->chooseDesignToSave = [&designDialogs] {
        ++designDialogs;
        return QString();
    };
    enter(1, "2");
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(focused(), field(1));
    const std::function<void()> ways[] = {
        [this] { menuCommand("&File", "Save design &as...")->trigger(); },
        [this] { menuCommand("&File", "Export D&XF...")->trigger(); },
        [this] { QTest::keyClick(field(1), Qt::Key_Alt, Qt::AltModifier); },
    };
    for (const auto& way : ways) {
        const std::size_t before = messages.size();
        way();
        ASSERT_EQ(messages.size(), before + 1);
        EXPECT_EQ(messages.back().second, "Pinion teeth number must be greater than 3.");
        EXPECT_EQ(focused(), field(1));
        EXPECT_EQ(state().inputError, 1);
    }
    EXPECT_EQ(designDialogs, 0);
    EXPECT_TRUE(filters.empty());
    // Corrected in its field and not left, the entry is taken by the command.
    field(1)->selectAll();
    QTest::keyClicks(field(1), "20");
    menuCommand("&File", "Export D&XF...")->trigger();
    EXPECT_EQ(state().z1, 20);
    EXPECT_EQ(state().inputError, 0);
    EXPECT_EQ(filters.size(), 1u);
}

// Both settings are typed in one window; a refused one keeps its value and says why, the other
// is taken.
TEST_F(ExportMenuTest, ExportSettingsAreEnteredFromTheToolsMenu) {
    QAction* settings = menuCommand("&Tools", "&Export settings...");
    ASSERT_NE(settings, nullptr);
    std::vector<std::pair<std::string, std::string>> shown;
    ExportSettingsTexts typed{"300", "0.001"};
    program->exportMenu->askExportSettings = [&](const ExportSettingsTexts& current) {
        shown.emplace_back(current.rimDiameter.toStdString(), current.tolerance.toStdString());
        return std::optional<ExportSettingsTexts>(typed);
    };
    enter(2, "-60");
    settings->trigger();
    EXPECT_EQ(state().rimDiameter2, 300);
    EXPECT_EQ(state().exportTolerance, 0.001);
    typed = {"100", "0.0002"};
    settings->trigger();
    EXPECT_EQ(state().rimDiameter2, 300);
    EXPECT_EQ(state().exportTolerance, 0.0002);
    typed = {"300.000", "0.5"};
    settings->trigger();
    EXPECT_EQ(state().exportTolerance, 0.0002);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].first, "  Error !");
    EXPECT_EQ(messages[1].second, "The export tolerance must be from 0.000001 to 0.1 mm.");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"0", "0.0005"}, {"300.000", "0.001"}, {"300.000", "0.0002"}}));
    program->exportMenu->askExportSettings = [](const ExportSettingsTexts&) { return std::optional<ExportSettingsTexts>(); };
    settings->trigger();
    EXPECT_EQ(state().rimDiameter2, 300);
}

} // namespace
} // namespace gerolan
