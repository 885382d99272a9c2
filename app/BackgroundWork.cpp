// Long work of the desktop program (the exports, opening a design) on a worker thread, with a
// progress window and its Cancel, while the window thread goes on painting.
#include "app/BackgroundWork.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/WorkProgress.h"

namespace gerolan {

namespace {

const char* const kObjectName = "backgroundWork";

// The messages of work on a copy, kept for the window to show once the work has ended.
class KeptMessages final : public View {
public:
    void showMessage(std::string_view caption, std::string_view text) override { kept_.emplace_back(caption, text); }
    const std::vector<std::pair<std::string, std::string>>& kept() const { return kept_; }

private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

} // namespace

BackgroundWork& BackgroundWork::of(QWidget& widget) {
    QWidget& window = *widget.window();
    if (auto* found = window.findChild<BackgroundWork*>(kObjectName, Qt::FindDirectChildrenOnly)) return *found;
    return *new BackgroundWork(window);
}

BackgroundWork::BackgroundWork(QWidget& window) : QObject(&window), window_(window) { setObjectName(kObjectName); }

BackgroundWork::Outcome BackgroundWork::run(View& view, const QString& label, const std::function<void()>& work) {
    if (running_) {
        view.showMessage(kInfoCaption, kWorkRunningText);
        return Outcome::Refused;
    }
    SaveCancellation cancellation;
    running_ = true;
    cancellation_ = &cancellation;
    std::exception_ptr thrown;
    emit starting();
    waitFor(
        [&] {
            try {
                work();
            } catch (...) {
                thrown = std::current_exception();
            }
        },
        cancellation, label);
    running_ = false;
    cancellation_ = nullptr;
    if (thrown) std::rethrow_exception(thrown);
    return cancellation.cancelled() ? Outcome::Cancelled : Outcome::Done;
}

BackgroundWork::Outcome BackgroundWork::runOnCopy(const GearPairState& s, const QString& label,
                                                  const std::function<void(GearPairState&)>& work) {
    KeptMessages messages;
    GearPairState copy = s;
    copy.view = &messages;
    const Outcome outcome = run(*s.view, label, [&] { work(copy); });
    if (outcome == Outcome::Done)
        for (const auto& [caption, text] : messages.kept()) s.view->showMessage(caption, text);
    return outcome;
}

QString workLabel(const QString& doing, const QString& path) {
    return doing + " " + QFileInfo(path).fileName() + "...";
}

bool BackgroundWork::cancel() { return cancellation_ && cancellation_->cancel(); }

// The user's input waits while the work may still end unseen; then the progress window, modal,
// takes it. The loop ends early only when the program quits: the work is then cancelled and
// waited for, so that nothing outlives the window or leaves a file behind.
void BackgroundWork::waitFor(const std::function<void()>& work, SaveCancellation& cancellation, const QString& label) {
    QEventLoop loop;
    std::atomic<bool> ended = false;
    std::thread worker([&] {
        {
            const CancellableSaves saves(cancellation);
            work();
        }
        ended = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(kProgressDelayMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ended) {
        WorkProgress progress(window_, label, [this] { return cancel(); });
        progress_ = &progress;
        progress.show();
        if (!ended) loop.exec();
        progress_ = nullptr;
    }
    if (!ended) cancellation.cancel();
    worker.join();
}

} // namespace gerolan
