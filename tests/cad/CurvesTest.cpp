// The curves the solids are made of: the helix as a spline in the height, the pieces' curves.
#include <gtest/gtest.h>

#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "cad/HelixSpline.h"
#include "cad/PieceCurve.h"
#include "cad/PieceCurves.h"
#include "cad/TurnedPieces.h"

namespace gerolan {
namespace {

// Both curve builders are held against shapes known in closed form: the helix spline against the
// exact cosine and sine of its turn, the piece curve against points on a circle. Between its
// points a piece curve may leave the arc, so its error there is judged by that of chordCubic, with
// distanceToCurve measuring both at the same places. Curve ends are compared for exact equality,
// while the interior is given a tolerance.
TEST(HelixSpline, StaysWithinTheToleranceOfTheExactTurnAndEndsExactly) {
    const double facewidth = 20, radius = 60, tolerance = 1e-8;
    for (const double rate : {-0.0026, 0.03, -0.4}) {
        SCOPED_TRACE(rate);
        const HelixTurn turn{rate};
        const HelixSpline spline = helixSpline(turn, facewidth, radius, tolerance);
        for (int k = 0; k <= 1000; ++k) {
            const double z = facewidth * k / 1000;
            const Point2 r = splineRotation(spline, z);
            // A rotation is held as (cos, sin), so its error times the radius is how far a point
            // at that radius is displaced. At radius 60 the tolerance of 1e-8 leaves about 1.7e-10
            // for the rotation itself.
            EXPECT_LE(radius * std::hypot(r.x - std::cos(turn.angle(z)), r.y - std::sin(turn.angle(z))), tolerance) << "z " << z;
        }
        EXPECT_EQ(spline.rotations.front(), (Point2{1, 0}));
        EXPECT_EQ(spline.rotations.back(), (Point2{std::cos(turn.angle(facewidth)), std::sin(turn.angle(facewidth))}));
        EXPECT_EQ(spline.heights.front(), 0.0);
        EXPECT_EQ(spline.heights.back(), facewidth);
    }
}

TEST(HelixSpline, SpurGearIsAStraightExtrusion) {
    const HelixSpline spline = helixSpline({0}, 12, 50, 1e-8);
    EXPECT_EQ(spline.degree, 1);
    // At rate 0 both ends keep the rotation (1, 0) and only the height runs from 0 to 12, so
    // degree 1 is enough.
    EXPECT_EQ(spline.rotations, (std::vector<Point2>{{1, 0}, {1, 0}}));
    EXPECT_EQ(spline.heights, (std::vector<double>{0, 12}));
}

// Both ends of the sweep are included, so count points make count - 1 equal steps and count must
// be at least 2. Three points over 0.3 rad lie at 0, 0.15 and 0.3.
std::vector<Point2> arcPoints(int count, double radius, double sweep) {
    std::vector<Point2> points;
    for (int i = 0; i < count; ++i) {
        const double a = sweep * i / (count - 1);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// The nearest orthogonal projection gives the distance, so two curves can be compared even if
// their parameters run differently.
double distanceToCurve(const Handle(Geom2d_BSplineCurve)& curve, double x, double y) {
    return Geom2dAPI_ProjectPointOnCurve(gp_Pnt2d(x, y), curve).LowerDistance();
}

// The cubic through the points at their chord lengths, the measure of the fitted curves.
Handle(Geom2d_BSplineCurve) chordCubic(const std::vector<Point2>& points) {
    // These arrays are indexed from 1, hence the + 1 wherever a point of the vector is stored.
    Handle(TColgp_HArray1OfPnt2d) array = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
    Handle(TColStd_HArray1OfReal) chords = new TColStd_HArray1OfReal(1, static_cast<int>(points.size()));
    double length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The parameters start at 0 and must rise strictly, so neighbouring points may not
        // coincide; the arcs used here have none that do.
        if (i > 0) length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        array->SetValue(static_cast<int>(i) + 1, gp_Pnt2d(points[i].x, points[i].y));
        chords->SetValue(static_cast<int>(i) + 1, length);
    }
    // Standard_False asks for an open curve rather than a periodic one.
    Geom2dAPI_Interpolate cubic(array, chords, Standard_False, 1e-9);
    cubic.Perform();
    return cubic.Curve();
}

// Few points and many, on an arc, at the least fit tolerance and at a looser one: the curve
// passes within the tolerance of every point, keeps to the arc between them as the cubic through
// them does (the fit of fewer poles no worse than the tolerance), ends at the end points
// exactly, and the looser tolerance takes no more poles.
TEST(PieceCurve, PassesThroughThePointsAndKeepsToTheArcAsTheCubic) {
    struct Case {
        int count;
        double sweep;
    };
    for (const Case& c : {Case{3, 0.3}, Case{6, 1.5}, Case{12, 0.755}, Case{50, 0.9}}) {
        const double radius = 40;
        const std::vector<Point2> points = arcPoints(c.count, radius, c.sweep);
        const Handle(Geom2d_BSplineCurve) cubic = chordCubic(points);
        int polesBefore = cubic->NbPoles();
        for (const double tolerance : {kLeastFitTolerance, 1e-5}) {
            SCOPED_TRACE(testing::Message() << c.count << " points at " << tolerance);
            const Handle(Geom2d_BSplineCurve) curve = pieceCurve(points, tolerance);
            for (const Point2& p : points) EXPECT_LE(distanceToCurve(curve, p.x, p.y), tolerance);
            for (int i = 0; i + 1 < c.count; ++i) {
                const double a = c.sweep * (i + 0.5) / (c.count - 1), x = radius * std::cos(a), y = radius * std::sin(a);
                EXPECT_LE(distanceToCurve(curve, x, y), distanceToCurve(cubic, x, y) + tolerance) << "between points " << i;
            }
            EXPECT_EQ(curve->Pole(1).X(), points.front().x);
            EXPECT_EQ(curve->Pole(1).Y(), points.front().y);
            EXPECT_EQ(curve->Pole(curve->NbPoles()).X(), points.back().x);
            EXPECT_EQ(curve->Pole(curve->NbPoles()).Y(), points.back().y);
            EXPECT_LE(curve->NbPoles(), polesBefore);
            polesBefore = curve->NbPoles();
        }
    }
}

TEST(PieceCurve, TwoPointsMakeALineAndRepeatedPointsAreRefused) {
    const Handle(Geom2d_BSplineCurve) line = pieceCurve({{1, 2}, {4, 6}}, kLeastFitTolerance);
    EXPECT_EQ(line->Degree(), 1);
    EXPECT_EQ(line->NbPoles(), 2);
    EXPECT_THROW(pieceCurve({{1, 2}}, kLeastFitTolerance), std::invalid_argument);
    EXPECT_THROW(pieceCurve({{1, 2}, {3, 3}, {3, 3}, {5, 1}}, kLeastFitTolerance), std::invalid_argument);
}

// A spiral piece about the centre, the same turned by 0.9 rad, mirrored (the other flank of a
// tooth, no turn of it) and turned with one point moved by a micron: only the turned copy takes
// the first piece's curve, turned, and every curve passes through its own points and ends on
// its own end points exactly.
TEST(PieceCurves, TheSamePlaceOnAnotherToothTakesTheCurveTurned) {
    const Point2 centre{3, -7};
    const auto spiral = [&](double turn, double mirror) {
        std::vector<Point2> points;
        for (int i = 0; i < 9; ++i) {
            const double a = 0.2 + 0.6 * i / 8, r = 40 + 3 * a;
            points.push_back({centre.x + r * std::cos(mirror * a + turn), centre.y + r * std::sin(mirror * a + turn)});
        }
        return points;
    };
    std::vector<OutlinePiece> pieces(4, OutlinePiece{PieceKind::Involute, 1, {}});
    pieces[0].points = spiral(0, 1);
    pieces[1].points = spiral(0.9, 1);
    pieces[2].points = spiral(0, -1);
    pieces[3].points = spiral(1.8, 1);
    pieces[3].points[4].x += 1e-6;
    const std::vector<TurnedPiece> turned = turnedPieces(pieces, centre);
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_EQ(turned[1].source, 0u);
    EXPECT_NEAR(turned[1].turn.x, std::cos(0.9), 1e-12);
    EXPECT_NEAR(turned[1].turn.y, std::sin(0.9), 1e-12);
    for (const std::size_t own : {0u, 2u, 3u}) EXPECT_EQ(turned[own].source, own);
    const std::vector<Handle(Geom2d_BSplineCurve)> curves = pieceCurves(pieces, centre, kLeastFitTolerance);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<Point2>& points = pieces[i].points;
        for (const Point2& p : points) EXPECT_LE(distanceToCurve(curves[i], p.x, p.y), kLeastFitTolerance + kTurnedPointTolerance);
        const gp_Pnt2d first = curves[i]->Pole(1), last = curves[i]->Pole(curves[i]->NbPoles());
        EXPECT_EQ((Point2{first.X(), first.Y()}), points.front());
        EXPECT_EQ((Point2{last.X(), last.Y()}), points.back());
    }
}

} // namespace
} // namespace gerolan
