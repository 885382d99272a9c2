// Test support: the standard's formulas for one gear of a pair, written out from its inputs
// apart from the program's code, so that the results and limits are checked against them.
#pragma once

#include <cmath>

#include "core/Global.h"
#include "core/GearPairState.h"

namespace gerolan::standard {

// How near the program's results must come to the formulas (mm).
inline constexpr double kAgreement = 1e-6;

inline double inv(double a) { return std::tan(a) - a; }
inline double invInverse(double v) {
    double a = 0.5;
    for (int i = 0; i < 100; ++i) a -= (inv(a) - v) / (std::tan(a) * std::tan(a));
    return a;
}

struct Gear {
    double mn, alfan, beta, alfat, betab, z, x, d, db, da;
    double sn;  // the normal tooth thickness at the reference circle, thinned and with its allowance
    bool internal;
};

// The normal thickness that the backlash takes off the gear: jn / cos(alfan) shared by the
// weakening when the teeth themselves are thinned.
inline double thinningOf(const GearPairState& s, int gear) {
    if (s.method != BacklashMethod::Direct || !(s.jn > 0)) return 0;
    const double whole = s.jn / std::cos(s.alfan);
    switch (s.weakening) {
    case Weakening::Both: return whole / 2;
    case Weakening::PinionOnly: return gear == 1 ? whole : 0;
    case Weakening::WheelOnly: return gear == 2 ? whole : 0;
    }
    return 0;
}

// The gear as cut, its tooth made thicker by `allowance` (mm, normal, at the reference circle).
// sn = mn (pi/2 + 2 x tan alfan) less the thinning; the internal wheel's tooth grows with x2 as
// the program cuts it.
inline Gear gearOf(const GearPairState& s, int gear, double allowance = 0) {
    Gear g{};
    g.mn = s.mn;
    g.alfan = s.alfanDeg * kPi / 180;
    g.beta = s.betaDeg * kPi / 180;
    g.alfat = std::atan(std::tan(g.alfan) / std::cos(g.beta));
    g.betab = std::asin(std::sin(g.beta) * std::cos(g.alfan));
    g.internal = gear == 2 && s.z2 < 0;
    g.z = std::fabs(gear == 1 ? s.z1 : s.z2);
    g.x = gear == 1 ? s.x1 : s.x2;
    g.d = g.z * g.mn / std::cos(g.beta);
    g.db = g.d * std::cos(g.alfat);
    g.da = std::fabs(gear == 1 ? s.da1 : s.da2);
    g.sn = g.mn * (kPi / 2 + 2 * g.x * std::tan(g.alfan)) - thinningOf(s, gear) + allowance;
    return g;
}

// ISO 21771: k from the measuring points at d + 2 x mn.
inline double spanTeeth(const Gear& g) {
    const double alfaMt = std::acos(g.db / (g.d + 2 * g.x * g.mn));
    const double k = g.z / kPi * (std::tan(alfaMt) / std::pow(std::cos(g.betab), 2) - 2 * g.x * std::tan(g.alfan) / g.z - inv(g.alfat)) + 0.5;
    return std::nearbyint(k);
}

inline double span(const Gear& g, double k) {
    return g.mn * std::cos(g.alfan) * ((k - 1) * kPi + g.z * inv(g.alfat)) + g.sn * std::cos(g.alfan);
}

// The transverse pressure angle of the ball centres: over the balls on an external gear, between
// them on an internal one.
inline double ballCentreAngle(const Gear& g, double DM) {
    const double space = kPi / g.z - g.sn / (g.mn * g.z);
    const double ball = DM / (g.mn * g.z * std::cos(g.alfan));
    return invInverse(g.internal ? inv(g.alfat) - ball + space : inv(g.alfat) + ball - space);
}

inline double overBalls(const Gear& g, double DM) {
    const double dM = g.db / std::cos(ballCentreAngle(g, DM));
    const double across = std::fmod(g.z, 2.0) == 0 ? dM : dM * std::cos(kPi / (2 * g.z));
    return g.internal ? across - DM : across + DM;
}

// The chordal tooth thickness on the virtual spur gear of the normal section.
inline double chordalThickness(const Gear& g) {
    const double zn = g.z / (std::pow(std::cos(g.betab), 2) * std::cos(g.beta));
    return zn * g.mn * std::sin(g.sn / (zn * g.mn));
}

} // namespace gerolan::standard
