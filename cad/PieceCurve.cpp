// The smooth curve of one piece of a section through its generated points.
#include "cad/PieceCurve.h"

#include <Geom2dAPI_Interpolate.hxx>
#include <Extrema_LocateExtPC2d.hxx>
#include <Geom2dAPI_PointsToBSpline.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cad/GearOutline.h"

namespace gerolan {

namespace {

constexpr int kLowestDegree = 3;
constexpr int kHighestDegree = 8;
constexpr std::size_t kMidpointStencil = 6;

gp_Pnt2d pnt(const Point2& p) { return {p.x, p.y}; }

Handle(Geom2d_BSplineCurve) lineThrough(const Point2& a, const Point2& b, double length) {
    TColgp_Array1OfPnt2d poles(1, 2);
    poles(1) = pnt(a);
    poles(2) = pnt(b);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = length;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(2);
    return new Geom2d_BSplineCurve(poles, knots, multiplicities, 1);
}

// The running chord length at each point.
Handle(TColStd_HArray1OfReal) chordParameters(const std::vector<Point2>& points) {
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, static_cast<int>(points.size()));
    double length = 0;
    parameters->SetValue(1, 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double step = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        if (!(step >= kCoincidentPoints)) throw std::invalid_argument("a piece of the section repeats a point");
        length += step;
        parameters->SetValue(static_cast<int>(i) + 1, length);
    }
    return parameters;
}

Handle(Geom2d_BSplineCurve) interpolated(const std::vector<Point2>& points, const Handle(TColStd_HArray1OfReal)& chords) {
    Handle(TColgp_HArray1OfPnt2d) array = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) array->SetValue(static_cast<int>(i) + 1, pnt(points[i]));
    Geom2dAPI_Interpolate interpolation(array, chords, Standard_False, Precision::Confusion());
    interpolation.Perform();
    if (!interpolation.IsDone()) throw std::invalid_argument("a piece of the section cannot be interpolated");
    return interpolation.Curve();
}

// The point halfway between neighbours i and i + 1 (0-based) as the polynomial in the chord
// length through the six points about them tells it: closer to the curve the points come from
// than the cubic for a smooth curve, its error falling with the sixth power of the spacing.
gp_Pnt2d localMidpoint(const std::vector<Point2>& points, const TColStd_HArray1OfReal& chords, std::size_t i) {
    const std::size_t count = std::min<std::size_t>(kMidpointStencil, points.size());
    const std::size_t first = std::min(i + 1 >= count / 2 ? i + 1 - count / 2 : 0, points.size() - count);
    auto chord = [&](std::size_t k) { return chords.Value(static_cast<int>(k) + 1); };
    const double t = (chord(i) + chord(i + 1)) / 2;
    double x = 0, y = 0;
    for (std::size_t k = first; k < first + count; ++k) {
        double weight = 1;
        for (std::size_t m = first; m < first + count; ++m)
            if (m != k) weight *= (t - chord(m)) / (chord(k) - chord(m));
        x += weight * points[k].x;
        y += weight * points[k].y;
    }
    return {x, y};
}

// The distance from p to the curve, its nearest point searched from the parameter `guess`.
double distanceNear(const Geom2dAdaptor_Curve& curve, const gp_Pnt2d& p, double guess) {
    const double direct = curve.Value(guess).Distance(p);
    Extrema_LocateExtPC2d nearest(p, curve, guess, Precision::PConfusion());
    return nearest.IsDone() ? std::fmin(direct, std::sqrt(nearest.SquareDistance())) : direct;
}

// The fit passes within the tolerance of every point, and halfway between neighbours it keeps
// to the curve the points come from as closely as the interpolating cubic does, within the
// tolerance; that curve there is the local polynomial through the points about them.
bool fitFollows(const Handle(Geom2d_BSplineCurve)& fit, const Handle(Geom2d_BSplineCurve)& interpolation,
                const std::vector<Point2>& points, const TColStd_HArray1OfReal& chords, double tolerance) {
    const Geom2dAdaptor_Curve fitted(fit), cubic(interpolation);
    const double first = fit->FirstParameter(), scale = (fit->LastParameter() - first) / chords.Value(chords.Upper());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double chord = chords.Value(static_cast<int>(i) + 1);
        if (distanceNear(fitted, pnt(points[i]), first + scale * chord) > tolerance) return false;
        if (i + 1 == points.size()) break;
        const double between = (chord + chords.Value(static_cast<int>(i) + 2)) / 2;
        const gp_Pnt2d midpoint = localMidpoint(points, chords, i);
        if (distanceNear(fitted, midpoint, first + scale * between) > distanceNear(cubic, midpoint, between) + tolerance)
            return false;
    }
    return true;
}

// A fit with fewer poles than the interpolating curve that follows it, or null.
Handle(Geom2d_BSplineCurve) fitted(const std::vector<Point2>& points, const Handle(Geom2d_BSplineCurve)& interpolation,
                                   const Handle(TColStd_HArray1OfReal)& chords, double tolerance) {
    TColgp_Array1OfPnt2d array(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) array(static_cast<int>(i) + 1) = pnt(points[i]);
    try {
        Geom2dAPI_PointsToBSpline fit(array, kLowestDegree, kHighestDegree, GeomAbs_C2, tolerance);
        if (fit.IsDone() && fit.Curve()->NbPoles() < interpolation->NbPoles() && fitFollows(fit.Curve(), interpolation, points, *chords, tolerance))
            return fit.Curve();
    } catch (const Standard_Failure&) {
    }
    return {};
}

} // namespace

double fitTolerance(double exportTolerance) { return std::fmax(kLeastFitTolerance, kFitShareOfTolerance * exportTolerance); }

Handle(Geom2d_BSplineCurve) pieceCurve(const std::vector<Point2>& points, double tolerance) {
    if (points.size() < 2) throw std::invalid_argument("a piece of the section has fewer than two points");
    const Handle(TColStd_HArray1OfReal) parameters = chordParameters(points);
    if (points.size() == 2) return lineThrough(points.front(), points.back(), parameters->Value(2));
    const Handle(Geom2d_BSplineCurve) interpolation = interpolated(points, parameters);
    Handle(Geom2d_BSplineCurve) curve = fitted(points, interpolation, parameters, tolerance);
    if (curve.IsNull()) curve = interpolation;
    curve->SetPole(1, pnt(points.front()));
    curve->SetPole(curve->NbPoles(), pnt(points.back()));
    return curve;
}

} // namespace gerolan
