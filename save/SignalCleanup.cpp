// Named temporary files that SIGINT, SIGTERM and SIGHUP remove before they end the process.
#include "save/SignalCleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace gerolan {

namespace {

// Keeps a fixed table of files that a signal handler unlinks before the signal ends the process. A
// SignalWatch claims a slot, fills it and then publishes it; its end gives the slot back and
// leaves the file itself alone. The slots' atomic states are all that the watches and the handler
// share for agreement, so the handler takes no lock.
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

enum SlotState : int { kFree, kFilling, kWatched };

// One watched file. The handler reads only slots in kWatched, whose fields are complete.
struct WatchSlot {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[kLongestWatchedName + 1] = {};
};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slot states");

WatchSlot watchSlots[kMostWatchedFiles];

extern "C" void removeWatchedFiles(int signal) {
    for (WatchSlot& slot : watchSlots)
        if (slot.state.load(std::memory_order_acquire) == kWatched) ::unlinkat(slot.folder, slot.name, 0);
    // SA_RESETHAND has put the default action back; the signal is held until the handler returns.
    ::raise(signal);
}

sigset_t cleanedSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kCleanedSignals) sigaddset(&set, signal);
    return set;
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = removeWatchedFiles;
    // All three signals are held while the handler runs, so a second one of another kind cannot
    // end the process halfway through the unlinking.
    action.sa_mask = cleanedSignals();
    action.sa_flags = SA_RESETHAND;
    for (int signal : kCleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) ::sigaction(signal, &action, nullptr);
    }
}

// The exchange from kFree to kFilling is one atomic step, so two threads never get the same slot;
// -1 when none is free.
int claimSlot() {
    for (int i = 0; i < kMostWatchedFiles; ++i) {
        int expected = kFree;
        if (watchSlots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) return i;
    }
    return -1;
}

} // namespace

SignalWatch::SignalWatch(int folder, const std::string& name) {
    [[maybe_unused]] static const bool installed = (installHandlers(), true);
    if (name.size() > kLongestWatchedName) return;
    slot_ = claimSlot();
    if (slot_ < 0) return;
    WatchSlot& slot = watchSlots[slot_];
    slot.folder = folder;
    // The added 1 copies the terminating zero: a name of 31 characters fills the 32 bytes exactly.
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    // Must come last: the release store pairs with the handler's acquire load, so a slot seen as
    // kWatched has its folder and whole name.
    slot.state.store(kWatched, std::memory_order_release);
}

SignalWatch::~SignalWatch() {
    if (slot_ >= 0) watchSlots[slot_].state.store(kFree, std::memory_order_release);
}

SignalsHeld::SignalsHeld() {
    const sigset_t held = cleanedSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Puts the earlier mask back instead of unblocking, so a hold nested in another leaves the outer
// one in force.
SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

} // namespace gerolan
