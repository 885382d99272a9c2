// The cancel of long work that saves a file: the work's saves stop at their next write and never
// replace their target once the cancel has been taken.
#include "save/SaveCancellation.h"

namespace gerolan {

namespace {

thread_local SaveCancellation* threadCancellation = nullptr;

} // namespace

bool SaveCancellation::cancel() {
    Stage open = Stage::Open;
    return stage_.compare_exchange_strong(open, Stage::Cancelled) || open == Stage::Cancelled;
}

bool SaveCancellation::cancelled() const { return stage_.load() == Stage::Cancelled; }

bool SaveCancellation::allowCommit() {
    Stage open = Stage::Open;
    return stage_.compare_exchange_strong(open, Stage::Committing) || open == Stage::Committing;
}

CancellableSaves::CancellableSaves(SaveCancellation& cancellation) : outer_(threadCancellation) {
    threadCancellation = &cancellation;
}

CancellableSaves::~CancellableSaves() { threadCancellation = outer_; }

SaveCancellation* savesCancellation() { return threadCancellation; }

} // namespace gerolan
