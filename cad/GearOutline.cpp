// The transverse section of one gear of the pair, every tooth placed, as one closed outline.
#include "cad/GearOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "profile/ToothToTolerance.h"
#include "profile/ContourCurves.h"
#include "profile/MeshComposition.h"
#include "profile/WideContour.h"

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

// Appends a generated curve to the flank, run from whichever of its ends lies nearer the flank's
// last point, so that the flank goes on from the root towards the tip.
void appendCurve(std::vector<Vertex>& flank, std::vector<Point2> points, PieceKind kind, int tooth, int side) {
    if (points.empty()) return;
    const Point2 last = flank.back().p;
    if (length(minus(points.back(), last)) < length(minus(points.front(), last)))
        std::reverse(points.begin(), points.end());
    for (const Point2& p : points) flank.push_back({p, kind, tooth, side});
}

// The piece that a generated curve of the tooth becomes.
PieceKind pieceKindOf(Segment segment) {
    switch (segment) {
    case Segment::Fillet: return PieceKind::Fillet;
    case Segment::Protuberance: return PieceKind::Protuberance;
    case Segment::Involute: return PieceKind::Involute;
    case Segment::Chamfer: return PieceKind::Chamfer;
    }
    return PieceKind::Involute;
}

// Both flanks of one tooth placed at the tooth angle b, and the direction of its axis.
PlacedFlanks placedFlanks(const GearPairState& s, int gear, const WideContour& wide, const ToothSegments& segments,
                          const ExportCounts& counts, const GearPlacement& placement, int tooth, double b, Point2 centre) {
    const ToothTurn turn(b);
    PlacedFlanks placed;
    placed.tooth = tooth;
    const auto place = [&](double x, double y, int side) {
        const PlacedPair pair = placedPair(x, y, turn, placement.sigma, placement.c);
        const ContourPoint p = side == 0 ? pair.side1 : pair.side2;
        return Point2{p.x, p.y};
    };
    const ContourPoint root = rootSpaceCentre(s, gear);
    Point2 axis{};
    for (int side = 0; side < 2; ++side) {
        std::vector<Vertex>& flank = placed.flank[side];
        flank.push_back({place(root.x, root.y, side), PieceKind::RootLand, tooth, side});
        for (const ToothCurve& curve : kFlankCurves) {
            if (!hasCurve(segments, curve.segment)) continue;
            const auto k = static_cast<std::size_t>(curve.segment);
            const int count = counts.*curve.count;
            std::vector<Point2> points;
            points.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                const auto at = static_cast<std::size_t>(i);
                points.push_back(place(wide.x[k][1][at], wide.y[k][1][at], side));
            }
            appendCurve(flank, std::move(points), pieceKindOf(curve.segment), tooth, side);
        }
        // The flanks are mirror images about the tooth axis: their sum points along it.
        for (const Vertex& v : flank) {
            axis.x += v.p.x - centre.x;
            axis.y += v.p.y - centre.y;
        }
    }
    placed.axisAngle = std::atan2(axis.y, axis.x);
    return placed;
}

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

int kindRank(PieceKind kind) { return static_cast<int>(kind); }

// `later` coincides with `kept`, which it follows. Where two curves meet, the point is the end of
// the lower one (a root-space centre before any other point), so that each edge beside it goes
// with the curve it runs along, whichever way the flank is run; of the two centres of one space
// the first stays, counted to the tooth after it.
void mergeInto(Vertex& kept, const Vertex& later) {
    if (later.kind == PieceKind::RootLand && kept.kind == PieceKind::RootLand) kept.tooth = later.tooth;
    else if (kindRank(later.kind) < kindRank(kept.kind)) kept = later;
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

// The lands between the curves lie on the gear's root and tip circles: the points between two
// of a land's points follow the arc about the gear's centre from one to the other (its radius
// running from the one's to the other's), as closely spaced as the tolerance needs.
std::vector<Point2> arcPoints(Point2 from, Point2 to, Point2 centre, double tolerance) {
    const double r0 = length(minus(from, centre)), r1 = length(minus(to, centre));
    const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
    const double turn = std::remainder(std::atan2(to.y - centre.y, to.x - centre.x) - a0, 2 * kPi);
    const double radius = std::max(r0, r1);
    // A chord c of an arc of radius r strays from it by c^2 / (8 r).
    const double chord = std::sqrt(8 * radius * kAimedShareOfTolerance * tolerance);
    const double arc = std::fabs(turn) * radius;
    const int steps = std::isfinite(arc / chord) ? std::clamp(static_cast<int>(std::ceil(arc / chord)), 1, kMostExportPoints) : 1;
    std::vector<Point2> points;
    for (int k = 1; k < steps; ++k) {
        const double share = static_cast<double>(k) / steps;
        const double r = r0 + share * (r1 - r0), a = a0 + share * turn;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

void followCircles(std::vector<OutlinePiece>& pieces, Point2 centre, double tolerance) {
    for (OutlinePiece& piece : pieces) {
        if (piece.kind != PieceKind::RootLand && piece.kind != PieceKind::TipLand) continue;
        std::vector<Point2> points{piece.points.front()};
        for (std::size_t i = 1; i < piece.points.size(); ++i) {
            const std::vector<Point2> between = arcPoints(piece.points[i - 1], piece.points[i], centre, tolerance);
            points.insert(points.end(), between.begin(), between.end());
            points.push_back(piece.points[i]);
        }
        piece.points = std::move(points);
    }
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
    section.tolerance = s.exportTolerance;
    if (gear == 2 && s.pairKind == 2) section.rimDiameter = rimDiameter2;

    const int teeth = static_cast<std::int32_t>(std::floor(section.toothCount));
    (gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2) = teeth;
    const BacklashShares shares = backlashShares(s);
    WideContour wide(kMostExportPoints);
    s.wideContour = &wide;
    const ToothToTolerance tooth = generateToTolerance(s, gear, s.exportTolerance);
    section.chordDeviation = tooth.deviation;

    const ToothSegments segments = toothSegments(s, gear);
    const GearPlacement placement = gearPlacement(s, gear, shares);
    std::vector<PlacedFlanks> placed;
    placed.reserve(static_cast<std::size_t>(std::max(teeth, 0)));
    forEachToothAngle(placement, teeth, [&](int k, double b) {
        placed.push_back(placedFlanks(s, gear, wide, segments, tooth.counts, placement, k, b, section.centre));
    });
    sortCounterClockwise(placed);
    section.pieces = piecesOf(withoutTurnsBack(withoutRepeats(toothChain(placed, section.centre))));
    followCircles(section.pieces, section.centre, s.exportTolerance);
    return section;
}

} // namespace gerolan
