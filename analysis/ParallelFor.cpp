// Work over many items shared by worker threads, each item taken once, with a flag that stops the work.
#include "analysis/ParallelFor.h"

#include <system_error>

#include "core/UsableCores.h"

namespace gerolan {

unsigned workerThreads(unsigned requested) {
    return requested > 0 ? requested : static_cast<unsigned>(usableCores());
}

WorkerPool::WorkerPool(unsigned threads) {
    const unsigned helpers = workerThreads(threads) - 1;
    helpers_.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) {
        try {
            helpers_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    loopStarted_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkerPool::Loop::drain() {
    try {
        for (std::size_t item = next++; item < count && !cancelled() && !thrown; item = next++) work(item);
    } catch (...) {
        if (!thrown.exchange(true)) exception = std::current_exception();
    }
}

// A helper takes part in every loop: the caller waits until each one has been through it, so
// that no helper still holds a loop that has ended.
void WorkerPool::serve() {
    std::uint64_t seen = 0;
    for (;;) {
        Loop* loop = nullptr;
        {
            std::unique_lock lock(mutex_);
            loopStarted_.wait(lock, [&] { return stopping_ || loopsStarted_ != seen; });
            if (stopping_) return;
            seen = loopsStarted_;
            loop = loop_;
        }
        loop->drain();
        {
            const std::lock_guard lock(mutex_);
            ++helpersDone_;
        }
        helperDone_.notify_one();
    }
}

bool WorkerPool::parallelFor(std::size_t count, const std::atomic<bool>* cancel,
                             const std::function<void(std::size_t)>& work) {
    Loop loop{count, cancel, work};
    const bool shared = count > 1 && !helpers_.empty();
    if (shared) {
        {
            const std::lock_guard lock(mutex_);
            loop_ = &loop;
            helpersDone_ = 0;
            ++loopsStarted_;
        }
        loopStarted_.notify_all();
    }
    loop.drain();
    if (shared) {
        std::unique_lock lock(mutex_);
        helperDone_.wait(lock, [&] { return helpersDone_ == helpers_.size(); });
        loop_ = nullptr;
    }
    if (loop.exception) std::rethrow_exception(loop.exception);
    return !loop.cancelled();
}

} // namespace gerolan
