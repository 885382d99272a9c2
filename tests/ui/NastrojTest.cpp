// Window tests of the tools window: its controls, pictures, limits, Clear and its guard, OK, Esc and the F1 help.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DialogFixture.h"
#include "tools/ui/HelpFileViewer.h"
#include "tools/ui/Nastroj.h"
#include "view/ui/Pocatek.h"

namespace gerolan {
namespace {

// The help file as shipped, beside these sources.
QString shippedHelpDirectory() { return QFileInfo(__FILE__).absoluteDir().filePath("../../help"); }

// Types into the tools window, clicks its controls and presses its keys, then reads the outcome in
// its own fields, in the shared state behind s() and in the main window's fields that follow from
// it. Leaving a field or pressing Enter runs its check, and the messages raised are gathered in a
// list that tests compare as a whole. Many tests are sequences: an accepted value or a ticked box
// stays in force for the steps after it. The later tests cover the help by context and the modal
// run from the main window.
class ToolsDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        tools = program->tools.get();
        activate(tools);
    }
    QLineEdit* field(const char* name) const { return edit(Window::Tools, name); }
    QCheckBox* box(const char* name) const { return qobject_cast<QCheckBox*>(control(Window::Tools, name)); }
    // Lists the pictures in ascending number, so expected lists must be in that order too. A child
    // of a hidden window counts as not visible, so the tools window has to be open.
    std::vector<std::string> visibleImages() const {
        std::vector<std::string> shown;
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "Image" + std::to_string(i);
            if (control(Window::Tools, name.c_str())->isVisible()) shown.push_back(name);
        }
        return shown;
    }

    // Borrowed from the program, which keeps ownership; it must not be deleted here.
    TNastrojDlg* tools = nullptr;
};

TEST_F(ToolsDialog, OpensWithTheDefaultToolsAndThePlainPictures) {
    EXPECT_EQ(tools->windowTitle(), QString::fromUtf8("Nástroje pro výrobu pastorku a kola"));
    EXPECT_EQ(tools->size(), QSize(742, 572));
    EXPECT_EQ(qobject_cast<QGroupBox*>(control(Window::Tools, "GroupBox1"))->title(), "Tool for a pinion");
    EXPECT_EQ(qobject_cast<QGroupBox*>(control(Window::Tools, "GroupBox2"))->title(), "Tool for a wheel");
    EXPECT_EQ(button(Window::Tools, "ClearBtn")->text(), "Clear");
    EXPECT_EQ(button(Window::Tools, "OKBtn")->text(), "OK");
    EXPECT_EQ(box("CheckBox1")->text(), "Chamfering edge");
    EXPECT_EQ(box("CheckBox4")->text(), "Protuberance");

    // Rows that are still hidden, such as Edit3 and Edit14, already hold their default texts, so
    // ticking a box later reveals filled fields.
    const std::pair<const char*, const char*> texts[] = {
        {"Edit1", "1.2500"}, {"Edit2", "0.3800"}, {"Edit3", "0.7500"}, {"Edit4", "45.0000°"},
        {"Edit6", "0.7500"}, {"Edit7", "0.0500"}, {"Edit8", "1.2500"}, {"Edit11", "45.0000°"}, {"Edit14", "0.0500"},
    };
    for (const auto& [name, expected] : texts) EXPECT_EQ(text(Window::Tools, name), expected) << name;
    for (const char* name : {"Edit1", "Edit2", "Edit8", "Edit9"}) EXPECT_TRUE(field(name)->isVisible()) << name;
    for (const char* name : {"Edit3", "Edit4", "Label35", "Edit6", "Edit7", "Edit10", "Label36", "Edit14"})
        EXPECT_FALSE(control(Window::Tools, name)->isVisible()) << name;
    EXPECT_EQ(visibleImages(), (std::vector<std::string>{"Image1", "Image5"}));
}

TEST_F(ToolsDialog, CheckBoxesShowTheRowsAndThePictureOfTheirOptions) {
    struct Case {
        const char* box;
        std::vector<std::string> images;
        std::vector<const char*> shown;
    };
    // The rows build on each other, so their order matters. CheckBox1 occurs twice: the first
    // click ticks it, the second unticks it. The pinion's picture thus goes from Image2 (chamfer)
    // to Image4 (chamfer and protuberance) to Image3 (protuberance alone), while the wheel's stays
    // at Image5 until CheckBox3 is clicked.
    const Case cases[] = {
        {"CheckBox1", {"Image2", "Image5"}, {"Edit3", "Edit4"}},
        {"CheckBox2", {"Image4", "Image5"}, {"Edit3", "Edit4", "Label35", "Edit6", "Edit7"}},
        {"CheckBox1", {"Image3", "Image5"}, {"Label35", "Edit6", "Edit7"}},
        {"CheckBox3", {"Image3", "Image6"}, {"Edit10", "Edit11"}},
        {"CheckBox4", {"Image3", "Image8"}, {"Edit10", "Edit11", "Label36", "Edit13", "Edit14"}},
    };
    for (const Case& c : cases) {
        click(box(c.box));
        EXPECT_EQ(visibleImages(), c.images) << c.box;
        for (const char* name : c.shown) EXPECT_TRUE(control(Window::Tools, name)->isVisible()) << c.box << " " << name;
    }
    // The loop checks just the controls that must show; this covers the opposite case, the row
    // hidden again by the second click on CheckBox1.
    EXPECT_FALSE(field("Edit3")->isVisible());
    EXPECT_EQ(s().chamfer1On, 0);
    EXPECT_EQ(s().protub1On, 1);
    EXPECT_EQ(s().chamfer2On, 1);
    // Switching the protuberance on solves its angle and shows it; no message.
    EXPECT_EQ(text(Window::Tools, "Label35"), "17.1608°");
    EXPECT_TRUE(messages.empty());
}

// Each limit at its edge: the value just inside is taken, the value just outside is refused
// with its message and caption, and the refused field keeps the focus.
TEST_F(ToolsDialog, EveryFieldAtTheEdgesOfItsLimits) {
    // The chamfer fields Edit3, Edit4, Edit10 and Edit11 are hidden until these boxes are ticked,
    // and the table types into them.
    click(box("CheckBox1"));
    click(box("CheckBox3"));
    const std::string error(kErrorCaption), warning(kWarningCaption);
    struct Case {
        const char* field;
        const char* text;
        Messages expected;
    };
    const auto enter = [&](const Case& c) {
        // Emptied for each row so that the comparison sees the messages of this entry alone; an
        // unexpected extra message fails it too.
        messages.clear();
        QLineEdit* f = field(c.field);
        typeAndLeave(f, QString::fromUtf8(c.text));
        EXPECT_EQ(messages, c.expected) << c.field << " " << c.text;
        if (c.expected.empty())
            EXPECT_NE(focused(), f) << c.field << " " << c.text << " is accepted and left";
        else
            EXPECT_EQ(focused(), f) << c.field << " " << c.text << " keeps the focus";
    };
    // The ends of the ranges differ: the height factor takes 1 itself but not 0, while the angle
    // refuses both 20 and 90, and the addendum factor refuses 2.1579, the very limit its message
    // prints. Before the table moves to another field, the last entry of the current one is a
    // valid value, because a refused field keeps the focus and would be checked again on leaving.
    const Case withoutProtuberance[] = {
        {"Edit1", "2.1578", {}},
        {"Edit1", "2.1579", {{error, "Addendum factor of a tool for the pinion must be from 0 to 2.1579"}}},
        {"Edit1", "0", {{error, "Addendum factor of a tool for the pinion must be from 0 to 2.1579"}}},
        {"Edit1", "1.25", {}},
        {"Edit1", "1.25x", {{error, "Invalid format of the number"}}},
        {"Edit1", "1.25", {}},
        {"Edit2", "0.472", {}},
        {"Edit2", "0.38", {}},
        {"Edit3", "1", {}},
        {"Edit3", "1.0001", {{warning, "Height to a chamfering factor must be from 0 to 1.0000 (ha1*)."}}},
        {"Edit3", "0", {{warning, "Height to a chamfering factor must be from 0 to 1.0000 (ha1*)."}}},
        {"Edit3", "0.75", {}},
        {"Edit4", "20", {{warning, "Angle of a chamfering edge must be from 20.0000° (alfan) to 90°."}}},
        {"Edit4", "90", {{warning, "Angle of a chamfering edge must be from 20.0000° (alfan) to 90°."}}},
        {"Edit4", "89.99", {}},
        {"Edit4", "45", {}},
        {"Edit8", "2.1579", {{error, "Addendum factor of a tool for the wheel must lay from 0 to 2.1579"}}},
        {"Edit8", "1.25", {}},
        {"Edit10", "1.0001", {{warning, "Height to a chamfering factor must be from 0 to 1.0000 (ha2*)."}}},
        {"Edit10", "0.75", {}},
        {"Edit11", "20", {{warning, "Angle of a chamfering edge must lay from 20.0000° (alfan) to 90°."}}},
        {"Edit11", "60", {}},
    };
    for (const Case& c : withoutProtuberance) enter(c);

    // Edit6 and Edit7 appear with this box. The upper limit of Edit6 is the addendum factor left
    // in Edit1 by the table above, 1.25, and that value itself is refused.
    click(box("CheckBox2"));
    // Edit7 can fail in two ways: 0.6841 exceeds the size limit and gives a warning, while 0.6840
    // passes that limit but has no solution for the protuberance and gives an error.
    const Case withProtuberance[] = {
        {"Edit6", "1.25",
         {{warning, "Addendum factor of a tool cutting edge for making of the pinion operating involute\n"
                    "must lay from 0 to  1.2500 (haP01*)"}}},
        {"Edit6", "0.75", {}},
        {"Edit7", "0.6841",
         {{warning, "Protuberance size of the tool for the pinion must be from 0 to 0.6840 [mm]\n"
                    "(maximum is valid for a sharp crest of the tool)."}}},
        {"Edit7", "0.6840", {{error, "Impossible parameters of the protuberance"}}},
        {"Edit7", "0.05", {}},
    };
    for (const Case& c : withProtuberance) enter(c);
    // The angles are those accepted last; neither the refused entries nor the protuberance has
    // altered them.
    EXPECT_EQ(s().alfaKP01Deg, 45);
    EXPECT_EQ(s().alfaKP02Deg, 60);
}

TEST_F(ToolsDialog, CrestRadiusBeyondItsLimitIsReplacedByTheLimit) {
    typeAndLeave(field("Edit2"), "0.4721");
    EXPECT_EQ(messages, (Messages{{std::string(kWarningCaption),
                                   "Crest rounding radius factor of a tool for the pinion must be from 0 to 0.4719"}}));
    // Unlike the refused entries in the table above, this one is corrected: the limit is written
    // into the field and also reaches the main window.
    EXPECT_EQ(text(Window::Tools, "Edit2"), "0.4719");
    EXPECT_EQ(text(Window::Main, "Edit12"), "0.4719");
}

TEST_F(ToolsDialog, EnterRunsTheEntryAndKeepsTheWindowOpen) {
    typeAndEnter(field("Edit1"), "1.5");
    EXPECT_EQ(s().haP01Star, 1.5);
    // With a clearance factor of 0.25 this is 1.5 - 0.25 = 1.25.
    EXPECT_EQ(text(Window::Main, "Edit9"), "1.2500");  // ha2* = haP01* - c2*
    EXPECT_TRUE(tools->isVisible());
    EXPECT_EQ(focused(), field("Edit1"));
}

// A press on "Clear" while a field holds an unreadable text: the field is not checked, no message
// appears, and the click sets the defaults.
TEST_F(ToolsDialog, ClearPressStandsTheFieldCheckAside) {
    click(box("CheckBox1"));
    // The text is typed without leaving the field, so the press on "Clear" is the first thing that
    // could trigger the check.
    type(field("Edit1"), "abc");
    click(button(Window::Tools, "ClearBtn"));
    EXPECT_TRUE(messages.empty());
    // The guard must be down again after the click; left up, it would let the next bad entry
    // through unchecked, which the end of this test tries.
    EXPECT_EQ(s().clearPressGuard, 0);
    EXPECT_EQ(text(Window::Tools, "Edit1"), "1.2500");
    EXPECT_EQ(s().haP01Star, 1.25);
    EXPECT_EQ(s().chamfer1On, 0);
    EXPECT_FALSE(box("CheckBox1")->isChecked());
    EXPECT_FALSE(field("Edit3")->isVisible());

    // The next field is checked again as usual.
    typeAndLeave(field("Edit1"), "abc");
    EXPECT_EQ(messages, (Messages{{std::string(kErrorCaption), "Invalid format of the number"}}));
}

TEST_F(ToolsDialog, ClearThenEscKeepsTheMainWindowFactors) {
    typeAndLeave(field("Edit1"), "1.5");
    typeAndLeave(field("Edit9"), "0.3");
    // Read before "Clear", when both texts already reflect the entries 1.5 and 0.3.
    const std::string ha2 = text(Window::Main, "Edit9"), rof2 = text(Window::Main, "Edit13");
    click(button(Window::Tools, "ClearBtn"));
    QTest::keyClick(tools, Qt::Key_Escape);
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(text(Window::Main, "Edit9"), ha2);
    EXPECT_EQ(text(Window::Main, "Edit13"), rof2);
    // This is still 1.5 - 0.25 from the earlier entry. Recomputed from the default tool it would
    // be 1.25 - 0.25 = 1, so the value shows that "Clear" followed by Esc leaves the pair's factor
    // alone while the tool's own factors go back to 1.25 and 0.38.
    EXPECT_EQ(s().ha2Star, 1.25);
    EXPECT_EQ(s().haP01Star, 1.25);
    EXPECT_EQ(s().rhoaP02Star, 0.38);
}

TEST_F(ToolsDialog, EscKeyClosesAndKeepsWhatWasEntered) {
    click(box("CheckBox2"));
    typeAndLeave(field("Edit6"), "0.6");
    // Esc is sent to a field and not to the window, so it must close the window from there as
    // well. It does not roll back: the entry and the ticked box remain.
    QTest::keyClick(field("Edit7"), Qt::Key_Escape);
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(s().hFaP01Star, 0.6);
    EXPECT_EQ(s().protub1On, 1);
    activate(tools);
    EXPECT_TRUE(field("Edit6")->isVisible());
    // Opening the window again does not reformat the text: it reads "0.6" as typed, not "0.6000".
    EXPECT_EQ(text(Window::Tools, "Edit6"), "0.6");
}

TEST_F(ToolsDialog, OkRecomputesThePairAndCloses) {
    typeAndLeave(field("Edit8"), "1.35");  // the wheel tool sets ha1* = 1.35 - 0.25
    click(button(Window::Tools, "OKBtn"));
    EXPECT_FALSE(tools->isVisible());
    // The result 1.35 - 0.25 = 1.1 is shown with four decimals.
    EXPECT_EQ(text(Window::Main, "Edit8"), "1.1000");
    EXPECT_TRUE(messages.empty());
}

// The module of the pair grows smaller after the protuberance was set: the size no longer has a
// solution, and OK keeps the window open without a message.
TEST_F(ToolsDialog, OkStaysOpenSilentlyForAProtuberanceWithoutSolution) {
    click(box("CheckBox2"));
    typeAndLeave(field("Edit7"), "0.2");
    // The streamed text is evaluated on failure alone, when the list has at least one entry, so
    // front() is never called on an empty list.
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    QTest::keyClick(tools, Qt::Key_Escape);
    typeMain(3, "1");
    activate(tools);
    box("CheckBox1")->setFocus();  // no field is left by the click
    // Drops whatever the earlier steps raised, so the check below speaks for the click on OK
    // alone.
    messages.clear();
    click(button(Window::Tools, "OKBtn"));
    EXPECT_TRUE(tools->isVisible());
    EXPECT_TRUE(messages.empty()) << messages.front().second;

    // A size that fits the smaller module lets OK close the window, and the protuberance stays
    // switched on throughout.
    typeAndLeave(field("Edit7"), "0.02");
    click(button(Window::Tools, "OKBtn"));
    EXPECT_FALSE(tools->isVisible());
    EXPECT_TRUE(box("CheckBox2")->isChecked());
}

TEST_F(ToolsDialog, F1ShowsTheHelpAtContextThree) {
    program->helpViewer->setHelpDirectory(shippedHelpDirectory());
    QTest::keyClick(field("Edit1"), Qt::Key_F1);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(program->helpViewer->isVisible());
    // The text starts with the section's title, so the marker and its number have been cut from
    // the heading line.
    EXPECT_TRUE(program->helpViewer->shownText().startsWith("Tools for making the pinion and the wheel"));
    EXPECT_FALSE(program->helpViewer->shownText().contains("@context"));
    EXPECT_TRUE(tools->isVisible());
}

TEST_F(ToolsDialog, F1WithoutTheHelpFileSaysHelpIsMissing) {
    // The directory exists but holds no help file; it is removed when the test ends.
    QTemporaryDir empty;
    program->helpViewer->setHelpDirectory(empty.path());
    QTest::keyClick(tools, Qt::Key_F1);
    EXPECT_EQ(messages, (Messages{{std::string(kErrorCaption), "Help is missing."}}));
    EXPECT_FALSE(program->helpViewer->isVisible());
}

TEST(HelpFile, SectionRunsFromItsContextToTheNext) {
    const QString text = "@context 2 Two\nsecond\n@context 3 Three\nthird\nmore\n@context 4 Four\nfourth";
    // The marker and number are dropped but the title stays, and the line break before the next
    // marker is not part of the section. The last section runs to the end of the text, and an
    // unknown context gives an empty string.
    EXPECT_EQ(helpSection(text, 3), "Three\nthird\nmore");
    EXPECT_EQ(helpSection(text, 4), "Four\nfourth");
    EXPECT_TRUE(helpSection(text, 5).isEmpty());
}

// The main window's "Tool" button unticks the zone of contact, then runs the window modally;
// the help it shows on F1 can be used while the tools window stays open.
TEST_F(ToolsDialog, ToolButtonRunsTheWindowModally) {
    // The fixture has already opened the tools window; hiding it first leaves it to the button to
    // show it.
    tools->hide();
    activate(program->mainFrame.get());
    activate(program->startPosition.get());
    // The zone of contact must be on beforehand, or the button's unticking would go unnoticed.
    click(button(Window::StartPosition, "CheckBox1"));
    ASSERT_EQ(s().showContactZone, 1);
    program->helpViewer->setHelpDirectory(shippedHelpDirectory());
    // The click on Button9 returns once the modal window has closed, so the checks in the second
    // function run while it is open. That function must end with OK; otherwise the first would
    // keep waiting.
    whileModal([&] { click(button(Window::Main, "Button9")); },
               [&] {
                   EXPECT_EQ(QApplication::activeModalWidget(), tools);
                   EXPECT_EQ(s().showContactZone, 0);
                   EXPECT_FALSE(button(Window::StartPosition, "CheckBox1")->isChecked());
                   QTest::keyClick(tools, Qt::Key_F1);
                   EXPECT_TRUE(program->helpViewer->isVisible());
                   // The viewer must be a window of its own, not a child drawn inside another one.
                   EXPECT_TRUE(program->helpViewer->isWindow());
                   click(button(Window::Tools, "OKBtn"));
               });
    EXPECT_FALSE(tools->isVisible());
}

} // namespace
} // namespace gerolan
