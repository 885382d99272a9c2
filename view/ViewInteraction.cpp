// Moving, zooming and turning the mesh picture: view keys, the 50 ms timer and mouse panning.
#include "view/ViewInteraction.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/GeometryRecompute.h"
#include "view/ViewState.h"

namespace gerolan {

namespace {

// Turns keys, timer ticks and mouse events into changes of the picture's origin, scale and mesh
// position, then recomputes and redraws. View keys are only noted when they go down or up;
// viewTimerTick applies them, so movement keeps the timer's pace. Panning and the wheel act at
// once and, like the timer, end in pitchCheck, which decides whether to redraw. The enumerators
// index the key arrays in ViewInput and must follow the order of kViewKeyCodes.
enum ViewKey { kRight, kLeft, kUp, kDown, kHome, kPageUp, kPageDown };

int viewKeyIndex(int keyCode) {
    for (int i = 0; i < 7; ++i)
        if (kViewKeyCodes[i] == keyCode) return i;
    return -1;
}

void recomputeAndRedraw(GearPairState& s) {
    recomputeGeometry(s);
    s.view->repaintMesh();
}

std::int32_t roundToInt(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Moves the origin with the scale about the point (cx, cy), so the point there stays in place.
template <class Scale>
void scaleOriginAbout(GearPairState& s, Scale scale, int cx, int cy) {
    // With cy = 300 and an origin at 200, a step of 1.1 moves the origin to 300 - 110 = 190.
    // Rounding to whole pixels can shift the fixed point slightly over many steps.
    s.pixOriginY = cy + roundToInt(scale(s.pixOriginY - cy));
    s.pixOriginX = cx + roundToInt(scale(s.pixOriginX - cx));
}

void zoomIn(GearPairState& s, int cx, int cy) {
    s.pixPerMm = s.pixPerMm * 1.1;
    // Past the upper limit the step is taken back before the origin moves, so scale and origin
    // stay matched.
    if (s.pixPerMm > 100000) {
        s.pixPerMm = s.pixPerMm / 1.1;
        return;
    }
    scaleOriginAbout(s, [](double d) { return d * 1.1; }, cx, cy);
}

void zoomOut(GearPairState& s, int cx, int cy) {
    // The test comes before the step, so the last one may end just below 1: 1.05 becomes about
    // 0.95. NaN stops here as well.
    if (!(s.pixPerMm > 1)) return;
    s.pixPerMm = s.pixPerMm / 1.1;
    scaleOriginAbout(s, [](double d) { return d / 1.1; }, cx, cy);
}

} // namespace

void viewKeyDown(ViewInput& input, int keyCode) {
    // The tap mark outlives the release, so a key pressed and let go between two ticks still
    // counts once.
    if (const int i = viewKeyIndex(keyCode); i >= 0) input.keysHeld[i] = input.keysTapped[i] = 1;
}

void viewKeyUp(ViewInput& input, int keyCode) {
    if (const int i = viewKeyIndex(keyCode); i >= 0) input.keysHeld[i] = 0;
}

void pitchCheck(GearPairState& s) {
    s.xlim = -(s.z1 + s.z2) / 2 * static_cast<double>(inv(s, s.alfat)) / static_cast<double>(guardedTan(s, s.alfan));
    // Focus goes to Edit5 and the picture is not redrawn, though a changed origin or scale stays
    // in the state.
    if (sumBeyondCritical(s, s.xlim)) {
        s.view->setFocus(Window::Main, "Edit5");
        return;
    }
    recomputeAndRedraw(s);
}

void viewTimerTick(GearPairState& s, ViewInput& input, bool controlActive, int width, int height) {
    std::uint8_t pressed[7];
    bool anyPressed = false;
    for (int k = 0; k < 7; ++k) {
        pressed[k] = input.keysHeld[k] | input.keysTapped[k];
        anyPressed = anyPressed || pressed[k];
        // Taps are cleared before the controlActive test; otherwise keys typed in a control would
        // move the picture once it lost the focus.
        input.keysTapped[k] = 0;
    }
    if (controlActive) return;
    const auto held = [&pressed](ViewKey k) { return pressed[k] != 0; };
    if (held(kRight)) s.pixOriginX += 40;
    if (held(kLeft)) s.pixOriginX -= 40;
    if (held(kUp)) s.pixOriginY -= 40;
    if (held(kDown)) s.pixOriginY += 40;
    if (held(kHome)) resetView(s, width, height);
    if (held(kPageUp)) zoomIn(s, width / 2, height / 2);
    if (held(kPageDown)) zoomOut(s, width / 2, height / 2);
    if (!anyPressed) return;
    if (!(s.pixPerMm >= 0)) s.pixPerMm = 0;
    pitchCheck(s);
}

void viewKeyPress(GearPairState& s, char key, bool controlActive) {
    if (controlActive) return;
    if (key == 'L' || key == 'l' || key == 'R' || key == 'r') {
        const bool left = key == 'L' || key == 'l';
        s.rotatingLeft = left ? 1 : 0;
        // Left and right turn by the same rotStep, so one of each restores the mesh position up to
        // rounding.
        s.meshPosition += left ? s.rotStep : -s.rotStep;
        s.rotatedSinceStart = 1;
        s.rotationPending = 1;
    }
    recomputeAndRedraw(s);
}

void viewMouseDown(const GearPairState& s, ViewInput& input, int x, int y) {
    if (s.inputError == 1) return;
    input.lastX = x;
    input.lastY = y;
    input.panning = 1;
}

void viewMouseMove(GearPairState& s, ViewInput& input, int x, int y) {
    if (!input.panning) return;
    // Moves by the distance since the last event, which is why lastX and lastY are updated below:
    // from 120 to 128 adds 8.
    s.pixOriginX += x - input.lastX;
    s.pixOriginY += y - input.lastY;
    input.lastX = x;
    input.lastY = y;
    pitchCheck(s);
}

void viewMouseUp(ViewInput& input) { input.panning = 0; }

void viewWheel(GearPairState& s, int notches, int x, int y) {
    if (s.inputError == 1 || notches == 0) return;
    // The whole range of the zoom is fewer than 200 steps: a wheel event of more notches goes there.
    notches = std::clamp(notches, -200, 200);
    // The sign of notches lets at most one of the two loops run, and the single pitchCheck after
    // them redraws once for the whole event.
    for (int k = 0; k < notches; ++k) zoomIn(s, x, y);
    for (int k = 0; k > notches; --k) zoomOut(s, x, y);
    pitchCheck(s);
}

} // namespace gerolan
