// The lamellas of the space task: each placed point turned by the helix from plate to plate.
#include "profile/Lamellas.h"

#include <cmath>

namespace gerolan {

// The twist reads the stored thickness, so this has to run after a change of facewidth or nLam and
// before lamellaTurn.
void updateLamellaThickness(GearPairState& s) {
    if (s.nLam > 0) s.lamThick = s.facewidth / s.nLam;
}

double lamellaTwist(const GearPairState& s, int gear) {
    const double z = gear == 1 ? s.z1 : std::fabs(s.z2);
    // This is lamThick·tan(beta) over the reference radius, with the diameter z·mn/cos(beta) put
    // in. With beta = 30°, lamThick = 1, z = 20 and mn = 2 it gives 0.025 rad.
    return std::sin(s.beta) * 2 * s.lamThick / (z * s.mn);
}

LamellaTurn lamellaTurn(const GearPairState& s, int gear) {
    LamellaTurn turn;
    // Plates are counted by their boundaries: nLam = 10 gives 11 positions, and nLam = 300 is cut
    // to 201, the size of the arrays.
    turn.count = (s.nLam < kMaxLamellas ? s.nLam : kMaxLamellas - 1) + 1;
    turn.rightHanded = s.helixHand == "prava";
    turn.aUsed = s.aUsed;
    if (gear == 2) turn.centre = s.pairKind == 2 ? LamellaTurn::Centre::InternalWheel : LamellaTurn::Centre::ExternalWheel;
    const double t = turn.count > 1 ? lamellaTwist(s, gear) : 0.0;
    for (int j = 0; j < turn.count; ++j) {
        const double u = j * t;
        turn.cosU[j] = std::cos(u);
        turn.sinU[j] = std::sin(u);
    }
    return turn;
}

void turnPoint(const LamellaTurn& turn, int j, double x, double y, double& lamX, double& lamY) {
    // The wheel's points are referred to the wheel centre; the external wheel's also flipped.
    switch (turn.centre) {
    case LamellaTurn::Centre::Pinion: break;
    // Flipping y before and after the turn reverses its sense, so one rotation formula serves both
    // directions.
    case LamellaTurn::Centre::ExternalWheel: y = turn.aUsed - y; break;
    case LamellaTurn::Centre::InternalWheel: y = y - turn.aUsed; break;
    }
    const double c = turn.cosU[j], sn = turn.sinU[j];
    if (turn.rightHanded) {
        lamX = x * c + y * sn;
        lamY = -x * sn + y * c;
    } else {
        lamX = x * c - y * sn;
        lamY = x * sn + y * c;
    }
    switch (turn.centre) {
    case LamellaTurn::Centre::Pinion: break;
    case LamellaTurn::Centre::ExternalWheel: lamY = turn.aUsed - lamY; break;
    case LamellaTurn::Centre::InternalWheel: lamY = lamY + turn.aUsed; break;
    }
}

void rotateThroughLamellas(const LamellaTurn& turn, double x, double y, double* lamX, double* lamY) {
    for (int j = 0; j < turn.count; ++j) turnPoint(turn, j, x, y, lamX[j], lamY[j]);
}

} // namespace gerolan
