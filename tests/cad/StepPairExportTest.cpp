// The STEP export of typed pairs read back with OpenCASCADE: a valid closed solid per gear under
// its name, of the area of its section times the facewidth, through the points of every
// lamella; refusals that name the gear and write nothing; seeded random pairs.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "cad/DxfExport.h"
#include "cad/GearOutline.h"
#include "cad/RimDiameter.h"
#include "cad/StepPairExport.h"
#include "profile/Lamellas.h"
#include "support/ScratchFolder.h"
#include "tests/cad/DxfReadBack.h"
#include "tests/cad/OutlineDistance.h"
#include "tests/cad/RandomPairs.h"
#include "tests/cad/SolidChecks.h"
#include "tests/cad/StepReadBack.h"

namespace gerolan {
namespace {

using dxftest::Settings;
using dxftest::TypedPair;

constexpr double kSameVolume = 1e-6;    // relative
constexpr double kNearLamella = 1e-4;   // mm

bool exists(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0;
}

// The plane face of the solid at height z.
TopoDS_Face endFaceAt(const TopoDS_Shape& solid, double z) {
    for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
        if (!plane.IsNull() && plane->Axis().Direction().IsParallel(gp::DZ(), 1e-12) && std::fabs(plane->Location().Z() - z) < 1e-9)
            return face;
    }
    return {};
}

double areaOf(const TopoDS_Face& face) {
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face, properties, 1e-9);
    return properties.Mass();
}

// One gear read back: valid, one closed solid, the volume of its end face times the facewidth.
// Returns the area of that face.
double expectSoundSolid(const GearPairState& s, const TopoDS_Shape& shape) {
    if (shape.IsNull()) {
        ADD_FAILURE() << "no shape";
        return 0;
    }
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_EQ(checks::countOf(shape, TopAbs_SOLID), 1);
    EXPECT_EQ(checks::countOf(shape, TopAbs_SHELL), 1);
    EXPECT_TRUE(BRep_Tool::IsClosed(TopExp_Explorer(shape, TopAbs_SHELL).Current()));
    const TopoDS_Face bottom = endFaceAt(shape, 0), top = endFaceAt(shape, s.facewidth);
    if (bottom.IsNull() || top.IsNull()) {
        ADD_FAILURE() << "no end face";
        return 0;
    }
    const double faceArea = areaOf(bottom);
    EXPECT_NEAR(areaOf(top) / faceArea, 1, kSameVolume);
    EXPECT_NEAR(checks::volumeOf(shape) / (faceArea * s.facewidth), 1, kSameVolume);
    return faceArea;
}

// The toothing's edges of the end face at z = 0, each sampled at points a few microns apart, in
// the order of their wire; the rim circle of an internal wheel is left out.
std::vector<Point2> sampledToothing(const TopoDS_Face& face) {
    constexpr double kSampleSpacing = 0.005;  // mm
    std::vector<Point2> points;
    for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
        std::vector<Point2> wire;
        bool rim = false;
        for (BRepTools_WireExplorer e(TopoDS::Wire(w.Current()), face); e.More(); e.Next()) {
            const BRepAdaptor_Curve curve(e.Current());
            rim = rim || curve.GetType() == GeomAbs_Circle;
            const double first = curve.FirstParameter(), last = curve.LastParameter();
            const int steps = std::max(16, static_cast<int>(std::ceil(GCPnts_AbscissaPoint::Length(curve) / kSampleSpacing)));
            const bool reversed = e.Current().Orientation() == TopAbs_REVERSED;
            for (int k = 0; k < steps; ++k) {
                const double share = static_cast<double>(k) / steps;
                const gp_Pnt p = curve.Value(reversed ? last - share * (last - first) : first + share * (last - first));
                wire.push_back({p.X(), p.Y()});
            }
        }
        if (!rim) points.insert(points.end(), wire.begin(), wire.end());
    }
    return points;
}

// The solid's end face stands within the export tolerance of the tooth, measured against the
// gear generated far more densely: every point of its edges near the tooth, every point of the
// tooth near its edges.
void expectWithinToleranceOfTheTooth(const GearPairState& s, const TopoDS_Shape& shape, int gear, double rim) {
    const std::vector<Point2> edges = sampledToothing(endFaceAt(shape, 0));
    ASSERT_FALSE(edges.empty());
    const std::vector<Point2> dense = outlinetest::denseOutline(s, gear, rim);
    EXPECT_LE(outlinetest::OutlineDistance(dense).largestFrom(edges), s.exportTolerance);
    EXPECT_LE(outlinetest::OutlineDistance(edges).largestFrom(dense), s.exportTolerance);
}

// Every `every`-th point of the section, turned into each lamella as the space task turns it,
// lies on the solid's section at that lamella's height.
void expectThroughLamellas(GearPairState& s, const TopoDS_Shape& shape, const GearSection& section, int every) {
    updateLamellaThickness(s);
    const LamellaTurn turn = lamellaTurn(s, section.gear);
    checks::Flanks flanks(shape);
    for (int j = 0; j < turn.count; ++j) {
        const double z = turn.count == 1 ? 0 : j * s.facewidth / (turn.count - 1);
        double largest = 0;
        int index = 0;
        for (const OutlinePiece& piece : section.pieces)
            for (const Point2& p : piece.points) {
                if (index++ % every != 0) continue;
                double x = 0, y = 0;
                turnPoint(turn, j, p.x, p.y, x, y);
                largest = std::fmax(largest, flanks.distance(gp_Pnt(x, y, z)));
            }
        EXPECT_LE(largest, kNearLamella) << "lamella " << j;
    }
}

struct PairCase {
    const char* name;
    Settings settings;
    int every;  // the lamella check takes every so many points
};

const PairCase kPairs[] = {
    {"start pair", {}, 5},
    {"four teeth, deep undercut", {{"z1", "4"}, {"x1", "-0.3"}, {"n", "30"}, {"np", "30"}}, 3},
    {"protuberance and chamfer on the pinion", {{"protub1On", "1"}, {"chamfer1On", "1"}}, 5},
    {"internal, fully rounded cutter", {{"z1", "20"}, {"z2", "-60"}, {"fullyRounded0", "1"}}, 9},
    {"coaxial", {{"z1", "20"}, {"z2", "-20"}}, 5},
    {"helical right hand, lamellas",
     {{"betaDeg", "15"}, {"x1", "0.3"}, {"x2", "-0.2"}, {"facewidth", "12"}, {"nLam", "4"}, {"helixHand", "prava"}}, 7},
    {"helical left hand, internal, lamellas",
     {{"z1", "17"}, {"z2", "-49"}, {"betaDeg", "22"}, {"facewidth", "9"}, {"nLam", "3"}, {"helixHand", "leva"}}, 11},
    {"200 teeth", {{"z1", "200"}, {"z2", "200"}, {"n", "8"}, {"np", "8"}}, 97},
    {"fine tolerance", {{"protub1On", "1"}, {"chamfer2On", "1"}, {"exportTolerance", "0.00002"}}, 23},
    {"coarse tolerance", {{"z1", "7"}, {"betaDeg", "10"}, {"exportTolerance", "0.02"}}, 3},
};

void PrintTo(const PairCase& pair, std::ostream* os) { *os << pair.name; }

class StepPairTest : public ::testing::TestWithParam<PairCase> {
protected:
    ScratchFolder scratch{"step-pair"};
};

TEST_P(StepPairTest, ReadsBackOneSoundSolidPerGearThroughTheLamellas) {
    TypedPair pair(GetParam().settings);
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    GearPairState s = pair.state();
    const double rim = rimDiameterInForce(s);
    const std::string file = scratch.at("pair.step");
    const StepOutcome outcome = exportStep(s, file, rim);
    ASSERT_TRUE(outcome.written) << outcome.reason;
    const std::map<std::string, TopoDS_Shape> named = steptest::readNamedShapes(file);
    ASSERT_EQ(named.size(), 2u);
    for (const auto& [gear, name] : {std::pair{1, "Pinion"}, std::pair{2, "Wheel"}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(named.count(name), 1u);
        const GearSection section = gearSection(s, gear, rim);
        expectSoundSolid(s, named.at(name));
        expectWithinToleranceOfTheTooth(s, named.at(name), gear, rim);
        expectThroughLamellas(s, named.at(name), section, GetParam().every);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, StepPairTest, ::testing::ValuesIn(kPairs), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// A pinion whose flanks cross is refused by name, and an older file stays as it was.
TEST(StepPairExport, CrossingFlanksAreRefusedAndNothingIsWritten) {
    const TypedPair pair(Settings{{"z1", "6"}, {"x1", "-0.8"}});
    ASSERT_TRUE(pair.accepted);
    const ScratchFolder scratch("step-refused");
    const std::string file = scratch.at("old.step");
    putFile(file, "the older model");
    const StepOutcome outcome = exportStep(pair.state(), file, rimDiameterInForce(pair.state()));
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.reason.rfind("pinion: ", 0), 0u) << outcome.reason;
    EXPECT_NE(outcome.reason.find("crosses itself"), std::string::npos) << outcome.reason;
    EXPECT_EQ(fileContents(file), "the older model");
    EXPECT_EQ(scratch.names().size(), 1u);
}

// Where the DXF is written the STEP file is too: both take the same vertices. A chamfered pinion
// of many teeth has a chamfer start a fraction of a micron from its last involute point.
TEST(StepPairExport, ChamferedPinionsOfManyTeethAreWrittenAsTheirDxf) {
    const ScratchFolder scratch("step-chamfer");
    for (const char* teeth : {"160", "190"}) {
        SCOPED_TRACE(teeth);
        const TypedPair pair(Settings{{"z1", teeth}, {"chamfer1On", "1"}});
        ASSERT_TRUE(pair.accepted);
        const double rim = rimDiameterInForce(pair.state());
        const DxfOutcome dxf = exportDxf(pair.state(), scratch.at("pair.dxf"), rim);
        ASSERT_EQ(dxf.result, DxfResult::Written) << dxf.message;
        const StepOutcome step = exportStep(pair.state(), scratch.at("pair.step"), rim);
        EXPECT_TRUE(step.written) << step.reason;
    }
}

// A gear the tools cannot cut is exported by neither: a tip circle inside the root circle, or an
// outline that leaves the tip circle. Both refusals name the gear and what is wrong.
TEST(StepPairExport, AGearBeyondItsTipCircleIsRefusedByBothExports) {
    const ScratchFolder scratch("cad-beyond-tip");
    struct Case {
        Settings settings;
        const char* reason;
    };
    const Case cases[] = {
        {{{"da1", "60"}}, "pinion: its tip circle of diameter 60 mm lies inside its root circle of diameter 90 mm"},
        {{{"z1", "39"}, {"mn", "16.204"}, {"betaDeg", "55.269"}, {"da1", "1061.698"}},
         "pinion: its tip circle of diameter 1061.7 mm lies inside its root circle"},
        {{{"z1", "60"}, {"alfanDeg", "10"}, {"x1", "1.9693"}, {"haP02*", "0.01"}},
         "pinion: the outline reaches 1.44948 mm beyond the tip circle of diameter 249.755 mm (the form circle of "
         "diameter 252.654 mm, where the involute begins, lies beyond the tip: the fillet runs past it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const TypedPair pair(c.settings);
        ASSERT_TRUE(pair.accepted);
        const double rim = rimDiameterInForce(pair.state());
        const DxfOutcome dxf = exportDxf(pair.state(), scratch.at("pair.dxf"), rim);
        EXPECT_EQ(dxf.result, DxfResult::Refused);
        EXPECT_EQ(dxf.message.rfind(c.reason, 0), 0u) << dxf.message;
        const StepOutcome step = exportStep(pair.state(), scratch.at("pair.step"), rim);
        EXPECT_FALSE(step.written);
        EXPECT_EQ(step.reason.rfind(c.reason, 0), 0u) << step.reason;
        EXPECT_TRUE(scratch.names().empty());
    }
}

constexpr std::uint64_t kSeed = 0x73746570676561ULL;
constexpr int kSets = 15;

// Every accepted set is written as two sound solids, or refused with the gear and nothing written.
TEST(RandomizedStep, EveryAcceptedSetIsBuiltSoundOrRefusedByName) {
    const ScratchFolder scratch("step-random");
    const std::string file = scratch.at("set.step");
    randompairs::DrawingSetGenerator generator(kSeed);
    int accepted = 0, written = 0;
    for (int i = 0; i < kSets && !::testing::Test::HasFatalFailure(); ++i) {
        const Settings set = generator.next();
        const TypedPair pair(set);
        if (!pair.accepted) continue;
        ++accepted;
        SCOPED_TRACE("set " + std::to_string(i) + ": " + randompairs::describe(set));
        const GearPairState& s = pair.state();
        const double rim = rimDiameterInForce(s);
        const StepOutcome outcome = exportStep(s, file, rim);
        if (!outcome.written) {
            const bool named = outcome.reason.rfind("pinion: ", 0) == 0 || outcome.reason.rfind("wheel: ", 0) == 0;
            EXPECT_TRUE(named) << outcome.reason;
            EXPECT_FALSE(exists(file));
            continue;
        }
        ++written;
        const std::map<std::string, TopoDS_Shape> named = steptest::readNamedShapes(file);
        ASSERT_EQ(named.size(), 2u);
        for (const char* name : {"Pinion", "Wheel"}) {
            SCOPED_TRACE(name);
            ASSERT_EQ(named.count(name), 1u);
            expectSoundSolid(s, named.at(name));
        }
        std::remove(file.c_str());
    }
    EXPECT_GT(accepted, kSets / 2);
    EXPECT_GT(written, accepted * 3 / 4);
    std::printf("[ RandomizedStep ] %d of %d sets accepted, %d written\n", accepted, kSets, written);
}

} // namespace
} // namespace gerolan
