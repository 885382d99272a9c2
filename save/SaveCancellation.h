// The cancel of long work that saves a file: the work's saves stop at their next write and never
// replace their target once the cancel has been taken.
#pragma once

#include <atomic>

namespace gerolan {

// Shared by the thread that may cancel and the thread that saves. Whichever comes first holds:
// a cancel taken before a save commits stops every save of the work; once a save has begun to
// replace its target, the cancel comes too late and is refused.
class SaveCancellation {
public:
    // True when the cancel was taken; false when a save of the work was already committing.
    bool cancel();
    bool cancelled() const;
    // True when a save may replace its target; from then on a cancel is refused.
    bool allowCommit();

private:
    enum class Stage { Open, Cancelled, Committing };
    std::atomic<Stage> stage_{Stage::Open};
};

// While one lives, the saves made on its thread follow `cancellation`.
class CancellableSaves {
public:
    explicit CancellableSaves(SaveCancellation& cancellation);
    ~CancellableSaves();
    CancellableSaves(const CancellableSaves&) = delete;
    CancellableSaves& operator=(const CancellableSaves&) = delete;

private:
    SaveCancellation* outer_;
};

// The cancellation that the saves made on this thread follow; none outside cancellable work.
SaveCancellation* savesCancellation();

} // namespace gerolan
