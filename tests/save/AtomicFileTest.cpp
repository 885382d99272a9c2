// Tests of the atomic save of the exports: what it refuses, links, permission bits, failures,
// long names and signals, with both kinds of temporary file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "save/AtomicFile.h"
#include "save/SaveCancellation.h"
#include "save/SignalCleanup.h"
#include "support/ScratchFolder.h"

namespace gerolan {
namespace {

const TemporaryChoice kUnnamed{true, {}};
const TemporaryChoice kNamed{false, {}};

const char* kindName(const TemporaryChoice& choice) { return choice.unnamed ? "unnamed" : "named"; }

class AtomicFileTest : public ::testing::Test {
protected:
    // Every entry of the folder (or a subfolder) with its file type, hidden ones included.
    std::map<std::string, mode_t> entries(const std::string& subfolder = "") const {
        std::map<std::string, mode_t> found;
        for (const std::string& name : scratch.names(subfolder)) {
            struct stat st {};
            ::lstat(scratch.at(subfolder + "/" + name).c_str(), &st);
            found[name] = st.st_mode & S_IFMT;
        }
        return found;
    }
    static mode_t permissionsOf(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Whether this folder's file system makes unnamed files.
    bool hasUnnamedFiles() const {
        const int fd = ::open(scratch.path().c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    static SaveState save(const std::string& path, const std::string& text, const TemporaryChoice& choice) {
        AtomicFile file(path, choice);
        file.write(text.data(), text.size());
        return file.commit();
    }

    ScratchFolder scratch{"atomic"};
};

// A pipe, a socket, a folder, a device (as /dev/null), and links to them: nothing is created,
// removed or opened, and the commit changes nothing either.
TEST_F(AtomicFileTest, WhatIsNotARegularFileIsRefused) {
    ASSERT_EQ(::mkfifo(scratch.at("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(scratch.at("folder").c_str(), 0755), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, scratch.at("socket").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    std::vector<std::string> targets = {"pipe", "socket", "folder", "folder/", "pipe-link", "folder-link", "link-link"};
    if (::mknod(scratch.at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back("null");
    ASSERT_EQ(::symlink("pipe", scratch.at("pipe-link").c_str()), 0);
    ASSERT_EQ(::symlink(scratch.at("folder").c_str(), scratch.at("folder-link").c_str()), 0);
    ASSERT_EQ(::symlink("pipe-link", scratch.at("link-link").c_str()), 0);
    const auto before = entries();
    for (const std::string& target : targets) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            AtomicFile file(scratch.at(target), choice);
            EXPECT_EQ(file.state(), SaveState::NotRegularFile) << target;
            EXPECT_FALSE(file.write("x", 1));
            EXPECT_EQ(file.commit(), SaveState::NotRegularFile);
        }
        EXPECT_EQ(entries(), before) << target;
        EXPECT_TRUE(entries("folder").empty());
    }
}

// Links of the process table (/dev/stdout is one) are judged by the file they open: a pipe is
// refused, a deleted file is not made anew under the text of its link, a file is written.
TEST_F(AtomicFileTest, LinksOfTheProcessTableAreJudgedByWhatTheyOpen) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    putFile(scratch.at("gone"), "old");
    const int gone = ::open(scratch.at("gone").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::unlink(scratch.at("gone").c_str()), 0);
    putFile(scratch.at("real"), "old");
    const int real = ::open(scratch.at("real").c_str(), O_RDONLY | O_CLOEXEC);
    const auto link = [this](const char* name, int fd) {
        EXPECT_EQ(::symlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), scratch.at(name).c_str()), 0);
    };
    link("stdout", pipe[1]);
    link("to-gone", gone);
    link("to-real", real);
    const auto before = entries();

    EXPECT_EQ(AtomicFile(scratch.at("stdout")).state(), SaveState::NotRegularFile);
    AtomicFile deleted(scratch.at("to-gone"));
    EXPECT_EQ(deleted.state(), SaveState::Failed);
    EXPECT_EQ(deleted.error(), ENOENT);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(save(scratch.at("to-real"), "new", {}), SaveState::Committed);
    EXPECT_EQ(fileContents(scratch.at("real")), "new");
    EXPECT_EQ(entries(), before);
    for (int fd : {pipe[0], pipe[1], gone, real}) ::close(fd);
}

// What became a pipe while the file was written is not replaced at the commit.
TEST_F(AtomicFileTest, ATargetThatBecomesAPipeIsNotReplaced) {
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        putFile(scratch.at("mesh.dat"), "old");
        AtomicFile file(scratch.at("mesh.dat"), choice);
        EXPECT_TRUE(file.write("new", 3));
        ASSERT_EQ(::unlink(scratch.at("mesh.dat").c_str()), 0);
        ASSERT_EQ(::mkfifo(scratch.at("mesh.dat").c_str(), 0644), 0);
        EXPECT_EQ(file.commit(), SaveState::NotRegularFile) << kindName(choice);
        EXPECT_EQ(entries(), (std::map<std::string, mode_t>{{"mesh.dat", S_IFIFO}})) << kindName(choice);
        ::unlink(scratch.at("mesh.dat").c_str());
    }
}

// The file a chain of links names gets the text (a link that points nowhere creates its
// target); the links stay as they were and no other file appears in either folder.
TEST_F(AtomicFileTest, SaveWritesThroughSymbolicLinks) {
    struct Case {
        const char* description;
        std::vector<std::pair<std::string, std::string>> links;  // name, text of the link
        const char* path;                                        // as given to the save
        const char* written;                                     // the file that gets the text
    };
    const std::string absolute = scratch.path() + "/sub/real.dat";
    const Case cases[] = {
        {"relative", {{"out.dat", "sub/real.dat"}}, "out.dat", "sub/real.dat"},
        {"absolute", {{"out.dat", absolute}}, "out.dat", "sub/real.dat"},
        {"chain", {{"out.dat", "sub/middle.dat"}, {"sub/middle.dat", "real.dat"}}, "out.dat", "sub/real.dat"},
        {"back up", {{"sub/up.dat", "../top.dat"}}, "sub/up.dat", "top.dat"},
        {"linked folder", {{"folder", "sub"}}, "folder/real.dat", "sub/real.dat"},
        {"nowhere yet", {{"out.dat", "sub/new.dat"}}, "out.dat", "sub/new.dat"},
        {"chain to nowhere", {{"out.dat", "middle.dat"}, {"middle.dat", "sub/new.dat"}}, "out.dat", "sub/new.dat"},
    };
    for (const Case& c : cases) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            std::filesystem::remove_all(scratch.path());
            ASSERT_TRUE(std::filesystem::create_directories(scratch.at("sub")));
            putFile(scratch.at("sub/real.dat"), "old");
            putFile(scratch.at("top.dat"), "old");
            for (const auto& [name, text] : c.links) ASSERT_EQ(::symlink(text.c_str(), scratch.at(name).c_str()), 0);
            std::set<std::string> expected = {"sub/real.dat", "top.dat", c.written};
            for (const auto& link : c.links) expected.insert(link.first);
            const std::string what = std::string(c.description) + ", " + kindName(choice);

            EXPECT_EQ(save(scratch.at(c.path), "new", choice), SaveState::Committed) << what;
            EXPECT_EQ(fileContents(scratch.at(c.written)), "new") << what;
            for (const auto& [name, text] : c.links) {
                std::error_code notALink;
                EXPECT_EQ(std::filesystem::read_symlink(scratch.at(name), notALink), text) << what;
            }
            std::set<std::string> found;
            for (const std::string& name : scratch.names()) found.insert(name);
            for (const std::string& name : scratch.names("sub")) found.insert("sub/" + name);
            found.erase("sub");
            EXPECT_EQ(found, expected) << what;
        }
    }
}

// A loop of links and a chain longer than the system follows are errors; a chain as long as it
// follows reaches the file, here one that does not exist yet.
TEST_F(AtomicFileTest, LinksAreFollowedAsFarAsTheSystemFollowsThem) {
    ASSERT_EQ(::symlink("b", scratch.at("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", scratch.at("b").c_str()), 0);
    AtomicFile loop(scratch.at("a"));
    EXPECT_EQ(loop.state(), SaveState::Failed);
    EXPECT_EQ(loop.error(), ELOOP);

    std::filesystem::remove_all(scratch.path());
    ASSERT_TRUE(std::filesystem::create_directory(scratch.path()));
    const auto linkName = [](int i) { return std::string("l").append(std::to_string(i)); };
    for (int i = 0; i <= kMostLinksFollowed; ++i)
        ASSERT_EQ(::symlink(linkName(i + 1).c_str(), scratch.at(linkName(i)).c_str()), 0);
    AtomicFile tooLong(scratch.at(linkName(0)));
    EXPECT_EQ(tooLong.state(), SaveState::Failed);
    EXPECT_EQ(tooLong.error(), ELOOP);
    EXPECT_EQ(save(scratch.at(linkName(1)), "new", {}), SaveState::Committed);
    EXPECT_EQ(fileContents(scratch.at(linkName(kMostLinksFollowed + 1))), "new");
}

// The replaced file's permission bits, set-user-ID and set-group-ID included; a new file's
// come from the umask.
TEST_F(AtomicFileTest, PermissionBitsAreKept) {
    for (const mode_t mode : {0600, 0640, 0604, 0444, 0755, 04755, 02750}) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            putFile(scratch.at("mesh.dat"), "old");
            ASSERT_EQ(::chmod(scratch.at("mesh.dat").c_str(), mode), 0);
            EXPECT_EQ(save(scratch.at("mesh.dat"), "new", choice), SaveState::Committed);
            EXPECT_EQ(permissionsOf(scratch.at("mesh.dat")), mode) << std::oct << mode << " " << kindName(choice);
            EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "new");
        }
    }
    for (const mode_t mask : {022, 027, 077}) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            ::unlink(scratch.at("new.dat").c_str());
            const mode_t previous = ::umask(mask);
            const SaveState state = save(scratch.at("new.dat"), "new", choice);
            ::umask(previous);
            EXPECT_EQ(state, SaveState::Committed);
            EXPECT_EQ(permissionsOf(scratch.at("new.dat")), 0666 & ~mask) << std::oct << mask << " " << kindName(choice);
        }
    }
}

TEST_F(AtomicFileTest, OwnerAndGroupAreKeptWhereTheProcessMaySetThem) {
    putFile(scratch.at("mesh.dat"), "old");
    if (::chown(scratch.at("mesh.dat").c_str(), 4321, 4322) != 0) GTEST_SKIP() << "the process may not give files away";
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        EXPECT_EQ(save(scratch.at("mesh.dat"), "new", choice), SaveState::Committed);
        struct stat st {};
        ASSERT_EQ(::stat(scratch.at("mesh.dat").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u) << kindName(choice);
        EXPECT_EQ(st.st_gid, 4322u) << kindName(choice);
    }
}

// A save given up before its commit, or whose write fails (the file size limit of the process),
// leaves the old file as it was and removes its temporary file at once.
TEST_F(AtomicFileTest, UnfinishedSaveLeavesTheTargetUntouched) {
    const std::string text(200000, 'x');
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        putFile(scratch.at("mesh.dat"), "old");
        {
            AtomicFile abandoned(scratch.at("mesh.dat"), choice);
            EXPECT_TRUE(abandoned.write(text.data(), text.size()));
        }
        EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "old");
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);

        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 100000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        AtomicFile failing(scratch.at("mesh.dat"), choice);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = failing.write(text.data(), text.size());
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_EQ(failing.state(), SaveState::Failed);
        EXPECT_EQ(failing.error(), EFBIG);
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);
        EXPECT_EQ(failing.commit(), SaveState::Failed);
        EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "old");
    }
}

// The unnamed temporary file is nowhere in the folder until the commit; the named one lies
// beside the target under a short hidden name. Both leave only the target behind.
TEST_F(AtomicFileTest, TemporaryFileBesideTheTarget) {
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        if (choice.unnamed && !hasUnnamedFiles()) continue;
        putFile(scratch.at("mesh.dat"), "old");
        AtomicFile file(scratch.at("mesh.dat"), choice);
        EXPECT_TRUE(file.write("new", 3));
        const std::vector<std::string> whileWriting = scratch.names();
        if (choice.unnamed) {
            EXPECT_EQ(whileWriting, std::vector<std::string>{"mesh.dat"});
        } else {
            ASSERT_EQ(whileWriting.size(), 2u);
            EXPECT_EQ(whileWriting[0].rfind(".gerolan-", 0), 0u);
            EXPECT_EQ(whileWriting[0].size(), 15u);
        }
        EXPECT_EQ(file.commit(), SaveState::Committed);
        EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "new");
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);
    }
}

TEST_F(AtomicFileTest, NamesOfTheLongestLengthAreSaved) {
    const std::string name(NAME_MAX, 'n');
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        EXPECT_EQ(save(scratch.at(name), kindName(choice), choice), SaveState::Committed);
        EXPECT_EQ(fileContents(scratch.at(name)), kindName(choice));
        EXPECT_EQ(scratch.names(), std::vector<std::string>{name});
    }
}

// Every name a save would try is taken: the named file is not made, the unnamed one cannot be
// named at the commit; the target and the taken names are left as they were.
TEST_F(AtomicFileTest, GivesUpWhenEveryTemporaryNameIsTaken) {
    constexpr std::uint64_t kSeed = 7;
    putFile(scratch.at("mesh.dat"), "old");
    std::set<std::string> before = {"mesh.dat"};
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        putFile(scratch.at(temporaryName(kSeed, attempt)), "");
        before.insert(temporaryName(kSeed, attempt));
    }
    AtomicFile named(scratch.at("mesh.dat"), {false, kSeed});
    EXPECT_EQ(named.state(), SaveState::Failed);
    EXPECT_EQ(named.error(), EEXIST);
    AtomicFile unnamed(scratch.at("mesh.dat"), {true, kSeed});
    unnamed.write("new", 3);
    EXPECT_EQ(unnamed.commit(), SaveState::Failed);
    EXPECT_EQ(unnamed.error(), EEXIST);
    const std::vector<std::string> after = scratch.names();
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()), before);
    EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "old");
}

// How a child process ended, for a failure's message.
std::string endOf(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("ended by ") + ::strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The signal let through, and its default action where it was ignored: a parent such as nohup
// may have ignored or blocked it, and the child inherits that. A handler is kept.
void restoreDefault(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN) std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool handled(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

constexpr int kLeftIgnored = 77;

// The child: a save begun and the parent told ('w', or 'f' when the part could not be written),
// then a wait that only a signal ends. A signal that the process began with ignored and that the
// program's cleanup, set up earlier in this process, therefore leaves to its default action ends
// the child with kLeftIgnored: that signal's cleanup cannot be seen here.
[[noreturn]] void saveUntilSignalled(const std::string& path, const TemporaryChoice& choice, int signal, int ready,
                                     int never) {
    struct sigaction inherited {};
    ::sigaction(signal, nullptr, &inherited);
    restoreDefault(SIGALRM);
    restoreDefault(signal);
    ::alarm(20);  // a signal that does not end the child fails the test rather than hanging it
    { const SignalWatch probe(-1, "probe"); }  // sets the cleanup up, as the save will, without a file
    if (!choice.unnamed && inherited.sa_handler == SIG_IGN && !handled(signal)) ::_exit(kLeftIgnored);
    AtomicFile file(path, choice);
    const std::string part(1 << 20, 'x');
    const bool written = file.write(part.data(), part.size());
    if (::write(ready, written ? "w" : "f", 1) != 1) ::_exit(1);
    char byte;
    ::_exit(::read(never, &byte, 1) < 0 ? 2 : 0);
}

pid_t waitFor(pid_t child, int& status) {
    pid_t ended;
    do ended = ::waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    return ended;
}

// A child process writes part of a file and waits; the signal that ends it leaves the folder
// holding the old file alone (SIGKILL too, for the unnamed file the system removes itself). The
// parent holds only the read end of the child's report, so a child that ends without one fails
// the case instead of leaving the parent waiting.
TEST_F(AtomicFileTest, SignalThatEndsTheSaveLeavesNothingBehind) {
    struct Case {
        TemporaryChoice choice;
        int signal;
    };
    const Case cases[] = {{kUnnamed, SIGTERM}, {kUnnamed, SIGINT}, {kUnnamed, SIGKILL},
                          {kNamed, SIGTERM},   {kNamed, SIGINT},   {kNamed, SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.choice)) + " " + ::strsignal(c.signal));
        putFile(scratch.at("mesh.dat"), "old");
        int ready[2], never[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(never), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(never[1]);
            saveUntilSignalled(scratch.at("mesh.dat"), c.choice, c.signal, ready[1], never[0]);
        }
        ::close(ready[1]);
        ::close(never[0]);
        char byte = 0;
        const bool reported = ::read(ready[0], &byte, 1) == 1;
        if (reported) {
            EXPECT_EQ(byte, 'w');
            EXPECT_EQ(scratch.names().size(), c.choice.unnamed ? 1u : 2u);
            ::kill(child, c.signal);
        }
        int status = 0;
        const pid_t ended = waitFor(child, status);
        ::close(ready[0]);
        ::close(never[1]);
        ASSERT_EQ(ended, child);
        if (!reported && WIFEXITED(status) && WEXITSTATUS(status) == kLeftIgnored) continue;
        ASSERT_TRUE(reported) << "the child " << endOf(status) << " before it wrote";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "the child " << endOf(status);
        EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
        EXPECT_EQ(fileContents(scratch.at("mesh.dat")), "old");
    }
}

// The watches of named files are bounded; a save beyond them still writes its file.
TEST_F(AtomicFileTest, SaveGoesOnWhenEveryWatchIsTaken) {
    std::vector<std::unique_ptr<SignalWatch>> watches;
    for (int i = 0; i < kMostWatchedFiles; ++i) {
        watches.push_back(std::make_unique<SignalWatch>(-1, "watched" + std::to_string(i)));
        EXPECT_TRUE(watches.back()->watching());
    }
    EXPECT_FALSE(SignalWatch(-1, "one more").watching());
    EXPECT_EQ(save(scratch.at("mesh.dat"), "new", kNamed), SaveState::Committed);
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"mesh.dat"});
    watches.pop_back();
    EXPECT_TRUE(SignalWatch(-1, "one more").watching());
    EXPECT_FALSE(SignalWatch(-1, std::string(kLongestWatchedName + 1, 'n')).watching());
}

// A cancel taken while the work writes stops its save at the next write; one taken after the
// last write stops the commit. Either way neither a new file nor a temporary one is left, and
// the older file stays. A cancel that comes after the commit has begun is refused.
TEST_F(AtomicFileTest, CancelledWorkLeavesNoFileAndTheOlderOneUntouched) {
    enum class CancelAt { BeforeFirstWrite, BetweenWrites, BeforeCommit };
    for (const TemporaryChoice& choice : {kUnnamed, kNamed})
        for (const CancelAt at : {CancelAt::BeforeFirstWrite, CancelAt::BetweenWrites, CancelAt::BeforeCommit})
            for (const bool older : {false, true}) {
                const std::string target = scratch.at("pair.step");
                if (older) putFile(target, "old");
                SaveCancellation cancellation;
                const CancellableSaves saves(cancellation);
                AtomicFile file(target, choice);
                if (at == CancelAt::BeforeFirstWrite) {
                    EXPECT_TRUE(cancellation.cancel());
                }
                file.write("new", 3);
                if (at == CancelAt::BetweenWrites) {
                    EXPECT_TRUE(cancellation.cancel());
                }
                file.write("er", 2);
                if (at == CancelAt::BeforeCommit) {
                    EXPECT_TRUE(cancellation.cancel());
                }
                EXPECT_EQ(file.commit(), SaveState::Failed);
                EXPECT_EQ(file.error(), ECANCELED);
                const std::vector<std::string> left = older ? std::vector<std::string>{"pair.step"}
                                                            : std::vector<std::string>{};
                EXPECT_EQ(scratch.names(), left) << kindName(choice) << " " << static_cast<int>(at);
                if (older) {
                    EXPECT_EQ(fileContents(target), "old");
                }
                ::unlink(target.c_str());
            }

    SaveCancellation late;
    {
        const CancellableSaves saves(late);
        AtomicFile file(scratch.at("pair.step"));
        EXPECT_TRUE(file.write("new", 3));
        EXPECT_EQ(file.commit(), SaveState::Committed);
    }
    EXPECT_FALSE(late.cancel()) << "the file has taken its place";
    EXPECT_FALSE(late.cancelled());
    EXPECT_EQ(fileContents(scratch.at("pair.step")), "new");
}

// The cancel belongs to the thread of the work: a save on another thread, or after the work,
// does not follow it.
TEST_F(AtomicFileTest, CancelHoldsOnlyForTheSavesOfItsWork) {
    SaveCancellation cancellation;
    ASSERT_TRUE(cancellation.cancel());
    {
        const CancellableSaves saves(cancellation);
        std::thread other([this] { EXPECT_EQ(saveWholeText(scratch.at("other.dxf"), "x", "drawing"), ""); });
        other.join();
        EXPECT_EQ(saveWholeText(scratch.at("work.dxf"), "x", "drawing"), scratch.at("work.dxf") + ": " + std::strerror(ECANCELED));
    }
    EXPECT_EQ(saveWholeText(scratch.at("after.dxf"), "x", "drawing"), "");
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"after.dxf", "other.dxf"}));
}

} // namespace
} // namespace gerolan

namespace gerolan {
namespace {

// A text complete in memory: written whole, or the reason nothing was written.
TEST_F(AtomicFileTest, WholeTextIsSavedOrItsReasonGiven) {
    EXPECT_EQ(saveWholeText(scratch.at("pair.json"), "{}\n", "design"), "");
    EXPECT_EQ(fileContents(scratch.at("pair.json")), "{}\n");
    ASSERT_EQ(::mkdir(scratch.at("folder").c_str(), 0755), 0);
    EXPECT_EQ(saveWholeText(scratch.at("folder"), "x", "design map"),
              scratch.at("folder") + " is not a regular file; the design map has not been written.");
    EXPECT_EQ(saveWholeText(scratch.at("none/pair.pdf"), "x", "report"),
              scratch.at("none/pair.pdf") + ": No such file or directory");
}

} // namespace
} // namespace gerolan
