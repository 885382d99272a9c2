// The settings of the design map and of the least tip thickness: their entries and the frame of the map they give.
#include "analysis/DesignMapSettings.h"

#include <cmath>

#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

namespace {

// Returns false so that an entry can show its message and leave in one statement, before it has
// stored anything.
bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

// Gives a reference so that one assignment in mapSettingEntry serves all the bounds. The return
// after the switch covers a value outside the enumeration.
double& member(GearPairState& s, MapSetting setting) {
    switch (setting) {
    case MapSetting::X1Min: return s.mapX1Min;
    case MapSetting::X1Max: return s.mapX1Max;
    case MapSetting::X2Min: return s.mapX2Min;
    case MapSetting::X2Max: return s.mapX2Max;
    case MapSetting::Nodes: return s.mapNodes;
    }
    return s.mapNodes;
}

const char* nameOf(MapSetting setting) {
    switch (setting) {
    case MapSetting::X1Min: return "mapX1Min";
    case MapSetting::X1Max: return "mapX1Max";
    case MapSetting::X2Min: return "mapX2Min";
    case MapSetting::X2Max: return "mapX2Max";
    case MapSetting::Nodes: return "mapNodes";
    }
    return "";
}

bool nodeCountEntry(GearPairState& s, std::string_view text) {
    const auto value = readWholeNumber(text);
    // 0 passes as the automatic count and is stored as 0; mapFrame replaces it later. 1 is
    // refused, because a grid needs two nodes to have an edge.
    if (!value || (*value != 0 && (*value < kFewestMapNodes || *value > kMostMapNodes)))
        return refuse(s, "The design map's nodes per axis mapNodes must be 0 (" + std::to_string(kAutomaticMapNodes) +
                             ") or a whole number from " + std::to_string(kFewestMapNodes) + " to " +
                             std::to_string(kMostMapNodes) + ".");
    s.mapNodes = *value;
    return true;
}

struct Range {
    double min, max;
};

// Both bounds 0: the coefficient in force +- kAutomaticMapReach.
Range resolved(double min, double max, double own) {
    // Only both bounds at 0 mean automatic: 0 to 0.8 is taken as typed, while 0 and 0 with a
    // coefficient of 0.3 give -0.7 to 1.3.
    if (min == 0 && max == 0) return {own - kAutomaticMapReach, own + kAutomaticMapReach};
    return {min, max};
}

std::string rangeProblem(const char* axis, Range range) {
    // An empty text means the range is usable. The signed difference catches both faults at once:
    // 0.5 to 0.2 gives -0.3, which is below the least width just as 0 is.
    if (range.max - range.min >= kNarrowestMapRange) return {};
    // The axis is "X1" or "X2": whole, it completes the setting names, and its digit alone names
    // the coefficient.
    return std::string("The design map's range of ") + axis + " from " + fixed(range.min, 6) + " to " +
           fixed(range.max, 6) + (range.max < range.min ? " is reversed" : " is empty or narrower than " + fixed(kNarrowestMapRange, 3)) +
           ": set map" + axis + "Min below map" + axis + "Max (both 0 for x" + (axis[1] == '1' ? "1" : "2") + " +- 1).";
}

} // namespace

bool leastTipThicknessEntry(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    // The finiteness test is needed because a NaN would pass both range comparisons.
    if (!value || !std::isfinite(*value) || *value < 0 || *value > 1)
        return refuse(s, "The least normal tip thickness sanMin* must be a number from 0 to 1 (a share of mn).");
    s.sanMinStar = *value;
    return true;
}

bool mapSettingEntry(GearPairState& s, MapSetting setting, std::string_view text) {
    // The node count has its own rule and must branch off before the bound limit is applied.
    if (setting == MapSetting::Nodes) return nodeCountEntry(s, text);
    const auto value = readNumber(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kMapBoundLimit)
        return refuse(s, std::string("The design map's bound ") + nameOf(setting) + " must be a number from " +
                             fixed(-kMapBoundLimit, 0) + " to " + fixed(kMapBoundLimit, 0) + ".");
    // The two bounds of an axis arrive one at a time, so their order is not compared here;
    // mapFrame judges the pair once both are resolved.
    member(s, setting) = *value;
    return true;
}

MapFrame mapFrame(const GearPairState& s) {
    const Range x1 = resolved(s.mapX1Min, s.mapX1Max, s.x1);
    const Range x2 = resolved(s.mapX2Min, s.mapX2Max, s.x2);
    MapFrame frame{x1.min, x1.max, x2.min, x2.max,
                   s.mapNodes == 0 ? kAutomaticMapNodes : static_cast<int>(s.mapNodes), {}};
    // Only one problem is reported, that of x1 first. The frame is returned with its ranges filled
    // in either way, so callers must look at problem before using it.
    frame.problem = rangeProblem("X1", x1);
    if (frame.problem.empty()) frame.problem = rangeProblem("X2", x2);
    return frame;
}

} // namespace gerolan
