// Work over many items shared by worker threads, each item taken once, with a flag that stops the work.
#include "analysis/ParallelFor.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace gerolan {

unsigned workerThreads(unsigned requested) {
    if (requested > 0) return requested;
    return std::max(1u, std::thread::hardware_concurrency());
}

bool parallelFor(std::size_t count, unsigned threads, const std::atomic<bool>* cancel,
                 const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };
    const auto drain = [&] {
        for (std::size_t item = next++; item < count && !cancelled(); item = next++) work(item);
    };
    const std::size_t helpers = std::min<std::size_t>(workerThreads(threads), std::max<std::size_t>(count, 1)) - 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) pool.emplace_back(drain);
    drain();
    for (std::thread& thread : pool) thread.join();
    return !cancelled();
}

} // namespace gerolan
