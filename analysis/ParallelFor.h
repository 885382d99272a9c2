// Work over many items shared by worker threads, each item taken once, with a flag that stops the work.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace gerolan {

// The threads a computation uses when it is given 0: one per hardware thread (at least one).
unsigned workerThreads(unsigned requested);

// Runs work(item) for items 0 .. count - 1 on `threads` threads (the caller's among them), each
// item once, in no fixed order. Items not yet started are skipped once *cancel is set; false
// then. `cancel` may be null.
bool parallelFor(std::size_t count, unsigned threads, const std::atomic<bool>* cancel,
                 const std::function<void(std::size_t)>& work);

} // namespace gerolan
