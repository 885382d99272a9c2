// The design commands of the File menu: saved and opened designs, the title's mark of changes,
// the question before unsaved changes go, and a refused design that changes nothing.
#include <QLineEdit>
#include <array>

#include "app/DesignMenu.h"
#include "support/ScratchFolder.h"
#include "view/ViewState.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

// Runs the design commands in the real program, with the two file choosers and the question about
// unsaved changes replaced by callbacks, so no dialog waits for a user. The callbacks read the
// fixture's members at the moment of the call, so a test sets the paths or the answer just before
// the command it concerns. Edits go in through the main window's fields, and results are read back
// from the pair's state, the field texts and the frame.
class DesignMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Must come first: the callbacks below are set on the menu of the running program.
        MainWindowTest::SetUp();
        menu().chooseDesignToSave = [this] { return QString::fromStdString(saveAt); };
        menu().chooseDesignToOpen = [this] { return QString::fromStdString(openAt); };
        menu().askAboutUnsavedChanges = [this] {
            ++questions;
            return answer;
        };
    }
    DesignMenu& menu() { return *program->designMenu; }

    ScratchFolder folder{"design_menu"};
    // Members are initialised in this order: the folder gives the path, and openAt copies it, so
    // Open reads back what Save wrote.
    std::string saveAt = folder.at("pair.json");
    std::string openAt = saveAt;
    DesignMenu::Unsaved answer = DesignMenu::Unsaved::Cancel;
    int questions = 0;
};

TEST_F(DesignMenuTest, SavedDesignIsNamedAndChangesAreMarked) {
    EXPECT_FALSE(frame().isWindowModified());
    enter(1, "17");
    EXPECT_TRUE(frame().isWindowModified());
    ASSERT_TRUE(menu().saveDesignAs());
    EXPECT_FALSE(frame().isWindowModified());
    EXPECT_TRUE(frame().windowTitle().contains("pair.json")) << frame().windowTitle().toStdString();
    EXPECT_EQ(fileContents(saveAt).find("\"z1\": 17"), fileContents(saveAt).find("\"z1\""));
    EXPECT_EQ(menu().recentDesigns().value(0).toStdString(), saveAt);
    enter(2, "50");
    EXPECT_TRUE(frame().isWindowModified());
    ASSERT_TRUE(menu().saveDesign());
    EXPECT_FALSE(frame().isWindowModified());
}

TEST_F(DesignMenuTest, OpeningBringsThePairBackIntoEveryField) {
    enter(1, "17");
    enter(6, "12.5");
    ASSERT_TRUE(menu().saveDesignAs());
    const double a = state().a;
    // Now differs from the saved 17, so the 17 expected below can only come from the file.
    enter(1, "30");
    answer = DesignMenu::Unsaved::Discard;
    menu().openDesign();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(state().z1, 17);
    EXPECT_EQ(state().a, a);
    EXPECT_EQ(fieldText(1), "17");
    EXPECT_EQ(fieldText(6), "12.5000°");
    EXPECT_FALSE(frame().isWindowModified());
    EXPECT_EQ(state().view, &program->view) << "the opened pair speaks through the program's windows";
}

TEST_F(DesignMenuTest, ARefusedDesignChangesNothing) {
    putFile(openAt, R"({"format": "gerolan-design", "version": 1, "entries": {"z1": 2}})");
    enter(1, "30");
    // Discard lets the command go past the question to the file; after Cancel the 30 would stay
    // without the file being tried.
    answer = DesignMenu::Unsaved::Discard;
    menu().openDesign();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "  Error !");
    EXPECT_EQ(state().z1, 30);
    EXPECT_EQ(fieldText(1), "30");
}

TEST_F(DesignMenuTest, UnsavedChangesAreAskedAboutBeforeTheyGo) {
    enter(1, "30");
    answer = DesignMenu::Unsaved::Cancel;
    menu().newDesign();
    EXPECT_EQ(state().z1, 30) << "Cancel keeps the pair";
    frame().close();
    EXPECT_TRUE(frame().isVisible()) << "Cancel keeps the window open";
    answer = DesignMenu::Unsaved::Discard;
    menu().newDesign();
    EXPECT_EQ(state().z1, 25);
    EXPECT_EQ(fieldText(1), "25");
    // New cancelled, close cancelled and New discarded make three.
    EXPECT_EQ(questions, 3);
    menu().newDesign();
    EXPECT_EQ(questions, 3) << "nothing to lose, nothing asked";
}

// After New and Open the picture shows the pair's home view, where Home would put it, whatever
// the view was before and in a window made larger.
TEST_F(DesignMenuTest, NewAndOpenPutTheViewHome) {
    frame().resize(frame().size() + QSize(240, 130));
    QCoreApplication::processEvents();
    // Without a wider paint box the test would not cover the enlarged window.
    ASSERT_GT(window().paintBox()->width(), kPaintBoxWidth);
    enter(1, "100");
    enter(2, "100");
    // With the pair saved, New and Open ask nothing, so the default answer Cancel does not stop
    // them below.
    ASSERT_TRUE(menu().saveDesignAs());
    const auto homeView = [this] {
        window().setFocus();
        window().FormKeyDown(0x24);
        window().Timer1Timer();
        window().FormKeyUp(0x24);
        return std::array<double, 3>{state().pixPerMm, 1.0 * state().pixOriginX, 1.0 * state().pixOriginY};
    };
    for (const bool open : {false, true}) {
        // Zoomed in and moved away.
        state().pixPerMm *= 3;
        state().pixOriginX += 250;
        state().pixOriginY -= 120;
        if (open) menu().openDesign();
        else menu().newDesign();
        // Shows that the command took effect: New gives 47 teeth, then Open brings back the saved
        // 100.
        ASSERT_EQ(state().z2, open ? 100 : 47);
        // Copied before homeView() runs, because that call moves the view itself.
        const std::array<double, 3> shown{state().pixPerMm, 1.0 * state().pixOriginX, 1.0 * state().pixOriginY};
        EXPECT_EQ(shown, homeView()) << (open ? "Open" : "New");
    }
}

// "&End" asks once: the windows that quitting closes ask no more, whatever the answer was.
TEST_F(DesignMenuTest, EndAsksAboutUnsavedChangesOnce) {
    for (const DesignMenu::Unsaved given : {DesignMenu::Unsaved::Cancel, DesignMenu::Unsaved::Discard}) {
        enter(1, "30");
        answer = given;
        questions = 0;
        program->endProgram();
        // What quitting does to the main window's frame.
        frame().close();
        // After Discard the close adds no question, so the count stays 1. After Cancel the program
        // goes on and the close is a fresh request: 1 + 1 = 2, and the frame stays visible.
        EXPECT_EQ(questions, given == DesignMenu::Unsaved::Discard ? 1 : 2) << static_cast<int>(given);
        EXPECT_EQ(frame().isVisible(), given != DesignMenu::Unsaved::Discard);
    }
}

} // namespace
} // namespace gerolan
