// Starting position of the mesh, the tooth thicknesses it needs, and the space task's entries.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

inline constexpr std::uint16_t kNoMainField = 22;
// More contact lines than this are never inside a zone of contact of a real gear.
inline constexpr std::int32_t kMostContactLines = 10000;

enum TeethPosition : std::uint16_t { BasicPosition1 = 0, BasicPosition2 = 1, StartingPoint = 2, PitchPoint = 3, EndPoint = 4 };

// Arc tooth thickness on diameter d: s1(d) of the pinion and s2(d) of the wheel (mm).
double pinionThickness(GearPairState& s, double d);
double wheelThickness(GearPairState& s, double d);
// sw1, sw2: the thicknesses on the working pitch circles (the internal wheel's space width).
void updatePitchThicknesses(GearPairState& s);

// The angles and diameters of the points A and E, AC and CE (or the path length of the coaxial
// pair), then meshPosition and gammaAxis for teethPosition, and the display signs of the three
// angles, written to Label13..Label15 of the starting-position window.
void computeStartingPosition(GearPairState& s);

// True when the working pitch circles lie on the active profiles, so the pitch point can be shown.
bool pitchPointReachable(const GearPairState& s);
// RadioGroup1Click: the chosen item, replaced by "Starting point" when the pitch point cannot be
// shown; computes the position, clears rotatedSinceStart and redraws. Returns the item in force.
std::uint16_t choosePosition(GearPairState& s, std::uint16_t item);

// contactLineAxialPitch and contactLineCount for the facewidth and the path of contact;
// `absolutePath` takes the coaxial pair's path length without its sign.
void computeContactLines(GearPairState& s, bool absolutePath);

// The task buttons: "Space" (true) or "Plane".
void taskChosen(GearPairState& s, bool space);
// CheckBox1Click: the zone of contact on or off.
void contactZoneSwitched(GearPairState& s, bool shown);
// Edit1 of the starting-position window: the facewidth. Returns false when refused.
bool facewidthEntry(GearPairState& s, std::string_view text);
// Edit2: the number of plates. Returns false when refused (nLam keeps its value).
bool platesEntry(GearPairState& s, std::string_view text);
// RadioGroup2Click: "prava" for a right-handed pinion helix, "leva" otherwise.
void helixHandChosen(GearPairState& s, bool rightHanded);

// The path length A to E of the coaxial pair as the meshing-parameters window computes it.
double coaxialPathLength(const GearPairState& s);
// Fills the meshing-parameters window's labels (key F1 in the starting-position window).
void fillMeshingParameters(GearPairState& s);

} // namespace gerolan
