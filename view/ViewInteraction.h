// Moving, zooming and turning the mesh picture: view keys, the 50 ms timer and mouse panning.
#pragma once

#include <cstdint>

#include "core/GearPairState.h"

namespace gerolan {

// Virtual key codes of the seven view keys, in the order of ViewInput::keysHeld.
inline constexpr int kViewKeyCodes[7] = {0x27, 0x25, 0x26, 0x28, 0x24, 0x21, 0x22};  // Right Left Up Down Home PgUp PgDn

// What the main window keeps of the keyboard and the mouse between events.
struct ViewInput {
    std::uint8_t keysHeld[7] = {};
    // Pressed since the last tick: a tap released before the tick still makes its one step.
    std::uint8_t keysTapped[7] = {};
    std::uint8_t panning = 0;
    std::int32_t lastX = 0, lastY = 0;
};

void viewKeyDown(ViewInput& input, int keyCode);
void viewKeyUp(ViewInput& input, int keyCode);
// One tick of the timer: repeats the held keys, and makes the step of a key tapped since the
// last tick. Does nothing while a control is active.
void viewTimerTick(GearPairState& s, ViewInput& input, bool controlActive, int paintBoxWidth, int paintBoxHeight);
// A character typed while no control is active: L and R turn the mesh, every key redraws.
void viewKeyPress(GearPairState& s, char key, bool controlActive);
void viewMouseDown(const GearPairState& s, ViewInput& input, int x, int y);
void viewMouseMove(GearPairState& s, ViewInput& input, int x, int y);
void viewMouseUp(ViewInput& input);
// The mouse wheel turned by `notches` (positive away from the user) over the picture at (x, y):
// each notch zooms in or out by one step about that point, within the zoom's limits. Nothing
// while the last entry stands refused, as for panning.
void viewWheel(GearPairState& s, int notches, int x, int y);
// After a view change: the critical sum; redraw, or the focus to x2 when the sum is beyond it.
void pitchCheck(GearPairState& s);

} // namespace gerolan
