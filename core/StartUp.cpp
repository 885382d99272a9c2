// The main window's creation: the start pair, its first recompute, the field texts and the result labels.
#include "core/StartUp.h"

#include <charconv>
#include <string>

#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "core/MainFieldEntry.h"
#include "view/ViewState.h"

namespace gerolan {

namespace {

// The shortest text that reads back as the value ("25", "0.25").
std::string plainNumber(double value) {
    char buffer[64];
    // The shortest form of a double fits easily into 64 characters, so the fallback is a mere
    // precaution. to_chars writes no terminating zero, hence the string is built from the range up
    // to end. It picks the shorter notation: 0.25 gives "0.25", but 100000 gives "1e+05".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : fixed(value, 4);
}


// The angle is written in decimal degrees whatever dmsMode says; later refreshes write the same
// labels through showCentreDistanceAndAngle.
void showStartLabels(GearPairState& s) {
    s.view->setText(Window::Main, "Label39", "a = " + fixed(s.a, 4, 6) + " [mm]");
    s.view->setText(Window::Main, "Label45", "= " + fixed(s.alfawtUsed * 180 / kPi, 4, 6) + " [°]");
    s.view->setText(Window::Main, "Label49", "= " + fixed(s.epsAlpha, 4));
}

} // namespace

void showFieldTexts(GearPairState& s) {
    // The empty entry 0 lets the field number serve as the index, so the order here must match
    // that of fieldControlName.
    const std::string texts[22] = {
        "",
        plainNumber(s.z1),
        plainNumber(s.z2),
        plainNumber(s.mn),
        fixed(s.x1, 4, 6),
        fixed(s.x2, 4, 6),
        angleFieldText(s, s.betaDeg, 6),
        angleFieldText(s, s.alfanDeg, 6),
        plainNumber(s.ha1Star),
        plainNumber(s.ha2Star),
        plainNumber(s.c1Star),
        plainNumber(s.c2Star),
        plainNumber(s.rof1Star),
        plainNumber(s.rof2Star),
        fixed(s.da1, 3, 6),
        fixed(s.da2, 3, 6),
        angleFieldText(s, s.omega, 6),
        std::to_string(s.np),
        std::to_string(s.n),
        std::to_string(s.drawnTeeth1),
        std::to_string(s.drawnTeeth2),
        plainNumber(s.jn),
    };
    for (int field = 1; field <= 21; ++field) s.view->setText(Window::Main, fieldControlName(field), texts[field]);
}

void setMainWindowStartValues(GearPairState& s) {
    s.z1 = 25;
    s.z2 = 47;
    s.mn = 4;
    s.x1 = 0;
    s.x2 = 0;
    s.betaDeg = 0;
    s.beta = 0;
    s.alfanDeg = 20;
    // Degrees and radians are stored separately, so a changed start angle has to be set in both.
    s.alfan = 20 * kPi / 180;
    s.ha1Star = 1;
    s.ha2Star = 1;
    s.c1Star = 0.25;
    s.c2Star = 0.25;
    s.rof1Star = 0.38;
    s.rof2Star = 0.38;
    s.jn = 0;
    // The tip diameters follow from the values above: 4 · 25 + 2 · 4 · 1 = 108 and 4 · 47 + 2 · 4
    // · 1 = 196.
    s.da1 = 108;
    s.da2 = 196;
    s.omega = 1;
    s.np = 4;
    s.n = 10;
    s.drawnTeeth1 = 3;
    s.drawnTeeth2 = 3;

    s.pairKind = 1;
    // Equals ha1* + c1* = 1 + 0.25.
    s.hao1Star = 1.25;
    s.hao2Star = 1.25;
    s.rotStep = 25.0 / 360.0;
    s.meshPosition = 1.5;
    s.nCham = 3;
    s.nProt = 3;
    s.da1Typed = 0;
    s.da2Typed = 0;

    // With x1 + x2 = 0 and no helix, a = 4 · (25 + 47) / 2 = 144, and the working circles coincide
    // with the reference circles.
    s.aUsed = 144;
    s.d1 = s.dw1 = 100;
    s.d2 = s.dw2 = 188;
    s.alfawtUsed = s.alfan;
    s.facewidth = 40;
}

void createMainWindow(GearPairState& s) {
    s.infoText = kEditionLine;
    // The main window's state is redrawn at every change of the view: it keeps its fillet tangents.
    s.filletTangents.enable();
    setMainWindowStartValues(s);
    // The recompute needs the start values, and the field texts and labels further down show its
    // results, so this order must stay.
    recomputeGeometry(s);
    computeContactRatio(s);
    resetView(s);
    // activeField and the focus are set to the same field, since refreshAfterEntry decides by
    // activeField what to update.
    s.activeField = 19;
    s.view->setFocus(Window::Main, fieldControlName(19));
    showFieldTexts(s);
    showStartLabels(s);
    s.view->setVisible(Window::Main, "Button6", false);
    s.view->setVisible(Window::Main, "Shape1", false);
    s.endPressGuard = 0;
    s.escPressGuard = 0;
    // The start pair is external and has β = 0, so Button6 and Button10 are both hidden, by the
    // same conditions as in showWholePair.
    s.view->setVisible(Window::Main, "Button10", false);
}

} // namespace gerolan
