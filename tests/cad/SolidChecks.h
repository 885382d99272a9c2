// Measures of a solid for the tests: its volume, its parts, and how near its section at a height
// passes to the section's points turned there.
#pragma once

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepExtrema_ExtPF.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "cad/GearSection.h"
#include "cad/HelixTurn.h"

namespace gerolan::checks {

// The volume by adaptive Gauss-Kronrod integration over the faces to 1e-8 relative (on the
// flanks of a helical gear an integration to 1e-6 is off by 1e-6 itself; the fixed-order
// integration by some 1e-5).
inline double volumeOf(const TopoDS_Shape& shape) {
    GProp_GProps properties;
    BRepGProp::VolumePropertiesGK(shape, properties, 1e-8, Standard_True);
    return properties.Mass();
}

inline int countOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
    int count = 0;
    for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) ++count;
    return count;
}

// The flanks of a solid: its faces other than the planes across the axis. The section of the
// solid at a height z is the set of their points at that z, so a point at height z lies on the
// section where it lies on a flank.
class Flanks {
public:
    explicit Flanks(const TopoDS_Shape& solid) {
        for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
            const TopoDS_Face& face = TopoDS::Face(e.Current());
            if (isEndPlane(face)) continue;
            // The extrema keep the address of their own surface: set up in place.
            Flank& flank = flanks_.emplace_back();
            flank.face = face;
            BRepBndLib::Add(face, flank.box);
            flank.extrema.Initialize(face, Extrema_ExtFlag_MIN);
        }
    }

    std::size_t size() const { return flanks_.size(); }

    // The distance from p to the nearest flank.
    double distance(const gp_Pnt& p) {
        Bnd_Box around;
        around.Add(p);
        std::vector<std::pair<double, Flank*>> candidates;
        for (Flank& flank : flanks_) candidates.emplace_back(flank.box.Distance(around), &flank);
        std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(p).Vertex();
        double best = std::numeric_limits<double>::infinity();
        for (const auto& [boxDistance, flank] : candidates) {
            if (boxDistance > best) break;
            best = std::fmin(best, distanceTo(vertex, *flank));
        }
        return best;
    }

private:
    struct Flank {
        TopoDS_Face face;
        Bnd_Box box;
        BRepExtrema_ExtPF extrema;
    };

    static bool isEndPlane(const TopoDS_Face& face) {
        const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
        return !plane.IsNull() && plane->Axis().Direction().IsParallel(gp::DZ(), 1e-12);
    }

    // On the face, or on its boundary where the nearest point is there.
    static double distanceTo(const TopoDS_Vertex& vertex, Flank& flank) {
        flank.extrema.Perform(vertex, flank.face);
        double best = std::numeric_limits<double>::infinity();
        if (flank.extrema.IsDone())
            for (int k = 1; k <= flank.extrema.NbExt(); ++k) best = std::fmin(best, std::sqrt(flank.extrema.SquareDistance(k)));
        if (best > 1e-9) best = std::fmin(best, BRepExtrema_DistShapeShape(vertex, flank.face).Value());
        return best;
    }

    std::deque<Flank> flanks_;
};

// The largest distance from every `every`-th point of the section, turned to height z, to the
// solid's section there.
inline double largestDistanceAtHeight(Flanks& flanks, const GearSection& section, const HelixTurn& turn, double z, int every = 1) {
    double largest = 0;
    int index = 0;
    for (const OutlinePiece& piece : section.pieces) {
        for (const Point2& p : piece.points) {
            if (index++ % every != 0) continue;
            const Point2 t = turnedPoint(turn, section.centre, p, z);
            largest = std::fmax(largest, flanks.distance(gp_Pnt(t.x, t.y, z)));
        }
    }
    return largest;
}

} // namespace gerolan::checks
