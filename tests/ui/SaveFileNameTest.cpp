// The names the save dialogs of the File menu give: the format's extension added where the
// typed name has none, so that the file is found again under its format's filter.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/DesignMenu.h"
#include "app/ExportMenu.h"
#include "app/SaveFileName.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

TEST(SaveFileNameTest, AFilterGivesItsFirstExtension) {
    const struct {
        const char* filter;
        const char* extension;
    } cases[] = {
        {"Gerolan designs (*.json)", "json"},
        {"DXF files (*.dxf)", "dxf"},
        {"STEP files (*.step *.stp)", "step"},
        {"PDF files (*.pdf)", "pdf"},
        {"All files", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(firstExtensionOf(c.filter).toStdString(), c.extension) << c.filter;
}

TEST(SaveFileNameTest, TheExtensionIsAddedOnlyWhereTheNameHasNone) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/tmp/pair17_60", "/tmp/pair17_60.json"},
        {"/tmp/pair17_60.json", "/tmp/pair17_60.json"},
        {"/tmp/pair17_60.JSON", "/tmp/pair17_60.JSON"},
        {"/tmp/pair.old", "/tmp/pair.old"},
        {"/tmp/designs.d/pair", "/tmp/designs.d/pair.json"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withDefaultExtension(c.typed, "json").toStdString(), c.saved) << c.typed;
}

class SavedNamesTest : public MainWindowTest {
protected:
    ScratchFolder folder{"saved_names"};
    std::string typed = folder.at("pair17_60");
};

// Each command of the File menu that writes a file of its format, given a name without extension.
TEST_F(SavedNamesTest, EveryFileCommandAddsItsFormatsExtension) {
    program->designMenu->chooseDesignToSave = [this] { return QString::fromStdString(typed); };
    program->exportMenu->chooseFile = [this](const QString&, const QString&) { return QString::fromStdString(typed); };
    enter(19, "1");
    enter(20, "1");
    const struct {
        const char* extension;
        std::function<void()> command;
    } commands[] = {
        {"json", [this] { program->designMenu->saveDesignAs(); }},
        {"dxf", [this] { program->exportMenu->exportDxf(); }},
        {"step", [this] { program->exportMenu->exportStep(); }},
        {"pdf", [this] { program->exportMenu->exportReport(); }},
    };
    for (const auto& c : commands) {
        c.command();
        const std::string saved = typed + "." + c.extension;
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(saved))) << saved;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(typed))) << c.extension;
        EXPECT_TRUE(messages.empty()) << c.extension << ": " << messages.front().second;
    }
    EXPECT_EQ(program->designMenu->path().toStdString(), typed + ".json");
}

} // namespace
} // namespace gerolan
