// The menu bar by keyboard: a letter of its own for every menu and command, and the platform's
// keys of New, Open, Save and Save as in the File menu.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "app/DesignMenu.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

// The letter after the "&" of a caption, in lower case, or 0.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every entry of a menu (or of the menu bar) has a letter, none of them the same.
void expectOwnLetters(const QList<QAction*>& actions, const QString& where) {
    std::set<QChar> letters;
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QChar letter = mnemonicOf(action->text());
        EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << action->text().toStdString();
        EXPECT_TRUE(letters.insert(letter).second)
            << where.toStdString() << ": " << action->text().toStdString() << " shares its letter";
        if (action->menu()) expectOwnLetters(action->menu()->actions(), action->text());
    }
}

class MenuKeysTest : public MainWindowTest {
protected:
    QAction* fileAction(const char* text) {
        for (QAction* item : program->mainFrame->fileMenu()->actions())
            if (item->text() == text) return item;
        return nullptr;
    }
    DesignMenu& menu() { return *program->designMenu; }
};

TEST_F(MenuKeysTest, EveryMenuAndCommandHasALetterOfItsOwn) {
    expectOwnLetters(frame().menuBar()->actions(), "menu bar");
}

TEST_F(MenuKeysTest, TheFileMenuHasThePlatformsKeys) {
    const struct {
        const char* command;
        QKeySequence::StandardKey key;
        const char* fallback;
    } commands[] = {
        {"&New", QKeySequence::New, "Ctrl+N"},
        {"&Open design...", QKeySequence::Open, "Ctrl+O"},
        {"&Save design", QKeySequence::Save, "Ctrl+S"},
        {"Save design &as...", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    };
    for (const auto& c : commands) {
        const QAction* action = fileAction(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        const QList<QKeySequence> platform = QKeySequence::keyBindings(c.key);
        const QKeySequence expected = platform.isEmpty() ? QKeySequence(c.fallback) : platform.front();
        EXPECT_EQ(action->shortcut(), expected) << c.command;
        EXPECT_FALSE(action->shortcut().isEmpty()) << c.command;
    }
}

// The keys work while a field is being typed in, and the command takes the typed value first.
TEST_F(MenuKeysTest, TheKeysRunTheirCommandsFromAField) {
    ScratchFolder folder{"menu_keys"};
    int saveDialogs = 0, openDialogs = 0;
    menu().chooseDesignToSave = [&] {
        ++saveDialogs;
        return QString::fromStdString(folder.at("keys.json"));
    };
    menu().chooseDesignToOpen = [&] {
        ++openDialogs;
        return QString();
    };
    menu().askAboutUnsavedChanges = [] { return DesignMenu::Unsaved::Discard; };
    typeInto(1, "30");
    QTest::keyClick(field(1), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(state().z1, 30);
    EXPECT_NE(fileContents(folder.at("keys.json")).find("\"z1\": 30"), std::string::npos);
    typeInto(1, "31");
    QTest::keyClick(field(1), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saveDialogs, 2);
    QTest::keyClick(field(2), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openDialogs, 1);
    QTest::keyClick(field(2), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(state().z1, 25) << "a new design";
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace gerolan
