// The one save of every export: the new file is written beside the file it replaces and takes
// its place only when complete.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "save/ByteSink.h"
#include "save/SignalCleanup.h"

namespace gerolan {

// Names tried for the temporary file of one save before it gives up with EEXIST.
inline constexpr int kTemporaryNameAttempts = 100;
// Symbolic links followed from the given path before a save gives up with ELOOP, as the
// system's own path look-up does.
inline constexpr int kMostLinksFollowed = 40;

// The name of the temporary file at one attempt of a save whose names start from `seed`:
// ".gerolan-" and six letters or digits, short whatever the length of the target's name.
std::string temporaryName(std::uint64_t seed, int attempt);

// How the temporary file is made. Every save takes the defaults; tests choose the others.
struct TemporaryChoice {
    // A file without a name until the commit, which the system removes with the process that
    // made it, where the file system can make one (O_TMPFILE); otherwise, or when false, a named
    // file that SIGINT, SIGTERM and SIGHUP remove.
    bool unnamed = true;
    // The start of the names tried; a random one when empty.
    std::optional<std::uint64_t> nameSeed;
};

enum class SaveState {
    Writing,         // the temporary file takes the bytes
    Committed,       // the target is the new file
    NotRegularFile,  // the target exists and is not a regular file; nothing was created
    Failed,          // a system call failed (error()); the target is untouched
};

// One save into `path`. The symbolic links at the end of the path are followed to the file they
// name, which the save replaces (or creates, for a link whose target does not exist yet); the
// links stay. The temporary file is made in the target's folder. The new file gets the
// permission bits of the file it replaces, and its owner and group where the process may set
// them; a new file gets 0666 less the umask. A target that exists and is not a regular file is
// refused before anything is created, and again at the commit. An AtomicFile that ends before a
// successful commit, or whose write fails, removes its temporary file and leaves the target as
// it was. A save made within cancellable work (CancellableSaves) fails with ECANCELED at its next
// write or at its commit once the work is cancelled, and then leaves the target as it was too.
class AtomicFile final : public ByteSink {
public:
    explicit AtomicFile(const std::string& path, const TemporaryChoice& choice = {});
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    SaveState state() const { return state_; }
    // The errno of a Failed save.
    int error() const { return error_; }

    // Appends to the temporary file; a failure makes the save Failed.
    bool write(const char* data, std::size_t size) override;

    // Flushes the temporary file to the disk and renames it over the target. Returns the state.
    SaveState commit();

private:
    bool locate(const std::string& path, std::optional<struct stat>& replaced);
    bool openFolder(const std::string& target);
    bool createTemporary(bool unnamed, mode_t mode);
    bool createUnderFreeName(const std::function<int(const char* name)>& create);
    bool takeOwnerAndMode(const struct stat& replaced);
    bool flushAndName();
    bool commitAllowed();
    bool replaceTarget();
    bool fail(int error);
    bool refuse();
    void discard();

    std::uint64_t seed_;
    int folder_ = -1;         // the target's folder
    std::string name_;        // the target's name in it
    int fd_ = -1;             // the temporary file
    std::string temporary_;   // its name in the folder; empty while it has none
    std::optional<SignalWatch> watch_;
    SaveState state_ = SaveState::Writing;
    int error_ = 0;
    off_t written_ = 0;         // bytes written to the temporary file
    off_t writebackFrom_ = 0;   // where the bytes not yet handed to the disk start
};

// Why a save at `path` failed with the system's error: "<path>: <the system's text>".
std::string saveFailure(const std::string& path, int error);

// Saves at `path`, through an AtomicFile, the bytes that `write` hands its sink as it makes them.
// Returns why nothing was written: "<path> is not a regular file; the <what> has not been
// written." or the system's error text; empty when the file was written.
std::string saveStreamed(const std::string& path, std::string_view what, const std::function<void(ByteSink&)>& write);

// Saves a text that is complete in memory, as saveStreamed does.
std::string saveWholeText(const std::string& path, std::string_view text, std::string_view what);

} // namespace gerolan
