// The outline picture's generated teeth, kept from one picture to the next.
#include "view/ToothOutlineCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "profile/MeshComposition.h"
#include "profile/ToothToTolerance.h"
#include "profile/WideContour.h"

namespace gerolan {

namespace {

// The finest and the coarsest tolerance of a picture's chords (mm).
constexpr double kFinestTolerance = 1.0 / (1 << 20);
constexpr double kCoarsestTolerance = 1;

template <std::size_t N>
void appendCurve(std::vector<double>& key, const double (&x)[2][N], const double (&y)[2][N], int count) {
    const auto used = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(N)));
    key.insert(key.end(), x[1], x[1] + used);
    key.insert(key.end(), y[1], y[1] + used);
}

// Everything of the generated contour that the tooth is made of, in one list.
void contourKey(const GearPairState& s, int gear, std::vector<double>& key) {
    const ToothSegments segments = toothSegments(s, gear);
    const bool pinion = gear == 1;
    key.clear();
    key.insert(key.end(), {double(gear), double(s.pairKind), pinion ? s.z1 : s.z2, pinion ? s.df1 : s.df2,
                           pinion ? s.da1 : s.da2, double(s.n), double(s.np), double(s.nCham), double(s.nProt),
                           double(segments.protuberance), double(segments.chamfer)});
    appendCurve(key, s.genInvX, s.genInvY, s.n);
    appendCurve(key, s.genFilX, s.genFilY, s.np);
    if (segments.chamfer) appendCurve(key, s.genChamX, s.genChamY, s.nCham);
    if (segments.protuberance) appendCurve(key, s.genProtX, s.genProtY, s.nProt);
}

// Bit for bit, so that a value that is not a number is the same as itself.
bool sameKey(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

double toleranceStep(double tolerance) {
    if (!(tolerance > 0)) return kCoarsestTolerance;
    const double step = std::exp2(std::floor(std::log2(tolerance)));
    return std::clamp(step, kFinestTolerance, kCoarsestTolerance);
}

ToothOutlineCache::ToothOutlineCache() = default;
ToothOutlineCache::~ToothOutlineCache() = default;

const ToothOutline& ToothOutlineCache::outline(const GearPairState& s, int gear, double tolerance) {
    Kept& kept = kept_[gear == 1 ? 0 : 1];
    const double step = toleranceStep(tolerance);
    contourKey(s, gear, key_);
    if (kept.valid && kept.tolerance == step && sameKey(kept.key, key_)) return kept.outline;
    if (!wide_) wide_ = std::make_unique<WideContour>(kMostExportPoints);
    generateToothOutline(s, gear, step, *wide_, kept.outline);
    kept.key = key_;
    kept.tolerance = step;
    kept.valid = true;
    return kept.outline;
}

} // namespace gerolan
