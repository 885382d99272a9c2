// The solids of the gears: valid closed solids of the section's area times the facewidth,
// whose section at every lamella's height passes through that lamella's points.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>


#include <cctype>
#include <string>

#include "cad/GearSolid.h"
#include "cad/PieceCurve.h"
#include "cad/SyntheticSection.h"
#include "cad/SolidChecks.h"

namespace gerolan {
namespace {

using synthetic::ToothedStar;
using namespace checks;

// The fit of the curves and the helix of the surfaces together, far within the 1e-4 mm asked.
constexpr double kCloseToPoints = kLeastFitTolerance + kHelixTolerance;

struct SolidCase {
    const char* name;
    ToothedStar star;
    double rate;          // rad/mm
    double facewidth;
    double rimDiameter;   // 0: a toothed gear, else the ring of an internal wheel
    int lamellas;
    int everyPoint;       // the points checked at each lamella
};

const SolidCase kCases[] = {
        {"spur 4 teeth", {4, 2, 12, 2, {0, 0}}, 0, 7, 0, 3, 1},
        {"right-handed 4 teeth off centre", {4, 2, 12, 5, {3, -40}}, -0.08, 12, 0, 6, 1},
        {"left-handed 4 teeth, far turned", {4, 2, 12, 2, {0, 0}}, 0.25, 8, 0, 8, 1},
        {"internal ring 4 teeth", {4, 2, 12, 2, {0, 61.5}}, 0.05, 9, 20, 5, 1},
        {"spur internal ring", {9, 2, 10, 2, {0, -30}}, 0, 9, 30, 3, 1},
        {"right-handed 200 teeth", {200, 1, 50, 50, {0, 0}}, -2 * std::sin(15 * std::numbers::pi / 180) / 200, 20, 0, 4, 397},
};

class GearSolid : public testing::TestWithParam<SolidCase> {};

TEST_P(GearSolid, ClosedValidSolidOfSectionAreaThroughTheLamellaPoints) {
        const SolidCase& c = GetParam();
        const GearSection section = c.rimDiameter > 0 ? synthetic::ringSection(c.star, c.rimDiameter) : synthetic::toothedSection(c.star);
        const HelixTurn turn{c.rate};
        const TopoDS_Solid solid = gearSolid(section, c.facewidth, turn);
        EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
        ASSERT_EQ(countOf(solid, TopAbs_SHELL), 1);
        EXPECT_TRUE(BRep_Tool::IsClosed(TopExp_Explorer(solid, TopAbs_SHELL).Current()));
        const double area = c.rimDiameter > 0 ? synthetic::exactRingArea(c.star, c.rimDiameter) : synthetic::exactArea(c.star);
        EXPECT_NEAR(volumeOf(solid) / (area * c.facewidth), 1, 1e-6);
        Flanks flanks(solid);
        for (int j = 0; j <= c.lamellas; ++j)
            EXPECT_LE(largestDistanceAtHeight(flanks, section, turn, j * c.facewidth / c.lamellas, c.everyPoint), kCloseToPoints) << "lamella " << j;
}

std::string caseName(const testing::TestParamInfo<SolidCase>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sections, GearSolid, testing::ValuesIn(kCases), caseName);

} // namespace
} // namespace gerolan
