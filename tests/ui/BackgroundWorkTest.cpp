// Long work off the window's thread: the window keeps painting while it runs, its progress window
// cancels it, a cancelled export leaves no file and the older one as it was, a second work waits
// its turn by a refusal, and the messages of a failed export are shown by the window afterwards.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/BackgroundWork.h"
#include "app/DesignMenu.h"
#include "app/ExportMenu.h"
#include "app/PictureExportMenu.h"
#include "app/WorkProgress.h"
#include "save/AtomicFile.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

using namespace std::chrono_literals;

// Waits on the work's thread until `done` holds, for at most a few seconds (a window thread
// that stopped turning would otherwise hang the test).
bool waitUntil(const std::atomic<bool>& done) {
    for (int i = 0; i < 1000 && !done; ++i) std::this_thread::sleep_for(10ms);
    return done;
}

class BackgroundWorkTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        program->exportMenu->chooseFile = [this](const QString&, const QString&) { return QString::fromStdString(path); };
        program->pictureExportMenu->chooseFile = [this](const QString&, const QString&) {
            return PictureExportMenu::FileChoice{QString::fromStdString(path), "PNG image (*.png)"};
        };
        program->pictureExportMenu->choosePixelRatio = [](double) { return 1.0; };
    }

    BackgroundWork& work() { return BackgroundWork::of(frame()); }

    ScratchFolder scratch{"background-work"};
    std::string path;
};

TEST_F(BackgroundWorkTest, EveryMenuOfTheWindowSharesOneWork) {
    EXPECT_EQ(&BackgroundWork::of(window()), &work());
    EXPECT_EQ(&BackgroundWork::of(*window().paintBox()), &work());
}

// The work ends only once the window has painted its picture again while it ran.
TEST_F(BackgroundWorkTest, TheWindowPaintsWhileTheWorkRuns) {
    std::atomic<bool> painted = false;
    struct PaintSpy final : QObject {
        explicit PaintSpy(std::atomic<bool>& seen) : seen_(seen) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) seen_ = true;
            return false;
        }
        std::atomic<bool>& seen_;
    } spy(painted);
    window().paintBox()->installEventFilter(&spy);
    QTimer asksForPaint;
    QObject::connect(&asksForPaint, &QTimer::timeout, window().paintBox(), [this] { window().paintBox()->update(); });
    asksForPaint.start(20);
    const double z1 = state().z1;

    bool seenByWork = false;
    const auto outcome = work().run(*state().view, "Painting", [&] { seenByWork = waitUntil(painted); });
    EXPECT_EQ(outcome, BackgroundWork::Outcome::Done);
    EXPECT_TRUE(seenByWork) << "the window did not paint while the work ran";
    EXPECT_EQ(state().z1, z1);
    EXPECT_TRUE(messages.empty());
    window().paintBox()->removeEventFilter(&spy);
}

// Work that ends at once shows no progress window; work that goes on shows one over the window,
// modal to every window, whose Cancel stops the work's saves: no file, the older one untouched.
TEST_F(BackgroundWorkTest, TheProgressWindowCancelsTheWork) {
    struct ProgressSpy final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::ChildPolished &&
                qobject_cast<WorkProgress*>(static_cast<QChildEvent*>(event)->child()))
                shown = true;
            return false;
        }
        bool shown = false;
    } spy;
    frame().installEventFilter(&spy);
    work().run(*state().view, "Quick", [] {});
    EXPECT_FALSE(spy.shown);

    putFile(scratch.at("pair.step"), "old");
    std::atomic<bool> cancelSeen = false;
    std::string saved = "not saved";
    QString labelShown, labelAfterCancel;
    bool modal = false, cancelLeftEnabled = true;
    QTimer clicksCancel;
    QObject::connect(&clicksCancel, &QTimer::timeout, &frame(), [&] {
        WorkProgress* progress = work().progress();
        if (!progress || !progress->isVisible()) return;
        clicksCancel.stop();
        labelShown = progress->label()->text();
        modal = progress->windowModality() == Qt::ApplicationModal && progress->parentWidget() == &frame();
        QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
        labelAfterCancel = progress->label()->text();
        cancelLeftEnabled = progress->cancelButton()->isEnabled();
        cancelSeen = true;
    });
    clicksCancel.start(10);
    const auto outcome = work().run(*state().view, workLabel("Writing", "/somewhere/pair.step"), [&] {
        if (waitUntil(cancelSeen)) saved = saveWholeText(scratch.at("pair.step"), "new", "solids");
    });
    EXPECT_EQ(outcome, BackgroundWork::Outcome::Cancelled);
    EXPECT_EQ(labelShown, "Writing pair.step...");
    EXPECT_TRUE(modal);
    EXPECT_EQ(labelAfterCancel, "Cancelling...");
    EXPECT_FALSE(cancelLeftEnabled);
    EXPECT_EQ(saved, scratch.at("pair.step") + ": " + std::strerror(ECANCELED));
    EXPECT_EQ(fileContents(scratch.at("pair.step")), "old");
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"pair.step"});
    EXPECT_FALSE(work().running());
    EXPECT_FALSE(work().cancel()) << "nothing runs any more";
    EXPECT_TRUE(spy.shown);
    frame().removeEventFilter(&spy);
}

// Each export cancelled as it starts: neither a new file nor a temporary one, the older file
// as it was, and no message (the user asked for it).
TEST_F(BackgroundWorkTest, ACancelledExportLeavesNoFileAndKeepsTheOlderOne) {
    QObject::connect(&work(), &BackgroundWork::starting, &frame(), [this] { EXPECT_TRUE(work().cancel()); });
    for (const auto& [menu, command, name] : {std::tuple{"&File", "Export D&XF...", "pair.dxf"},
                                              {"&File", "Export S&TEP...", "pair.step"},
                                              {"&File", "&Report (PDF)...", "pair.pdf"},
                                              {"&File", "Export &picture...", "pair.png"}})
        for (const bool older : {false, true}) {
            path = scratch.at(name);
            if (older) putFile(path, "old");
            QAction* exportCommand = menuCommand(menu, command);
            ASSERT_NE(exportCommand, nullptr) << command;
            exportCommand->trigger();
            EXPECT_EQ(scratch.names(), older ? std::vector<std::string>{name} : std::vector<std::string>{})
                << command;
            if (older) {
                EXPECT_EQ(fileContents(path), "old") << command;
            }
            EXPECT_TRUE(messages.empty()) << command;
            std::filesystem::remove(path);
        }
}

// An opening cancelled leaves the pair in use and the design's name as they were.
TEST_F(BackgroundWorkTest, ACancelledOpeningChangesNothing) {
    const std::string design = scratch.at("pair.json");
    program->designMenu->chooseDesignToSave = [&] { return QString::fromStdString(design); };
    enter(1, "30");
    ASSERT_TRUE(program->designMenu->saveDesignAs());
    enter(1, "25");
    program->designMenu->chooseDesignToSave = [&] { return QString::fromStdString(scratch.at("other.json")); };
    ASSERT_TRUE(program->designMenu->saveDesignAs());

    QObject::connect(&work(), &BackgroundWork::starting, &frame(), [this] { work().cancel(); });
    program->designMenu->openDesignAt(QString::fromStdString(design));
    EXPECT_EQ(state().z1, 25);
    EXPECT_EQ(program->designMenu->path().toStdString(), scratch.at("other.json"));
    EXPECT_TRUE(messages.empty());
}

// While one work runs, an export asked for is refused with a message and writes nothing; the
// first work ends as it would have.
TEST_F(BackgroundWorkTest, ASecondWorkIsRefusedWhileOneRuns) {
    path = scratch.at("second.dxf");
    std::atomic<bool> secondAsked = false;
    QTimer::singleShot(0, &frame(), [&] {
        menuCommand("&File", "Export D&XF...")->trigger();
        secondAsked = true;
    });
    std::string firstSaved = "not saved";
    const auto outcome = work().run(*state().view, "First", [&] {
        if (waitUntil(secondAsked)) firstSaved = saveWholeText(scratch.at("first.dxf"), "first", "drawing");
    });
    EXPECT_EQ(outcome, BackgroundWork::Outcome::Done);
    EXPECT_EQ(firstSaved, "");
    EXPECT_EQ(messages, (Messages{{std::string(kInfoCaption), std::string(kWorkRunningText)}}));
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"first.dxf"});
}

// The reasons of a failed export reach the user through the window, on its thread, once the
// work has ended; the pair itself was never handed to the work.
TEST_F(BackgroundWorkTest, MessagesOfAFailedExportAreShownByTheWindowAfterTheWork) {
    std::vector<QThread*> shownOn;
    program->view.setMessagePresenter([&](const QString& caption, const QString& text) {
        messages.emplace_back(caption.toStdString(), text.toStdString());
        shownOn.push_back(QThread::currentThread());
    });
    for (const char* command : {"Export D&XF...", "Export S&TEP...", "&Report (PDF)...", "Export &picture..."}) {
        messages.clear();
        shownOn.clear();
        path = scratch.at("missing/pair");
        menuCommand("&File", command)->trigger();
        ASSERT_EQ(messages.size(), 1u) << command;
        EXPECT_EQ(messages[0].first, kErrorCaption) << command;
        EXPECT_NE(messages[0].second.find("No such file or directory"), std::string::npos) << messages[0].second;
        EXPECT_EQ(shownOn, std::vector<QThread*>{frame().thread()}) << command;
    }
    EXPECT_EQ(state().view, &program->view);
}

// What the work throws reaches the window's thread, and the next work runs.
TEST_F(BackgroundWorkTest, WhatTheWorkThrowsIsThrownToTheWindow) {
    EXPECT_THROW(work().run(*state().view, "Failing", [] { throw std::runtime_error("no memory"); }),
                 std::runtime_error);
    EXPECT_EQ(work().run(*state().view, "Next", [] {}), BackgroundWork::Outcome::Done);
}

} // namespace
} // namespace gerolan
