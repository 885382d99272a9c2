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

#include <cmath>
#include <stdexcept>

namespace gerolan {

namespace {

constexpr int kLowestDegree = 3;
constexpr int kHighestDegree = 8;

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
        if (!(step > Precision::Confusion())) throw std::invalid_argument("a piece of the section repeats a point");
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

// The fit stays within the tolerance of the interpolating curve at every point and halfway
// between neighbours: the nearest point searched from where the chord length places it.
bool fitFollows(const Handle(Geom2d_BSplineCurve)& fit, const Geom2d_BSplineCurve& interpolation, const TColStd_HArray1OfReal& chords) {
    const Geom2dAdaptor_Curve adaptor(fit);
    const double first = fit->FirstParameter(), scale = (fit->LastParameter() - first) / chords.Value(chords.Upper());
    auto follows = [&](double chord) {
        const gp_Pnt2d p = interpolation.Value(chord);
        const double guess = first + scale * chord;
        if (fit->Value(guess).Distance(p) <= kFitTolerance) return true;
        Extrema_LocateExtPC2d nearest(p, adaptor, guess, Precision::PConfusion());
        return nearest.IsDone() && std::sqrt(nearest.SquareDistance()) <= kFitTolerance;
    };
    for (int i = chords.Lower(); i <= chords.Upper(); ++i) {
        if (!follows(chords.Value(i))) return false;
        if (i < chords.Upper() && !follows((chords.Value(i) + chords.Value(i + 1)) / 2)) return false;
    }
    return true;
}

// A fit with fewer poles than the interpolating curve that follows it, or null.
Handle(Geom2d_BSplineCurve) fitted(const std::vector<Point2>& points, const Geom2d_BSplineCurve& interpolation,
                                   const Handle(TColStd_HArray1OfReal)& chords) {
    TColgp_Array1OfPnt2d array(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) array(static_cast<int>(i) + 1) = pnt(points[i]);
    try {
        Geom2dAPI_PointsToBSpline fit(array, kLowestDegree, kHighestDegree, GeomAbs_C2, kFitTolerance);
        if (fit.IsDone() && fit.Curve()->NbPoles() < interpolation.NbPoles() && fitFollows(fit.Curve(), interpolation, *chords))
            return fit.Curve();
    } catch (const Standard_Failure&) {
    }
    return {};
}

} // namespace

Handle(Geom2d_BSplineCurve) pieceCurve(const std::vector<Point2>& points) {
    if (points.size() < 2) throw std::invalid_argument("a piece of the section has fewer than two points");
    const Handle(TColStd_HArray1OfReal) parameters = chordParameters(points);
    if (points.size() == 2) return lineThrough(points.front(), points.back(), parameters->Value(2));
    const Handle(Geom2d_BSplineCurve) interpolation = interpolated(points, parameters);
    Handle(Geom2d_BSplineCurve) curve = fitted(points, *interpolation, parameters);
    if (curve.IsNull()) curve = interpolation;
    curve->SetPole(1, pnt(points.front()));
    curve->SetPole(curve->NbPoles(), pnt(points.back()));
    return curve;
}

} // namespace gerolan
