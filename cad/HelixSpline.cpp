// The helical turn of a section as a polynomial B-spline in the height.
#include "cad/HelixSpline.h"

#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>
#include <stdexcept>

namespace gerolan {

namespace {

// The search in helixSpline runs through these degrees for each span count and doubles the spans
// up to 16384 before it gives up.
constexpr int kLowestDegree = 3;
constexpr int kHighestDegree = 8;
constexpr int kMostSpans = 1 << 14;
constexpr int kSamplesPerSpan = 16;

// Clamped knots at equal spacing; rotations and heights stay empty for the caller to fill. Degree
// 3 with 2 spans over 10 mm gives knots 0, 5, 10 with multiplicities 4, 1, 4, which is 9 flat
// knots and 9 - 3 - 1 = 5 poles, or degree + spans.
HelixSpline uniformKnots(int degree, int spans, double facewidth) {
    HelixSpline spline;
    spline.degree = degree;
    for (int k = 0; k <= spans; ++k) {
        // The last knot is facewidth itself, so that rounding in the product and quotient cannot
        // move the end of the range.
        spline.knots.push_back(k == spans ? facewidth : facewidth * k / spans);
        spline.multiplicities.push_back(k == 0 || k == spans ? degree + 1 : 1);
    }
    return spline;
}

std::vector<double> flatKnots(const HelixSpline& spline) {
    std::vector<double> flat;
    for (std::size_t k = 0; k < spline.knots.size(); ++k)
        flat.insert(flat.end(), static_cast<std::size_t>(spline.multiplicities[k]), spline.knots[k]);
    return flat;
}

// The Greville abscissae: the heights for which z is its own spline.
std::vector<double> grevilleHeights(const HelixSpline& spline, double facewidth) {
    const std::vector<double> flat = flatKnots(spline);
    const std::size_t poles = flat.size() - static_cast<std::size_t>(spline.degree) - 1;
    std::vector<double> heights(poles);
    for (std::size_t j = 0; j < poles; ++j) {
        // Each height is the mean of the `degree` flat knots after index j. For flat knots 0, 0,
        // 0, 0, 5, 10, 10, 10, 10 and degree 3 the heights are 0, 5/3, 5, 25/3, 10.
        double sum = 0;
        for (int k = 1; k <= spline.degree; ++k) sum += flat[j + static_cast<std::size_t>(k)];
        heights[j] = sum / spline.degree;
    }
    // The end means are of equal knots, but summing and dividing may round, so both ends are set
    // outright.
    heights.front() = 0;
    heights.back() = facewidth;
    return heights;
}

Point2 exactRotation(const HelixTurn& turn, double z) {
    return {std::cos(turn.angle(z)), std::sin(turn.angle(z))};
}

// The rotation poles interpolating the exact rotation at the Greville heights.
std::vector<Point2> interpolatedRotations(const HelixSpline& spline, const HelixTurn& turn) {
    const std::vector<double> flat = flatKnots(spline);
    // One pole per height, so the heights must be filled in before this is called.
    const int n = static_cast<int>(spline.heights.size());
    TColStd_Array1OfReal flatArray(1, static_cast<int>(flat.size()));
    for (int k = 0; k < flatArray.Length(); ++k) flatArray(k + 1) = flat[static_cast<std::size_t>(k)];
    TColStd_Array1OfReal parameters(1, n);
    TColStd_Array1OfInteger contact(1, n);
    TColgp_Array1OfPnt2d poles(1, n);
    for (int j = 0; j < n; ++j) {
        const double z = spline.heights[static_cast<std::size_t>(j)];
        const Point2 r = exactRotation(turn, z);
        parameters(j + 1) = z;
        // Contact order 0 prescribes the value at the height, not a derivative.
        contact(j + 1) = 0;
        poles(j + 1) = gp_Pnt2d(r.x, r.y);
    }
    int inversionProblem = 0;
    // The array goes in holding the points to pass through and comes back holding the poles.
    BSplCLib::Interpolate(spline.degree, flatArray, parameters, contact, poles, inversionProblem);
    if (inversionProblem != 0) throw std::runtime_error("the helix cannot be interpolated");
    std::vector<Point2> rotations;
    for (int j = 1; j <= n; ++j) rotations.push_back({poles(j).X(), poles(j).Y()});
    // A clamped spline starts and ends at its end poles, so writing the exact rotations here
    // removes the solver's rounding at both faces.
    rotations.front() = exactRotation(turn, 0);
    rotations.back() = exactRotation(turn, spline.heights.back());
    return rotations;
}

double largestDeviation(const HelixSpline& spline, const HelixTurn& turn, double facewidth, double radius) {
    const int samples = kSamplesPerSpan * static_cast<int>(spline.knots.size() - 1);
    double largest = 0;
    for (int k = 0; k < samples; ++k) {
        // The samples sit in the middle of each sixteenth of a span and so never fall on a knot.
        const double z = facewidth * (k + 0.5) / samples;
        const Point2 approx = splineRotation(spline, z), exact = exactRotation(turn, z);
        // An error in the rotation shifts a point in proportion to its distance from the centre,
        // so the value at `radius` also covers points further in.
        largest = std::fmax(largest, radius * std::hypot(approx.x - exact.x, approx.y - exact.y));
    }
    return largest;
}

HelixSpline interpolatedSpline(const HelixTurn& turn, double facewidth, int degree, int spans) {
    // The order matters: the heights come from the knots, and the rotations are interpolated at
    // the heights.
    HelixSpline spline = uniformKnots(degree, spans, facewidth);
    spline.heights = grevilleHeights(spline, facewidth);
    spline.rotations = interpolatedRotations(spline, turn);
    return spline;
}

} // namespace

HelixSpline helixSpline(const HelixTurn& turn, double facewidth, double radius, double tolerance) {
    // Without a turn the rotation is constant, so two equal poles of degree 1 are exact and no
    // search is needed.
    if (turn.rate == 0) {
        HelixSpline spline = uniformKnots(1, 1, facewidth);
        spline.rotations = {{1, 0}, {1, 0}};
        spline.heights = {0, facewidth};
        return spline;
    }
    for (int spans = 1; spans <= kMostSpans; spans *= 2) {
        for (int degree = kLowestDegree; degree <= kHighestDegree; ++degree) {
            HelixSpline spline = interpolatedSpline(turn, facewidth, degree, spans);
            // The first spline within the tolerance is taken, so all degrees are tried on one span
            // (4 to 9 poles) before the spans are doubled.
            if (largestDeviation(spline, turn, facewidth, radius) <= tolerance) return spline;
        }
    }
    throw std::runtime_error("the helix turns too far for its surfaces");
}

// Uses the rotations, knots and multiplicities but not the heights. The result is a polynomial
// value and is not normalised, so between the ends it may lie slightly off the unit circle;
// largestDeviation measures exactly that.
Point2 splineRotation(const HelixSpline& spline, double z) {
    const int n = static_cast<int>(spline.rotations.size());
    TColgp_Array1OfPnt2d poles(1, n);
    for (int j = 0; j < n; ++j) {
        const Point2 r = spline.rotations[static_cast<std::size_t>(j)];
        poles(j + 1) = gp_Pnt2d(r.x, r.y);
    }
    const int m = static_cast<int>(spline.knots.size());
    TColStd_Array1OfReal knots(1, m);
    TColStd_Array1OfInteger multiplicities(1, m);
    for (int k = 0; k < m; ++k) {
        knots(k + 1) = spline.knots[static_cast<std::size_t>(k)];
        multiplicities(k + 1) = spline.multiplicities[static_cast<std::size_t>(k)];
    }
    const gp_Pnt2d p = Geom2d_BSplineCurve(poles, knots, multiplicities, spline.degree).Value(z);
    return {p.X(), p.Y()};
}

} // namespace gerolan
