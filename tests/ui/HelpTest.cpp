// Window tests of the two help windows: their texts, sizes, opening without blocking and the Esc key.
#include <QLabel>
#include <QPlainTextEdit>

#include "DialogFixture.h"
#include "view/ui/Help.h"
#include "view/ui/HelpVule.h"

namespace gerolan {
namespace {

// Opens the drawing help through the main window's own button, so that the path from click to
// visible window is covered, and then closes it with Esc and opens it again. The backlash help is
// read straight from the program without being shown, since its title, size and text are there
// already. Both tests compare the texts line by line or phrase by phrase, so a reworded help text
// has to be changed here too.
class HelpWindows : public DialogTest {};

TEST_F(HelpWindows, HelpButtonShowsTheDrawingRules) {
    click(button(Window::Main, "Button3"));
    TForm2* help = program->drawingHelp.get();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_EQ(help->size(), QSize(310, 514));
    EXPECT_EQ(help->findChild<QLabel*>("Label1")->text(), "Drawing rules");
    const QStringList lines = help->lines();
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[0], "Diagram moving   - arrows,mouse");
    EXPECT_EQ(lines[6], QString::fromUtf8("Rotation step    - Omega [°]"));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[20], " ");
    EXPECT_EQ(lines[21], "jn - normal backlash, which is  ");
    EXPECT_EQ(lines[35], "displayed position of the tooth.");
    EXPECT_EQ(lines[36], " ");
    // Then the mouse and the keys as they work now; every line fits the memo.
    EXPECT_EQ(lines[37], "Mouse and keys in the picture");
    EXPECT_EQ(lines[39], "Wheel            - zoom in, out");
    EXPECT_EQ(lines[41], "Key tapped       - one step");
    const QPlainTextEdit* memo = help->findChild<QPlainTextEdit*>("Memo1");
    // Measured in the memo's own font against its viewport, which leaves out the frame.
    for (const QString& line : lines)
        EXPECT_LE(memo->fontMetrics().horizontalAdvance(line), memo->viewport()->width()) << line.toStdString();
    EXPECT_TRUE(program->mainWindow->isVisible());

    // Esc must only hide the window: the same pointer is used again below, after the second click.
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    click(button(Window::Main, "Button3"));
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpWindows, BacklashHelpExplainsTheThreeMethodsInItsOrder) {
    TForm7* help = program->backlashHelp.get();
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_EQ(help->size(), QSize(697, 624));
    EXPECT_EQ(help->findChild<QLabel*>("Label1")->text(), "Backlash input");
    const QString text = help->lines().join('\n');
    const QStringList inOrder = {"1)   Direct input of backlash - teeth weakening",
                                 "2)   Backlash by an extra Addendum Modification Coefficient (AMC)",
                                 "3)   Backlash by wheels shifting", "To weaken both wheels same", "xsuma",
                                 "upper right corner", "green strip"};
    qsizetype at = 0;
    for (const QString& part : inOrder) {
        // Each search starts where the last phrase was found, so a phrase that occurs only earlier
        // gives -1 and fails.
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, at) << part.toStdString();
        // After a miss, found is -1 and the maximum keeps the old position for the next phrase.
        at = std::max(at, found);
    }
    for (const QString& line : help->lines()) EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
} // namespace gerolan
