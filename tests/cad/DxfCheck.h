// The properties every exported drawing must have, checked on the file as dxflib reads it back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/DxfWriter.h"
#include "tests/cad/DxfReadBack.h"
#include "tests/cad/OutlineDistance.h"

namespace gerolan::dxftest {

inline constexpr double kSameGeneratedPoint = 1e-12;  // mm

// One gear's closed outline: on its layer, closed, its vertices on the tooth's curves and its
// chords within the export tolerance of them, no repeated point, no edge that turns straight back,
// no crossing, one root-space centre per tooth, counter-clockwise, of an area between the root and
// tip circles.
inline void expectSoundOutline(const GearPairState& s, const DrawingReader& drawing, int gear, double rimDiameter,
                               bool measured) {
    const bool pinion = gear == 1;
    const std::string name = pinion ? "pinion" : "wheel";
    const auto outlines = drawing.polylinesOn(pinion ? kPinionLayer : kWheelLayer);
    ASSERT_EQ(outlines.size(), 1u) << name;
    const ReadPolyline& outline = *outlines[0];
    EXPECT_EQ(outline.flags & 1, 1) << name << ": the polyline is closed";
    const std::vector<Point2>& v = outline.vertices;
    ASSERT_GE(v.size(), 3u) << name;

    const GeneratedPoints generated(s, gear);
    int rootCentres = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point2 a = v[i], b = v[(i + 1) % v.size()], c = v[(i + 2) % v.size()];
        rootCentres += generated.rootCentre(a, kSameGeneratedPoint) ? 1 : 0;
        const Point2 in{b.x - a.x, b.y - a.y}, out{c.x - b.x, c.y - b.y};
        ASSERT_GT(std::hypot(in.x, in.y), 1e-9) << name << ": zero-length edge after vertex " << i;
        const bool straightBack = in.x * out.x + in.y * out.y < 0 &&
                                  std::fabs(in.x * out.y - in.y * out.x) <= 1e-9 * std::hypot(in.x, in.y) * std::hypot(out.x, out.y);
        ASSERT_FALSE(straightBack) << name << ": the outline turns back at vertex " << (i + 1) % v.size();
    }
    // Measured against the same gear generated far more densely: every chord within the
    // tolerance of the tooth, every vertex on it.
    if (measured) {
        const std::vector<Point2> dense = outlinetest::denseOutline(s, gear, rimDiameter);
        EXPECT_LE(outlinetest::OutlineDistance(v).largestFrom(dense), s.exportTolerance) << name;
        EXPECT_LE(outlinetest::OutlineDistance(dense).largestFrom(v), s.exportTolerance / 8) << name;
    }
    const double z = std::fabs(pinion ? s.z1 : s.z2);
    EXPECT_EQ(generated.teeth(), static_cast<int>(z)) << name;
    EXPECT_EQ(rootCentres, static_cast<int>(z)) << name << ": one root-space centre per tooth";
    const auto crossing = firstCrossing(v);
    EXPECT_FALSE(crossing) << name << ": edges " << crossing->first << " and " << crossing->second << " meet";

    // The toothed region lies between the root and the tip circle.
    const double area = signedArea(v);
    const double rootArea = kPi * std::pow((pinion ? s.df1 : s.df2) / 2, 2);
    const double tipArea = kPi * std::pow((pinion ? s.da1 : s.da2) / 2, 2);
    EXPECT_GT(area, std::min(rootArea, tipArea)) << name << ": counter-clockwise, beyond the smaller circle";
    EXPECT_LT(area, std::max(rootArea, tipArea)) << name;
}

// The circles of one gear at its centre: reference, base, tip, root, form; the rim circle of an
// internal wheel on the wheel's own layer.
inline void expectCircles(const GearPairState& s, const DrawingReader& drawing, int gear, double rimDiameter) {
    const bool pinion = gear == 1;
    const Point2 centre = pinion ? Point2{0, 0} : Point2{0, s.aUsed};
    const double diameters[] = {pinion ? s.d1 : s.d2, pinion ? s.db1 : s.db2, pinion ? s.da1 : s.da2,
                                pinion ? s.df1 : s.df2, pinion ? s.dFf1 : s.dFf2};
    const auto circles = drawing.circlesOn(pinion ? kPinionCirclesLayer : kWheelCirclesLayer);
    ASSERT_EQ(circles.size(), std::size(diameters));
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(circles[i]->centre, centre);
        EXPECT_EQ(circles[i]->radius, std::fabs(diameters[i]) / 2) << "circle " << i << " of gear " << gear;
    }
    const auto rim = drawing.circlesOn(pinion ? kPinionLayer : kWheelLayer);
    if (!pinion && s.pairKind == 2) {
        ASSERT_EQ(rim.size(), 1u) << "the rim of the internal wheel";
        EXPECT_EQ(rim[0]->radius, rimDiameter / 2);
        EXPECT_EQ(rim[0]->centre, centre);
    } else {
        EXPECT_TRUE(rim.empty()) << "no rim on gear " << gear;
    }
}

// The whole drawing: R12, the four layers, both gears; `measured`: their outlines also against
// the gear generated far more densely.
inline void expectSoundDrawing(const GearPairState& s, const DrawingReader& drawing, double rimDiameter,
                               bool measured = true) {
    EXPECT_EQ(drawing.version, "AC1009");
    for (const char* layer : {kPinionLayer, kWheelLayer, kPinionCirclesLayer, kWheelCirclesLayer})
        EXPECT_NE(std::find(drawing.layers.begin(), drawing.layers.end(), layer), drawing.layers.end()) << layer;
    EXPECT_EQ(drawing.polylines.size(), 2u);
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear == 1 ? "pinion" : "wheel");
        expectSoundOutline(s, drawing, gear, rimDiameter, measured);
        expectCircles(s, drawing, gear, rimDiameter);
    }
}

} // namespace gerolan::dxftest
