// Tests of the atomic save of the exports: what it refuses, links, permission bits, failures,
// long names and signals, with both kinds of temporary file.
#include <gtest/gtest.h>

#include <dirent.h>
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
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "view/AtomicFile.h"
#include "view/SignalCleanup.h"

namespace gerolan {
namespace {

const TemporaryChoice kUnnamed{true, {}};
const TemporaryChoice kNamed{false, {}};

const char* kindName(const TemporaryChoice& choice) { return choice.unnamed ? "unnamed" : "named"; }

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gerolan-atomic-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string at(const std::string& name) const { return dir + "/" + name; }

    // Every entry of the folder (or a subfolder) with its file type, hidden ones included.
    std::map<std::string, mode_t> entries(const std::string& subfolder = "") const {
        std::map<std::string, mode_t> found;
        if (DIR* d = ::opendir(at(subfolder).c_str())) {
            while (dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
                struct stat st {};
                ::lstat(at(subfolder + "/" + e->d_name).c_str(), &st);
                found[e->d_name] = st.st_mode & S_IFMT;
            }
            ::closedir(d);
        }
        return found;
    }
    std::vector<std::string> names(const std::string& subfolder = "") const {
        std::vector<std::string> out;
        for (const auto& [name, type] : entries(subfolder)) out.push_back(name);
        return out;
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static mode_t permissionsOf(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Whether this folder's file system makes unnamed files.
    bool hasUnnamedFiles() const {
        const int fd = ::open(dir.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    static SaveState save(const std::string& path, const std::string& text, const TemporaryChoice& choice) {
        AtomicFile file(path, choice);
        file.write(text.data(), text.size());
        return file.commit();
    }

    std::string dir;
};

// A pipe, a socket, a folder, a device (as /dev/null), and links to them: nothing is created,
// removed or opened, and the commit changes nothing either.
TEST_F(AtomicFileTest, WhatIsNotARegularFileIsRefused) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(at("folder").c_str(), 0755), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at("socket").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    std::vector<std::string> targets = {"pipe", "socket", "folder", "folder/", "pipe-link", "folder-link", "link-link"};
    if (::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back("null");
    ASSERT_EQ(::symlink("pipe", at("pipe-link").c_str()), 0);
    ASSERT_EQ(::symlink(at("folder").c_str(), at("folder-link").c_str()), 0);
    ASSERT_EQ(::symlink("pipe-link", at("link-link").c_str()), 0);
    const auto before = entries();
    for (const std::string& target : targets) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            AtomicFile file(at(target), choice);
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
    put(at("gone"), "old");
    const int gone = ::open(at("gone").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::unlink(at("gone").c_str()), 0);
    put(at("real"), "old");
    const int real = ::open(at("real").c_str(), O_RDONLY | O_CLOEXEC);
    const auto link = [this](const char* name, int fd) {
        EXPECT_EQ(::symlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), at(name).c_str()), 0);
    };
    link("stdout", pipe[1]);
    link("to-gone", gone);
    link("to-real", real);
    const auto before = entries();

    EXPECT_EQ(AtomicFile(at("stdout")).state(), SaveState::NotRegularFile);
    AtomicFile deleted(at("to-gone"));
    EXPECT_EQ(deleted.state(), SaveState::Failed);
    EXPECT_EQ(deleted.error(), ENOENT);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(save(at("to-real"), "new", {}), SaveState::Committed);
    EXPECT_EQ(contents(at("real")), "new");
    EXPECT_EQ(entries(), before);
    for (int fd : {pipe[0], pipe[1], gone, real}) ::close(fd);
}

// What became a pipe while the file was written is not replaced at the commit.
TEST_F(AtomicFileTest, ATargetThatBecomesAPipeIsNotReplaced) {
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        put(at("mesh.dat"), "old");
        AtomicFile file(at("mesh.dat"), choice);
        EXPECT_TRUE(file.write("new", 3));
        ASSERT_EQ(::unlink(at("mesh.dat").c_str()), 0);
        ASSERT_EQ(::mkfifo(at("mesh.dat").c_str(), 0644), 0);
        EXPECT_EQ(file.commit(), SaveState::NotRegularFile) << kindName(choice);
        EXPECT_EQ(entries(), (std::map<std::string, mode_t>{{"mesh.dat", S_IFIFO}})) << kindName(choice);
        ::unlink(at("mesh.dat").c_str());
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
    const std::string absolute = dir + "/sub/real.dat";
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
            std::filesystem::remove_all(dir);
            ASSERT_TRUE(std::filesystem::create_directories(at("sub")));
            put(at("sub/real.dat"), "old");
            put(at("top.dat"), "old");
            for (const auto& [name, text] : c.links) ASSERT_EQ(::symlink(text.c_str(), at(name).c_str()), 0);
            std::set<std::string> expected = {"sub/real.dat", "top.dat", c.written};
            for (const auto& link : c.links) expected.insert(link.first);
            const std::string what = std::string(c.description) + ", " + kindName(choice);

            EXPECT_EQ(save(at(c.path), "new", choice), SaveState::Committed) << what;
            EXPECT_EQ(contents(at(c.written)), "new") << what;
            for (const auto& [name, text] : c.links) {
                std::error_code notALink;
                EXPECT_EQ(std::filesystem::read_symlink(at(name), notALink), text) << what;
            }
            std::set<std::string> found;
            for (const std::string& name : names()) found.insert(name);
            for (const std::string& name : names("sub")) found.insert("sub/" + name);
            found.erase("sub");
            EXPECT_EQ(found, expected) << what;
        }
    }
}

// A loop of links and a chain longer than the system follows are errors; a chain as long as it
// follows reaches the file, here one that does not exist yet.
TEST_F(AtomicFileTest, LinksAreFollowedAsFarAsTheSystemFollowsThem) {
    ASSERT_EQ(::symlink("b", at("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", at("b").c_str()), 0);
    AtomicFile loop(at("a"));
    EXPECT_EQ(loop.state(), SaveState::Failed);
    EXPECT_EQ(loop.error(), ELOOP);

    std::filesystem::remove_all(dir);
    ASSERT_TRUE(std::filesystem::create_directory(dir));
    for (int i = 0; i <= kMostLinksFollowed; ++i)
        ASSERT_EQ(::symlink(("l" + std::to_string(i + 1)).c_str(), at("l" + std::to_string(i)).c_str()), 0);
    AtomicFile tooLong(at("l0"));
    EXPECT_EQ(tooLong.state(), SaveState::Failed);
    EXPECT_EQ(tooLong.error(), ELOOP);
    EXPECT_EQ(save(at("l1"), "new", {}), SaveState::Committed);
    EXPECT_EQ(contents(at("l" + std::to_string(kMostLinksFollowed + 1))), "new");
}

// The replaced file's permission bits, set-user-ID and set-group-ID included; a new file's
// come from the umask.
TEST_F(AtomicFileTest, PermissionBitsAreKept) {
    for (const mode_t mode : {0600, 0640, 0604, 0444, 0755, 04755, 02750}) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            put(at("mesh.dat"), "old");
            ASSERT_EQ(::chmod(at("mesh.dat").c_str(), mode), 0);
            EXPECT_EQ(save(at("mesh.dat"), "new", choice), SaveState::Committed);
            EXPECT_EQ(permissionsOf(at("mesh.dat")), mode) << std::oct << mode << " " << kindName(choice);
            EXPECT_EQ(contents(at("mesh.dat")), "new");
        }
    }
    for (const mode_t mask : {022, 027, 077}) {
        for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
            ::unlink(at("new.dat").c_str());
            const mode_t previous = ::umask(mask);
            const SaveState state = save(at("new.dat"), "new", choice);
            ::umask(previous);
            EXPECT_EQ(state, SaveState::Committed);
            EXPECT_EQ(permissionsOf(at("new.dat")), 0666 & ~mask) << std::oct << mask << " " << kindName(choice);
        }
    }
}

TEST_F(AtomicFileTest, OwnerAndGroupAreKeptWhereTheProcessMaySetThem) {
    put(at("mesh.dat"), "old");
    if (::chown(at("mesh.dat").c_str(), 4321, 4322) != 0) GTEST_SKIP() << "the process may not give files away";
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        EXPECT_EQ(save(at("mesh.dat"), "new", choice), SaveState::Committed);
        struct stat st {};
        ASSERT_EQ(::stat(at("mesh.dat").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u) << kindName(choice);
        EXPECT_EQ(st.st_gid, 4322u) << kindName(choice);
    }
}

// A save given up before its commit, or whose write fails (the file size limit of the process),
// leaves the old file as it was and removes its temporary file at once.
TEST_F(AtomicFileTest, UnfinishedSaveLeavesTheTargetUntouched) {
    const std::string text(200000, 'x');
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        put(at("mesh.dat"), "old");
        {
            AtomicFile abandoned(at("mesh.dat"), choice);
            EXPECT_TRUE(abandoned.write(text.data(), text.size()));
        }
        EXPECT_EQ(contents(at("mesh.dat")), "old");
        EXPECT_EQ(names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);

        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 100000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        AtomicFile failing(at("mesh.dat"), choice);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = failing.write(text.data(), text.size());
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_EQ(failing.state(), SaveState::Failed);
        EXPECT_EQ(failing.error(), EFBIG);
        EXPECT_EQ(names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);
        EXPECT_EQ(failing.commit(), SaveState::Failed);
        EXPECT_EQ(contents(at("mesh.dat")), "old");
    }
}

// The unnamed temporary file is nowhere in the folder until the commit; the named one lies
// beside the target under a short hidden name. Both leave only the target behind.
TEST_F(AtomicFileTest, TemporaryFileBesideTheTarget) {
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        if (choice.unnamed && !hasUnnamedFiles()) continue;
        put(at("mesh.dat"), "old");
        AtomicFile file(at("mesh.dat"), choice);
        EXPECT_TRUE(file.write("new", 3));
        const std::vector<std::string> whileWriting = names();
        if (choice.unnamed) {
            EXPECT_EQ(whileWriting, std::vector<std::string>{"mesh.dat"});
        } else {
            ASSERT_EQ(whileWriting.size(), 2u);
            EXPECT_EQ(whileWriting[0].rfind(".gerolan-", 0), 0u);
            EXPECT_EQ(whileWriting[0].size(), 15u);
        }
        EXPECT_EQ(file.commit(), SaveState::Committed);
        EXPECT_EQ(contents(at("mesh.dat")), "new");
        EXPECT_EQ(names(), std::vector<std::string>{"mesh.dat"}) << kindName(choice);
    }
}

TEST_F(AtomicFileTest, NamesOfTheLongestLengthAreSaved) {
    const std::string name(NAME_MAX, 'n');
    for (const TemporaryChoice& choice : {kUnnamed, kNamed}) {
        EXPECT_EQ(save(at(name), kindName(choice), choice), SaveState::Committed);
        EXPECT_EQ(contents(at(name)), kindName(choice));
        EXPECT_EQ(names(), std::vector<std::string>{name});
    }
}

// Every name a save would try is taken: the named file is not made, the unnamed one cannot be
// named at the commit; the target and the taken names are left as they were.
TEST_F(AtomicFileTest, GivesUpWhenEveryTemporaryNameIsTaken) {
    constexpr std::uint64_t kSeed = 7;
    put(at("mesh.dat"), "old");
    std::set<std::string> before = {"mesh.dat"};
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        put(at(temporaryName(kSeed, attempt)), "");
        before.insert(temporaryName(kSeed, attempt));
    }
    AtomicFile named(at("mesh.dat"), {false, kSeed});
    EXPECT_EQ(named.state(), SaveState::Failed);
    EXPECT_EQ(named.error(), EEXIST);
    AtomicFile unnamed(at("mesh.dat"), {true, kSeed});
    unnamed.write("new", 3);
    EXPECT_EQ(unnamed.commit(), SaveState::Failed);
    EXPECT_EQ(unnamed.error(), EEXIST);
    const std::vector<std::string> after = names();
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()), before);
    EXPECT_EQ(contents(at("mesh.dat")), "old");
}

// A child process writes part of a file and waits; the signal that ends it leaves the folder
// holding the old file alone (SIGKILL too, for the unnamed file the system removes itself).
TEST_F(AtomicFileTest, SignalThatEndsTheSaveLeavesNothingBehind) {
    struct Case {
        TemporaryChoice choice;
        int signal;
    };
    const Case cases[] = {{kUnnamed, SIGTERM}, {kUnnamed, SIGINT}, {kUnnamed, SIGKILL},
                          {kNamed, SIGTERM},   {kNamed, SIGINT},   {kNamed, SIGHUP}};
    constexpr int kSignalIgnored = 77;
    for (const Case& c : cases) {
        put(at("mesh.dat"), "old");
        int ready[2], never[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(never), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(20);  // a signal that does not end the child fails the test rather than hanging it
            struct sigaction current {};
            ::sigaction(c.signal, nullptr, &current);
            if (current.sa_handler == SIG_IGN) ::_exit(kSignalIgnored);
            AtomicFile file(at("mesh.dat"), c.choice);
            const std::string part(1 << 20, 'x');
            const bool written = file.write(part.data(), part.size());
            if (::write(ready[1], written ? "w" : "f", 1) != 1) ::_exit(1);
            char byte;
            ::_exit(::read(never[0], &byte, 1) < 0 ? 2 : 0);
        }
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        EXPECT_EQ(byte, 'w');
        EXPECT_EQ(names().size(), c.choice.unnamed ? 1u : 2u);
        ::kill(child, c.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        for (int fd : {ready[0], ready[1], never[0], never[1]}) ::close(fd);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kSignalIgnored) continue;  // left to the program
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(names(), std::vector<std::string>{"mesh.dat"}) << kindName(c.choice) << " " << c.signal;
        EXPECT_EQ(contents(at("mesh.dat")), "old");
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
    EXPECT_EQ(save(at("mesh.dat"), "new", kNamed), SaveState::Committed);
    EXPECT_EQ(names(), std::vector<std::string>{"mesh.dat"});
    watches.pop_back();
    EXPECT_TRUE(SignalWatch(-1, "one more").watching());
    EXPECT_FALSE(SignalWatch(-1, std::string(kLongestWatchedName + 1, 'n')).watching());
}

} // namespace
} // namespace gerolan
