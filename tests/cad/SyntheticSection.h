// A gear-like section whose area is known in closed form: teeth of involute flanks up to the tip
// circle, tip and root lands on circles about the centre, radial lines from the root circle to
// the flanks in place of fillets. The flanks start above the base circle, where the involute
// is smooth.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "cad/GearSection.h"

namespace gerolan::synthetic {

struct ToothedStar {
    int teeth = 4;
    double module = 2;
    int pointsPerCurve = 12;   // on each land and involute
    int pointsPerFillet = 2;   // on each radial line: 2 makes a line piece
    Point2 centre;

    double pitchRadius() const { return module * teeth / 2; }
    double baseRadius() const { return pitchRadius() * std::cos(pressureAngle); }
    double tipRadius() const { return pitchRadius() + module; }
    // The involute's roll parameter at the tip circle.
    double tipRoll() const { return std::sqrt(std::pow(tipRadius() / baseRadius(), 2) - 1); }
    // The flank starts a module below the pitch circle, or a little above the base circle.
    double flankStartRadius() const {
        return std::fmax(pitchRadius() - module, baseRadius() * std::sqrt(1 + std::pow(tipRoll() / 4, 2)));
    }
    double startRoll() const { return std::sqrt(std::pow(flankStartRadius() / baseRadius(), 2) - 1); }
    double rootRadius() const { return flankStartRadius() - module / 4; }
    // Half the angle of a tooth on the base circle.
    double baseHalfAngle() const { return std::numbers::pi / (2 * teeth) + involute(std::tan(pressureAngle)); }

    static constexpr double pressureAngle = 20 * std::numbers::pi / 180;
    static double involute(double roll) { return roll - std::atan(roll); }
};

inline Point2 polar(const ToothedStar& star, double radius, double angle) {
    return {star.centre.x + radius * std::cos(angle), star.centre.y + radius * std::sin(angle)};
}

// ½·∮ r² dφ over the outline: the sectors of the lands, rb²·(T³ - t0³)/6 for each involute.
inline double exactArea(const ToothedStar& star) {
    const double rf = star.rootRadius(), ra = star.tipRadius(), rb = star.baseRadius(), roll = star.tipRoll();
    const double start = star.startRoll(), psi = star.baseHalfAngle();
    const double perTooth = rf * rf * (std::numbers::pi / star.teeth - psi + ToothedStar::involute(start)) +
                            ra * ra * (psi - ToothedStar::involute(roll)) + rb * rb * (std::pow(roll, 3) - std::pow(start, 3)) / 3;
    return perTooth * star.teeth;
}

// `count` points from parameter 0 to 1 of `at`, the first the last point of the chain so far.
template <class Curve>
void addPiece(GearSection& section, PieceKind kind, int tooth, int count, Curve at) {
    OutlinePiece piece{kind, tooth, {}};
    for (int i = 0; i < count; ++i) piece.points.push_back(at(static_cast<double>(i) / (count - 1)));
    if (!section.pieces.empty()) piece.points.front() = section.pieces.back().points.back();
    section.pieces.push_back(piece);
}

// The closed outline, counter-clockwise, starting with the root land before tooth 1.
inline GearSection toothedSection(const ToothedStar& star) {
    GearSection section;
    section.centre = star.centre;
    const double rf = star.rootRadius(), ra = star.tipRadius(), rb = star.baseRadius(), roll = star.tipRoll();
    const double start = star.startRoll(), psi = star.baseHalfAngle(), tipPsi = psi - ToothedStar::involute(roll);
    const double rootPsi = psi - ToothedStar::involute(start), flankStart = star.flankStartRadius();
    const int n = star.pointsPerCurve, nf = star.pointsPerFillet;
    for (int k = 1; k <= star.teeth; ++k) {
        const double gamma = 2 * std::numbers::pi * k / star.teeth, pitch = 2 * std::numbers::pi / star.teeth;
        auto arc = [&](double radius, double from, double to) {
            return [&star, radius, from, to](double s) { return polar(star, radius, from + (to - from) * s); };
        };
        auto radial = [&](double from, double to, double angle) {
            return [&star, from, to, angle](double s) { return polar(star, from + (to - from) * s, angle); };
        };
        auto flank = [&](double side) {  // side -1 rising, +1 falling
            return [&star, rb, roll, start, psi, gamma, side](double s) {
                const double t = start + (roll - start) * (side < 0 ? s : 1 - s);
                return polar(star, rb * std::sqrt(1 + t * t), gamma + side * (psi - ToothedStar::involute(t)));
            };
        };
        addPiece(section, PieceKind::RootLand, k, n, arc(rf, gamma - pitch + rootPsi, gamma - rootPsi));
        addPiece(section, PieceKind::Fillet, k, nf, radial(rf, flankStart, gamma - rootPsi));
        addPiece(section, PieceKind::Involute, k, n, flank(-1));
        addPiece(section, PieceKind::TipLand, k, n, arc(ra, gamma - tipPsi, gamma + tipPsi));
        addPiece(section, PieceKind::Involute, k, n, flank(+1));
        addPiece(section, PieceKind::Fillet, k, nf, radial(flankStart, rf, gamma + rootPsi));
    }
    section.pieces.back().points.back() = section.pieces.front().points.front();
    return section;
}

// An internal wheel's ring: the rim circle about the star-shaped toothing.
inline GearSection ringSection(const ToothedStar& star, double rimDiameter) {
    GearSection section = toothedSection(star);
    section.gear = 2;
    section.rimDiameter = rimDiameter;
    return section;
}

inline double exactRingArea(const ToothedStar& star, double rimDiameter) {
    return std::numbers::pi * rimDiameter * rimDiameter / 4 - exactArea(star);
}

} // namespace gerolan::synthetic
