// Rewrites every angle field and angle label of all windows in the angle form in force.
#include "core/AngleDisplays.h"

#include "core/Global.h"

namespace gerolan {

namespace {

constexpr double kDegreesPerRadian = 180 / kPi;

// One angle and the control that shows it. The angle must already be in degrees, since showAngle
// converts nothing.
struct AngleDisplay {
    Window window;
    const char* control;
    double degrees;
    int width;
};

void showAngle(GearPairState& s, const AngleDisplay& d) {
    s.view->setText(d.window, d.control, angleFieldText(s, d.degrees, d.width));
}

// The working pressure angle label of the main window and its twin in the meshing-parameters window.
void showWorkingAngle(GearPairState& s) {
    // Held in radians: pi/9 gives 20 degrees, shown as "= 20.0000 [°]" in the main window and
    // without the "= " in the other.
    const double degrees = s.alfawtUsed * kDegreesPerRadian;
    if (s.dmsMode == 0) {
        const std::string value = fixed(degrees, 4, 6) + " [°]";
        s.view->setText(Window::Main, "Label45", "= " + value);
        s.view->setText(Window::MeshingParameters, "Label14", value);
        return;
    }
    // The conversion leaves its parts in s, where both texts below find them, so it must come
    // first, with no other angle converted in between.
    toDms(s, degrees);
    s.view->setText(Window::Main, "Label45", dmsWorkingAngleText(s));
    s.view->setText(Window::MeshingParameters, "Label14", dmsFieldText(s));
}

} // namespace

void showAngles(GearPairState& s) {
    const AngleDisplay mainFields[] = {
        {Window::Main, "Edit6", s.betaDeg, 6},
        {Window::Main, "Edit7", s.alfanDeg, 6},
        {Window::Main, "Edit16", s.omega, 6},
    };
    // Members ending in Deg go in as they are, the others are converted from radians: an
    // alphaprP01 of 0.10564 becomes about 6.053 degrees. Both tables copy their angles before any
    // text is written.
    const AngleDisplay otherDisplays[] = {
        {Window::Tools, "Edit4", s.alfaKP01Deg, 6},
        {Window::Tools, "Edit11", s.alfaKP02Deg, 6},
        {Window::Tools, "Label35", s.alphaprP01 * kDegreesPerRadian, 6},
        {Window::Tools, "Label36", s.alphaprP02 * kDegreesPerRadian, 6},
        {Window::StartPosition, "Label13", s.gammaAxis * kDegreesPerRadian, 7},
        {Window::StartPosition, "Label14", s.alfaA * kDegreesPerRadian, 7},
        {Window::StartPosition, "Label15", s.alfaE * kDegreesPerRadian, 7},
    };
    for (const AngleDisplay& d : mainFields) showAngle(s, d);
    showWorkingAngle(s);
    for (const AngleDisplay& d : otherDisplays) showAngle(s, d);
}

} // namespace gerolan
