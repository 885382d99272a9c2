// The one save of every export: the new file is written beside the file it replaces and takes
// its place only when complete.
#include "save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <utility>

#include "save/SaveCancellation.h"

namespace gerolan {

namespace {

#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The mode of a temporary file that will take the permission bits of the file it replaces:
// nobody else can open it meanwhile.
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kNewFileMode = 0666;

// The bytes after which the disk is set to work on what was written so far.
constexpr off_t kWritebackStep = off_t{8} << 20;

// Starts the disk on the bytes from `from` to `to` without waiting for it: a large file is then
// on the disk soon after its last write, as the system would otherwise hold it in memory until
// the flush at the commit. Only a hint: the flush reports what went wrong.
void startWriteback([[maybe_unused]] int fd, [[maybe_unused]] off_t from, [[maybe_unused]] off_t to) {
#ifdef SYNC_FILE_RANGE_WRITE
    static_cast<void>(::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE));
#endif
}

std::uint64_t randomSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// The bits of splitmix64's output step: nearby inputs give unrelated outputs.
std::uint64_t mixed(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Where a file lies: its folder and its name in it ("." for a path that ends with a slash).
struct Location {
    std::string folder, name;
};

Location locationOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    const std::string name = path.substr(slash + 1);
    return {slash == 0 ? "/" : path.substr(0, slash), name.empty() ? "." : name};
}

// The status of `name` in `folder` (fstatat with `flags`), empty when there is no such file;
// 0 or the errno of the look-up.
int lookUp(int folder, const char* name, int flags, std::optional<struct stat>& status) {
    struct stat found {};
    if (::fstatat(folder, name, &found, flags) == 0) {
        status = found;
        return 0;
    }
    status.reset();
    return errno == ENOENT ? 0 : errno;
}

// `path` with the chain of symbolic links at its end followed: the file a save through it
// replaces, or creates when the last link points nowhere yet. A relative link is read from the
// link's folder, as the system reads it. 0 or the errno.
int followLinks(std::string& path) {
    for (int links = 0;; ++links) {
        std::optional<struct stat> status;
        if (const int error = lookUp(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, status)) return error;
        if (!status || !S_ISLNK(status->st_mode)) return 0;
        if (links == kMostLinksFollowed) return ELOOP;
        char text[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), text, sizeof text);
        if (size < 0) return errno;
        if (static_cast<std::size_t>(size) == sizeof text) return ENAMETOOLONG;
        const std::string target(text, static_cast<std::size_t>(size));
        path = !target.empty() && target.front() == '/' ? target : locationOf(path).folder + "/" + target;
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The path by which the process reaches one of its open files.
std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

#ifdef O_TMPFILE
// The errors of a file system or kernel that cannot make a file without a name.
bool lacksUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }
#endif

} // namespace

std::string temporaryName(std::uint64_t seed, int attempt) {
    static constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr std::uint64_t kCount = sizeof kCharacters - 1;
    std::uint64_t bits = mixed(seed + static_cast<std::uint64_t>(attempt));
    std::string name = ".gerolan-";
    for (int i = 0; i < 6; ++i, bits /= kCount) name += kCharacters[bits % kCount];
    return name;
}

AtomicFile::AtomicFile(const std::string& path, const TemporaryChoice& choice)
    : seed_(choice.nameSeed ? *choice.nameSeed : randomSeed()) {
    std::optional<struct stat> replaced;
    if (!locate(path, replaced)) return;
    if (!createTemporary(choice.unnamed, replaced ? kPrivateMode : kNewFileMode)) return;
    if (replaced) takeOwnerAndMode(*replaced);
}

AtomicFile::~AtomicFile() {
    discard();
    if (folder_ >= 0) ::close(folder_);
}

// Finds the folder and the name of the file a save into `path` replaces; `replaced` is its
// status, empty for a new file. The path is first looked up as the system follows it, so that a
// link of the process table (/dev/stdout onto a pipe) is judged by what it opens.
bool AtomicFile::locate(const std::string& path, std::optional<struct stat>& replaced) {
    if (path.empty()) return fail(ENOENT);
    std::optional<struct stat> opened;
    if (const int error = lookUp(AT_FDCWD, path.c_str(), 0, opened)) return fail(error);
    if (opened && !S_ISREG(opened->st_mode)) return refuse();
    std::string target = path;
    if (const int error = followLinks(target)) return fail(error);
    if (!openFolder(target)) return false;
    if (const int error = lookUp(folder_, name_.c_str(), AT_SYMLINK_NOFOLLOW, replaced)) return fail(error);
    if (replaced && !S_ISREG(replaced->st_mode)) return refuse();
    // A link of the process table names a deleted file by a text that is no longer its place.
    if (opened && !(replaced && sameFile(*opened, *replaced))) return fail(ENOENT);
    return true;
}

bool AtomicFile::openFolder(const std::string& target) {
    const Location location = locationOf(target);
    name_ = location.name;
    folder_ = ::open(location.folder.c_str(), kFolderFlags);
    return folder_ >= 0 || fail(errno);
}

// An unnamed file where the file system has them and the process can name it later through
// /proc; a named one otherwise.
bool AtomicFile::createTemporary(bool unnamed, mode_t mode) {
#ifdef O_TMPFILE
    if (unnamed) {
        const int fd = ::openat(folder_, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
        if (fd < 0 && !lacksUnnamedFiles(errno)) return fail(errno);
        if (fd >= 0 && ::access(procPath(fd).c_str(), F_OK) == 0) {
            fd_ = fd;
            return true;
        }
        if (fd >= 0) ::close(fd);
    }
#else
    (void)unnamed;
#endif
    return createUnderFreeName([this, mode](const char* name) {
        fd_ = ::openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd_ >= 0 ? 0 : errno;
    });
}

// Gives the temporary file the first free name of the save and watches it; `create` makes the
// file under a name and returns 0 or the errno.
bool AtomicFile::createUnderFreeName(const std::function<int(const char* name)>& create) {
    const SignalsHeld held;  // a signal that comes meanwhile finds the file watched
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string name = temporaryName(seed_, attempt);
        const int error = create(name.c_str());
        if (error == 0) {
            temporary_ = name;
            watch_.emplace(folder_, temporary_);
            return true;
        }
        if (error != EEXIST) return fail(error);
    }
    return fail(EEXIST);
}

// A new owner clears the set-user-ID and set-group-ID bits, so the mode is set after it. A
// process that may not give the file away keeps it as its own.
bool AtomicFile::takeOwnerAndMode(const struct stat& replaced) {
    if (::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0 && errno != EPERM) return fail(errno);
    return ::fchmod(fd_, replaced.st_mode & 07777) == 0 || fail(errno);
}

bool AtomicFile::write(const char* data, std::size_t size) {
    if (state_ != SaveState::Writing) return false;
    if (const SaveCancellation* cancellation = savesCancellation(); cancellation && cancellation->cancelled())
        return fail(ECANCELED);
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        data += done;
        size -= static_cast<std::size_t>(done);
        written_ += done;
    }
    if (written_ - writebackFrom_ >= kWritebackStep) {
        startWriteback(fd_, writebackFrom_, written_);
        writebackFrom_ = written_;
    }
    return true;
}

SaveState AtomicFile::commit() {
    if (state_ == SaveState::Writing && flushAndName() && commitAllowed() && replaceTarget())
        state_ = SaveState::Committed;
    return state_;
}

// A save of cancellable work replaces its target only when the work has not been cancelled.
bool AtomicFile::commitAllowed() {
    SaveCancellation* cancellation = savesCancellation();
    return !cancellation || cancellation->allowCommit() || fail(ECANCELED);
}

// The data on the disk first; an unnamed file gets its temporary name only now (linkat will not
// replace the target, rename does).
bool AtomicFile::flushAndName() {
    if (::fsync(fd_) != 0) return fail(errno);
    if (temporary_.empty()) {
        const std::string source = procPath(fd_);
        const bool named = createUnderFreeName([this, &source](const char* name) {
            return ::linkat(AT_FDCWD, source.c_str(), folder_, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        });
        if (!named) return false;
    }
    return ::close(std::exchange(fd_, -1)) == 0 || fail(errno);
}

// The target is looked at once more: what became a device or a pipe meanwhile is not replaced.
bool AtomicFile::replaceTarget() {
    std::optional<struct stat> now;
    if (const int error = lookUp(folder_, name_.c_str(), AT_SYMLINK_NOFOLLOW, now)) return fail(error);
    if (now && !S_ISREG(now->st_mode)) return refuse();
    if (::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) return fail(errno);
    temporary_.clear();
    watch_.reset();
    return true;
}

bool AtomicFile::fail(int error) {
    state_ = SaveState::Failed;
    error_ = error;
    discard();
    return false;
}

bool AtomicFile::refuse() {
    state_ = SaveState::NotRegularFile;
    discard();
    return false;
}

void AtomicFile::discard() {
    if (!temporary_.empty()) ::unlinkat(folder_, temporary_.c_str(), 0);
    temporary_.clear();
    watch_.reset();
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

std::string saveStreamed(const std::string& path, std::string_view what, const std::function<void(ByteSink&)>& write) {
    AtomicFile file(path);
    if (file.state() == SaveState::Writing) write(file);
    if (file.state() == SaveState::Writing) file.commit();
    switch (file.state()) {
    case SaveState::Committed: return {};
    case SaveState::NotRegularFile:
        return path + " is not a regular file; the " + std::string(what) + " has not been written.";
    default: return saveFailure(path, file.error());
    }
}

std::string saveFailure(const std::string& path, int error) { return path + ": " + std::strerror(error); }

std::string saveWholeText(const std::string& path, std::string_view text, std::string_view what) {
    return saveStreamed(path, what, [text](ByteSink& sink) { sink.write(text.data(), text.size()); });
}

} // namespace gerolan
