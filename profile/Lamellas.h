// The lamellas of the space task: each placed point turned by the helix from plate to plate.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

inline constexpr int kMaxLamellas = 201;  // lamellas 0..200

// The turn of one gear's points through lamellas 0..nLam, set up once per gear.
struct LamellaTurn {
    enum class Centre { Pinion, ExternalWheel, InternalWheel };
    int count = 1;             // nLam + 1
    bool rightHanded = true;   // helixHand "prava"
    Centre centre = Centre::Pinion;
    double aUsed = 0;
    double cosU[kMaxLamellas] = {};
    double sinU[kMaxLamellas] = {};
};

// lamThick = facewidth/nLam when nLam > 0 (kept otherwise).
void updateLamellaThickness(GearPairState& s);
// The twist per lamella of gear 1 or 2: sin(beta)·2·lamThick/(|z|·mn).
double lamellaTwist(const GearPairState& s, int gear);
// The turn of gear 1 or 2 with its twist, for the pair and hand in force.
LamellaTurn lamellaTurn(const GearPairState& s, int gear);

// Point (x, y) of the mesh frame in lamella j.
void turnPoint(const LamellaTurn& turn, int j, double x, double y, double& lamX, double& lamY);

// One point (x, y) of the mesh frame through all lamellas: lamX[j], lamY[j] for j = 0..count-1.
// The pinion turns about its centre, clockwise from plate to plate for a right-handed helix;
// an external wheel turns the other way about its own centre, an internal wheel the same way
// about its own centre.
void rotateThroughLamellas(const LamellaTurn& turn, double x, double y, double* lamX, double* lamY);

} // namespace gerolan
