// The colours of the outline picture: on black for the screen, on white for paper.
#pragma once

#include "view/Canvas.h"

namespace gerolan {

struct OutlinePalette {
    Rgb background;
    Rgb pinion, wheel;
    // In place of the classic picture's white, grey, blue, red, yellow and aqua: the line of
    // centres and the crosses, the reference, base and working pitch circles, the line of action
    // and the zone of contact.
    Rgb centres, reference, base, working, lineOfAction, contactZone;
    Rgb legendText, legendBackground, scaleBar;
    int legendOpacity;  // 0..255

    // The colour that a line drawn in one of the classic colours takes.
    constexpr Rgb lineColour(Rgb classic) const {
        if (classic == kWhite) return centres;
        if (classic == kGrey) return reference;
        if (classic == kBlue) return base;
        if (classic == kRed) return working;
        if (classic == kYellow) return lineOfAction;
        if (classic == kAqua) return contactZone;
        return classic;
    }
};

// The outlines' colours on the screen, apart from every colour of the circles and lines.
inline constexpr Rgb kPinionOutline{60, 220, 60};
inline constexpr Rgb kWheelOutline{230, 90, 230};
// The base circle lighter than the classic blue, which hardly shows on black.
inline constexpr Rgb kOutlineBaseCircle{100, 150, 255};

inline constexpr OutlinePalette kScreenPalette{
    {0, 0, 0},       kPinionOutline,  kWheelOutline, kWhite, kGrey, kOutlineBaseCircle, kRed, kYellow, kAqua,
    {220, 220, 220}, {0, 0, 0},       kWhite,        200};

// Dark lines on white paper.
inline constexpr OutlinePalette kPaperPalette{
    {255, 255, 255}, {0, 120, 40}, {170, 0, 120}, {0, 0, 0}, {110, 110, 110}, {30, 50, 170}, {190, 0, 0},
    {170, 110, 0},   {0, 120, 140}, {0, 0, 0},    {255, 255, 255}, {0, 0, 0}, 220};

} // namespace gerolan
