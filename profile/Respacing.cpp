// Equal-chord re-spacing of the inner points of a generated contour curve.
#include "profile/Respacing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace gerolan {

namespace {

constexpr double kTolerance = 1e-11;
// The second sign change is sought just above the first one.
constexpr double kSecondRootOffset = 1e-7;
// The false-position steps of the program's search before its bisection.
constexpr int kMaxNarrowingSteps = 40;
constexpr double kNarrowedWidth = 1e-12;

double involuteStep(const GearPairState& s) {
    double h = s.n <= 9 ? 0.05 : s.n <= 30 ? 0.01 : s.n <= 60 ? 0.003 : s.n <= 180 ? 0.001 : 0.0003;
    if (std::fabs(s.z2) > 120) h = 0.0003;
    if (std::fabs(s.z2) > 5000) h = 0.0001;
    if (s.respacingProtuberance) h = 0.05;
    return h;
}

double filletStep(const GearPairState& s) {
    return s.np <= 10 ? 0.08 : s.np <= 30 ? 0.03 : s.np <= 60 ? 0.01 : s.np <= 180 ? 0.003 : 0.001;
}

int signOf(double f) { return f >= 0 ? 1 : -1; }

// f(p) = chord - |point(p) - Q|, remembering the point of the last evaluation and counting the
// evaluations against the budget of the curve.
class ChordFunction {
public:
    ChordFunction(GearPairState& s, const ContourCurve& curve, ContourPoint q, double chord, long& evaluationsLeft)
        : s_(s), curve_(curve), q_(q), chord_(chord), evaluationsLeft_(evaluationsLeft) {}

    double operator()(double p) {
        --evaluationsLeft_;
        last_ = curvePoint(s_, curve_, p);
        const double dx = last_.x - q_.x;
        const double dy = last_.y - q_.y;
        return chord_ - std::sqrt(dx * dx + dy * dy);
    }
    // f at the parameter where the curve passes through Q itself, found there by the search of the
    // previous point: the chord. Where the point formula cannot report, the point is not computed
    // again; it still counts against the budget as the evaluation it stands for.
    double atQ(double p) {
        if (pointFormulaMayReport(curve_.kind)) return (*this)(p);
        --evaluationsLeft_;
        last_ = q_;
        return chord_;
    }
    ContourPoint last() const { return last_; }
    bool spent() const { return evaluationsLeft_ <= 0; }

private:
    GearPairState& s_;
    const ContourCurve& curve_;
    ContourPoint q_;
    double chord_;
    long& evaluationsLeft_;
    ContourPoint last_;
};

bool pastLimit(const ChordSearchSettings& settings, double b) {
    return settings.limitInclusive ? b >= settings.limit : b > settings.limit;
}

// Halves the bracket [a, b], across which f changes sign, until both the bracket and f(b)
// are below the tolerance; the answer is the point of the last evaluation, f(b).
ChordPoint bisect(ChordFunction& f, double a, double b, int signA, const ChordSearchSettings& settings) {
    int signB = -signA;
    for (int halving = 0; halving < kMaxBisections; ++halving) {
        if (signB != signA) {
            b = (a + b) / 2;
        } else {
            const double t = a;
            a = b;
            b = b + (b - t) / 2;
        }
        const double fb = f(b);
        signB = signOf(fb);
        const double gap = settings.magnitudeTest ? std::fabs(std::fabs(a) - std::fabs(b)) : std::fabs(a - b);
        if (gap < kTolerance && std::fabs(fb) < kTolerance) return {f.last(), b, true};
    }
    return {};
}

// The scan from the bottom of the parameter range, restarting at a halved step whenever it
// passes the limit without an answer.
ChordPoint scanFromStart(ChordFunction& f, const ChordSearchSettings& settings) {
    double h = settings.step;
    int restarts = 0;
    bool firstRootFound = false;
    double a = settings.start;
    double b = a + h;
    for (;;) {
        if (f.spent()) return {};
        const int signA = signOf(f(a));
        const int signB = signOf(f(b));
        if (signA != signB) {
            const ChordPoint root = bisect(f, a, b, signA, settings);
            if (!root.found || !settings.secondRoot || firstRootFound) return root;
            firstRootFound = true;
            a = root.parameter + kSecondRootOffset;
            b = a + h;
            continue;
        }
        a = b;
        b = b + h;
        if (pastLimit(settings, b)) {
            if (restarts == kMaxScanRestarts) return {};
            ++restarts;
            h /= 2;
            a = settings.start;
            b = a + h;
            firstRootFound = false;
        }
    }
}

// Narrows the bracket [inside, outside] (f(inside) >= 0 > f(outside)) by the Illinois form of
// the false position, to a width at which the bisection of the scan ends after a few halvings.
void narrowBracket(ChordFunction& f, double& inside, double fInside, double& outside, double fOutside) {
    int keptSide = 0;
    for (int step = 0; step < kMaxNarrowingSteps && std::fabs(outside - inside) > kNarrowedWidth; ++step) {
        const double p = (fOutside * inside - fInside * outside) / (fOutside - fInside);
        if (!(p > std::min(inside, outside) && p < std::max(inside, outside))) return;
        const double fp = f(p);
        if (fp >= 0) {
            inside = p;
            fInside = fp;
            if (keptSide == 1) fOutside /= 2;
            keptSide = 1;
        } else {
            outside = p;
            fOutside = fp;
            if (keptSide == -1) fInside /= 2;
            keptSide = -1;
        }
    }
}

// The answer of the scan is the first crossing of the chord circle below the previous point
// (or, for the second sign change, the first one above it). From the previous point's parameter
// the search probes in that direction, first one expected parameter step away (the step of the
// previous chord), then at doubled distances, until a probe lies outside the circle; it narrows
// that bracket and ends with the bisection of the scan. Where it cannot bracket the answer it
// falls back to the scan. `previousIsQ`: the search of the previous point found it at `previous`.
ChordPoint searchFromPrevious(ChordFunction& f, const ChordSearchSettings& settings, double previous,
                              double expectedStep, bool previousIsQ) {
    if (!(previous >= settings.start && previous <= settings.limit)) return scanFromStart(f, settings);
    double fInside = previousIsQ ? f.atQ(previous) : f(previous);
    if (!(fInside >= 0)) return scanFromStart(f, settings);
    const double direction = settings.secondRoot ? 1 : -1;
    double distance = expectedStep * direction > 0 && std::isfinite(expectedStep) ? std::fabs(expectedStep)
                                                                                 : settings.step;
    double inside = previous;
    double outside = previous;
    double fOutside = 0;
    // The distance doubles on every pass, so the probes leave the finite range after a few dozen.
    for (;;) {
        outside = previous + direction * distance;
        if (outside < settings.start || pastLimit(settings, outside)) return scanFromStart(f, settings);
        fOutside = f(outside);
        if (!(fOutside >= 0)) break;
        inside = outside;
        fInside = fOutside;
        distance *= 2;
    }
    narrowBracket(f, inside, fInside, outside, fOutside);
    const double a = std::min(inside, outside);
    const double b = std::max(inside, outside);
    const ChordPoint root = bisect(f, a, b, a == inside ? 1 : -1, settings);
    return root.found ? root : scanFromStart(f, settings);
}

} // namespace

ChordSearchSettings chordSearchSettings(const GearPairState& s, CurveKind kind) {
    ChordSearchSettings settings;
    switch (kind) {
    case CurveKind::RackInvolute:
    case CurveKind::InternalInvolute:
        settings.start = -1.0;
        settings.limit = 2.0;
        settings.step = involuteStep(s);
        return settings;
    case CurveKind::RackFillet:
        settings.start = 0.04;
        settings.limit = kPi / 2;
        settings.limitInclusive = true;
        settings.step = filletStep(s) / (s.pairKind == 2 ? 100 : 1);
        return settings;
    case CurveKind::SharpCutterFillet:
    case CurveKind::RoundedCutterFillet: {
        const bool rounded = kind == CurveKind::RoundedCutterFillet;
        settings.start = -0.4;
        settings.limit = kPi / 2;
        settings.limitInclusive = true;
        settings.step = filletStep(s) / (rounded ? 1 : 100);
        settings.secondRoot = s.rollStep2 > 0;
        settings.magnitudeTest = rounded;
        return settings;
    }
    }
    return settings;
}

double meanChord(const ContourCurve& curve) {
    double sum = 0;
    for (int i = 0; i + 1 < curve.count; ++i) {
        const double dx = curve.x[1][i + 1] - curve.x[1][i];
        const double dy = curve.y[1][i + 1] - curve.y[1][i];
        sum += std::sqrt(dx * dx + dy * dy);
    }
    return sum / (curve.count - 1);
}

namespace {

// The budget of a curve grows with its points beyond the program's counts (a wide contour).
long evaluationBudget(ChordSearch search, int count) {
    if (search == ChordSearch::FullScan) return std::numeric_limits<long>::max();
    return std::max(kMaxCurveEvaluations, kCurveEvaluationsPerPoint * count);
}

// `previousIsQ`: point i - 1 was found by the search at `previousParameter`.
ChordPoint findChordPointWithin(GearPairState& s, const ContourCurve& curve, const ChordSearchSettings& settings,
                                int i, double chord, double previousParameter, double expectedStep,
                                ChordSearch search, long& evaluationsLeft, bool previousIsQ) {
    ChordFunction f(s, curve, side2Point(curve, i - 1), chord, evaluationsLeft);
    return search == ChordSearch::FullScan
               ? scanFromStart(f, settings)
               : searchFromPrevious(f, settings, previousParameter, expectedStep, previousIsQ);
}

} // namespace

ChordPoint findChordPoint(GearPairState& s, const ContourCurve& curve, const ChordSearchSettings& settings, int i,
                          double chord, double previousParameter, double expectedStep, ChordSearch search) {
    long evaluationsLeft = evaluationBudget(search, curve.count);
    return findChordPointWithin(s, curve, settings, i, chord, previousParameter, expectedStep, search,
                                evaluationsLeft, false);
}

long respaceEqualChords(GearPairState& s, const ContourCurve& curve, ChordSearch search) {
    if (curve.count < 3 || search == ChordSearch::Unspaced) return 0;
    const double chord = meanChord(curve);
    // Coinciding points (or points that are not numbers) have no chord to walk.
    if (!(chord > 0)) return 0;
    const ChordSearchSettings settings = chordSearchSettings(s, curve.kind);
    double previous = curve.firstParameter;
    double expectedStep = curve.parameterStep;
    const long budget = evaluationBudget(search, curve.count);
    long evaluationsLeft = budget;
    bool previousFound = false;
    for (int i = 1; i + 1 < curve.count && evaluationsLeft > 0; ++i) {
        const ChordPoint found = findChordPointWithin(s, curve, settings, i, chord, previous, expectedStep, search,
                                                      evaluationsLeft, previousFound);
        previousFound = found.found;
        if (found.found) {
            storeMirrored(curve, i, found.point);
            expectedStep = found.parameter - previous;
            previous = found.parameter;
        } else {
            // The generated point stays, at its parameter as generated.
            expectedStep = curve.parameterStep;
            previous = curve.firstParameter + i * curve.parameterStep;
        }
    }
    return budget - evaluationsLeft;
}

} // namespace gerolan
