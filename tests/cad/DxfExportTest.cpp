// The DXF export read back with dxflib: both gears complete and exact, refusals and failed saves
// that leave nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include "cad/DxfExport.h"
#include "cad/PairSections.h"
#include "cad/GearOutline.h"
#include "cad/RimDiameter.h"
#include "cad/SectionCheck.h"
#include "support/ScratchFolder.h"
#include "tests/cad/DxfCheck.h"
#include "tests/cad/DxfReadBack.h"

namespace gerolan {
namespace {

using dxftest::DrawingReader;
using dxftest::Settings;
using dxftest::TypedPair;

// A fresh folder for the files of one test.
class DxfExportTest : public ::testing::Test {
protected:
    static bool exists(const std::string& file) {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0;
    }

    ScratchFolder scratch{"dxf"};
};

struct PairCase {
    const char* name;
    Settings settings;
};

const PairCase kPairs[] = {
    {"start pair", {}},
    {"four teeth, deep undercut", {{"z1", "4"}, {"x1", "-0.3"}, {"n", "30"}, {"np", "30"}}},
    {"protuberance and chamfer on the pinion", {{"protub1On", "1"}, {"chamfer1On", "1"}}},
    {"protuberance and chamfer on the wheel", {{"protub2On", "1"}, {"chamfer2On", "1"}, {"n", "20"}}},
    {"internal, fully rounded cutter", {{"z1", "20"}, {"z2", "-60"}, {"fullyRounded0", "1"}}},
    {"internal, rounded cutter, many points", {{"z1", "20"}, {"z2", "-60"}, {"rhoa0*", "0.2"}, {"n", "60"}, {"np", "40"}}},
    {"coaxial", {{"z1", "20"}, {"z2", "-20"}}},
    {"200 teeth", {{"z1", "200"}, {"z2", "200"}}},
    {"helical", {{"betaDeg", "15"}, {"x1", "0.3"}, {"x2", "-0.2"}}},
    {"backlash", {{"jn", "0.3"}}},
};

void PrintTo(const PairCase& pair, std::ostream* os) { *os << pair.name; }

class DxfPairTest : public DxfExportTest, public ::testing::WithParamInterface<PairCase> {};

// Every gear of the table is written whole and exact, and reads back as it was computed.
TEST_P(DxfPairTest, WritesBothGearsCompleteAndExact) {
    const TypedPair pair(GetParam().settings);
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    const GearPairState& s = pair.state();
    const GearPairState before = s;
    const double rim = rimDiameterInForce(s);
    const std::string file = scratch.at("pair.dxf");
    const DxfOutcome outcome = exportDxf(s, file, rim);
    ASSERT_EQ(outcome.result, DxfResult::Written) << outcome.message;
    EXPECT_EQ(s.drawnTeeth1, before.drawnTeeth1);
    EXPECT_EQ(s.drawnTeeth2, before.drawnTeeth2);

    DrawingReader drawing;
    ASSERT_TRUE(dxftest::readDrawing(file, drawing));
    dxftest::expectSoundDrawing(s, drawing, rim);

    // The vertices are the outline's points, each once and to the last bit.
    for (int gear = 1; gear <= 2; ++gear) {
        const GearSection section = gearSection(s, gear, rim);
        std::vector<Point2> points;
        for (std::size_t i = 0; i < section.pieces.size(); ++i) {
            const OutlinePiece& piece = section.pieces[i];
            const OutlinePiece& previous = section.pieces[i == 0 ? section.pieces.size() - 1 : i - 1];
            ASSERT_GE(piece.points.size(), 2u);
            EXPECT_EQ(piece.points.front(), previous.points.back()) << "piece " << i << " of gear " << gear;
            points.insert(points.end(), piece.points.begin() + 1, piece.points.end());
        }
        const auto outlines = drawing.polylinesOn(gear == 1 ? kPinionLayer : kWheelLayer);
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_TRUE(outlines[0]->vertices == points) << "gear " << gear;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, DxfPairTest, ::testing::ValuesIn(kPairs), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// The outline of each tooth runs root land, fillet, involute, tip land, involute, fillet, and
// the teeth follow one another counter-clockwise.
TEST(GearSection, PiecesFollowTheToothCounterClockwise) {
    const TypedPair pair({{"protub1On", "1"}, {"chamfer1On", "1"}});
    ASSERT_TRUE(pair.accepted);
    const GearSection pinion = gearSection(pair.state(), 1, 0);
    using K = PieceKind;
    const K tooth[] = {K::RootLand, K::Fillet,  K::Protuberance, K::Involute, K::Chamfer,
                       K::TipLand,  K::Chamfer, K::Involute,     K::Protuberance, K::Fillet};
    ASSERT_EQ(pinion.pieces.size(), 25 * std::size(tooth));
    for (std::size_t i = 0; i < pinion.pieces.size(); ++i) EXPECT_EQ(pinion.pieces[i].kind, tooth[i % std::size(tooth)]) << i;
    // The first tooth is the first one placed; each tooth turns further counter-clockwise.
    EXPECT_EQ(pinion.pieces.front().tooth, 1);
    double previous = -INFINITY;
    for (std::size_t i = 0; i < pinion.pieces.size(); i += std::size(tooth)) {
        const Point2 tip = pinion.pieces[i + 5].points.front();
        double angle = std::atan2(tip.y, tip.x);
        if (previous > -INFINITY) {
            while (angle < previous) angle += 2 * kPi;
            EXPECT_NEAR(angle - previous, 2 * kPi / 25, 1e-9);
        }
        previous = angle;
    }
}

// A gear whose flanks cross is refused with its name and the reason, and nothing is written:
// an older file stays as it was.
TEST_F(DxfExportTest, CrossingFlanksAreRefusedAndNothingIsWritten) {
    const TypedPair pair(Settings{{"z1", "6"}, {"x1", "-0.8"}});
    ASSERT_TRUE(pair.accepted);
    const std::string file = scratch.at("old.dxf");
    putFile(file, "the older drawing");
    const DxfOutcome outcome = exportDxf(pair.state(), file, rimDiameterInForce(pair.state()));
    EXPECT_EQ(outcome.result, DxfResult::Refused);
    EXPECT_NE(outcome.message.find("pinion"), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("crosses itself"), std::string::npos) << outcome.message;
    EXPECT_EQ(fileContents(file), "the older drawing");
    EXPECT_EQ(scratch.names().size(), 1u);
}

// A point that is not a number is refused for the gear that holds it; the file is not created.
TEST_F(DxfExportTest, NonFinitePointIsRefusedForItsGear) {
    const TypedPair pair({});
    GearPairState s = pair.state();
    s.df2 = std::numeric_limits<double>::quiet_NaN();  // the wheel's root-space centres
    const std::string file = scratch.at("nan.dxf");
    const DxfOutcome outcome = exportDxf(s, file, rimDiameterInForce(s));
    EXPECT_EQ(outcome.result, DxfResult::Refused);
    EXPECT_EQ(outcome.message.rfind("wheel:", 0), 0u) << outcome.message;
    EXPECT_NE(outcome.message.find("not a finite number"), std::string::npos) << outcome.message;
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(scratch.names().size(), 0u);
}

// The rim of an internal wheel must enclose its root circle.
TEST_F(DxfExportTest, RimInsideTheRootCircleIsRefused) {
    const TypedPair pair({{"z1", "20"}, {"z2", "-60"}});
    ASSERT_TRUE(pair.accepted);
    const GearPairState& s = pair.state();
    for (double rim : {std::fabs(s.df2), std::fabs(s.df2) - s.mn, 0.0}) {
        const DxfOutcome outcome = exportDxf(s, scratch.at("rim.dxf"), rim);
        EXPECT_EQ(outcome.result, DxfResult::Refused) << rim;
        EXPECT_EQ(outcome.message.rfind("wheel: the rim circle", 0), 0u) << outcome.message;
    }
    EXPECT_FALSE(exists(scratch.at("rim.dxf")));
    EXPECT_EQ(exportDxf(s, scratch.at("rim.dxf"), std::fabs(s.df2) + 0.5).result, DxfResult::Written);
}

// A pair whose last entry was refused has no mesh to export.
TEST_F(DxfExportTest, RefusedEntryExportsNothing) {
    const TypedPair pair({});
    GearPairState s = pair.state();
    s.inputError = 1;
    const DxfOutcome outcome = exportDxf(s, scratch.at("a.dxf"), 0);
    EXPECT_EQ(outcome.result, DxfResult::Refused);
    EXPECT_EQ(outcome.message, kNoMeshToExport);
    EXPECT_FALSE(exists(scratch.at("a.dxf")));
}

// A save that cannot be made gives the system's reason and leaves nothing behind; a target
// that is not a regular file is refused.
TEST_F(DxfExportTest, FailedSaveGivesTheSystemsReason) {
    const TypedPair pair({});
    const GearPairState& s = pair.state();
    const DxfOutcome missing = exportDxf(s, scratch.at("no/such/folder.dxf"), 0);
    EXPECT_EQ(missing.result, DxfResult::Failed);
    EXPECT_EQ(missing.error, ENOENT);
    EXPECT_EQ(missing.message, scratch.at("no/such/folder.dxf") + ": " + std::strerror(ENOENT));

    ASSERT_EQ(::mkdir(scratch.at("folder.dxf").c_str(), 0755), 0);
    const DxfOutcome folder = exportDxf(s, scratch.at("folder.dxf"), 0);
    EXPECT_EQ(folder.result, DxfResult::Refused);
    EXPECT_EQ(folder.message, scratch.at("folder.dxf") + kDxfNotARegularFile);
    EXPECT_EQ(scratch.names().size(), 1u);
}

// A number of teeth that is not whole gives no closed gear.
TEST(GearSection, BrokenNumberOfTeethIsRefused) {
    const TypedPair pair(Settings{{"z1", "25.5"}});
    ASSERT_TRUE(pair.accepted);
    const SectionProblem problem = checkSection(gearSection(pair.state(), 1, 0));
    EXPECT_EQ(problem.text.rfind("pinion: 25.5 teeth", 0), 0u) << problem.text;
}

// The tool's tip cuts the root circle; an outline that reaches below it is refused. The steep
// internal wheel's cutter rounding used to carry its fillet 1.7 mm past the root circle.
TEST(GearSection, AnOutlineBelowItsRootCircleIsRefused) {
    struct Case {
        Settings settings;
        int gear;
        double rootScale;  // applied to the section's root circle to move it past the outline
        const char* reason;
    };
    const Case cases[] = {
        {{}, 1, 1.001, "pinion: the outline reaches 0.045 mm below the root circle of diameter 90.09 mm"},
        {{{"z2", "-117"}, {"betaDeg", "74.561"}, {"fullyRounded0", "1"}},
         2,
         0.999,
         "wheel: the outline reaches 0.883998 mm below the root circle of diameter 1766.23 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const TypedPair pair(c.settings);
        ASSERT_TRUE(pair.accepted);
        GearSection section = gearSection(pair.state(), c.gear, rimDiameterInForce(pair.state()));
        EXPECT_FALSE(checkSection(section)) << checkSection(section).text;
        for (SectionCircle& circle : section.circles)
            if (circle.name == "root") circle.diameter *= c.rootScale;
        EXPECT_EQ(checkSection(section).text, c.reason);
    }
}

} // namespace
} // namespace gerolan
