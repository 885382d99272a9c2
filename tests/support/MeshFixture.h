// Test helpers for the mesh: the start pair recomputed, a recording painter and a recording tooth sink.
#pragma once

#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "core/StartUp.h"
#include "profile/MeshComposition.h"
#include "view/ViewState.h"

namespace gerolan {

// The main window's start pair (25/47 teeth, module 4, spur, 20°), recomputed, with the home view.
inline void setStartPair(GearPairState& s, View& view) {
    s.view = &view;
    setMainWindowStartValues(s);
    recomputeGeometry(s);
    computeContactRatio(s);
    resetView(s);
}

// Recompute after changing the pair, with the centre distance in use following it (as the
// return to zero backlash of the refresh does).
inline void recomputePair(GearPairState& s) {
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    computeContactRatio(s);
}

inline void setHelix(GearPairState& s, double degrees) {
    s.betaDeg = degrees;
    s.beta = degrees * kPi / 180;
    recomputePair(s);
}

// Records the drawing steps as short words.
class RecordingPainter : public MeshPainter {
public:
    std::vector<std::string> steps;
    void drawInternalFrame(GearPairState&) override { steps.push_back("internal frame"); }
    void drawExternalFrame(GearPairState&) override { steps.push_back("external frame"); }
    void drawPinionCircles(GearPairState&) override { steps.push_back("pinion circles"); }
    void drawContactZone(GearPairState&) override { steps.push_back("contact zone"); }
    void drawToothSegment(GearPairState&, ToothSegment segment, const PixelPoints& points) override {
        static const char* names[] = {"protuberance", "involute", "chamfer", "fillet", "root"};
        steps.push_back(std::string(names[static_cast<int>(segment)]) + " " + std::to_string(points.x[0].size()));
    }
};

// Keeps a copy of every placed tooth.
class RecordingSink : public PlacedToothSink {
public:
    struct Tooth {
        int gear;
        int k;
        ToothPoints points;
    };
    std::vector<Tooth> teeth;
    void toothPlaced(const GearPairState&, int gear, int k, const ToothPoints& points) override {
        teeth.push_back({gear, k, points});
    }
    std::vector<const Tooth*> ofGear(int gear) const {
        std::vector<const Tooth*> out;
        for (const Tooth& t : teeth)
            if (t.gear == gear) out.push_back(&t);
        return out;
    }
};

} // namespace gerolan
