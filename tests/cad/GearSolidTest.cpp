// The solids of the gears: valid closed solids of the section's area times the facewidth,
// whose section at every lamella's height passes through that lamella's points.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "cad/GearSolid.h"
#include "cad/SyntheticSection.h"

namespace gerolan {
namespace {

using synthetic::ToothedStar;

double volumeOf(const TopoDS_Shape& shape) {
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

int countOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
    int count = 0;
    for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) ++count;
    return count;
}

// The largest distance from the section's points, turned to height z, to the solid's section there.
double largestDistanceAtHeight(const TopoDS_Shape& solid, const GearSection& section, const HelixTurn& turn, double z, int every) {
    BRepAlgoAPI_Section cut(solid, gp_Pln(gp_Pnt(0, 0, z), gp::DZ()));
    EXPECT_TRUE(cut.IsDone());
    double largest = 0;
    int index = 0;
    for (const OutlinePiece& piece : section.pieces) {
        for (const Point2& p : piece.points) {
            if (index++ % every != 0) continue;
            const Point2 t = turnedPoint(turn, section.centre, p, z);
            BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(gp_Pnt(t.x, t.y, z)).Vertex(), cut.Shape());
            largest = std::fmax(largest, distance.Value());
        }
    }
    return largest;
}

struct SolidCase {
    const char* name;
    ToothedStar star;
    double rate;          // rad/mm
    double facewidth;
    double rimDiameter;   // 0: a toothed gear, else the ring of an internal wheel
    int lamellas;
    int everyPoint;       // the points checked at each lamella
};

TEST(GearSolid, ClosedValidSolidOfSectionAreaThroughTheLamellaPoints) {
    const SolidCase cases[] = {
        {"spur 4 teeth", {4, 2, 12, 2, {0, 0}}, 0, 7, 0, 3, 1},
        {"right-handed 4 teeth off centre", {4, 2, 12, 5, {3, -40}}, -0.08, 12, 0, 6, 1},
        {"left-handed 4 teeth, far turned", {4, 2, 12, 2, {0, 0}}, 0.4, 10, 0, 8, 1},
        {"internal ring 4 teeth", {4, 2, 12, 2, {0, 61.5}}, 0.05, 9, 20, 5, 1},
        {"spur internal ring", {9, 2, 10, 2, {0, -30}}, 0, 9, 30, 3, 1},
        {"right-handed 200 teeth", {200, 1, 50, 50, {0, 0}}, -2 * std::sin(15 * std::numbers::pi / 180) / 200, 20, 0, 4, 97},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GearSection section = c.rimDiameter > 0 ? synthetic::ringSection(c.star, c.rimDiameter) : synthetic::toothedSection(c.star);
        const HelixTurn turn{c.rate};
        const TopoDS_Solid solid = gearSolid(section, c.facewidth, turn);
        EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
        ASSERT_EQ(countOf(solid, TopAbs_SHELL), 1);
        EXPECT_TRUE(BRep_Tool::IsClosed(TopExp_Explorer(solid, TopAbs_SHELL).Current()));
        const double area = c.rimDiameter > 0 ? synthetic::exactRingArea(c.star, c.rimDiameter) : synthetic::exactArea(c.star);
        EXPECT_NEAR(volumeOf(solid) / (area * c.facewidth), 1, 1e-6);
        for (int j = 0; j <= c.lamellas; ++j)
            EXPECT_LE(largestDistanceAtHeight(solid, section, turn, j * c.facewidth / c.lamellas, c.everyPoint), 1e-4) << "lamella " << j;
    }
}

} // namespace
} // namespace gerolan
