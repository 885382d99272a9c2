// Named temporary files that SIGINT, SIGTERM and SIGHUP remove before they end the process.
#pragma once

#include <csignal>
#include <cstddef>
#include <string>

namespace gerolan {

// Files watched at once; a further watch removes nothing when a signal comes.
inline constexpr int kMostWatchedFiles = 64;
// The longest name a watch can hold (temporary names are short).
inline constexpr std::size_t kLongestWatchedName = 31;

// While it lives, the file `name` of the open folder `folder` is unlinked when SIGINT, SIGTERM or
// SIGHUP ends the process. The first watch of the process sets the handler of each of these
// signals whose action is still the default one; the handler unlinks the watched files with
// async-signal-safe calls only and raises the signal again with its default action. A signal
// that the program ignores or handles itself is left to the program.
class SignalWatch {
public:
    SignalWatch(int folder, const std::string& name);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // False when the name is too long or every place is taken.
    bool watching() const { return slot_ >= 0; }

private:
    int slot_ = -1;
};

// Holds SIGINT, SIGTERM and SIGHUP back from the calling thread while it lives, so that creating
// a file and watching it are one step for a signal; a held signal arrives when it ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

} // namespace gerolan
