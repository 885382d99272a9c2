// The threads of the design map: as many as the cores the process may run on, started once for a whole map.
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "analysis/DesignMap.h"
#include "analysis/ParallelFor.h"
#include "core/UsableCores.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

// The calling thread (and the threads it starts) allowed only the first `cores` cores of its
// mask while the object lives, as `taskset` allows a process.
class NarrowedAffinity {
public:
    explicit NarrowedAffinity(int cores) {
        if (sched_getaffinity(0, sizeof saved_, &saved_) != 0) ADD_FAILURE() << "the affinity cannot be read";
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu)
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &narrowed);
                ++kept;
            }
        if (sched_setaffinity(0, sizeof narrowed, &narrowed) != 0) ADD_FAILURE() << "the affinity cannot be set";
    }
    ~NarrowedAffinity() { sched_setaffinity(0, sizeof saved_, &saved_); }
    NarrowedAffinity(const NarrowedAffinity&) = delete;
    NarrowedAffinity& operator=(const NarrowedAffinity&) = delete;

private:
    cpu_set_t saved_;
};

std::size_t threadsOfTheProcess() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// What a map's run shows of its threads: those that computed nodes (the progress is told by the
// thread that computed them), and the threads of the process at each stage.
struct ObservedThreads {
    std::set<pid_t> computing;
    std::vector<std::size_t> atStages;
};

ObservedThreads observeMap(unsigned threads) {
    const TypedPair typed(Settings{});
    GearPairState s = typed.state();
    s.mapNodes = 61;  // a coarse map first, then the whole one
    ObservedThreads seen;
    MapRun run;
    run.threads = threads;
    run.progress = [&seen](double) { seen.computing.insert(gettid()); };
    run.stage = [&seen](const DesignMap&) { seen.atStages.push_back(threadsOfTheProcess()); };
    computeDesignMap(s, run);
    return seen;
}

TEST(MapThreads, FollowTheCoresTheProcessMayRunOn) {
    const std::size_t alone = threadsOfTheProcess();
    const NarrowedAffinity oneCore(1);
    EXPECT_EQ(usableCores(), 1);
    EXPECT_EQ(workerThreads(0), 1u);
    EXPECT_EQ(WorkerPool(0).threads(), 1u);
    const ObservedThreads seen = observeMap(0);
    EXPECT_EQ(seen.computing, std::set<pid_t>{gettid()}) << "only the caller computes on one core";
    EXPECT_EQ(seen.atStages, (std::vector<std::size_t>{alone, alone}));
}

TEST(MapThreads, NarrowedToTwoCoresTheMapHasTwoThreads) {
    if (usableCores() < 2) GTEST_SKIP() << "the process may run on one core only";
    const std::size_t alone = threadsOfTheProcess();
    const NarrowedAffinity twoCores(2);
    EXPECT_EQ(workerThreads(0), 2u);
    const ObservedThreads seen = observeMap(0);
    EXPECT_LE(seen.computing.size(), 2u);
    EXPECT_EQ(seen.atStages, (std::vector<std::size_t>{alone + 1, alone + 1}));
}

// The coarse map, the whole one and the boundaries of both are one set of threads: they are all
// there between the stages, and no other thread computes.
TEST(MapThreads, OneSetOfWorkersServesTheWholeRun) {
    const std::size_t alone = threadsOfTheProcess();
    const ObservedThreads seen = observeMap(4);
    EXPECT_LE(seen.computing.size(), 4u);
    EXPECT_EQ(seen.atStages, (std::vector<std::size_t>{alone + 3, alone + 3}));
    EXPECT_EQ(threadsOfTheProcess(), alone) << "the workers end with the map";
}

// Several loops on one pool, as a map runs them: every item of each loop exactly once, on no more
// threads than the pool's, and a cancelled loop leaves the pool ready for the next.
TEST(WorkerPool, EachLoopTakesEveryItemOnce) {
    struct Case {
        unsigned threads;
        std::vector<std::size_t> loops;  // the items of each loop, run one after the other
    };
    const Case cases[] = {{1, {0, 5, 1}}, {3, {1, 0, 2, 1000}}, {4, {1000, 3, 1000}}, {16, {7, 0, 500}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threads);
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.threads(), c.threads);
        for (std::size_t count : c.loops) {
            std::vector<std::atomic<int>> taken(count);
            std::mutex mutex;
            std::set<pid_t> threads;
            EXPECT_TRUE(pool.parallelFor(count, nullptr, [&](std::size_t item) {
                ++taken[item];
                const std::lock_guard lock(mutex);
                threads.insert(gettid());
            }));
            for (std::size_t item = 0; item < count; ++item) ASSERT_EQ(taken[item], 1) << "item " << item << " of " << count;
            EXPECT_LE(threads.size(), c.threads);
        }
    }
}

TEST(WorkerPool, CancelledLoopSkipsTheItemsNotStarted) {
    WorkerPool pool(4);
    std::atomic<bool> cancel{false};
    std::vector<std::atomic<int>> taken(10000);
    // The items after the cancelling one wait for the cancel, so that no thread can finish them
    // all before it, however the threads are scheduled.
    EXPECT_FALSE(pool.parallelFor(taken.size(), &cancel, [&](std::size_t item) {
        if (++taken[item] > 1) ADD_FAILURE() << "item " << item << " taken twice";
        if (item == 100) cancel = true;
        while (item > 100 && !cancel) std::this_thread::yield();
    }));
    std::size_t done = 0;
    for (const auto& item : taken) done += static_cast<std::size_t>(item.load());
    EXPECT_LT(done, taken.size());
    std::atomic<std::size_t> next{0};
    EXPECT_TRUE(pool.parallelFor(50, nullptr, [&](std::size_t) { ++next; }));
    EXPECT_EQ(next, 50u);
}

// A node that cannot be computed for want of memory ends its loop with the exception on the
// caller's thread, after the other threads have left the loop; the pool serves the next one.
TEST(WorkerPool, ExceptionOfAnItemIsThrownToTheCaller) {
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        std::atomic<std::size_t> done{0};
        EXPECT_THROW(pool.parallelFor(1000, nullptr,
                                      [&](std::size_t item) {
                                          if (item == 10) throw std::bad_alloc();
                                          ++done;
                                      }),
                     std::bad_alloc);
        // On one thread the items come in order, and none after the throwing one is started.
        // (On more, the others may finish the rest while the exception is on its way.)
        if (threads == 1) {
            EXPECT_EQ(done, 10u) << "the items not started are skipped";
        }
        done = 0;
        EXPECT_TRUE(pool.parallelFor(100, nullptr, [&](std::size_t) { ++done; }));
        EXPECT_EQ(done, 100u);
    }
}

} // namespace
} // namespace gerolan
