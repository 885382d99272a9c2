// The one table of the pair's members as users spell them: what --set accepts and what --report prints.
#include "session/MemberTable.h"

#include <span>
#include <utility>

#include "core/MainFieldEntry.h"
#include "view/PictureSettings.h"

namespace gerolan {

namespace {

using S = GearPairState;

// One value paired with its spelling. The name is a view onto a string literal, so names handed
// out from these lists stay valid for the whole run without a copy.
template <class E>
using Choice = std::pair<E, std::string_view>;

// The one list behind naming, parsing and listing this choice: choiceName, methodNamed and
// choiceNames all read it. A new enumerator has to be added here, or it gets an empty name and
// can't be typed.
constexpr Choice<BacklashMethod> kMethods[] = {{BacklashMethod::Direct, "Direct"},
                                               {BacklashMethod::ExtraAmc, "ExtraAmc"},
                                               {BacklashMethod::WheelShift, "WheelShift"}};
// The order here is the order users see, since namesIn joins from first to last:
// "Both|PinionOnly|WheelOnly".
constexpr Choice<Weakening> kWeakenings[] = {{Weakening::Both, "Both"},
                                             {Weakening::PinionOnly, "PinionOnly"},
                                             {Weakening::WheelOnly, "WheelOnly"}};
// Two entries where the other lists have three; the helpers below take a span, so the length of a
// list doesn't matter to them.
constexpr Choice<BacklashTechnology> kTechnologies[] = {{BacklashTechnology::WidenCutter, "WidenCutter"},
                                                        {BacklashTechnology::RegrindInvolute, "RegrindInvolute"}};

// Value to spelling, by a walk through the list. E can't be deduced from a plain array passed as a
// span, which is why callers write it out, as in nameIn<Weakening>(kWeakenings, weakening).
template <class E>
std::string_view nameIn(std::span<const Choice<E>> list, E value) {
    // The first match wins, so a value listed twice would be reported under its earlier name.
    for (const auto& [choice, name] : list)
        if (choice == value) return name;
    // A value outside the list gives an empty view rather than an error; the report would then
    // print an empty string for that choice.
    return {};
}

// The reverse of nameIn. The comparison is exact, including case: "WheelShift" is found in
// kMethods, "wheelshift" is not. The name is only compared, not kept, so a temporary may be
// passed.
template <class E>
std::optional<E> valueIn(std::span<const Choice<E>> list, std::string_view name) {
    for (const auto& [choice, choiceText] : list)
        if (choiceText == name) return choice;
    // An unknown spelling is an ordinary result, not an exception, so the caller has to test the
    // optional before using it.
    return std::nullopt;
}

// Joins the spellings for display to the user. It reads the same list as valueIn, so what is
// offered and what is accepted can't drift apart for the backlash choices.
template <class E>
std::string namesIn(std::span<const Choice<E>> list) {
    std::string names;
    for (const auto& [choice, name] : list) {
        // The bar goes before a name, and only once something has been written, so there is none
        // at either end. For kTechnologies: "WidenCutter" is added to an empty string, then "|",
        // then "RegrindInvolute".
        if (!names.empty()) names += '|';
        names += name;
    }
    return names;
}

// The field number serves twice: it is stored in the entry and it yields the control's name
// through fieldControlName, so a wrong number sends a typed value to another field altogether.
Member mainField(std::string_view codeName, MemberPointer pointer, int field) {
    return {spelledName(codeName), pointer, MemberEntry::MainField, field, fieldControlName(field)};
}

// For entries that go through a named control or a setting. The field number stays 0 unless the
// caller gives one, which here only the Fellows fields do; code that reads field must look at
// entry first.
Member control(std::string_view codeName, MemberPointer pointer, MemberEntry entry, const char* name, int field = 0) {
    return {spelledName(codeName), pointer, entry, field, name};
}

// A member that is printed but can't be set: MemberEntry::None is what marks it so, and its field
// number 0 names no field.
Member reported(std::string_view codeName, MemberPointer pointer) {
    return {spelledName(codeName), pointer, MemberEntry::None, 0, {}};
}

// The macros take the member once and make both its text and its pointer from it, so the spelling
// can't disagree with the member; renaming a member therefore also changes what users type and
// read. The field number is written out because table order isn't field order: jn is field 21 yet
// stands before da1, field 14.
#define GEROLAN_MAIN(m, field) mainField(#m, &S::m, field)
// The parameter ends in an underscore because the body calls the function control; a parameter of
// that same name would be replaced there too, and the call would no longer compile.
#define GEROLAN_TOOL(m, control_) control(#m, &S::m, MemberEntry::ToolsField, control_)
// Kept apart from the other tool fields because an angle field remembers its text on entering, so
// its entry takes a different path.
#define GEROLAN_TOOL_ANGLE(m, control_) control(#m, &S::m, MemberEntry::ToolsAngleField, control_)
#define GEROLAN_TOOL_BOX(m, control_) control(#m, &S::m, MemberEntry::ToolsCheckBox, control_)
// The number is turned into text and glued to "Edit", so x0 with field 2 gets "Edit2", the control
// EntryWatch checks when a critical sum hands over the focus in the cutter window.
#define GEROLAN_FELLOW(m, field) control(#m, &S::m, MemberEntry::FellowField, "Edit" #field, field)
// Control names are unique only within a window: "Edit1" is haP01Star in the tools window, z0 in
// the cutter window and facewidth here. The entry kind has to be read along with the name.
#define GEROLAN_START(m, control_) control(#m, &S::m, MemberEntry::StartPosition, control_)
// The member's type picks the alternative of MemberPointer, so a member of a type not listed there
// fails to compile.
#define GEROLAN_REPORTED(m) reported(#m, &S::m)

// Row order is the key order of the JSON report, which keeps insertion order, so moving a row
// moves it in the output.
std::vector<Member> buildTable() {
    // Spelled names must be unique: findMember would return the first of two equal rows, while the
    // report would keep the value of the last. They must also differ from the result keys the
    // report adds afterwards: sn1Star is safe as "sn1*", but a member spelled "sn1" would be
    // overwritten by the gear result of that key.
    return {
        // The 21 main-window inputs and their radian twins.
        GEROLAN_MAIN(z1, 1), GEROLAN_MAIN(z2, 2), GEROLAN_MAIN(mn, 3), GEROLAN_MAIN(x1, 4), GEROLAN_MAIN(x2, 5),
        GEROLAN_MAIN(betaDeg, 6), GEROLAN_REPORTED(beta), GEROLAN_MAIN(alfanDeg, 7), GEROLAN_REPORTED(alfan),
        GEROLAN_MAIN(ha1Star, 8), GEROLAN_MAIN(ha2Star, 9), GEROLAN_MAIN(c1Star, 10), GEROLAN_MAIN(c2Star, 11),
        GEROLAN_MAIN(rof1Star, 12), GEROLAN_MAIN(rof2Star, 13), GEROLAN_MAIN(jn, 21), GEROLAN_MAIN(da1, 14),
        GEROLAN_MAIN(da2, 15), GEROLAN_MAIN(omega, 16), GEROLAN_MAIN(np, 17), GEROLAN_MAIN(n, 18),
        GEROLAN_MAIN(drawnTeeth1, 19), GEROLAN_MAIN(drawnTeeth2, 20),
        // Set together with the inputs.
        GEROLAN_REPORTED(pairKind), GEROLAN_REPORTED(hao1Star), GEROLAN_REPORTED(hao2Star), GEROLAN_REPORTED(rotStep),
        GEROLAN_REPORTED(meshPosition), GEROLAN_REPORTED(nCham), GEROLAN_REPORTED(nProt), GEROLAN_REPORTED(da1Typed),
        GEROLAN_REPORTED(da2Typed),
        // Rack tools.
        GEROLAN_TOOL(haP01Star, "Edit1"), GEROLAN_TOOL(rhoaP01Star, "Edit2"), GEROLAN_TOOL(hFfP01Star, "Edit3"),
        GEROLAN_TOOL_ANGLE(alfaKP01Deg, "Edit4"), GEROLAN_REPORTED(alfaKP01), GEROLAN_REPORTED(alphaprP01),
        GEROLAN_TOOL(hFaP01Star, "Edit6"), GEROLAN_TOOL(prP01, "Edit7"), GEROLAN_TOOL_BOX(chamfer1On, "CheckBox1"),
        GEROLAN_TOOL_BOX(protub1On, "CheckBox2"),
        GEROLAN_TOOL(haP02Star, "Edit8"), GEROLAN_TOOL(rhoaP02Star, "Edit9"), GEROLAN_TOOL(hFfP02Star, "Edit10"),
        GEROLAN_TOOL_ANGLE(alfaKP02Deg, "Edit11"), GEROLAN_REPORTED(alfaKP02), GEROLAN_REPORTED(alphaprP02),
        GEROLAN_TOOL(hFaP02Star, "Edit13"), GEROLAN_TOOL(prP02, "Edit14"), GEROLAN_TOOL_BOX(chamfer2On, "CheckBox3"),
        GEROLAN_TOOL_BOX(protub2On, "CheckBox4"),
        GEROLAN_REPORTED(xprP01), GEROLAN_REPORTED(haprP01Star), GEROLAN_REPORTED(xprP02),
        GEROLAN_REPORTED(haprP02Star), GEROLAN_REPORTED(noSolution1), GEROLAN_REPORTED(noSolution2),
        // Fellows shaper cutter.
        GEROLAN_FELLOW(z0, 1), GEROLAN_FELLOW(x0, 2), GEROLAN_FELLOW(rhoa0Star, 3), GEROLAN_REPORTED(rhoa0),
        GEROLAN_REPORTED(da0), GEROLAN_REPORTED(a0), GEROLAN_REPORTED(rhoa0ManualStar),
        control("fullyRounded0", &S::fullyRounded0, MemberEntry::FellowCheckBox, "CheckBox2"),
        GEROLAN_REPORTED(clearanceRounding0Star), GEROLAN_REPORTED(d0), GEROLAN_REPORTED(db0), GEROLAN_REPORTED(u02),
        GEROLAN_REPORTED(alfaa0), GEROLAN_REPORTED(sn0Star), GEROLAN_REPORTED(sa0), GEROLAN_REPORTED(betaa0),
        GEROLAN_REPORTED(san0), GEROLAN_REPORTED(dC0), GEROLAN_REPORTED(alfaC0), GEROLAN_REPORTED(dFa0),
        GEROLAN_REPORTED(alfaFa0), GEROLAN_REPORTED(sFa0), GEROLAN_REPORTED(ca0), GEROLAN_REPORTED(etaTip0),
        GEROLAN_REPORTED(alfaw0), GEROLAN_REPORTED(dw0), GEROLAN_REPORTED(rollStep2), GEROLAN_REPORTED(zn0),
        GEROLAN_REPORTED(zn2), GEROLAN_REPORTED(dn0), GEROLAN_REPORTED(dn2), GEROLAN_REPORTED(dan0),
        GEROLAN_REPORTED(dbn0), GEROLAN_REPORTED(dbn2),
        // Derived geometry.
        GEROLAN_REPORTED(alfat), GEROLAN_REPORTED(invAlfat), GEROLAN_REPORTED(betab), GEROLAN_REPORTED(mt),
        GEROLAN_REPORTED(pt), GEROLAN_REPORTED(pbt), GEROLAN_REPORTED(ad), GEROLAN_REPORTED(a),
        GEROLAN_REPORTED(alfawt), GEROLAN_REPORTED(aUsed), GEROLAN_REPORTED(alfawtUsed), GEROLAN_REPORTED(xsuma),
        GEROLAN_REPORTED(k), GEROLAN_REPORTED(d1), GEROLAN_REPORTED(d2), GEROLAN_REPORTED(db1), GEROLAN_REPORTED(db2),
        GEROLAN_REPORTED(dw1), GEROLAN_REPORTED(dw2), GEROLAN_REPORTED(df1), GEROLAN_REPORTED(df2),
        GEROLAN_REPORTED(ha1), GEROLAN_REPORTED(ha2), GEROLAN_REPORTED(hf1), GEROLAN_REPORTED(hf2),
        GEROLAN_REPORTED(sn1Star), GEROLAN_REPORTED(sn2Star), GEROLAN_REPORTED(st1Star), GEROLAN_REPORTED(st2Star),
        GEROLAN_REPORTED(st1), GEROLAN_REPORTED(st2), GEROLAN_REPORTED(snPr1Star), GEROLAN_REPORTED(stPr1Star),
        GEROLAN_REPORTED(stPr1), GEROLAN_REPORTED(snPr2Star), GEROLAN_REPORTED(stPr2Star), GEROLAN_REPORTED(stPr2),
        GEROLAN_REPORTED(hFlank1Star), GEROLAN_REPORTED(hFlank2Star), GEROLAN_REPORTED(hFlank1),
        GEROLAN_REPORTED(hFlank2), GEROLAN_REPORTED(xC1Star), GEROLAN_REPORTED(yC1Star), GEROLAN_REPORTED(xC2Star),
        GEROLAN_REPORTED(yC2Star), GEROLAN_REPORTED(xCpr1Star), GEROLAN_REPORTED(yCpr1Star),
        GEROLAN_REPORTED(xCpr2Star), GEROLAN_REPORTED(yCpr2Star), GEROLAN_REPORTED(hFlank0Star),
        GEROLAN_REPORTED(alfaFf0), GEROLAN_REPORTED(dTipEnd1), GEROLAN_REPORTED(dTipEnd2),
        GEROLAN_REPORTED(alfaTipEnd1), GEROLAN_REPORTED(alfaTipEnd2), GEROLAN_REPORTED(dFf1), GEROLAN_REPORTED(dFf2),
        GEROLAN_REPORTED(alfaFf1), GEROLAN_REPORTED(alfaFf2), GEROLAN_REPORTED(pitchAngle1),
        GEROLAN_REPORTED(pitchAngle2), GEROLAN_REPORTED(xlim), GEROLAN_REPORTED(xlim0), GEROLAN_REPORTED(epsAlpha),
        GEROLAN_REPORTED(viewToothHeight),
        // Tip chamfer.
        GEROLAN_REPORTED(xK1), GEROLAN_REPORTED(xK2), GEROLAN_REPORTED(alfaKt1), GEROLAN_REPORTED(alfaKt2),
        GEROLAN_REPORTED(dbK1), GEROLAN_REPORTED(dbK2), GEROLAN_REPORTED(chamfer1Void), GEROLAN_REPORTED(chamfer2Void),
        // Undercut and form diameters.
        GEROLAN_REPORTED(xmin1), GEROLAN_REPORTED(xmin2), GEROLAN_REPORTED(undercut1), GEROLAN_REPORTED(undercut2),
        GEROLAN_REPORTED(dFfFlank1), GEROLAN_REPORTED(dFfFlank2),
        // Protuberance involutes.
        GEROLAN_REPORTED(alfaprt1), GEROLAN_REPORTED(alfaprt2), GEROLAN_REPORTED(dbPr1), GEROLAN_REPORTED(dbPr2),
        GEROLAN_REPORTED(hFlankPr1Star), GEROLAN_REPORTED(hFlankPr2Star), GEROLAN_REPORTED(hFlankPr1),
        GEROLAN_REPORTED(hFlankPr2), GEROLAN_REPORTED(xminPr1), GEROLAN_REPORTED(xminPr2),
        GEROLAN_REPORTED(undercutPr1), GEROLAN_REPORTED(undercutPr2), GEROLAN_REPORTED(dPrStart1),
        GEROLAN_REPORTED(dPrStart2), GEROLAN_REPORTED(dXPr1), GEROLAN_REPORTED(dXPr2), GEROLAN_REPORTED(dTPr1),
        GEROLAN_REPORTED(dTPr2), GEROLAN_REPORTED(protub1Present), GEROLAN_REPORTED(protub2Present),
        GEROLAN_REPORTED(newtonSystem),
        // Backlash.
        control("BacklashMethod", &S::method, MemberEntry::BacklashChoice, ""),
        control("Weakening", &S::weakening, MemberEntry::BacklashChoice, ""),
        control("BacklashTechnology", &S::technology, MemberEntry::BacklashChoice, ""),
        GEROLAN_REPORTED(originalsInForce), GEROLAN_REPORTED(xsuma0), GEROLAN_REPORTED(x1Saved),
        GEROLAN_REPORTED(x2Saved), GEROLAN_REPORTED(aSaved), GEROLAN_REPORTED(xsumaNew), GEROLAN_REPORTED(x1New),
        GEROLAN_REPORTED(x2New), GEROLAN_REPORTED(aNew), GEROLAN_REPORTED(alfawtNew), GEROLAN_REPORTED(aNoBacklash),
        GEROLAN_REPORTED(alfawtNoBacklash), GEROLAN_REPORTED(backlashAngle1), GEROLAN_REPORTED(backlashAngle2),
        // Angle arithmetic.
        GEROLAN_REPORTED(xlimLowReported), GEROLAN_REPORTED(xlimHighReported), GEROLAN_REPORTED(xlim0Reported),
        GEROLAN_REPORTED(dmsDeg), GEROLAN_REPORTED(dmsMin), GEROLAN_REPORTED(dmsSec), GEROLAN_REPORTED(dmsDegText),
        GEROLAN_REPORTED(dmsMinText), GEROLAN_REPORTED(dmsSecText), GEROLAN_REPORTED(dmsValue),
        GEROLAN_REPORTED(dmsError),
        // Main-window entry.
        GEROLAN_REPORTED(inputError), GEROLAN_REPORTED(activeField), GEROLAN_REPORTED(endPressGuard),
        GEROLAN_REPORTED(escPressGuard), GEROLAN_REPORTED(clearPressGuard), GEROLAN_REPORTED(jnEnterHandled),
        GEROLAN_REPORTED(dmsMode), GEROLAN_REPORTED(znMode), GEROLAN_REPORTED(infoText),
        GEROLAN_REPORTED(angleTextOnEnter), GEROLAN_REPORTED(rofMax1Star), GEROLAN_REPORTED(rofMax2Star),
        GEROLAN_REPORTED(znSavedZ1), GEROLAN_REPORTED(znSavedZ2), GEROLAN_REPORTED(znSavedBeta),
        GEROLAN_REPORTED(znSavedBetaText),
        // Starting position, space task and view.
        GEROLAN_START(teethPosition, "RadioGroup1"), GEROLAN_START(facewidth, "Edit1"), GEROLAN_START(nLam, "Edit2"),
        GEROLAN_REPORTED(lamThick), GEROLAN_START(helixHand, "RadioGroup2"), GEROLAN_REPORTED(showContactZone),
        GEROLAN_REPORTED(gammaAxis), GEROLAN_REPORTED(alfaA), GEROLAN_REPORTED(alfaE), GEROLAN_REPORTED(dA1),
        GEROLAN_REPORTED(dE1), GEROLAN_REPORTED(AC), GEROLAN_REPORTED(CE), GEROLAN_REPORTED(pathLengthDegenerate),
        GEROLAN_REPORTED(sw1), GEROLAN_REPORTED(sw2), GEROLAN_REPORTED(halfThick), GEROLAN_REPORTED(positionAngle),
        GEROLAN_REPORTED(contactLineAxialPitch), GEROLAN_REPORTED(contactLineCount), GEROLAN_REPORTED(contactPos),
        GEROLAN_REPORTED(rotationPending), GEROLAN_REPORTED(rotatingLeft), GEROLAN_REPORTED(rotatedSinceStart),
        GEROLAN_REPORTED(pixPerMm), GEROLAN_REPORTED(pixOriginX), GEROLAN_REPORTED(pixOriginY),
        GEROLAN_REPORTED(savingData), GEROLAN_REPORTED(placingWheel), GEROLAN_REPORTED(respacingProtuberance),
        // Settings of the exports and the results.
        control("rimDiameter2", &S::rimDiameter2, MemberEntry::Setting, ""),
        control("exportTolerance", &S::exportTolerance, MemberEntry::Setting, ""),
        control("k1", &S::k1, MemberEntry::Setting, ""), control("k2", &S::k2, MemberEntry::Setting, ""),
        control("DM1", &S::DM1, MemberEntry::Setting, ""), control("DM2", &S::DM2, MemberEntry::Setting, ""),
        control("sanMinStar", &S::sanMinStar, MemberEntry::Setting, ""),
        control("Asne1", &S::Asne1, MemberEntry::Setting, ""), control("Asni1", &S::Asni1, MemberEntry::Setting, ""),
        control("Asne2", &S::Asne2, MemberEntry::Setting, ""), control("Asni2", &S::Asni2, MemberEntry::Setting, ""),
        control("Aae", &S::Aae, MemberEntry::Setting, ""), control("Aai", &S::Aai, MemberEntry::Setting, ""),
        // The design map's ranges and grid.
        control("mapX1Min", &S::mapX1Min, MemberEntry::Setting, ""),
        control("mapX1Max", &S::mapX1Max, MemberEntry::Setting, ""),
        control("mapX2Min", &S::mapX2Min, MemberEntry::Setting, ""),
        control("mapX2Max", &S::mapX2Max, MemberEntry::Setting, ""),
        control("mapNodes", &S::mapNodes, MemberEntry::Setting, ""),
        // The picture.
        control("viewStyle", &S::viewStyle, MemberEntry::PictureSetting, ""),
        control("pictureFrame", &S::pictureFrame, MemberEntry::PictureSetting, ""),
        control("pictureWidth", &S::pictureWidth, MemberEntry::PictureSetting, ""),
        control("pictureHeight", &S::pictureHeight, MemberEntry::PictureSetting, ""),
    };
}

#undef GEROLAN_MAIN
#undef GEROLAN_TOOL
#undef GEROLAN_TOOL_ANGLE
#undef GEROLAN_TOOL_BOX
#undef GEROLAN_FELLOW
#undef GEROLAN_START
#undef GEROLAN_REPORTED

} // namespace

const std::vector<Member>& memberTable() {
    // Built on the first call and not changed afterwards, so pointers to its rows, such as those
    // from findMember, stay valid while the program runs.
    static const std::vector<Member> table = buildTable();
    return table;
}

// Looks for the user's spelling, not the name in code: "ha1*" is found, "ha1Star" is not. The
// search is linear and case-sensitive.
const Member* findMember(std::string_view name) {
    for (const Member& member : memberTable())
        if (member.name == name) return &member;
    // An empty or mistyped name ends here, so callers must check for null before reading the row.
    return nullptr;
}

// The star keeps apart members that differ only by that ending: ha1Star becomes "ha1*" while ha1
// stays "ha1", and both are in the table.
std::string spelledName(std::string_view codeName) {
    constexpr std::string_view star = "Star";
    // The size must be strictly greater, so a name that is just "Star" stays whole instead of
    // shrinking to "*". For "ha1Star", 7 is greater than 4 and the first 7 - 4 = 3 characters are
    // kept.
    if (codeName.size() > star.size() && codeName.ends_with(star))
        return std::string(codeName.substr(0, codeName.size() - star.size())) + "*";
    return std::string(codeName);
}

// The report's visitor calls choiceName on whichever enum a member holds, so an enum type added to
// MemberPointer needs its own overload here, or the report stops compiling.
std::string_view choiceName(BacklashMethod method) { return nameIn<BacklashMethod>(kMethods, method); }
std::string_view choiceName(Weakening weakening) { return nameIn<Weakening>(kWeakenings, weakening); }
std::string_view choiceName(BacklashTechnology technology) { return nameIn<BacklashTechnology>(kTechnologies, technology); }
// Style and frame take their names from the picture settings rather than from a list in this file.
std::string_view choiceName(ViewStyle style) { return viewStyleName(style); }
std::string_view choiceName(PictureFrame frame) { return pictureFrameName(frame); }
// These three undo choiceName for the backlash choices: "ExtraAmc" gives BacklashMethod::ExtraAmc,
// whose name is "ExtraAmc" again.
std::optional<BacklashMethod> methodNamed(std::string_view name) { return valueIn<BacklashMethod>(kMethods, name); }
std::optional<Weakening> weakeningNamed(std::string_view name) { return valueIn<Weakening>(kWeakenings, name); }
std::optional<BacklashTechnology> technologyNamed(std::string_view name) { return valueIn<BacklashTechnology>(kTechnologies, name); }

// Decides by the type of the member pointed to, not by its entry kind, so a member of a choice
// type gets its list however it is set.
std::string choiceNames(const Member& member) {
    if (std::holds_alternative<BacklashMethod S::*>(member.pointer)) return namesIn<BacklashMethod>(kMethods);
    if (std::holds_alternative<Weakening S::*>(member.pointer)) return namesIn<Weakening>(kWeakenings);
    if (std::holds_alternative<BacklashTechnology S::*>(member.pointer)) return namesIn<BacklashTechnology>(kTechnologies);
    // Written out by hand, as is the frame's list below, so a change to the names in the picture
    // settings has to be repeated here.
    if (std::holds_alternative<ViewStyle S::*>(member.pointer)) return "classic|outline";
    if (std::holds_alternative<PictureFrame S::*>(member.pointer)) return "window|home|mesh";
    // Numbers, flags and texts have no fixed set of names, so an empty result also tells the
    // caller that the member is not a choice.
    return {};
}

} // namespace gerolan
