// The record of the gear pair: inputs, tools, Fellows cutter, derived geometry, backlash, view and mode flags.
#pragma once

#include <cstdint>
#include <string>

#include "core/TangentMemo.h"
#include "core/UndercutSearchMemo.h"
#include "core/View.h"

namespace gerolan {

enum class BacklashMethod { Direct, ExtraAmc, WheelShift };
enum class Weakening { Both, PinionOnly, WheelOnly };
enum class BacklashTechnology { WidenCutter, RegrindInvolute };
// How the mesh picture is drawn: the contour points as dots, or each tooth as a closed outline.
enum class ViewStyle { Classic, Outline };
// What a written picture frames: the view as the window has it, the home view, or the zone of
// contact with about three teeth of the smaller gear across the picture.
enum class PictureFrame { Window, Home, Mesh };

inline constexpr double kPi = 3.14159265358979323846;

struct WideContour;

// One instance per pair. The values written here are those at program load; the
// main window's creation (startValues.h) then sets the start pair.
// A trailing "*" of a member's name (a factor of the normal module) is spelled "Star".
struct GearPairState {
    // Where messages, texts and focus changes go.
    View* view = nullptr;

    // --- The 21 main-window inputs ---
    double z1 = 0, z2 = 0, mn = 0, x1 = 0, x2 = 0;
    double betaDeg = 0, beta = 0;
    double alfanDeg = 20, alfan = 20 * kPi / 180;
    double ha1Star = 1, ha2Star = 1, c1Star = 0.25, c2Star = 0.25;
    double rof1Star = 0.38, rof2Star = 0.38;
    double jn = 0;
    double da1 = 0, da2 = 0;
    double omega = 1;
    std::uint16_t np = 4, n = 10;
    std::int32_t drawnTeeth1 = 3, drawnTeeth2 = 3;

    // --- Members set together with the inputs ---
    std::int16_t pairKind = 1;
    double hao1Star = 1.25, hao2Star = 1.25;
    double rotStep = 25.0 / 360.0;
    double meshPosition = 1.5;
    std::uint16_t nCham = 3, nProt = 3;
    std::uint8_t da1Typed = 0, da2Typed = 0;

    // --- Rack tools (pinion 01, wheel 02) ---
    double haP01Star = 1.25, rhoaP01Star = 0.38, hFfP01Star = 0.75;
    double alfaKP01Deg = 45, alfaKP01 = kPi / 4;
    double alphaprP01 = 0.10564477962321676;
    double hFaP01Star = 0.75, prP01 = 0.05;
    std::uint8_t chamfer1On = 0, protub1On = 0;
    double haP02Star = 1.25, rhoaP02Star = 0.38, hFfP02Star = 0.75;
    double alfaKP02Deg = 45, alfaKP02 = kPi / 4;
    double alphaprP02 = 0.10564477962321676;
    double hFaP02Star = 0.75, prP02 = 0.05;
    std::uint8_t chamfer2On = 0, protub2On = 0;
    // Equivalent protuberance racks and the solvers' verdicts.
    double xprP01 = 0, haprP01Star = 0, xprP02 = 0, haprP02Star = 0;
    std::uint8_t noSolution1 = 0, noSolution2 = 0;

    // --- Fellows shaper cutter of an internal wheel ---
    double z0 = 35, x0 = 0, rhoa0Star = 0, rhoa0 = 0, da0 = 150, a0 = -47.5;
    double rhoa0ManualStar = 0;
    std::uint8_t fullyRounded0 = 0;
    // The clearance-filling tip rounding factor c1*/(1 - sin alfan), last set by the cutter window.
    double clearanceRounding0Star = 0.38;
    double d0 = 0, db0 = 0, u02 = 0, alfaa0 = 0, sn0Star = 0;
    double sa0 = 0, betaa0 = 0, san0 = 0;
    double dC0 = 0, alfaC0 = 0, dFa0 = 0, alfaFa0 = 0, sFa0 = 0, ca0 = 0;
    double etaTip0 = 0, alfaw0 = 0, dw0 = 0;
    double rollStep2 = 0;
    // Virtual spur cutter and wheel of a helical internal pair (normal section).
    double zn0 = 0, zn2 = 0, dn0 = 0, dn2 = 0, dan0 = 0, dbn0 = 0, dbn2 = 0;

    // --- Derived geometry ---
    double alfat = 0, invAlfat = 0, betab = 0;
    double mt = 0, pt = 0, pbt = 0;
    double ad = 0, a = 0, alfawt = 0;
    double aUsed = 0, alfawtUsed = 0;
    double xsuma = 0, k = 0;
    double d1 = 0, d2 = 0, db1 = 0, db2 = 0, dw1 = 0, dw2 = 0;
    double df1 = 0, df2 = 0;
    double ha1 = 0, ha2 = 0, hf1 = 0, hf2 = 0;
    double sn1Star = 0, sn2Star = 0, st1Star = 0, st2Star = 0, st1 = 0, st2 = 0;
    double snPr1Star = 0, stPr1Star = 0, stPr1 = 0, snPr2Star = 0, stPr2Star = 0, stPr2 = 0;
    double hFlank1Star = 0, hFlank2Star = 0, hFlank1 = 0, hFlank2 = 0;
    double xC1Star = 0, yC1Star = 0, xC2Star = 0, yC2Star = 0;
    double xCpr1Star = 0, yCpr1Star = 0, xCpr2Star = 0, yCpr2Star = 0;
    double hFlank0Star = 0, alfaFf0 = 0;
    double dTipEnd1 = 0, dTipEnd2 = 0, alfaTipEnd1 = 0, alfaTipEnd2 = 0;
    double dFf1 = 0, dFf2 = 0, alfaFf1 = 0, alfaFf2 = 0;
    double pitchAngle1 = 0, pitchAngle2 = 0;
    double xlim = 0, xlim0 = 0;
    double epsAlpha = 0;
    double viewToothHeight = 0;

    // --- Tip chamfer ---
    double xK1 = 0, xK2 = 0, alfaKt1 = 0, alfaKt2 = 0, dbK1 = 70.71, dbK2 = 0;
    std::uint8_t chamfer1Void = 0, chamfer2Void = 0;

    // --- Undercut and form diameters ---
    double xmin1 = 0, xmin2 = 0;
    std::uint8_t undercut1 = 0, undercut2 = 0;
    double dFfFlank1 = 0, dFfFlank2 = 0;
    // The crest trochoid searches of the undercut gears, each valid for the constants it holds.
    UndercutSearchMemo undercutSearch1, undercutSearch2;
    // The rack fillets' tangents of the last searches (empty in a copy).
    TangentMemo filletTangents;

    // --- Protuberance involutes ---
    double alfaprt1 = 0, alfaprt2 = 0, dbPr1 = 0, dbPr2 = 0;
    double hFlankPr1Star = 0, hFlankPr2Star = 0, hFlankPr1 = 0, hFlankPr2 = 0;
    double xminPr1 = 0, xminPr2 = 0;
    std::uint8_t undercutPr1 = 0, undercutPr2 = 0;
    double dPrStart1 = 0, dPrStart2 = 0, dXPr1 = 0, dXPr2 = 0, dTPr1 = 0, dTPr2 = 0;
    std::uint8_t protub1Present = 0, protub2Present = 0;

    // --- Newton's method (systems of up to three equations) ---
    double newtonU[3] = {0, 0, 0};
    double newtonF[3] = {0, 0, 0};
    double newtonJ[3][3] = {};
    double newtonJInv[3][3] = {};
    int newtonSystem = 1;

    // --- Backlash ---
    BacklashMethod method = BacklashMethod::Direct;
    Weakening weakening = Weakening::Both;
    BacklashTechnology technology = BacklashTechnology::WidenCutter;
    bool originalsInForce = true;
    double xsuma0 = 0, x1Saved = 0, x2Saved = 0, aSaved = 0;
    double xsumaNew = 0, x1New = 0, x2New = 0;
    double aNew = 0, alfawtNew = 0;
    double aNoBacklash = 0, alfawtNoBacklash = 0;
    double backlashAngle1 = 0, backlashAngle2 = 0;

    // --- Angle arithmetic: reported-once flags and the last degrees-minutes-seconds conversion ---
    std::uint8_t xlimLowReported = 0, xlimHighReported = 0, xlim0Reported = 0;
    std::int32_t dmsDeg = 0, dmsMin = 0;
    double dmsSec = 0;
    std::string dmsDegText, dmsMinText, dmsSecText;
    double dmsValue = 0;
    std::uint8_t dmsError = 0;

    // --- Main-window entry ---
    std::int32_t inputError = 0;
    std::uint16_t activeField = 19;
    std::uint8_t endPressGuard = 0, escPressGuard = 0, clearPressGuard = 0;
    std::uint8_t jnEnterHandled = 0;
    std::uint8_t dmsMode = 0;
    std::uint8_t znMode = 0;
    std::string infoText;
    std::string angleTextOnEnter;
    double rofMax1Star = 0, rofMax2Star = 0;
    double znSavedZ1 = 0, znSavedZ2 = 0, znSavedBeta = 0;
    std::string znSavedBetaText;

    // --- Starting position, space task and view ---
    std::uint16_t teethPosition = 0;
    double facewidth = 0;
    std::uint16_t nLam = 0;
    double lamThick = 0;
    std::string helixHand = "prava";
    std::uint8_t showContactZone = 0;
    double gammaAxis = 0, alfaA = 0, alfaE = 0, dA1 = 0, dE1 = 0;
    double AC = 0, CE = 0, pathLengthDegenerate = 0;
    double sw1 = 0, sw2 = 0, halfThick = 0, positionAngle = 0;
    double contactLineAxialPitch = 0;
    std::int32_t contactLineCount = 0;
    double contactPos = 0;
    std::uint8_t rotationPending = 0, rotatingLeft = 0, rotatedSinceStart = 0;
    double pixPerMm = 0;
    std::int32_t pixOriginX = 0, pixOriginY = 0;
    std::uint8_t savingData = 0;

    // --- Results and inspection ---
    // Teeth spanned by the span measurement of the pinion and of the wheel; 0: chosen by the rule.
    double k1 = 0, k2 = 0;
    // Ball (pin) diameters of the measurement over or between balls (mm); 0: chosen by the rule.
    double DM1 = 0, DM2 = 0;
    // The least normal tip thickness as a share of mn; a thinner tip is marked pointed.
    double sanMinStar = 0.2;
    // The upper and lower allowances of the normal tooth thickness at the reference circle of the
    // pinion (1) and the wheel (2), on the tooth as cut, backlash thinning included (mm).
    double Asne1 = 0, Asni1 = 0, Asne2 = 0, Asni2 = 0;
    // The upper and lower allowances of the centre distance in force (mm, on its magnitude).
    double Aae = 0, Aai = 0;

    // --- Design map ---
    // The ranges of x1 (across) and x2 (up) that the map covers; a range whose bounds are both 0
    // is the pair's own coefficient +- 1.
    double mapX1Min = 0, mapX1Max = 0, mapX2Min = 0, mapX2Max = 0;
    // Nodes along each axis of the map's grid; 0: 201.
    double mapNodes = 0;

    // --- CAD exports ---
    // The rim diameter of an internal wheel's ring (mm); 0 while the default is in force.
    double rimDiameter2 = 0;
    // How far the curves of the DXF and STEP exports may stand from the tooth's (mm).
    double exportTolerance = 0.0005;

    // --- Picture ---
    // The style of the main window's picture and of the picture exported.
    ViewStyle viewStyle = ViewStyle::Classic;
    // The view of the picture the command line writes.
    PictureFrame pictureFrame = PictureFrame::Window;
    // The size in pixels of the picture the command line writes: the paint box's by default.
    double pictureWidth = 657, pictureHeight = 534;

    // --- Generated contour of one tooth in its own frame ---
    // [side][point]: side 0 is side 1 (the mirror), side 1 is side 2 (computed, x > 0 on the
    // flank); point 0 is point 1 of the description, from the root towards the tip.
    double genInvX[2][201] = {}, genInvY[2][201] = {};
    double genFilX[2][201] = {}, genFilY[2][201] = {};
    double genChamX[2][25] = {}, genChamY[2][25] = {};
    double genProtX[2][25] = {}, genProtY[2][25] = {};
    // 1 while the wheel is generated and placed, 0 for the pinion.
    std::uint8_t placingWheel = 0;
    // Tells the re-spacing that the protuberance curve of the current gear is meant.
    std::uint8_t respacingProtuberance = 0;
    // The internal wheel's last fillet cut by the Fellows cutter, before thinning, with its
    // number of points (0: none yet). A redraw in which the critical sums forbid cutting the
    // rounded-tip fillet shows this one again (genFil is shared with the pinion meanwhile).
    double keptCutterFilX[2][201] = {}, keptCutterFilY[2][201] = {};
    std::uint16_t keptCutterFilCount = 0;
    // Where a copy for the CAD exports generates its tooth instead of the arrays above, with
    // counts beyond theirs (null: the arrays above, as the program's picture and data file use).
    WideContour* wideContour = nullptr;
};

// True when the wheel is internal and has as many teeth as the pinion (the coaxial pair).
inline bool isCoaxial(const GearPairState& s) { return s.z2 == -s.z1; }

} // namespace gerolan
