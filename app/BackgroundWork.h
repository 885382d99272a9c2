// Long work of the desktop program (the exports, opening a design) on a worker thread, with a
// progress window and its Cancel, while the window thread goes on painting.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/GearPairState.h"
#include "save/SaveCancellation.h"

class QWidget;

namespace gerolan {

class WorkProgress;

// The refusal of work asked for while another runs.
inline constexpr std::string_view kWorkRunningText = "Another export or opening is running; try again when it has ended.";
// How long work runs before its progress window shows.
inline constexpr int kProgressDelayMs = 300;

class BackgroundWork final : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Done, Cancelled, Refused };

    // The one of the top-level window that `widget` lies in, made at the first call: every menu
    // of that window shares it, so that its works never run side by side.
    static BackgroundWork& of(QWidget& widget);

    // Runs `work` on a worker thread and returns when it has ended, the window's events
    // handled meanwhile: for the first kProgressDelayMs all but the user's input, then with the
    // progress window showing `label`, modal to every window. The saves of the work follow the
    // window's Cancel. While a work runs, another is refused with a message through `view`.
    // What the work throws is thrown here.
    Outcome run(View& view, const QString& label, const std::function<void()>& work);

    // The same on a copy of the pair whose messages are kept; they are shown through the pair's
    // own view, in order, once the work has ended, and dropped when it was cancelled. The pair
    // itself is neither read nor changed by the work.
    Outcome runOnCopy(const GearPairState& s, const QString& label, const std::function<void(GearPairState& copy)>& work);

    bool running() const { return running_; }
    // Asks the running work to stop: true when its saves will not replace their targets.
    bool cancel();
    // The progress window of the running work, while it shows.
    WorkProgress* progress() const { return progress_; }

signals:
    // A work is about to start on its thread.
    void starting();

private:
    explicit BackgroundWork(QWidget& window);
    void waitFor(const std::function<void()>& work, SaveCancellation& cancellation, const QString& label);

    QWidget& window_;
    bool running_ = false;
    SaveCancellation* cancellation_ = nullptr;
    WorkProgress* progress_ = nullptr;
};

// The progress window's text of work on a file: "Writing pair.step...".
QString workLabel(const QString& doing, const QString& path);

} // namespace gerolan
