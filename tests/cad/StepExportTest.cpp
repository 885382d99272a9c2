// The STEP file read back with OpenCASCADE: one valid closed solid per gear under its name, of
// the section's area times the facewidth, through the lamella points; saved atomically.
#include <gtest/gtest.h>

#include "save/SaveCancellation.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cad/GearSolid.h"
#include "cad/SolidChecks.h"
#include "cad/StepExport.h"
#include "cad/StepReadBack.h"
#include "cad/SyntheticSection.h"

namespace gerolan {
namespace {

using namespace checks;
using steptest::readNamedShapes;
using synthetic::ToothedStar;

// Reads the bytes as they stand, without line-end conversion. A file that cannot be opened gives
// an empty string, so a comparison with "old" or the STEP header fails as an ordinary expectation.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class StepExportTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/gerolan-step-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string at(const std::string& name) const { return dir + "/" + name; }
    // Counts what stands directly in the folder, whatever its name, and a subfolder as one entry.
    // A temporary file left behind by a save would therefore raise the count.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
    }

    std::string dir;
};

// A gear of the pair: its section, facewidth, helix and what it should read back as.
struct Gear {
    const char* name;
    GearSection section;
    // In closed form from the synthetic teeth, not measured on the solid, so the volume check has
    // a reference independent of OpenCASCADE.
    double area;
    HelixTurn turn;
};

constexpr double kFacewidth = 14;
// Seven intervals of 14 / 7 = 2 mm; the check runs over both ends, so it looks at eight heights,
// 0, 2, ... 14.
constexpr int kLamellas = 7;

void expectReadBackAsBuilt(const TopoDS_Shape& shape, const Gear& gear) {
    SCOPED_TRACE(gear.name);
    ASSERT_FALSE(shape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    ASSERT_EQ(countOf(shape, TopAbs_SOLID), 1);
    // Fatal because the explorer below takes the first shell without asking whether there is one.
    ASSERT_EQ(countOf(shape, TopAbs_SHELL), 1);
    EXPECT_TRUE(BRep_Tool::IsClosed(TopExp_Explorer(shape, TopAbs_SHELL).Current()));
    // Dividing by the expected volume makes the tolerance relative: one part in a million,
    // whatever the gear's size.
    EXPECT_NEAR(volumeOf(shape) / (gear.area * kFacewidth), 1, 1e-6);
    Flanks flanks(shape);
    for (int j = 0; j <= kLamellas; ++j)
        EXPECT_LE(largestDistanceAtHeight(flanks, gear.section, gear.turn, j * kFacewidth / kLamellas), 1e-4) << "lamella " << j;
}

// A right-handed helical pinion of 4 teeth and its internal wheel, which turns the same way.
std::vector<Gear> helicalInternalPair() {
    // The pitch radii are 2 * 4 / 2 = 4 and 2 * 9 / 2 = 9, so with the wheel's centre at y = -5
    // both circles pass through (0, 4). The wheel turns by the pinion's -0.06 times 4 / 9, about
    // -0.0267, with the same sign because the pair is internal.
    const ToothedStar pinion{4, 2, 12, 2, {0, 0}}, wheel{9, 2, 12, 2, {0, -5}};
    return {{"Pinion", synthetic::toothedSection(pinion), synthetic::exactArea(pinion), {-0.06}},
            {"Wheel", synthetic::ringSection(wheel, 32), synthetic::exactRingArea(wheel, 32), {-0.06 * 4 / 9}}};
}

std::vector<NamedSolid> solidsOf(const std::vector<Gear>& gears) {
    std::vector<NamedSolid> solids;
    for (const Gear& gear : gears) solids.push_back({gear.name, gearSolid(gear.section, kFacewidth, gear.turn)});
    return solids;
}

TEST_F(StepExportTest, ReadsBackOneNamedValidSolidPerGear) {
    const std::vector<Gear> gears = helicalInternalPair();
    const StepOutcome outcome = saveStep(solidsOf(gears), at("pair.step"));
    ASSERT_TRUE(outcome.written) << outcome.reason;
    // The finished file alone: nothing the save used on the way is left beside it.
    EXPECT_EQ(entries(), 1u);
    const std::map<std::string, TopoDS_Shape> named = readNamedShapes(at("pair.step"));
    ASSERT_EQ(named.size(), 2u);
    // A name that was not read back is passed on as a null shape, so it fails under that gear's
    // trace instead of throwing from at().
    for (const Gear& gear : gears) expectReadBackAsBuilt(named.count(gear.name) ? named.at(gear.name) : TopoDS_Shape(), gear);
}

TEST_F(StepExportTest, IsAnAutomotiveDesignFileInMillimetres) {
    StringSink sink;
    ASSERT_TRUE(writeStep(solidsOf(helicalInternalPair()), sink));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the header.
    EXPECT_EQ(sink.text.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(sink.text.find("FILE_SCHEMA(('AUTOMOTIVE_DESIGN"), std::string::npos);
    EXPECT_NE(sink.text.find("SI_UNIT(.MILLI.,.METRE.)"), std::string::npos);
    EXPECT_NE(sink.text.find("B_SPLINE_SURFACE_WITH_KNOTS"), std::string::npos);
    EXPECT_NE(sink.text.find("PRODUCT('Pinion'"), std::string::npos);
    EXPECT_NE(sink.text.find("PRODUCT('Wheel'"), std::string::npos);
    EXPECT_NE(sink.text.find("END-ISO-10303-21;"), std::string::npos);
}

// Takes the first bytes, then refuses.
class FailingSink final : public ByteSink {
public:
    std::size_t taken = 0;
    bool write(const char*, std::size_t size) override {
        // The first block is taken whatever its size and later ones are refused, so a positive
        // count afterwards shows that the failure came from the sink and not from a translation
        // that never reached it.
        if (taken > 0) return false;
        taken += size;
        return true;
    }
};

TEST_F(StepExportTest, ASinkThatRefusesFailsTheWrite) {
    FailingSink sink;
    EXPECT_FALSE(writeStep(solidsOf(helicalInternalPair()), sink));
    EXPECT_GT(sink.taken, 0u);
}

// A cancel of the work that saves stops the translation itself: nothing is written, not even
// into a sink that knows no cancel.
TEST_F(StepExportTest, ACancelStopsTheTranslation) {
    // Built before the cancel is given, so that writeStep is the call that meets it and not the
    // making of the solids.
    const std::vector<NamedSolid> solids = solidsOf(helicalInternalPair());
    SaveCancellation cancellation;
    const CancellableSaves cancellable(cancellation);
    ASSERT_TRUE(cancellation.cancel());
    StringSink sink;
    EXPECT_FALSE(writeStep(solids, sink));
    EXPECT_TRUE(sink.text.empty());
}

TEST_F(StepExportTest, AFailedSaveGivesTheReasonAndLeavesNothing) {
    const std::vector<NamedSolid> solids = solidsOf(helicalInternalPair());
    const StepOutcome missingFolder = saveStep(solids, at("missing/pair.step"));
    EXPECT_FALSE(missingFolder.written);
    EXPECT_EQ(missingFolder.reason, at("missing/pair.step") + ": " + std::strerror(ENOENT));
    EXPECT_EQ(entries(), 0u);

    std::filesystem::create_directory(at("folder"));
    const StepOutcome folder = saveStep(solids, at("folder"));
    EXPECT_FALSE(folder.written);
    EXPECT_EQ(folder.reason, at("folder") + kStepNotARegularFile);
    EXPECT_TRUE(std::filesystem::is_empty(at("folder")));
    // The one entry is the folder created above, still empty and under its own name.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(StepExportTest, ReplacesAnOldFileOnlyWhenComplete) {
    std::ofstream(at("pair.step")) << "old";
    // A null shape cannot be translated, so the save fails before the old file is replaced. The
    // reason is the bare constant, without the path that the file errors carry.
    const StepOutcome refused = saveStep({{"Pinion", TopoDS_Shape()}}, at("pair.step"));
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.reason, kStepNotTranslated);
    EXPECT_EQ(contents(at("pair.step")), "old");
    EXPECT_EQ(entries(), 1u);

    ASSERT_TRUE(saveStep(solidsOf(helicalInternalPair()), at("pair.step")).written);
    EXPECT_EQ(contents(at("pair.step")).rfind("ISO-10303-21;", 0), 0u);
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace gerolan
