// Design files on the disk: saved through the atomic save, read within the size limit.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "design/DesignFile.h"
#include "design/DesignOpen.h"
#include "design/DesignStorage.h"
#include "tests/design/DesignSessions.h"

namespace gerolan {
namespace {

// Exercises saving and loading of designs against real files, each test in a scratch folder of its
// own that is deleted afterwards. Sessions typed from named values supply the state to save; the
// file is then checked as raw bytes, as a reopened session or by its permission bits. Refusals are
// checked through the false result together with the text left in `problem`.
class DesignStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gerolan_design_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
        // `folder` is taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(DesignStorageTest, SavedDesignOpensFromTheDisk) {
    std::ostringstream err;
    const auto session = typedSession({{"z1", "19"}, {"betaDeg", "12.5"}}, err);
    const std::string path = (folder / "pair.json").string();
    std::string problem;
    ASSERT_TRUE(saveDesign(session->state(), path, problem)) << problem;
    EXPECT_EQ(contents(path), writeDesign(session->state(), problem));
    std::ostringstream shown;
    const DesignOpening opening = openDesignFile(path, shown);
    // Stops the test here on a refusal, since the next check dereferences the session.
    ASSERT_TRUE(opening.session) << opening.refusal;
    EXPECT_EQ(reportDifferences(session->state(), opening.session->state()), "");
}

TEST_F(DesignStorageTest, SaveReplacesTheFileAndKeepsItsPermissions) {
    const std::string path = (folder / "pair.json").string();
    // The temporary stream closes at the end of this statement, so "old" is on the disk before the
    // chmod and the save.
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    std::ostringstream err;
    const auto session = typedSession({}, err);
    std::string problem;
    ASSERT_TRUE(saveDesign(session->state(), path, problem)) << problem;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type bits: 0100640 & 07777 is 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_NE(contents(path), "old");
    // The iterator lists hidden entries too, so a leftover beside pair.json would make the count
    // 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

TEST_F(DesignStorageTest, FailedSavesNameTheReasonAndLeaveNothing) {
    std::ostringstream err;
    const auto session = typedSession({}, err);
    std::string problem;
    const std::string missing = (folder / "missing" / "pair.json").string();
    EXPECT_FALSE(saveDesign(session->state(), missing, problem));
    // A failed save puts the path before the system's reason; a failed load gives the reason
    // alone.
    EXPECT_EQ(problem, missing + ": No such file or directory");
    const std::string subfolder = (folder / "sub").string();
    std::filesystem::create_directory(subfolder);
    EXPECT_FALSE(saveDesign(session->state(), subfolder, problem));
    EXPECT_NE(problem.find("is not a regular file"), std::string::npos) << problem;
    EXPECT_TRUE(std::filesystem::is_directory(subfolder));
}

TEST_F(DesignStorageTest, FilesThatCannotBeReadAreRefused) {
    std::string problem;
    EXPECT_FALSE(loadDesignText((folder / "none.json").string(), problem));
    EXPECT_EQ(problem, "No such file or directory");
    const std::string large = (folder / "large.json").string();
    // One byte past the limit is refused, while the same blanks at exactly the limit load, though
    // they hold no design: only reading is tested here.
    std::ofstream(large) << std::string(kLargestDesignFile + 1, ' ');
    EXPECT_FALSE(loadDesignText(large, problem));
    EXPECT_EQ(problem, "larger than 1 MB");
    const std::string limit = (folder / "limit.json").string();
    std::ofstream(limit) << std::string(kLargestDesignFile, ' ');
    EXPECT_TRUE(loadDesignText(limit, problem)) << "a file of exactly the limit is read";
}

} // namespace
} // namespace gerolan
