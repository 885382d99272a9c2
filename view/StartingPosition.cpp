// Starting position of the mesh, the tooth thicknesses it needs, and the space task's entries.
#include "view/StartingPosition.h"

#include <cmath>
#include <string>

#include "core/Global.h"
#include "core/InputError.h"
#include "profile/Lamellas.h"

namespace gerolan {

namespace {

// Finds where contact of the tooth pair begins (A) and ends (E), turns the chosen position into
// the angles the mesh picture needs, and handles the entries that depend on them. The work runs on
// the shared GearPairState: tooth thicknesses first, then the contact points, then the placement,
// and last the display signs and labels. Pairs with a finite working pitch circle and coaxial
// pairs take separate routes to A and E. The entry handlers check their input, update the state
// and the values derived from it, and most of them ask for a redraw.
constexpr double kDegPerRad = 180 / kPi;

// sqrt of a squared length that may come out below zero when a tip lies below its base circle.
double legLength(double d, double db) {
    const double square = (d / 2) * (d / 2) - (db / 2) * (db / 2);
    // The comparison also turns a NaN into 0, so the square root gets a positive number or is not
    // taken.
    return square > 0 ? std::sqrt(square) : 0.0;
}

// Limits the value before the cast, because converting a double outside the range of the integer
// type is undefined. NaN counts as 0.
std::int32_t boundedCount(double value) {
    if (!(value == value)) return 0;
    if (value > kMostContactLines) return kMostContactLines;
    if (value < -kMostContactLines) return -kMostContactLines;
    return static_cast<std::int32_t>(value);
}

// Signs that say on which side of the vertical axis the points A and E are shown.
struct DisplaySigns {
    bool negateA = false;
    bool negateE = false;
};

// A, E and the path of contact of a pair with a finite working pitch circle.
DisplaySigns contactPoints(GearPairState& s) {
    const bool external = s.pairKind != 2;
    const double sinW = std::sin(s.alfawtUsed);
    const double rb1 = s.db1 / 2;
    // Lengths that start with t1 are measured along the line of action from the point where it
    // touches the pinion's base circle, and those with t2 from the wheel's point. C is the pitch
    // point, so t1c is the distance to it.
    const double t1c = sinW * s.dw1 / 2;
    const double t2c = sinW * std::fabs(s.dw2) / 2;
    const double t1e = legLength(s.dTipEnd1, s.db1);
    const double t2a = legLength(s.dTipEnd2, s.db2);
    const double t1f1 = static_cast<double>(guardedTan(s, s.alfaFf1)) * rb1;

    s.CE = t1e - t1c;
    s.AC = external ? t2a - t2c : t2c - t2a;
    // For an external pair the two touching points are t1c + t2c apart. With t1c = 10, t2c = 20
    // and t2a = 24, AC is 4 and t1a is 6. An internal pair has both points on the same side of C:
    // t1c = 10, t2c = 30 and t2a = 26 give the same 4 and 6.
    const double t1a = external ? t1c + t2c - t2a : t2a - (t2c - t1c);
    const double tanFf2 = static_cast<double>(guardedTan(s, s.alfaFf2));
    const double t1f2 = external ? t1c + t2c - tanFf2 * s.db2 / 2 : tanFf2 * std::fabs(s.db2) / 2 + sinW * s.aUsed;

    // The arctangent is the pinion's pressure angle at A, so alfaA is the angle from C back to A,
    // positive while A comes before C. alfaE below is measured forward from C.
    s.alfaA = s.alfawtUsed - std::atan((t1c - s.AC) / rb1);
    s.alfaE = std::atan(t1e / rb1) - s.alfawtUsed;

    // The wheel's tip sets A only while it meets the pinion at or beyond t1f1. With t1a = 6 and
    // t1f1 = 8 contact cannot start at 6, so A moves to the diameter that belongs to alfaFf1. A
    // start at or below the touching point gives the base circle itself.
    if (t1a >= t1f1) {
        s.dA1 = t1a > 0 ? s.db1 / std::cos(s.alfawtUsed - s.alfaA) : s.db1;
    } else if (t1f1 > 0) {
        s.alfaA = s.alfawtUsed - s.alfaFf1;
        s.dA1 = s.db1 / std::cos(s.alfaFf1);
    } else {
        s.dA1 = s.db1;
    }

    // Pressure angle on the pinion at the point t1f2, the limit that the wheel's flank puts on E.
    const double psi = std::atan(t1f2 / rb1);
    if (!external) {
        s.dE1 = t1e > t1f2 ? s.db1 / std::cos(psi) : s.db1 / std::cos(s.alfawtUsed + s.alfaE);
    } else if (t1e <= t1f2) {
        s.dE1 = t1c + t2c > t1e ? s.db1 / std::cos(s.alfawtUsed + s.alfaE) : s.dTipEnd1;
    } else if (t1c + t2c > t1f2) {
        // The pinion's tip would reach past the wheel's limit, so E is drawn back to psi and its
        // diameter follows from the same angle.
        s.alfaE = psi - s.alfawtUsed;
        s.dE1 = s.db1 / std::cos(psi);
    } else {
        s.dE1 = s.dTipEnd1;
    }

    DisplaySigns signs;
    // The larger of the two lengths is the A in force. An A before C with alfaA = 0.1 is shown as
    // -0.1; a negative alfaA, with A beyond C, becomes positive.
    signs.negateA = std::max(t1f1, t1a) < t1c || s.alfaA < 0;
    signs.negateE = std::min(t1f2, t1e) < t1c && !(s.alfaE < 0);
    return signs;
}

// A, E and the path length of the coaxial pair (the path of contact is vertical).
void coaxialContactPoints(GearPairState& s) {
    const double rb1 = s.db1 / 2;
    // Height of A above the pinion's touching point on the vertical path. The angles here are
    // taken from that path, not from the base radius, so the diameters use the sine where
    // contactPoints uses the cosine.
    const double k = legLength(s.dTipEnd2, s.db2) + s.aUsed;
    const double m = -std::sin(s.alfaFf2) * s.dFf2 / 2 + s.aUsed;
    s.alfaA = std::atan(rb1 / k);
    s.alfaE = static_cast<double>(guardedArcsin(s, s.db1 / s.dTipEnd1));
    s.dA1 = s.db1 / std::sin(s.alfaA);
    s.dE1 = s.dTipEnd1;
    // pi/2 less alfaA is the pressure angle at A. When it exceeds pi/2 less this limit's
    // complement the wheel's tip is in force; otherwise A moves up to the pinion's form diameter
    // dFf1.
    if (kPi / 2 - s.alfaFf1 < s.alfaA) {
        s.alfaA = kPi / 2 - s.alfaFf1;
        s.dA1 = s.dFf1;
    }
    const double psi = std::atan(m / rb1);
    // The same kind of limit for E: the wheel's flank ends at height m, and the new diameter is
    // twice the hypotenuse of m and rb1.
    if (kPi / 2 - s.alfaE > psi) {
        s.alfaE = kPi / 2 - psi;
        s.dE1 = 2 * std::sqrt(m * m + rb1 * rb1);
    }
    // The tangent of a pressure angle times rb1 is the height on the path. Tangents of 0.5 at E
    // and 0.3 at A with rb1 = 50 give 10; an E below A gives a negative length.
    s.pathLengthDegenerate = (std::tan(kPi / 2 - s.alfaE) - std::tan(kPi / 2 - s.alfaA)) * rb1;
}

// There is no involute below the base circle, so the thickness there is 0 and pinionThickness is
// not asked for the arccosine of a ratio above 1.
double thicknessAt(GearPairState& s, double d) { return d >= s.db1 ? pinionThickness(s, d) : 0.0; }

// halfThick, positionAngle, meshPosition and gammaAxis of the chosen position.
void placeByPosition(GearPairState& s) {
    const double p = s.pitchAngle1;
    switch (s.teethPosition) {
    case BasicPosition1:
        // An arc divided by the diameter is half the angle it spans: 3 mm on a diameter of 60 mm
        // gives 0.05 rad.
        s.halfThick = s.sw1 / s.dw1;
        s.positionAngle = p;
        s.meshPosition = 1.5;
        s.gammaAxis = p;
        break;
    case BasicPosition2:
        s.halfThick = s.sw1 / s.dw1;
        s.positionAngle = p / 2;
        s.meshPosition = 2.0;
        s.gammaAxis = 1.5 * p;
        break;
    case StartingPoint:
        s.halfThick = thicknessAt(s, s.dA1) / s.dA1;
        // An alfaA greater than the working pressure angle is mirrored about it: 0.40 with 0.35
        // counts as 0.30. gammaAxis keeps the unmirrored angle.
        s.positionAngle = s.alfaA > s.alfawtUsed ? 2 * s.alfawtUsed - s.alfaA + s.halfThick : s.alfaA + s.halfThick;
        s.meshPosition = s.positionAngle / p + 0.5;
        s.gammaAxis = s.alfaA + s.halfThick;
        break;
    case PitchPoint:
        s.halfThick = s.sw1 / s.dw1;
        s.positionAngle = s.halfThick;
        // meshPosition counts in pitches. With p = 0.3 and a half thickness of 0.06 it is 0.2 +
        // 1.5 = 1.7. The offsets 0.5, 1.5 and 2.5 of the three contact points lie one pitch apart,
        // as do the multiples of p in gammaAxis.
        s.meshPosition = s.positionAngle / p + 1.5;
        s.gammaAxis = p + s.halfThick;
        break;
    case EndPoint:
        s.halfThick = thicknessAt(s, s.dE1) / s.dE1;
        s.positionAngle = isCoaxial(s) ? s.alfaE + s.halfThick : s.halfThick - s.alfaE;
        s.meshPosition = s.positionAngle / p + 2.5;
        s.gammaAxis = 2 * p + s.halfThick - s.alfaE;
        break;
    // A value outside the enumeration leaves the four results as they were.
    default:
        break;
    }
}

void showPositionAngles(GearPairState& s) {
    s.view->setText(Window::StartPosition, "Label13", angleFieldText(s, s.gammaAxis * kDegPerRad, 7));
    s.view->setText(Window::StartPosition, "Label14", angleFieldText(s, s.alfaA * kDegPerRad, 7));
    s.view->setText(Window::StartPosition, "Label15", angleFieldText(s, s.alfaE * kDegPerRad, 7));
}

void confirmStartWindowChange(GearPairState& s) {
    s.activeField = kNoMainField;
    s.view->repaintMesh();
}

} // namespace

double pinionThickness(GearPairState& s, double d) {
    // Thickness over diameter at the reference circle, where the two involute terms below cancel.
    // With z1 = 20 and x1 = 0 it is pi/40, which makes 3.14 mm on a diameter of 40 mm.
    const double factor = (kPi + 4 * s.x1 * std::tan(s.alfan)) / (2 * s.z1);
    return d * (factor + static_cast<double>(inv(s, s.alfat)) -
                static_cast<double>(inv(s, guardedArccos(s, s.db1 / d))));
}

double wheelThickness(GearPairState& s, double d) {
    // The internal wheel's shift enters with the opposite sign. Absolute values make the result
    // independent of the signs of z2 and d, while db2 / d keeps both signs so that two negative
    // diameters cancel.
    const double x2 = s.pairKind == 2 ? -s.x2 : s.x2;
    const double factor = (kPi + 4 * x2 * std::tan(s.alfan)) / (2 * std::fabs(s.z2));
    return std::fabs(d) * (factor + static_cast<double>(inv(s, s.alfat)) -
                           static_cast<double>(inv(s, guardedArccos(s, s.db2 / d))));
}

void updatePitchThicknesses(GearPairState& s) {
    // A working circle inside the base circle, or a coaxial pair, leaves sw1 at its earlier value.
    if (s.dw1 >= s.db1 && !isCoaxial(s)) s.sw1 = pinionThickness(s, s.dw1);
    if (std::fabs(s.dw2) >= std::fabs(s.db2)) {
        s.sw2 = wheelThickness(s, s.dw2);
        // The pitch on the working circle less the tooth leaves the space: dw2 = -100 and z2 = -50
        // give a pitch of 6.28, and a tooth of 3.10 leaves 3.18.
        if (s.pairKind == 2) s.sw2 = s.dw2 * kPi / s.z2 - s.sw2;
    }
}

void computeStartingPosition(GearPairState& s) {
    updatePitchThicknesses(s);
    const bool coaxial = isCoaxial(s);
    DisplaySigns signs;
    if (coaxial) coaxialContactPoints(s);
    else signs = contactPoints(s);
    // Placement reads the angles as the contact routines left them, so the display signs may be
    // applied only afterwards.
    placeByPosition(s);

    // A negative angle lies to the left of the vertical axis.
    if (coaxial) {
        s.gammaAxis = -std::fabs(s.gammaAxis);
        s.alfaA = -std::fabs(s.alfaA);
        s.alfaE = -std::fabs(s.alfaE);
    } else {
        s.gammaAxis = -s.gammaAxis;
        if (signs.negateA) s.alfaA = -s.alfaA;
        if (signs.negateE) s.alfaE = -s.alfaE;
    }
    showPositionAngles(s);
}

bool pitchPointReachable(const GearPairState& s) {
    // The teeth of an internal wheel point inwards, so the tip circle is the lower bound and dFf2
    // the upper one. Absolute values allow for negative diameters.
    if (s.pairKind == 2) {
        return std::fabs(s.dw2) >= std::fabs(s.dTipEnd2) && std::fabs(s.dw2) <= std::fabs(s.dFf2) &&
               s.dw1 <= s.dTipEnd1 && s.dw1 >= s.dFf1;
    }
    return s.dFf2 <= s.dw2 && s.dw2 <= s.dTipEnd2 && s.dFf1 <= s.dw1 && s.dw1 <= s.dTipEnd1;
}

std::uint16_t choosePosition(GearPairState& s, std::uint16_t item) {
    if (item == PitchPoint && !pitchPointReachable(s)) item = StartingPoint;
    s.teethPosition = item;
    computeStartingPosition(s);
    s.rotatedSinceStart = 0;
    confirmStartWindowChange(s);
    return item;
}

void computeContactLines(GearPairState& s, bool absolutePath) {
    double count = 1;
    // Without a positive helix angle there is no axial pitch to divide by; the count stays 1 and
    // contactLineAxialPitch keeps its old value.
    if (s.betab > 0) {
        s.contactLineAxialPitch = s.pbt / std::tan(s.betab);
        count = std::trunc(s.facewidth / s.contactLineAxialPitch);
    }
    double path = s.AC + s.CE;
    if (isCoaxial(s)) path = absolutePath ? std::fabs(s.pathLengthDegenerate) : s.pathLengthDegenerate;
    // Each term is limited before the sum, and the sum again. A facewidth of 50 with an axial
    // pitch of 12 gives 4, a path of 17 with pbt = 10 rounds to 2, so 6 lines result.
    s.contactLineCount = boundedCount(boundedCount(count) + static_cast<double>(boundedCount(std::nearbyint(path / s.pbt))));
}

void taskChosen(GearPairState& s, bool space) {
    for (const char* control : {"Edit1", "Edit2", "RadioGroup2"}) s.view->setEnabled(Window::StartPosition, control, space);
    if (!space) {
        s.nLam = 0;
        return;
    }
    // The plane task leaves nLam at 0, so a return to space starts with one plate; a count already
    // set is kept.
    if (s.nLam == 0) {
        s.nLam = 1;
        s.view->setText(Window::StartPosition, "Edit2", "1");
    }
    s.view->setFocus(Window::StartPosition, "Edit1");
    updateLamellaThickness(s);
}

void contactZoneSwitched(GearPairState& s, bool shown) {
    for (const char* control : {"Edit1", "RadioGroup2"}) s.view->setEnabled(Window::StartPosition, control, shown);
    s.showContactZone = shown ? 1 : 0;
    if (shown) s.view->setFocus(Window::StartPosition, "Edit1");
    computeContactLines(s, false);
    confirmStartWindowChange(s);
}

bool facewidthEntry(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    if (value) s.facewidth = *value;
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!value || !(*value > 0)) {
        s.view->showMessage(kErrorCaption, "Invalid input of the facewidth");
        s.view->setFocus(Window::StartPosition, "Edit1");
        setInputError(s);
        return false;
    }
    s.inputError = 0;
    updateLamellaThickness(s);
    computeContactLines(s, true);
    confirmStartWindowChange(s);
    return true;
}

bool platesEntry(GearPairState& s, std::string_view text) {
    const auto value = readWholeNumber(text);
    const char* refusal = nullptr;
    if (!value || *value <= 0) refusal = "Invalid input of the number of lamels";
    else if (*value > kMaxLamellas - 1) refusal = "Number of lamels must not be greater than 200.";
    if (refusal) {
        s.view->showMessage(kErrorCaption, refusal);
        s.view->setFocus(Window::StartPosition, "Edit2");
        setInputError(s);
        return false;
    }
    s.inputError = 0;
    s.nLam = static_cast<std::uint16_t>(*value);
    updateLamellaThickness(s);
    s.activeField = kNoMainField;
    return true;
}

void helixHandChosen(GearPairState& s, bool rightHanded) {
    s.helixHand = rightHanded ? "prava" : "leva";
    confirmStartWindowChange(s);
}

// Agrees with the length from coaxialContactPoints while the tips set both ends; the flank limits
// are not applied here. Legs of 30 and 15 with aUsed = 5 give 10.
double coaxialPathLength(const GearPairState& s) {
    return legLength(s.dTipEnd1, s.db1) - legLength(s.dTipEnd2, s.db2) - s.aUsed;
}

void fillMeshingParameters(GearPairState& s) {
    const auto length = [](double value) { return fixed(value, 6, 9); };
    const bool coaxial = isCoaxial(s);
    s.view->setText(Window::MeshingParameters, "Label9", coaxial ? std::string("infinity") : length(s.dw1 / 2));
    s.view->setText(Window::MeshingParameters, "Label10", length(s.dA1 / 2));
    s.view->setText(Window::MeshingParameters, "Label11", length(s.dTipEnd1 / 2));
    s.view->setText(Window::MeshingParameters, "Label5", coaxial ? "AE  =" : "CE  =");
    s.view->setVisible(Window::MeshingParameters, "Label4", !coaxial);
    s.view->setVisible(Window::MeshingParameters, "Label12", !coaxial);
    if (coaxial) {
        // The stored length is replaced too, so a later computeContactLines works from this value
        // until the position is computed again.
        s.pathLengthDegenerate = coaxialPathLength(s);
        s.view->setText(Window::MeshingParameters, "Label13", length(s.pathLengthDegenerate));
        return;
    }
    s.view->setText(Window::MeshingParameters, "Label12", length(s.AC));
    s.view->setText(Window::MeshingParameters, "Label13", length(s.CE));
}

} // namespace gerolan
