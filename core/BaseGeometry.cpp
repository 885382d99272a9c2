// Base geometry of the pair and its working mesh from the sum of the addendum modification coefficients.
#include "core/BaseGeometry.h"

#include <cmath>

#include "core/Global.h"
#include "core/TipDiameters.h"
#include "core/TransverseAngles.h"
#include "profile/Vypocty_Fellow.h"

namespace gerolan {

namespace {

// The 64-bit value of pi/2 that the coaxial pair uses as its working pressure angle.
constexpr double kCoaxialWorkingAngle = 1.5707963267948966;

void referenceAndBaseDiameters(GearPairState& s) {
    s.ad = (s.z1 + s.z2) * s.mn / (2 * std::cos(s.beta));
    if (s.aUsed == 0) s.aUsed = s.ad;
    s.d1 = s.mn * s.z1 / std::cos(s.beta);
    s.d2 = s.mn * s.z2 / std::cos(s.beta);
    s.db1 = std::cos(s.alfat) * s.d1;
    s.db2 = std::cos(s.alfat) * s.d2;
}

void workingPitchDiameters(GearPairState& s) {
    if (isCoaxial(s)) {
        s.dw1 = 1e20;
        s.dw2 = -1e20;
        s.alfawt = kCoaxialWorkingAngle;
        return;
    }
    const double w = s.method == BacklashMethod::WheelShift ? s.alfawtNew : s.alfawt;
    s.dw1 = std::cos(s.alfat) * s.d1 / std::cos(w);
    s.dw2 = std::cos(s.alfat) * s.d2 / std::cos(w);
}

void tipShortening(GearPairState& s) {
    s.xsuma = s.method == BacklashMethod::Direct ? s.x1 + s.x2 : s.xsuma0;
    if (s.a == 0) {
        s.k = 0;
        return;
    }
    const double y = (s.a - s.ad) / s.mn;
    switch (s.method) {
    case BacklashMethod::Direct: s.k = s.xsuma - y; break;
    case BacklashMethod::ExtraAmc: s.k = s.xsuma0 - y; break;
    case BacklashMethod::WheelShift: s.k = s.xsuma0 - (s.aNoBacklash - s.ad) / s.mn; break;
    }
}

void addendaDedendaAndRoots(GearPairState& s) {
    s.ha1 = (s.ha1Star + s.x1 - s.k) * s.mn;
    s.ha2 = (s.ha2Star + s.x2 - s.k) * s.mn;
    s.hf1 = (s.ha2Star + s.c2Star - s.x1) * s.mn;
    s.hf2 = (s.ha1Star + s.c1Star - s.x2) * s.mn;
    s.df1 = s.d1 - 2 * s.hf1;
    s.df2 = s.d2 - 2 * s.hf2;
}

// Height above the datum line at which the crest rounding of each rack tool meets its flank.
void toolFlankHeights(GearPairState& s) {
    s.hFlank1Star = s.ha2Star + s.c2Star - (1 - std::sin(s.alfan)) * s.rof1Star;
    s.hFlank2Star = s.ha1Star + s.c1Star - (1 - std::sin(s.alfan)) * s.rof2Star;
    s.hFlank1 = s.hFlank1Star * s.mn;
    s.hFlank2 = s.hFlank2Star * s.mn;
}

// Normal thickness factor pi/2 + 2·shift·tan(angle) at the reference circle.
double thicknessFactor(double shift, double angle) { return kPi / 2 + 2 * shift * std::tan(angle); }

void referenceThicknesses(GearPairState& s) {
    const double c = std::cos(s.beta);
    s.sn1Star = thicknessFactor(s.x1, s.alfan);
    s.st1Star = s.sn1Star / c;
    s.st1 = s.st1Star * s.mn;
    s.sn2Star = thicknessFactor(s.x2, s.alfan);
    s.st2Star = s.sn2Star / c;
    s.st2 = s.st2Star * s.mn;
    s.snPr1Star = thicknessFactor(s.x1 + s.xprP01, s.alphaprP01);
    s.stPr1Star = s.snPr1Star / c;
    s.stPr1 = s.stPr1Star * s.mn;
    s.snPr2Star = thicknessFactor(s.x2 + s.xprP02, s.alphaprP02);
    s.stPr2Star = s.snPr2Star / c;
    s.stPr2 = s.stPr2Star * s.mn;
}

} // namespace

void baseGeometry(GearPairState& s) {
    transverseAngles(s);
    if (s.method != BacklashMethod::WheelShift) workingMesh(s);
    referenceAndBaseDiameters(s);
    workingPitchDiameters(s);
    tipShortening(s);
    addendaDedendaAndRoots(s);
    toolFlankHeights(s);
    if (s.pairKind == 2) {
        cutterBaseData(s);
        // The root of the internal wheel is where the cutter's tip runs.
        s.df2 = 2 * s.a0 - s.da0;
    }
    deriveTipDiameters(s);
    referenceThicknesses(s);
}

void workingMesh(GearPairState& s) {
    if (s.method == BacklashMethod::WheelShift) {
        baseGeometry(s);
        return;
    }
    const double sum = s.method == BacklashMethod::ExtraAmc ? s.xsuma0 : s.x1 + s.x2;
    if (isCoaxial(s)) {
        s.a = std::sin(s.alfat) * s.mn * sum;
        s.alfawt = kCoaxialWorkingAngle;
        return;
    }
    const double target = s.invAlfat + std::tan(s.alfan) * 2 * sum / (s.z1 + s.z2);
    invInv(s, target, s.alfawt);
    s.a = (s.z1 + s.z2) * s.mn / 2 / std::cos(s.beta) * std::cos(s.alfat) / std::cos(s.alfawt);
}

} // namespace gerolan
