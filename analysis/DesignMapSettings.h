// The settings of the design map and of the least tip thickness: their entries and the frame of the map they give.
#pragma once

#include <string>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

// The nodes along each axis while mapNodes is 0, and the range of a node count that is typed.
inline constexpr int kAutomaticMapNodes = 201;
inline constexpr int kFewestMapNodes = 2;
inline constexpr int kMostMapNodes = 1001;
// How far a bound of the map may lie from 0, and how far an automatic range reaches either side
// of the pair's coefficient.
inline constexpr double kMapBoundLimit = 10;
inline constexpr double kAutomaticMapReach = 1;
// The narrowest range a map covers: its boundaries are placed to a millionth.
inline constexpr double kNarrowestMapRange = 1e-3;

// The settings that a design map uses, named as the command line spells them.
enum class MapSetting { X1Min, X1Max, X2Min, X2Max, Nodes };

// sanMin*: a number from 0 to 1. A refused text shows its message and keeps the setting.
bool leastTipThicknessEntry(GearPairState& s, std::string_view text);
// A bound of the map (a number within +-kMapBoundLimit) or the node count (0, or a whole number
// from kFewestMapNodes to kMostMapNodes). Refused the same way.
bool mapSettingEntry(GearPairState& s, MapSetting setting, std::string_view text);

// The grid a design map covers: x1 across, x2 up, `nodes` along each axis.
struct MapFrame {
    double x1Min = 0, x1Max = 0, x2Min = 0, x2Max = 0;
    int nodes = 0;
    // Why no map can be drawn for these settings (a range that is empty or reversed); empty when it can.
    std::string problem;
};

// The frame of the pair's settings, the automatic ranges and count resolved.
MapFrame mapFrame(const GearPairState& s);

} // namespace gerolan
