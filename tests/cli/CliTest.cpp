// Runs the built gerolan-cli as a user would and checks its exit status, its report and its messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

// Declared at global scope, since inside the unnamed namespace it would name another variable than
// the C library's. runCli copies the inherited environment from it.
extern char** environ;

namespace {

using gerolan::fileContents;
using gerolan::putFile;
using gerolan::ScratchFolder;

struct CliRun {
    // Stays -1 when the program could not be started or was ended by a signal. An exit status lies
    // from 0 to 255, so no expected status can match it by accident.
    int status = -1;
    std::string out, err;
};

// mkstemp replaces the X's in the string's own buffer and creates the file, which stays on disk,
// empty, after the close. The caller removes it; runCli relies on its existence because it opens
// the file without O_CREAT.
std::string temporaryPath(const char* stem) {
    std::string path = std::string("/tmp/gerolan_cli_test_") + stem + "_XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
    return path;
}

// Where and how a run starts: the program (the built one, or a copy elsewhere), the variables
// added to the environment, the current folder.
struct Launch {
    // Used both as the path to start and as the program's first argument.
    std::string program = GEROLAN_CLI_PATH;
    std::vector<std::string> addedEnvironment;
    // Empty leaves the run in the folder of the test process.
    std::string folder;
};

// The pointers lead into the strings themselves, so the words must outlive the result and must not
// be changed or moved while it is in use. The closing null is how posix_spawn finds the end of the
// list.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program with these arguments, its stdout and stderr captured in files (stdout into
// `stdoutPath` instead when one is given; it is then left as it is).
CliRun runCli(const std::vector<std::string>& args, const std::string& stdoutPath = {}, const Launch& launch = {}) {
    const std::string outPath = stdoutPath.empty() ? temporaryPath("out") : stdoutPath;
    const std::string errPath = temporaryPath("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without O_CREAT the file must already exist: a temporary one was made by temporaryPath, and
    // a given path such as /dev/full is there beforehand. O_TRUNC drops what an ordinary file
    // held.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    // The actions run in the child in the order they were added, so the two files above are opened
    // before the folder changes, and a relative stdout path would still be taken from the test's
    // folder.
    if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
    std::vector<std::string> words{launch.program};
    words.insert(words.end(), args.begin(), args.end());
    // The added variables stand before the inherited ones. When a name occurs twice, glibc's
    // getenv returns the first match, so a QT_QPA_PLATFORM given by a test wins over one already
    // set where the tests run.
    std::vector<std::string> environment = launch.addedEnvironment;
    for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
    // Taken once both lists are complete: a later insertion could move the strings and leave these
    // pointers dangling.
    std::vector<char*> argv = pointersTo(words), envp = pointersTo(environment);
    CliRun result;
    pid_t pid = 0;
    // posix_spawn returns an error number, with 0 for success. Because the output goes to files
    // and not to pipes, the wait below cannot lock up on a pipe that nobody empties, however much
    // the program prints.
    if (posix_spawn(&pid, launch.program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after the wait, when the program has finished writing.
    result.err = fileContents(errPath);
    std::remove(errPath.c_str());
    // A stdout path given by the caller is neither read nor removed, so result.out stays empty for
    // such a run.
    if (stdoutPath.empty()) {
        result.out = fileContents(outPath);
        std::remove(outPath.c_str());
    }
    return result;
}

// Gives a result that can be compared exactly with a decimal literal: 1.67768 at 4 decimals
// becomes 16776.8, then 16777, and 16777 / 10000 is the same double as the literal 1.6777.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

TEST(GerolanCli, StartPairReport) {
    const CliRun r = runCli({"--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto report = nlohmann::json::parse(r.out);
    // The start pair has 25 and 47 teeth of module 4, hence 4 * (25 + 47) / 2 = 144. The tip
    // diameters below follow in the same way: 4 * (25 + 2) = 108 and 4 * (47 + 2) = 196.
    EXPECT_NEAR(report["a"].get<double>(), 144, 1e-9);
    EXPECT_NEAR(report["aUsed"].get<double>(), 144, 1e-9);
    EXPECT_EQ(rounded(report["epsAlpha"].get<double>(), 4), 1.6777);
    EXPECT_NEAR(report["da1"].get<double>(), 108, 1e-9);
    EXPECT_NEAR(report["da2"].get<double>(), 196, 1e-9);
    EXPECT_NEAR(report["alfan"].get<double>(), 0.3490658503988659, 1e-15) << "angles in radians";
    EXPECT_EQ(report["alfanDeg"].get<double>(), 20);
    EXPECT_EQ(report["ha1*"].get<double>(), 1);
    EXPECT_EQ(report["rhoa0*"].get<double>(), 0);
    EXPECT_EQ(report["np"].get<int>(), 4);
    EXPECT_EQ(report["da1Typed"].get<int>(), 0);
    EXPECT_EQ(report["originalsInForce"].get<int>(), 1);
    EXPECT_EQ(report["BacklashMethod"].get<std::string>(), "Direct");
    EXPECT_EQ(report["Weakening"].get<std::string>(), "Both");
    EXPECT_EQ(report["BacklashTechnology"].get<std::string>(), "WidenCutter");
    EXPECT_EQ(report["helixHand"].get<std::string>(), "prava");
    EXPECT_EQ(report["facewidth"].get<double>(), 40);
    // The keys keep the star of the field names, as in "ha1*", so the spelled-out form must not
    // appear beside it.
    EXPECT_FALSE(report.contains("ha1Star"));
    EXPECT_FALSE(report.contains("view"));
    EXPECT_EQ(report["messages"], nlohmann::json::array());
}

TEST(GerolanCli, SilentWithoutReport) {
    const CliRun r = runCli({"--set", "z1=30"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(GerolanCli, SettingsGoThroughTheFieldsInOrder) {
    // The order counts: z1 is 30 by the time 100 drawn teeth are asked for, and the report gives
    // 30 drawn teeth, the whole gear, without a refusal.
    const CliRun r = runCli({"--set", "z1=30", "--set", "drawnTeeth1=100", "--set", "x1=0.25", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["z1"].get<double>(), 30);
    EXPECT_EQ(report["drawnTeeth1"].get<int>(), 30);
    EXPECT_EQ(report["x1"].get<double>(), 0.25);
    EXPECT_EQ(report["x1Saved"].get<double>(), 0.25);
    EXPECT_EQ(report["activeField"].get<int>(), 4);
}

TEST(GerolanCli, RefusedValueStopsWithItsMessage) {
    const CliRun r = runCli({"--set", "z1=3", "--set", "z2=50", "--report"});
    EXPECT_EQ(r.status, 2);
    // The first refusal ends the run, so the report asked for on the same command line is not
    // printed, not even in part.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("  Error !: Pinion teeth number must be greater than 3.\n"), std::string::npos) << r.err;
}

// The last line names the value and the reason: the text of the complaint its entry raised, the
// lines of the message box joined into one.
TEST(GerolanCli, RefusedValueNamesItsReason) {
    struct Case {
        std::vector<std::string> args;
        const char* lastLine;
    };
    // The last setting of each case is the refused one. Some need a setting before them: prP01 is
    // tried after protub1On has switched the protuberance on, which makes its upper limit the
    // message that comes.
    const Case cases[] = {
        {{"--set", "z1=3"}, "gerolan-cli: refused: z1=3: Pinion teeth number must be greater than 3.\n"},
        {{"--set", "betaDeg=abc"},
         "gerolan-cli: refused: betaDeg=abc: Invalid input of the helix angle beta at reference cylinder. "
         "It must be given in decimal form.\n"},
        {{"--set", "jn=5"}, "gerolan-cli: refused: jn=5: Backlash must be smaller than normal module.\n"},
        {{"--set", "protub1On=1", "--set", "prP01=100"},
         "gerolan-cli: refused: prP01=100: Protuberance size of the tool for the pinion must be from 0 to 0.6840 "
         "[mm] (maximum is valid for a sharp crest of the tool).\n"},
        {{"--set", "k1=25"},
         "gerolan-cli: refused: k1=25: The number of teeth spanned on the pinion must be 0 (chosen by the rule) or a "
         "whole number from 1 to 24.\n"},
        // The cutter's window opens only while the pair is internal: its box would set rof2*.
        {{"--set", "fullyRounded0=1"},
         "gerolan-cli: refused: fullyRounded0=1: the Fellow cutter window opens only for an internal pair (z2 below "
         "0)\n"},
        {{"--set", "exportTolerance=0"},
         "gerolan-cli: refused: exportTolerance=0: The export tolerance must be from 0.000001 to 0.1 mm.\n"},
        {{"--set", "pictureWidth=0"},
         "gerolan-cli: refused: pictureWidth=0: The picture's width pictureWidth must be a whole number of pixels "
         "from 1 to 16384.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        // The search starts one character before the closing newline and so finds the end of the
        // line before. In "a\nb\n" it starts at index 2, finds index 1 and leaves "b\n". With a
        // single line nothing is found and the whole text is taken; with empty output the
        // comparison fails.
        const std::size_t lastLine = r.err.rfind('\n', r.err.size() - 2);
        const std::string last = r.err.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
        EXPECT_EQ(last, c.lastLine) << r.err;
    }
}

TEST(GerolanCli, InformationIsNotARefusal) {
    // Unlike the helix angle's "abc" above, a module that is not a number brings an information:
    // the module keeps its value 4, the run goes on and the status is 0.
    const CliRun r = runCli({"--set", "mn=lll", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.rfind("  Info !: ", 0), 0u) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["mn"].get<double>(), 4);
    ASSERT_EQ(report["messages"].size(), 1u);
    EXPECT_EQ(report["messages"][0][0].get<std::string>(), "  Info !");
    // The same text reaches the report twice, in the list of messages and as infoText, and the two
    // must agree.
    EXPECT_EQ(report["messages"][0][1].get<std::string>(), report["infoText"].get<std::string>());
}

TEST(GerolanCli, MalformedCommandLinesShowTheUsage) {
    // Unknown names, results that cannot be entered, values outside a fixed choice and options
    // without their argument. They share status 2 with a refused value; the usage text on stderr
    // tells the two apart. The helix hand takes the words of the report, such as prava, so "right"
    // is rejected.
    const std::vector<std::vector<std::string>> cases = {
        {"--set", "nonsense=1"}, {"--set", "a=144"}, {"--set", "z1"}, {"--set"},
        {"--frobnicate"},        {"--set", "BacklashMethod=Sideways"}, {"--set", "protub1On=2"},
        {"--set", "teethPosition=5"}, {"--set", "helixHand=right"}, {"--data"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: gerolan-cli"), std::string::npos) << args.back();
        EXPECT_NE(r.err.find("rof1*"), std::string::npos);
        // The usage has to list the starred names and the words of each choice, since a user has
        // no other hint here of what is accepted.
        EXPECT_NE(r.err.find("BacklashMethod=Direct|ExtraAmc|WheelShift"), std::string::npos);
    }
}

TEST(GerolanCli, ChoicesAloneDoNothing) {
    // The method is taken into force with a backlash entered after it, as the next test does with
    // jn. Chosen alone it leaves the report at Direct.
    const CliRun r = runCli({"--set", "BacklashMethod=WheelShift", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["BacklashMethod"].get<std::string>(), "Direct");
}

TEST(GerolanCli, BacklashByExtraAddendumModification) {
    // The method comes before jn, so that the entry of jn is worked out by that method.
    const CliRun r = runCli({"--set", "BacklashMethod=ExtraAmc", "--set", "jn=0.1", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["BacklashMethod"].get<std::string>(), "ExtraAmc");
    EXPECT_EQ(report["jn"].get<double>(), 0.1);
    // The sum drops by jn / (2 mn sin alfan) at the unchanged centre distance.
    EXPECT_NEAR(report["xsumaNew"].get<double>(), -0.036547555002038594, 1e-12);
    // With jn = 0.1, mn = 4 and 20 degrees the drop is 0.1 / (8 * 0.34202) = 0.03655. It is shared
    // equally, so each gear loses 0.01827.
    EXPECT_NEAR(report["x1"].get<double>(), -0.036547555002038594 / 2, 1e-12);
    EXPECT_NEAR(report["x2"].get<double>(), -0.036547555002038594 / 2, 1e-12);
    EXPECT_NEAR(report["a"].get<double>(), 144, 1e-9);
    EXPECT_NEAR(report["aUsed"].get<double>(), 144, 1e-9);
    EXPECT_EQ(report["originalsInForce"].get<int>(), 0);
    // The shift as entered is kept apart from the one in force: x1 has changed, x1Saved is still
    // the 0 of the start pair, and originalsInForce is 0 to match.
    EXPECT_EQ(report["x1Saved"].get<double>(), 0);
}

TEST(GerolanCli, BacklashRefusedByTheBacklashWindow) {
    // The start pair's module is 4, so a backlash of 5 lies beyond the limit.
    const CliRun r = runCli({"--set", "jn=5"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("  Error !: Backlash must be smaller than normal module."), std::string::npos) << r.err;
}

} // namespace

namespace {

// Only CR LF ends a line here. A lone LF stays inside its line and text after the last CR LF is
// dropped, so a file written with other line ends gives too few lines and fails the size check of
// the callers.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    return out;
}

} // namespace

TEST(GerolanCli, DataFileOfTheSpaceTask) {
    const std::string path = temporaryPath("space");
    // One pinion tooth and no wheel teeth keep the file short; the heights of the sections do not
    // depend on that.
    const CliRun r = runCli({"--set", "betaDeg=15", "--set", "drawnTeeth1=1", "--set", "drawnTeeth2=0", "--set",
                             "facewidth=40", "--set", "nLam=4", "--set", "teethPosition=3", "--data", path});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> file = lines(fileContents(path));
    ASSERT_GT(file.size(), 10u);
    EXPECT_EQ(file[0], path);
    std::vector<std::string> zLines;
    for (const std::string& line : file)
        if (line.rfind("z =", 0) == 0) zLines.push_back(line);
    // The facewidth of 40 in 4 steps gives 10 mm each and five sections, both end faces included.
    // The padding to a fixed width is part of the format being checked.
    EXPECT_EQ(zLines, (std::vector<std::string>{"z =  0.000", "z = 10.000", "z = 20.000", "z = 30.000", "z = 40.000"}));
    std::remove(path.c_str());
}

TEST(GerolanCli, DataFileThatCannotBeWritten) {
    const CliRun r = runCli({"--data", "/nonexistent-folder/out.dat"});
    // Status 1 stands for an output that could not be made, against status 2 below for a request
    // that is refused.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("  Error !: /nonexistent-folder/out.dat: No such file or directory"), std::string::npos) << r.err;
    // z1 is raised to 250 first, because the drawn teeth are held to the number of teeth: with the
    // start pair's 25 the entry of 201 would never reach the limit of 200.
    const CliRun many = runCli({"--set", "z1=250", "--set", "z2=300", "--set", "drawnTeeth1=201", "--data", "/tmp/x.dat"});
    EXPECT_EQ(many.status, 2);
    EXPECT_NE(many.err.find("It is possible to save data for max. 200 teeth of the pinion."), std::string::npos);
}

TEST(GerolanCli, ReportThatCannotBeWrittenIsAFailure) {
    // On Linux each write to /dev/full fails with ENOSPC, though opening it succeeds. The program
    // must notice the failure of its buffered output and not merely that stdout was open.
    const CliRun r = runCli({"--report"}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("gerolan-cli: the report could not be written: No space left on device"), std::string::npos)
        << r.err;
}

// A named pipe is not replaced by a regular file: the save is refused and the pipe stays.
TEST(GerolanCli, DataFileOntoANamedPipeIsRefused) {
    const ScratchFolder scratch("cli-pipe");
    const std::string pipe = scratch.at("pair.dat");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Nobody reads from this pipe, so a program that simply opened it for writing would wait for a
    // reader and hang the test. The kind of file has to be looked at first.
    const CliRun r = runCli({"--data", pipe});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("  Error !: " + pipe + " is not a regular file"), std::string::npos) << r.err;
    struct stat node {};
    // lstat looks at the entry itself. The pipe's mode and the folder's single name together show
    // that it was neither replaced nor joined by a temporary file.
    ASSERT_EQ(lstat(pipe.c_str(), &node), 0);
    EXPECT_TRUE(S_ISFIFO(node.st_mode));
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"pair.dat"});
}

// Through a symbolic link the file it names gets the text; the link stays and is the first line.
TEST(GerolanCli, DataFileThroughASymbolicLink) {
    const ScratchFolder scratch("cli-link");
    const std::string link = scratch.at("pair.dat");
    putFile(scratch.at("real.dat"), "earlier");
    // The link's target is relative and is resolved from the link's folder, not from the program's
    // current one. Renaming a new file onto the link's path would replace the link and leave
    // real.dat with its earlier text.
    std::filesystem::create_symlink("real.dat", link);
    const CliRun r = runCli({"--set", "drawnTeeth1=1", "--set", "drawnTeeth2=0", "--data", link});
    EXPECT_EQ(r.status, 0) << r.err;
    std::error_code notALink;
    // With the error code the call returns an empty path when the entry is no longer a link, so
    // the test fails on the comparison and does not throw.
    EXPECT_EQ(std::filesystem::read_symlink(link, notALink), "real.dat");
    const std::vector<std::string> file = lines(fileContents(scratch.at("real.dat")));
    ASSERT_GT(file.size(), 10u);
    EXPECT_EQ(file[0], link);
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"pair.dat", "real.dat"}));
}

// The DXF export follows every setting; a gear that cannot be drawn fails the run with its reason.
TEST(GerolanCli, DxfExportAfterTheSettings) {
    const ScratchFolder scratch("cli-dxf");
    const std::string file = scratch.at("pair.dxf");
    const CliRun written = runCli({"--set", "z1=30", "--set", "drawnTeeth1=1", "--dxf", file});
    EXPECT_EQ(written.status, 0) << written.err;
    const std::string text = fileContents(file);
    EXPECT_NE(text.find("AC1009"), std::string::npos);
    EXPECT_NE(text.find("PINION_CIRCLES"), std::string::npos);

    // The same path as the successful run, so that the text read above can show whether the failed
    // export touched it.
    const CliRun crossing = runCli({"--set", "z1=6", "--set", "x1=-0.8", "--dxf", file});
    EXPECT_EQ(crossing.status, 1);
    EXPECT_NE(crossing.err.find("  Error !: pinion: the outline crosses itself"), std::string::npos) << crossing.err;
    EXPECT_EQ(fileContents(file), text) << "the earlier file stays";

    // Refused as an entry, hence status 2 and not the 1 of a failed export: the wheel's reference
    // circle is already 60 * 4 = 240 mm across, far more than a rim of 100.
    const CliRun rim = runCli({"--set", "z2=-60", "--set", "rimDiameter2=100", "--dxf", file});
    EXPECT_EQ(rim.status, 2);
    EXPECT_NE(rim.err.find("The rim diameter must be greater than the root diameter of the wheel"), std::string::npos);
}

// The report carries the results and inspection dimensions; an internal wheel has no span measurement.
TEST(GerolanCli, ReportHoldsTheInspectionDimensions) {
    const CliRun r = runCli({"--set", "k1=4", "--set", "z2=-60", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    // k1 is what was entered and WkTeeth1 what the measurement uses. They agree here because 4 was
    // asked for; with k1 = 0 the number is chosen by the rule.
    EXPECT_EQ(report["k1"].get<double>(), 4);
    EXPECT_EQ(report["WkTeeth1"].get<double>(), 4);
    EXPECT_GT(report["Wk1"].get<double>(), 0);
    EXPECT_TRUE(report["Wk2"].is_null());
    for (const char* key : {"sn1", "san2", "MdK1", "MdK2", "ballDiameter2", "sc1", "hc2", "epsBeta", "epsGamma"})
        EXPECT_TRUE(report[key].is_number()) << key;
    // The pinion has 25 teeth and the largest span allowed is one fewer, 24.
    const CliRun refused = runCli({"--set", "k1=25"});
    EXPECT_EQ(refused.status, 2);
}

// A ball whose balls would touch off the active flank is refused with the range that touches it.
TEST(GerolanCli, BallOffTheActiveFlankIsRefused) {
    const std::string pinion = "The ball diameter of the pinion must be 0 (chosen by the rule) or from 4.641 to 13.064 "
                               "mm, the balls that touch its active flank.\n";
    struct Case {
        std::vector<std::string> args;
        std::string lastLine;
    };
    // Values on both sides of the range: 4.6 just under 4.641, 280 far above it, and 1e308 to show
    // that a number near the limit of a double is still refused with the same message. The last
    // case repeats this for an internal wheel, whose range is another.
    const Case cases[] = {
        {{"--set", "DM1=280", "--report"}, "gerolan-cli: refused: DM1=280: " + pinion},
        {{"--set", "DM1=1e308", "--report"}, "gerolan-cli: refused: DM1=1e308: " + pinion},
        {{"--set", "DM1=4.6", "--report"}, "gerolan-cli: refused: DM1=4.6: " + pinion},
        {{"--set", "z2=-47", "--set", "DM2=12", "--report"},
         "gerolan-cli: refused: DM2=12: The ball diameter of the wheel must be 0 (chosen by the rule) or from 2.594 to "
         "8.348 mm, the balls that touch its active flank.\n"},
    };
    for (const Case& c : cases) {
        // The setting stands just before the closing --report, hence the second argument from the
        // end.
        SCOPED_TRACE(c.args[c.args.size() - 2]);
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Fatal, since the subtraction below is unsigned: with a shorter stderr it would wrap
        // round and substr would throw.
        ASSERT_GE(r.err.size(), c.lastLine.size());
        EXPECT_EQ(r.err.substr(r.err.size() - c.lastLine.size()), c.lastLine) << r.err;
    }
    // A design's ball is restored as saved, since later entries of the design may have moved
    // the range away from it; it comes with the run's warning. A negative one is refused.
    const ScratchFolder folder("design_ball");
    const std::string design = folder.at("pair.json");
    // A ball of 8 mm lies within the range, so the design can be saved from an ordinary run and
    // its text edited afterwards to values the command line would refuse.
    ASSERT_EQ(runCli({"--set", "DM1=8", "--save-design", design}).status, 0);
    const std::string text = fileContents(design);
    // Each call starts again from the text as saved, so one edit does not build on another. The 8
    // characters replaced are exactly "DM1": 8 with its quotes; should the design be written with
    // other spacing, find gives npos and replace throws.
    const auto withBall = [&](const std::string& ball) {
        std::string edited = text;
        edited.replace(edited.find("\"DM1\": 8"), 8, "\"DM1\": " + ball);
        putFile(design, edited);
        return runCli({"--load", design, "--report"});
    };
    // The same 280 that --set refuses is accepted from a design, with a warning and status 3.
    const CliRun opened = withBall("280");
    EXPECT_EQ(opened.status, 3);
    EXPECT_EQ(opened.err, "  Warning !: The ball diameter DM1 = 280.000 mm no longer fits the pinion: from 4.641 to "
                          "13.064 mm touch its active flank; MdK1 is measured with balls off the active flank.\n");
    const CliRun negative = withBall("-1");
    EXPECT_EQ(negative.status, 2);
    EXPECT_EQ(negative.err, "gerolan-cli: " + design + ": DM1=-1: " + pinion);
    // Both limits, as rounded for the message, must be accepted themselves, so that a user who
    // types the number shown is not refused.
    for (const char* inside : {"DM1=4.641", "DM1=13.064", "DM1=8"}) {
        const CliRun r = runCli({"--set", inside, "--report"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["MdKWarning1"], 0) << inside;
    }
}

// A ball taken for one pair and kept while the pair changes: its dimension comes with its warning
// and a message, null where the ball finds no place on the flanks; the run ends with status 3.
TEST(GerolanCli, BallThatNoLongerFitsIsWarnedOf) {
    struct Case {
        std::vector<std::string> args;
        const char* key;
        bool measured;
        const char* message;
    };
    // The ball goes in before the module: 13 fits while mn is 4, with a range up to 13.064.
    // Halving the module halves the range to 6.532, and the ball is left outside it. In the same
    // way the wheel's 8 fits under 8.348 but not under 4.174.
    const Case cases[] = {
        {{"--set", "DM1=13", "--set", "mn=2", "--report"}, "1", true,
         "The ball diameter DM1 = 13.000 mm no longer fits the pinion: from 2.321 to 6.532 mm touch its active flank; "
         "MdK1 is measured with balls off the active flank."},
        {{"--set", "z2=-47", "--set", "DM2=8", "--set", "mn=2", "--report"}, "2", false,
         "The ball diameter DM2 = 8.000 mm no longer fits the wheel: from 1.297 to 4.174 mm touch its active flank; "
         "MdK2 cannot be measured."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 3) << r.err;
        const auto report = nlohmann::json::parse(r.out);
        // A ball off the active flank can still rest on the tooth and give a number; one that
        // finds no place gives null. The warning flag is 1 in both cases.
        EXPECT_EQ(report[std::string("MdK") + c.key].is_number(), c.measured);
        EXPECT_EQ(report[std::string("MdKWarning") + c.key], 1);
        ASSERT_EQ(report["messages"].size(), 1u);
        EXPECT_EQ(report["messages"][0][0], "  Warning !");
        EXPECT_EQ(report["messages"][0][1], c.message);
        EXPECT_NE(r.err.find(std::string("  Warning !: ") + c.message + "\n"), std::string::npos) << r.err;
    }
}

// The report without the messages shown on the way.
nlohmann::json pairOf(const std::string& reportText) {
    // The messages tell what happened during a run and are not part of the pair, so they are taken
    // out before two reports are compared.
    nlohmann::json report = nlohmann::json::parse(reportText);
    report.erase("messages");
    return report;
}

TEST(GerolanCli, DesignSavedAndLoadedGivesThePairBack) {
    const ScratchFolder folder("design");
    const std::string design = folder.at("pair.json");
    const CliRun saved = runCli({"--set", "z1=17", "--set", "z2=-60", "--set", "betaDeg=12.5", "--set", "x2=0.3",
                                 "--set", "z0=20", "--set", "nLam=3", "--save-design", design, "--report"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    const auto file = nlohmann::json::parse(fileContents(design));
    EXPECT_EQ(file["format"], "gerolan-design");
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["entries"]["betaDeg"], 12.5);
    EXPECT_EQ(file["entries"]["z0"], 20);

    const CliRun loaded = runCli({"--load", design, "--report"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    // Compares the whole report, results included, with exact doubles. The design must therefore
    // keep each entry without loss, as a value cut to a few decimals would shift the results.
    EXPECT_EQ(pairOf(loaded.out), pairOf(saved.out));

    // The settings come after the design, as if typed after opening it.
    const CliRun changed = runCli({"--load", design, "--set", "x2=0.1", "--report"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_EQ(pairOf(changed.out)["x2"], 0.1);
    EXPECT_EQ(pairOf(changed.out)["z2"], -60);
}

TEST(GerolanCli, RefusedDesignNamesKeyValueAndMessage) {
    const ScratchFolder folder("design_refused");
    const std::string design = folder.at("pair.json");
    ASSERT_EQ(runCli({"--save-design", design}).status, 0);
    std::string text = fileContents(design);
    // The 8 characters are "z1": 25 with its quotes. The edit depends on the start pair's tooth
    // number and on the spacing in which the design is written; without a match replace throws.
    text.replace(text.find("\"z1\": 25"), 8, "\"z1\": 2");
    std::ofstream(design) << text;
    // The z2 setting is valid by itself. It stands here to show that a refused design ends the run
    // before the settings that follow it.
    const CliRun r = runCli({"--load", design, "--set", "z2=50", "--report"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "") << "nothing runs after a refused design";
    EXPECT_EQ(r.err, "gerolan-cli: " + design + ": z1=2: Pinion teeth number must be greater than 3.\n");

    const CliRun missing = runCli({"--load", folder.at("none.json")});
    // A design that cannot be read is a refused input with status 2, while one that cannot be
    // saved, as in the next test, is a failed output with status 1.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

TEST(GerolanCli, DesignThatCannotBeSavedIsAFailure) {
    const CliRun r = runCli({"--save-design", "/nonexistent-folder/pair.json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "gerolan-cli: /nonexistent-folder/pair.json: No such file or directory\n");
    const CliRun usage = runCli({"--load"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("--load needs FILE"), std::string::npos);
    EXPECT_NE(usage.err.find("--save-design FILE"), std::string::npos) << "the usage names the options";
}

// The STEP export follows the settings and keeps the report on stdout clean of the translator's output.
TEST(GerolanCli, StepExportBesideTheReport) {
    const ScratchFolder folder("step");
    const std::string file = folder.at("pair.step");
    const CliRun r = runCli({"--set", "z1=20", "--set", "z2=30", "--set", "betaDeg=10", "--step", file, "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // stdout must hold one JSON document and nothing else; a single line printed there by the STEP
    // translator would make it unreadable.
    EXPECT_TRUE(nlohmann::json::accept(r.out)) << r.out.substr(0, 200);
    EXPECT_EQ(fileContents(file).rfind("ISO-10303-21;", 0), 0u);
    const CliRun crossing = runCli({"--set", "z1=6", "--set", "x1=-0.8", "--step", folder.at("crossing.step")});
    EXPECT_EQ(crossing.status, 1);
    EXPECT_NE(crossing.err.find("  Error !: pinion: the outline crosses itself"), std::string::npos) << crossing.err;
    // The refused export left neither crossing.step nor a temporary file.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"pair.step"});
}

TEST(GerolanCli, PdfReportAfterTheSettings) {
    const ScratchFolder folder("pdf");
    const CliRun r = runCli({"--set", "z2=-60", "--pdf", folder.at("pair.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "nothing but the program's own messages on stderr";
    // The PDF is checked by its signature only; what it shows is not looked at here.
    EXPECT_EQ(fileContents(folder.at("pair.pdf")).rfind("%PDF", 0), 0u);
    const CliRun failed = runCli({"--pdf", folder.at("none/pair.pdf")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("  Error !: " + folder.at("none/pair.pdf") + ": No such file or directory"), std::string::npos)
        << failed.err;
}

namespace {

// The libraries that the dynamic loader opened for a run, as LD_DEBUG=files lists them.
std::string librariesOpenedBy(const std::vector<std::string>& args) {
    Launch traced;
    // With LD_DEBUG=files glibc's loader lists on stderr each library it opens, including those
    // opened later with dlopen. That is why the trace comes back in err, mixed with the program's
    // own messages.
    traced.addedEnvironment = {"LD_DEBUG=files"};
    return runCli(args, {}, traced).err;
}

} // namespace

// OpenCASCADE, Qt and the module that holds them are opened only for the STEP file, the PDF and the picture.
TEST(GerolanCli, TheExportsModuleIsOpenedOnlyForTheExportsThatNeedIt) {
    const ScratchFolder folder("module-opened");
    const std::vector<std::string> heavy{"libgerolan_exports", "libTKernel", "libQt6Core", "libQt6Gui", "libQt6Svg"};
    const std::vector<std::vector<std::string>> light{
        {"--report"}, {"--help"}, {"--data", folder.at("pair.dat")}, {"--save-design", folder.at("pair.json")},
        {"--dxf", folder.at("pair.dxf")}, {"--set", "mapNodes=3", "--design-map", folder.at("map.json")}};
    for (const auto& args : light) {
        const std::string opened = librariesOpenedBy(args);
        // Guards the checks below, which look for names that are absent: without a trace they
        // would pass and prove nothing. A C++ program opens libstdc++, so its name shows that the
        // listing works.
        ASSERT_NE(opened.find("libstdc++"), std::string::npos) << "LD_DEBUG lists what is opened";
        for (const std::string& library : heavy) EXPECT_EQ(opened.find(library), std::string::npos) << args[0] << ": " << library;
    }
    const std::vector<std::vector<std::string>> exports{
        {"--step", folder.at("pair.step")}, {"--pdf", folder.at("pair.pdf")}, {"--picture", folder.at("pair.svg")}};
    for (const auto& args : exports)
        EXPECT_NE(librariesOpenedBy(args).find("libgerolan_exports"), std::string::npos) << args[0];
}

// A copy of the program is looked for at exports/ beside its folder, never in the current
// folder or the library path; without it the exports fail with the reason, the rest still runs.
TEST(GerolanCli, ExportsWithoutTheirModuleSayWhy) {
    const ScratchFolder folder("module-missing");
    namespace fs = std::filesystem;
    fs::create_directory(folder.at("bin"));
    fs::copy_file(GEROLAN_CLI_PATH, folder.at("bin/gerolan-cli"));
    const std::string moduleName = fs::path(GEROLAN_EXPORTS_MODULE_PATH).filename();
    // A decoy: the module lies beside the program, in the folder that is also the current one and
    // the library path of the launch below. Finding it by any of these ways would make the exports
    // succeed and the test fail.
    fs::copy_file(GEROLAN_EXPORTS_MODULE_PATH, folder.at("bin/" + moduleName));
    const Launch elsewhere{folder.at("bin/gerolan-cli"), {"LD_LIBRARY_PATH=" + folder.at("bin")}, folder.at("bin")};
    // The path named is exports/ beside bin/, which does not exist yet. The loader's own reason
    // follows and is left out of the comparison.
    const std::string expected = "  Error !: The exports module " + folder.at("exports/" + moduleName) +
                                 " could not be loaded: ";
    const std::vector<std::string> files{"pair.step", "pair.pdf", "pair.png"};
    for (const std::string& file : files) {
        const std::string option = file == "pair.step" ? "--step" : file == "pair.pdf" ? "--pdf" : "--picture";
        const CliRun r = runCli({option, folder.at(file)}, {}, elsewhere);
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("; the file has not been written.\n"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(folder.at(file))) << file;
    }
    // The report and the DXF do not use the module, so they must work from the same launch.
    const CliRun report = runCli({"--report", "--dxf", folder.at("pair.dxf")}, {}, elsewhere);
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_TRUE(nlohmann::json::accept(report.out));

    // Nothing but the place of the module changes here, so the success that follows shows that its
    // place was the cause of the earlier failures.
    fs::create_directory(folder.at("exports"));
    fs::copy_file(GEROLAN_EXPORTS_MODULE_PATH, folder.at("exports/" + moduleName));
    const CliRun found = runCli({"--step", folder.at("pair.step")}, {}, elsewhere);
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(fileContents(folder.at("pair.step")).rfind("ISO-10303-21;", 0), 0u);
}

namespace {

// The width and height of a PNG file from its header (IHDR follows the 8-byte signature).
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. Anything shorter or different gives 0 by 0, which no test
    // expects.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // PNG numbers are big-endian, so each byte pushes the earlier ones up. The width 657 is 00
        // 00 02 91, that is 2 * 256 + 145. Without the cast the 0x91 would be negative where char
        // is signed and would spoil the upper bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

} // namespace

TEST(GerolanCli, PictureAtTheSizeAndInTheFormatAskedFor) {
    const ScratchFolder folder("picture");
    const CliRun classic = runCli({"--picture", folder.at("pair.png")});
    ASSERT_EQ(classic.status, 0) << classic.err;
    EXPECT_EQ(classic.err, "");
    // The size of a picture when none is set; the SVG below has the same numbers in its viewBox.
    EXPECT_EQ(pngSize(fileContents(folder.at("pair.png"))), std::make_pair(657u, 534u));
    // Height and width are taken separately, without keeping the default's proportions, and the
    // extension is recognised in capitals too.
    const CliRun sized = runCli({"--set", "viewStyle=outline", "--set", "pictureWidth=300", "--set",
                                 "pictureHeight=1200", "--picture", folder.at("tall.PNG")});
    ASSERT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(pngSize(fileContents(folder.at("tall.PNG"))), std::make_pair(300u, 1200u));
    const CliRun drawing = runCli({"--set", "z2=-60", "--set", "viewStyle=outline", "--picture", folder.at("pair.svg")});
    ASSERT_EQ(drawing.status, 0) << drawing.err;
    const std::string svg = fileContents(folder.at("pair.svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 657 534\""), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "a drawing, not an embedded image";
}

// Sizes and styles are refused before anything is written, with the reason; a name without a
// picture's extension is a malformed command line.
TEST(GerolanCli, PictureSettingsThatAreRefused) {
    const ScratchFolder folder("picture-refused");
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // In the fifth case each side is within its own limit, but together they make 16384 * 16384 =
    // 268435456 pixels, four times the 67108864 allowed. The product needs a check of its own.
    const std::vector<Case> cases = {
        {{"--set", "pictureWidth=0"}, "pictureWidth must be a whole number of pixels from 1 to 16384"},
        {{"--set", "pictureHeight=-5"}, "pictureHeight must be a whole number of pixels from 1 to 16384"},
        {{"--set", "pictureWidth=16385"}, "pictureWidth must be a whole number"},
        {{"--set", "pictureWidth=12.5"}, "pictureWidth must be a whole number"},
        {{"--set", "pictureWidth=16384", "--set", "pictureHeight=16384"}, "larger than 67108864 pixels"},
        {{"--set", "viewStyle=sketch"}, "viewStyle takes classic|outline"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The data file is asked for before the picture and is itself valid, so an empty folder
        // shows that the picture's settings were judged before the first output was written.
        args.insert(args.end(), {"--data", folder.at("pair.dat"), "--picture", folder.at("pair.png")});
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_TRUE(folder.names().empty()) << c.reason;
    }
    const CliRun unnamed = runCli({"--picture", folder.at("pair.jpg")});
    EXPECT_EQ(unnamed.status, 2);
    EXPECT_NE(unnamed.err.find("--picture needs FILE.png or FILE.svg"), std::string::npos) << unnamed.err;
}

TEST(GerolanCli, PictureThatCannotBeWrittenIsAFailure) {
    // Both formats are tried so that each has to report a path it cannot write, with the same
    // message.
    for (const char* path : {"/nonexistent-folder/pair.png", "/nonexistent-folder/pair.svg"}) {
        const CliRun r = runCli({"--picture", path});
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_NE(r.err.find(std::string("  Error !: ") + path + ": No such file or directory"), std::string::npos) << r.err;
    }
}

// The style is a setting of the view: the report shows it, a design leaves it out.
TEST(GerolanCli, TheStyleIsReportedButNotPartOfTheDesign) {
    const ScratchFolder folder("picture-design");
    const CliRun r = runCli({"--set", "viewStyle=outline", "--save-design", folder.at("pair.json"), "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["viewStyle"].get<std::string>(), "outline");
    EXPECT_EQ(report["pictureWidth"].get<double>(), 657);
    const auto design = nlohmann::json::parse(fileContents(folder.at("pair.json")));
    EXPECT_FALSE(design["entries"].contains("viewStyle"));
    EXPECT_FALSE(design["entries"].contains("pictureWidth"));
    const CliRun loaded = runCli({"--load", folder.at("pair.json"), "--report"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    // The design holds no style, so the loaded run shows the default and not the outline of the
    // run that saved it.
    EXPECT_EQ(nlohmann::json::parse(loaded.out)["viewStyle"].get<std::string>(), "classic");
}

// A warning alone, with the value taken and every output written, is status 3: the crest radius
// beyond its limit is replaced by the limit after the warning.
TEST(GerolanCli, AWarningAloneIsStatus3WithTheOutputsWritten) {
    const CliRun r = runCli({"--set", "rhoaP01*=5", "--report"});
    EXPECT_EQ(r.status, 3) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    ASSERT_EQ(report["messages"].size(), 1u);
    EXPECT_EQ(report["messages"][0][0].get<std::string>(), "  Warning !");
    // The report must show the value put in force, not the 5 that was typed.
    EXPECT_LT(report["rhoaP01*"].get<double>(), 5);
}

TEST(GerolanCli, HelpGoesToStdoutAndSucceeds) {
    for (const char* help : {"--help", "-h"}) {
        const CliRun r = runCli({help});
        EXPECT_EQ(r.status, 0) << help;
        // Help that was asked for goes to stdout with status 0; the same usage after a malformed
        // command line goes to stderr with status 2.
        EXPECT_EQ(r.out.rfind("usage: gerolan-cli", 0), 0u) << help << ": " << r.out;
        EXPECT_EQ(r.err, "") << help;
    }
}

namespace {

// The radius of the first circle on `layer` (its layer name on a line of its own), or -1.
double firstCircleRadius(const std::string& dxf, const std::string& layer) {
    // DXF text alternates lines of group codes and values: code 8 carries the layer, code 40 the
    // radius. The newline after the layer's name keeps WHEEL from matching a longer name that
    // begins with it.
    const std::size_t circle = dxf.find("CIRCLE\n  8\n" + layer + "\n");
    if (circle == std::string::npos) return -1;
    const std::size_t radius = dxf.find("\n 40\n", circle);
    // The 5 characters skipped are the newline, " 40" and the next newline, so the text starts at
    // the number, and stod stops at its end. No circle has the radius -1.
    return radius == std::string::npos ? -1 : std::stod(dxf.substr(radius + 5));
}

} // namespace

// With no rim diameter entered the internal wheel's ring is closed by the rim circle of
// |df2| + 6 mn, drawn on the wheel's own layer.
TEST(GerolanCli, DxfOfAnInternalPairClosesTheRingWithTheDefaultRim) {
    const ScratchFolder scratch("cli-dxf-rim");
    const std::string file = scratch.at("internal.dxf");
    const CliRun r = runCli({"--set", "z2=-60", "--dxf", file, "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    // Fatal, as the default applies only while no rim has been entered; 0 stands for that.
    ASSERT_EQ(report["rimDiameter2"].get<double>(), 0);
    // With the module 4 the ring is 24 mm larger in diameter than the root circle. Half of this is
    // compared below, since DXF gives a circle by its radius.
    const double rim = std::fabs(report["df2"].get<double>()) + 6 * report["mn"].get<double>();
    EXPECT_NEAR(firstCircleRadius(fileContents(file), "WHEEL"), rim / 2, 1e-9);
}

// A run that is refused, or that cannot make its design map, writes none of its outputs, also
// those that come before the refused one.
TEST(GerolanCli, ARefusedOutputLeavesEveryFileAsItWas) {
    const ScratchFolder scratch("cli-refused-outputs");
    struct Case {
        std::vector<std::string> settings;
        std::vector<std::string> outputs;  // option and file name, the refused one last
        int status;
    };
    // Two requests that are refused, with status 2, and a map whose range runs backwards and
    // cannot be made, with status 1. In the first, z1 is raised to 333 so that 205 drawn teeth
    // stay as entered and exceed the 200 a data file can hold.
    const Case cases[] = {
        {{"z1=333", "drawnTeeth1=205"}, {"--data", "p.dat"}, 2},
        {{"pictureWidth=20000"}, {"--picture", "p.png"}, 2},
        {{"mapX1Min=0.5", "mapX1Max=0.2"}, {"--design-map", "m.json"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs[0]);
        const std::string design = scratch.at("d.json"), dxf = scratch.at("d.dxf");
        // Put back before each case, so that one case cannot hide what another did to these files.
        for (const std::string& old : {design, dxf}) std::ofstream(old) << "OLD\n";
        std::vector<std::string> args;
        for (const std::string& setting : c.settings) args.insert(args.end(), {"--set", setting});
        // The design and the DXF are valid and stand before the refused output. A program that
        // wrote its outputs one by one as it came to them would overwrite both.
        args.insert(args.end(), {"--save-design", design, "--dxf", dxf, c.outputs[0], scratch.at(c.outputs[1])});
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(fileContents(design), "OLD\n");
        EXPECT_EQ(fileContents(dxf), "OLD\n");
        EXPECT_FALSE(std::filesystem::exists(scratch.at(c.outputs[1])));
    }
}

// The command line needs no display: the picture and the report are made on its own offscreen
// platform whatever platform the environment names.
TEST(GerolanCli, ThePictureAndTheReportNeedNoDisplay) {
    const ScratchFolder scratch("cli-no-display");
    // xcb would need a display, and the empty DISPLAY names none; bogus is no platform at all.
    // Either would stop Qt if the program took its platform from the environment.
    for (const char* platform : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=bogus"}) {
        SCOPED_TRACE(platform);
        Launch launch;
        launch.addedEnvironment = {platform, "DISPLAY="};
        const CliRun r = runCli({"--pdf", scratch.at("a.pdf"), "--picture", scratch.at("a.png")}, {}, launch);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(fileContents(scratch.at("a.pdf")).rfind("%PDF", 0), 0u);
        // The signature of a PNG begins with a byte that is not text, so the three letters stand
        // from index 1.
        EXPECT_EQ(fileContents(scratch.at("a.png")).substr(1, 3), "PNG");
    }
}

namespace {

// One CSV record per line: fields split at commas outside quotes, a quoted field's "" a quote.
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    // Starts with one empty field, and is reset to that after each record, so that record.back()
    // has a field to add to. An empty line therefore gives a record of one empty field.
    std::vector<std::string> record{""};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote is looked for before a closing one, and ++i takes both characters.
            // The field "b,""c""" thus reads as b,"c" and its comma does not split it.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') record.back() += text[++i];
            else if (c == '"') quoted = false;
            else record.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // A record is stored when its CR LF comes outside quotes; within quotes the same two
            // characters belong to the field.
            records.push_back(record);
            record = {""};
            ++i;
        } else {
            record.back() += c;
        }
    }
    // Anything after the last CR LF is still in the record here and fails the check. Such a rest
    // is not added to the result.
    EXPECT_EQ(record, std::vector<std::string>{""}) << "the last line ends with CR LF";
    return records;
}

// The form in which the drawing data and the warnings write their numbers: 0.03 becomes "0.0300".
// Putting the report's values through it lets them be compared as text.
std::string fourDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

// The limits that the allowances give, with null span limits for an internal wheel; a pair that
// can jam within them is warned of and ends with status 3, its outputs written.
TEST(GerolanCli, ReportHoldsTheLimitsOfTheAllowances) {
    // Asni1 is entered before Asne1. An Asne1 of -0.05 entered alone is refused, as the end of
    // this test shows, so the lower allowance has to make room for it first.
    const std::vector<std::string> allowances = {"--set", "Asni1=-0.1", "--set", "Asne1=-0.05", "--set", "Asni2=-0.12",
                                                 "--set", "Aai=-0.02", "--set", "Aae=0.02"};
    for (const char* z2 : {"z2=47", "z2=-60"}) {
        SCOPED_TRACE(z2);
        std::vector<std::string> args = {"--set", z2, "--set", "jn=0.1"};
        args.insert(args.end(), allowances.begin(), allowances.end());
        args.push_back("--report");
        const CliRun r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto report = nlohmann::json::parse(r.out);
        for (const char* key : {"Asne1", "Asni1", "Asne2", "Asni2", "Aae", "Aai", "snMax1", "snMin1", "WkMax1", "WkMin1",
                                "MdKMax1", "MdKMin1", "scMax1", "scMin1", "snMax2", "snMin2", "MdKMax2", "MdKMin2",
                                "scMax2", "scMin2", "jtMin", "jtMax", "jnMin", "jnMax"})
            EXPECT_TRUE(report[key].is_number()) << key;
        const bool internal = std::string(z2) == "z2=-60";
        // Null for the internal wheel and a number otherwise: the comparison with the flag checks
        // both directions in one line.
        EXPECT_EQ(report["WkMax2"].is_null(), internal);
        EXPECT_EQ(report["WkMin2"].is_null(), internal);
        // The difference of the limits is that of the allowances, -0.05 - (-0.1) = 0.05, whatever
        // the nominal thickness.
        EXPECT_NEAR(report["snMax1"].get<double>() - report["snMin1"].get<double>(), 0.05, 1e-12);
        EXPECT_LT(report["jtMin"].get<double>(), report["jtMax"].get<double>());
    }
    // A positive upper allowance thickens the tooth, and no backlash is entered here to take it
    // up, so the flanks can meet.
    const CliRun jams = runCli({"--set", "Asne1=0.05", "--report"});
    EXPECT_EQ(jams.status, 3) << jams.err;
    const auto report = nlohmann::json::parse(jams.out);
    // Built from the report's own jtMin, so the warning and the report must give the same number
    // to four decimals.
    const std::string warning = "the teeth can jam: the smallest backlash is " + fourDecimals(report["jtMin"].get<double>()) + " mm";
    ASSERT_EQ(report["messages"].size(), 1u);
    EXPECT_EQ(report["messages"][0][0], "  Warning !");
    EXPECT_EQ(report["messages"][0][1], warning);
    EXPECT_NE(jams.err.find("  Warning !: " + warning + "\n"), std::string::npos) << jams.err;
    const CliRun refused = runCli({"--set", "Asne1=-0.05"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("gerolan-cli: refused: Asne1=-0.05: The upper allowance Asne1"), std::string::npos) << refused.err;
}

// The drawing's data table read back: a header, one row per quantity, the values the report has.
TEST(GerolanCli, DrawingDataHoldsTheReportsValues) {
    const ScratchFolder scratch("cli-drawing-data");
    const std::string file = scratch.at("drawing.csv");
    const CliRun r = runCli({"--set", "betaDeg=12", "--set", "x1=0.2", "--set", "Asni1=-0.08", "--set", "Asne1=-0.03",
                             "--set", "Asni2=-0.1", "--set", "Aai=-0.03", "--set", "Aae=0.03", "--drawing-data", file,
                             "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    const auto records = csvRecords(fileContents(file));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], (std::vector<std::string>{"quantity", "symbol", "unit", "pinion", "wheel"}));
    std::map<std::string, std::vector<std::string>> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        ASSERT_EQ(records[i].size(), 5u) << records[i][0];
        // emplace does not replace an existing row and tells so in second; a quantity written
        // twice would otherwise go unnoticed.
        EXPECT_TRUE(rows.emplace(records[i][0], records[i]).second) << "one row per quantity: " << records[i][0];
    }
    const auto expectRow = [&](const std::string& quantity, const std::string& pinion, const std::string& wheel) {
        // Asked before the lookups, because operator[] would insert an empty row for an unknown
        // quantity and the indexing would run past its end. The fatal check leaves this lambda
        // only, and the test goes on to the next row.
        ASSERT_TRUE(rows.count(quantity)) << quantity;
        EXPECT_EQ(rows[quantity][3], pinion) << quantity;
        EXPECT_EQ(rows[quantity][4], wheel) << quantity;
    };
    // The report names a gear's value by the key with 1 for the pinion or 2 for the wheel at its
    // end, so "da" stands for da1 and da2.
    const auto both = [&](const std::string& quantity, const std::string& key) {
        expectRow(quantity, fourDecimals(report[key + "1"].get<double>()), fourDecimals(report[key + "2"].get<double>()));
    };
    expectRow("Number of teeth (below 0: internal)", "25", "47");
    expectRow("Normal module", fourDecimals(report["mn"].get<double>()), fourDecimals(report["mn"].get<double>()));
    expectRow("Helix angle", "12.0000", "12.0000");
    // The gears of an external pair have opposite hands. The table writes them in English, unlike
    // the report's helixHand.
    expectRow("Hand of the helix", "right", "left");
    both("Profile shift coefficient", "x");
    both("Reference diameter", "d");
    both("Tip diameter", "da");
    both("Root diameter", "df");
    both("Normal tooth thickness at the reference circle", "sn");
    both("Upper allowance of the tooth thickness", "Asne");
    both("Lower allowance of the tooth thickness", "Asni");
    // The table shows a whole number while fourDecimals gives a text such as "4.0000", of which
    // the first character is kept. This holds for spans of up to 9 teeth.
    expectRow("Teeth spanned", fourDecimals(report["WkTeeth1"].get<double>()).substr(0, 1),
              fourDecimals(report["WkTeeth2"].get<double>()).substr(0, 1));
    both("Span measurement at the upper thickness", "WkMax");
    both("Span measurement at the lower thickness", "WkMin");
    both("Ball diameter", "ballDiameter");
    both("Dimension over balls (between, internal) at the upper thickness", "MdKMax");
    both("Dimension over balls (between, internal) at the lower thickness", "MdKMin");
    // Each column names the other gear's teeth, so the two numbers are exchanged against the first
    // row.
    expectRow("Number of teeth of the mating gear", "47", "25");
    const std::string a = fourDecimals(report["aUsed"].get<double>());
    // Quantities of the pair stand in both columns with the same value, so that each gear's column
    // can be used alone. The distance is the one in use, aUsed.
    expectRow("Centre distance", a, a);
    expectRow("Upper allowance of the centre distance", "0.0300", "0.0300");
    expectRow("Lower allowance of the centre distance", "-0.0300", "-0.0300");
    EXPECT_EQ(rows["Reference diameter"][1], "d");
    EXPECT_EQ(rows["Reference diameter"][2], "mm");

    // A run refused at another output writes no drawing data either.
    const std::string kept = scratch.at("kept.csv");
    // The width of 20000 lies above the limit of 16384. The drawing data stands first on the
    // command line, so its absence shows that the refusal came before the writing.
    const CliRun refused = runCli({"--set", "pictureWidth=20000", "--drawing-data", kept, "--picture", scratch.at("p.png")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_FALSE(std::filesystem::exists(kept));
}
