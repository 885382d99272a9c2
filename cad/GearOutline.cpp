// The transverse section of one gear of the pair, every tooth placed, as one closed outline.
#include "cad/GearOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "profile/MeshComposition.h"

namespace gerolan {

namespace {

// One point of the outline and where it comes from.
struct Vertex {
    Point2 p;
    PieceKind kind = PieceKind::RootLand;  // RootLand: the root-space centre
    int tooth = 0;
    int side = 0;
};

// One placed tooth: both flanks from the root-space centre to the tip, and the direction of the
// tooth axis from the gear centre.
struct PlacedFlanks {
    int tooth = 0;
    std::vector<Vertex> flank[2];
    double axisAngle = 0;
};

Point2 minus(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
double dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
double length(Point2 a) { return std::hypot(a.x, a.y); }

template <std::size_t N>
std::vector<Point2> sidePoints(const SegmentArrays<N, double>& segment, int side, int count) {
    const int used = std::min(count, static_cast<int>(N));
    std::vector<Point2> points;
    points.reserve(static_cast<std::size_t>(std::max(used, 0)));
    for (int i = 0; i < used; ++i) points.push_back({segment.x[side][i], segment.y[side][i]});
    return points;
}

// Appends a generated curve to the flank, run from whichever of its ends lies nearer the flank's
// last point, so that the flank goes on from the root towards the tip.
void appendCurve(std::vector<Vertex>& flank, std::vector<Point2> points, PieceKind kind, int tooth, int side) {
    if (points.empty()) return;
    const Point2 last = flank.back().p;
    if (length(minus(points.back(), last)) < length(minus(points.front(), last)))
        std::reverse(points.begin(), points.end());
    for (const Point2& p : points) flank.push_back({p, kind, tooth, side});
}

// Collects the flanks of every placed tooth of one gear.
class FlankCollector final : public PlacedToothSink {
public:
    FlankCollector(const GearPairState& s, int gear, Point2 centre) : segments_(toothSegments(s, gear)), centre_(centre) {}

    std::vector<PlacedFlanks> teeth;

    void toothPlaced(const GearPairState& s, int, int tooth, const ToothPoints& points) override {
        PlacedFlanks placed;
        placed.tooth = tooth;
        Point2 axis{};
        for (int side = 0; side < 2; ++side) {
            std::vector<Vertex>& flank = placed.flank[side];
            flank.push_back({{points.root.x[side][0], points.root.y[side][0]}, PieceKind::RootLand, tooth, side});
            appendCurve(flank, sidePoints(points.fil, side, s.np), PieceKind::Fillet, tooth, side);
            if (segments_.protuberance)
                appendCurve(flank, sidePoints(points.prot, side, s.nProt), PieceKind::Protuberance, tooth, side);
            appendCurve(flank, sidePoints(points.inv, side, s.n), PieceKind::Involute, tooth, side);
            if (segments_.chamfer)
                appendCurve(flank, sidePoints(points.cham, side, s.nCham), PieceKind::Chamfer, tooth, side);
            // The flanks are mirror images about the tooth axis: their sum points along it.
            for (const Vertex& v : flank) {
                axis.x += v.p.x - centre_.x;
                axis.y += v.p.y - centre_.y;
            }
        }
        placed.axisAngle = std::atan2(axis.y, axis.x);
        teeth.push_back(std::move(placed));
    }

private:
    ToothSegments segments_;
    Point2 centre_;
};

// The flank that starts clockwise of the tooth axis comes first, so that the tooth is run
// counter-clockwise about the gear centre.
int firstFlank(const PlacedFlanks& tooth, Point2 centre) {
    const Point2 axis{std::cos(tooth.axisAngle), std::sin(tooth.axisAngle)};
    return cross(axis, minus(tooth.flank[0].front().p, centre)) < 0 ? 0 : 1;
}

// The teeth counter-clockwise about the gear centre, starting at the first one placed.
void sortCounterClockwise(std::vector<PlacedFlanks>& teeth) {
    if (teeth.empty()) return;
    const double start = teeth.front().axisAngle;
    auto turnFromStart = [start](const PlacedFlanks& t) {
        const double turn = std::remainder(t.axisAngle - start, 2 * kPi);
        const double key = turn < 0 ? turn + 2 * kPi : turn;
        return std::isfinite(key) ? key : 0.0;
    };
    std::stable_sort(teeth.begin(), teeth.end(),
                     [&](const PlacedFlanks& a, const PlacedFlanks& b) { return turnFromStart(a) < turnFromStart(b); });
}

// Every tooth up one flank and down the other, one tooth after the other.
std::vector<Vertex> toothChain(const std::vector<PlacedFlanks>& teeth, Point2 centre) {
    std::vector<Vertex> chain;
    for (const PlacedFlanks& tooth : teeth) {
        const int up = firstFlank(tooth, centre);
        const std::vector<Vertex>& rising = tooth.flank[up];
        const std::vector<Vertex>& falling = tooth.flank[1 - up];
        chain.insert(chain.end(), rising.begin(), rising.end());
        chain.insert(chain.end(), falling.rbegin(), falling.rend());
    }
    return chain;
}

bool coincide(const Vertex& a, const Vertex& b) { return length(minus(a.p, b.p)) < kCoincidentPoints; }

// `later` coincides with `kept`, which it follows: a root-space centre takes the place of any
// other point; of the two centres of one space the first stays, counted to the tooth after it.
void mergeInto(Vertex& kept, const Vertex& later) {
    if (later.kind != PieceKind::RootLand) return;
    if (kept.kind == PieceKind::RootLand) kept.tooth = later.tooth;
    else kept = later;
}

// Keeps one of each run of coincident neighbours around the closed chain.
std::vector<Vertex> withoutRepeats(const std::vector<Vertex>& chain) {
    std::vector<Vertex> kept;
    kept.reserve(chain.size());
    for (const Vertex& v : chain) {
        if (!kept.empty() && coincide(kept.back(), v)) mergeInto(kept.back(), v);
        else kept.push_back(v);
    }
    while (kept.size() > 1 && coincide(kept.back(), kept.front())) {
        Vertex first = kept.back();
        mergeInto(first, kept.front());
        kept.front() = first;
        kept.pop_back();
    }
    return kept;
}

// True when the outline arrives at b from a and goes straight back towards c.
bool turnsBack(Point2 a, Point2 b, Point2 c) {
    const Point2 in = minus(b, a), out = minus(c, b);
    return dot(in, out) < 0 && std::fabs(cross(in, out)) <= 1e-9 * length(in) * length(out);
}

// Leaves out every point at which the closed chain turns straight back, and the repeats that
// leaves behind, until there is none.
std::vector<Vertex> withoutTurnsBack(std::vector<Vertex> chain) {
    for (bool changed = true; changed && chain.size() > 3;) {
        changed = false;
        std::vector<Vertex> kept;
        kept.reserve(chain.size());
        const std::size_t count = chain.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Point2 before = kept.empty() ? chain[count - 1].p : kept.back().p;
            if (turnsBack(before, chain[i].p, chain[(i + 1) % count].p)) {
                changed = true;
                continue;
            }
            kept.push_back(chain[i]);
        }
        chain = withoutRepeats(kept);
    }
    return chain;
}

int kindRank(PieceKind kind) { return static_cast<int>(kind); }

// What the edge from a to b is: a root land when it touches a root-space centre, a tip land
// when it joins the two flanks of a tooth, else the curve of its upper end.
PieceKind edgeKind(const Vertex& a, const Vertex& b) {
    if (a.kind == PieceKind::RootLand || b.kind == PieceKind::RootLand || a.tooth != b.tooth) return PieceKind::RootLand;
    if (a.side != b.side) return PieceKind::TipLand;
    return kindRank(a.kind) > kindRank(b.kind) ? a.kind : b.kind;
}

// Cuts the closed chain into pieces of one kind and tooth. Each piece starts with the last point
// of the piece before it; the chain starts with the root land in front of its first point.
std::vector<OutlinePiece> piecesOf(const std::vector<Vertex>& chain) {
    std::vector<OutlinePiece> pieces;
    const std::size_t count = chain.size();
    if (count < 2) return pieces;
    auto edge = [&](std::size_t i) {
        const Vertex& a = chain[i % count];
        const Vertex& b = chain[(i + 1) % count];
        return std::pair{edgeKind(a, b), b.tooth};
    };
    // Back to where the run of the first edge begins.
    std::size_t start = count;
    for (std::size_t steps = 0; steps + 1 < count && edge(start - 1) == edge(start); ++steps) --start;
    for (std::size_t i = start; i < start + count; ++i) {
        const auto [kind, tooth] = edge(i);
        if (pieces.empty() || pieces.back().kind != kind || pieces.back().tooth != tooth)
            pieces.push_back({kind, tooth, {chain[i % count].p}});
        pieces.back().points.push_back(chain[(i + 1) % count].p);
    }
    return pieces;
}

std::vector<SectionCircle> circlesOf(const GearPairState& s, int gear) {
    const bool pinion = gear == 1;
    return {{"reference", std::fabs(pinion ? s.d1 : s.d2)},
            {"base", std::fabs(pinion ? s.db1 : s.db2)},
            {"tip", std::fabs(pinion ? s.da1 : s.da2)},
            {"root", std::fabs(pinion ? s.df1 : s.df2)},
            {"form", std::fabs(pinion ? s.dFf1 : s.dFf2)}};
}

} // namespace

GearSection gearSection(GearPairState s, int gear, double rimDiameter2) {
    SilentView silent;
    s.view = &silent;
    GearSection section;
    section.gear = gear;
    section.centre = gear == 1 ? Point2{0, 0} : Point2{0, s.aUsed};
    section.toothCount = std::fabs(gear == 1 ? s.z1 : s.z2);
    section.circles = circlesOf(s, gear);
    if (gear == 2 && s.pairKind == 2) section.rimDiameter = rimDiameter2;

    (gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2) = static_cast<std::int32_t>(std::floor(section.toothCount));
    const BacklashShares shares = backlashShares(s);
    auto placed = std::make_unique<PlacedTooth>();
    FlankCollector collector(s, gear, section.centre);
    composeGear(s, gear, shares, *placed, nullptr, &collector);

    sortCounterClockwise(collector.teeth);
    section.pieces = piecesOf(withoutTurnsBack(withoutRepeats(toothChain(collector.teeth, section.centre))));
    return section;
}

} // namespace gerolan
