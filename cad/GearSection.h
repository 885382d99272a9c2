// The transverse section of one gear as CAD takes it: one closed chain of pieces through the
// generated contour points of every tooth, in the mesh frame of the data file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GearPairState.h"

namespace gerolan {

struct Point2 {
    double x = 0, y = 0;
    friend bool operator==(const Point2&, const Point2&) = default;
};

enum class PieceKind { RootLand, Fillet, Protuberance, Involute, Chamfer, TipLand };

// The kind in words, as the refusals and the Python module name it ("root land", "fillet" ...).
constexpr const char* pieceKindName(PieceKind kind) {
    switch (kind) {
    case PieceKind::RootLand: return "root land";
    case PieceKind::Fillet: return "fillet";
    case PieceKind::Protuberance: return "protuberance";
    case PieceKind::Involute: return "involute";
    case PieceKind::Chamfer: return "chamfer";
    case PieceKind::TipLand: return "tip land";
    }
    return "";
}

// One piece of the outline: a run of generated points of one kind on one tooth. Its first point
// is the last point of the piece before it, the same binary value.
struct OutlinePiece {
    PieceKind kind = PieceKind::RootLand;
    int tooth = 0;  // 1..|z|
    std::vector<Point2> points;
};

// A circle of the gear's circle layer (reference, base, tip, root, form).
struct SectionCircle {
    std::string name;
    double diameter = 0;  // > 0
};

struct GearSection {
    int gear = 1;  // 1 pinion, 2 wheel
    Point2 centre; // (0, 0) for the pinion, (0, aUsed) for the wheel
    double toothCount = 0;  // |z|; only a whole number of teeth closes the outline
    // Closed: the last point of the last piece is the first point of the first piece.
    std::vector<OutlinePiece> pieces;
    // An internal wheel is the ring between this circle and its toothing.
    std::optional<double> rimDiameter;
    std::vector<SectionCircle> circles;
    // The tolerance of the exports (mm), and the largest distance of a chord between the points
    // of a curve from that curve, as estimated where the points were generated.
    double tolerance = 0;
    double chordDeviation = 0;
};

// Why a gear cannot be exported; empty text when it can.
struct SectionProblem {
    std::string text;
    explicit operator bool() const { return !text.empty(); }
};

} // namespace gerolan
