// Work over many items shared by worker threads, each item taken once, with a flag that stops the work.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gerolan {

// The threads a computation uses when it is given 0: one per core the process may run on.
unsigned workerThreads(unsigned requested);

// Threads that stay for a whole computation and share out the items of each of its loops, so
// that a computation of many loops starts its threads once.
class WorkerPool {
public:
    // `threads` in all, the caller's among them (0: workerThreads(0)); the others start here and
    // wait for the loops. Where the system cannot start them all, the pool works with those started.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return static_cast<unsigned>(helpers_.size()) + 1; }

    // Runs work(item) for items 0 .. count - 1 on the pool's threads, the caller's among them,
    // each item once, in no fixed order, and returns when all are done. Items not yet started are
    // skipped once *cancel is set; false then. `cancel` may be null. Where work throws, the items
    // not yet started are skipped and the first exception is thrown here once every thread is
    // through. One loop at a time: the loops of a pool are run from one thread.
    bool parallelFor(std::size_t count, const std::atomic<bool>* cancel,
                     const std::function<void(std::size_t)>& work);

private:
    struct Loop {
        std::size_t count;
        const std::atomic<bool>* cancel;
        const std::function<void(std::size_t)>& work;
        std::atomic<std::size_t> next{0};
        std::atomic<bool> thrown{false};
        std::exception_ptr exception{};  // the first one thrown, set by the thread that set `thrown`
        bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
        void drain();
    };

    void serve();

    std::mutex mutex_;
    std::condition_variable loopStarted_, helperDone_;
    Loop* loop_ = nullptr;           // the loop under way
    std::uint64_t loopsStarted_ = 0; // how the helpers tell a new loop
    std::size_t helpersDone_ = 0;    // helpers through the loop under way
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace gerolan
