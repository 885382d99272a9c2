// The solid of one gear: its transverse section carried across the facewidth, turned by the helix.
#include "cad/GearSolid.h"

#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "cad/HelixSpline.h"
#include "cad/PieceCurve.h"
#include "cad/PieceCurves.h"

namespace gerolan {

namespace {

const double kTolerance = Precision::Confusion();

double signedArea(const GearSection& section) {
    double twice = 0;
    for (const OutlinePiece& piece : section.pieces)
        for (std::size_t i = 1; i < piece.points.size(); ++i)
            twice += piece.points[i - 1].x * piece.points[i].y - piece.points[i].x * piece.points[i - 1].y;
    return twice / 2;
}

void checkClosedChain(const GearSection& section) {
    if (section.pieces.empty()) throw std::invalid_argument("the section has no pieces");
    for (std::size_t i = 0; i < section.pieces.size(); ++i) {
        const OutlinePiece& before = section.pieces[(i + section.pieces.size() - 1) % section.pieces.size()];
        const OutlinePiece& piece = section.pieces[i];
        if (before.points.empty() || piece.points.empty() || !(before.points.back() == piece.points.front()))
            throw std::invalid_argument("the pieces of the section are not joined");
    }
}

// The sine of the turn from chord i - 1 to chord i of the points (at point i).
double turnAt(const std::vector<Point2>& p, std::size_t i) {
    const double ax = p[i].x - p[i - 1].x, ay = p[i].y - p[i - 1].y;
    const double bx = p[i + 1].x - p[i].x, by = p[i + 1].y - p[i].y;
    return (ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

// A chord at the end of a piece that bends the other way, and far more sharply, than the piece
// next to it: where one generated curve meets the next at an angle.
bool cornerAt(double endTurn, double innerTurn) {
    constexpr double kSharper = 4;
    return endTurn * innerTurn < 0 && std::fabs(endTurn) > kSharper * std::fabs(innerTurn);
}

// The pieces with such end chords taken off as lines of their own, so that one corner does not
// force a whole piece onto the interpolating curve of all its points. Each run still starts
// where the one before ends.
std::vector<OutlinePiece> smoothRuns(const std::vector<OutlinePiece>& pieces) {
    std::vector<OutlinePiece> runs;
    runs.reserve(pieces.size());
    for (const OutlinePiece& piece : pieces) {
        const std::vector<Point2>& p = piece.points;
        const std::size_t n = p.size();
        const bool first = n >= 5 && cornerAt(turnAt(p, 1), turnAt(p, 2));
        const bool last = n >= 5 && cornerAt(turnAt(p, n - 2), turnAt(p, n - 3));
        const std::size_t begin = first ? 1 : 0, end = last ? n - 2 : n - 1;
        if (first) runs.push_back({piece.kind, piece.tooth, {p[0], p[1]}});
        runs.push_back({piece.kind, piece.tooth, {p.begin() + static_cast<std::ptrdiff_t>(begin), p.begin() + static_cast<std::ptrdiff_t>(end) + 1}});
        if (last) runs.push_back({piece.kind, piece.tooth, {p[n - 2], p[n - 1]}});
    }
    return runs;
}

// The curves of the outline, counter-clockwise about the inside of the toothing.
std::vector<Handle(Geom2d_BSplineCurve)> outlineCurves(const GearSection& section) {
    checkClosedChain(section);
    std::vector<Handle(Geom2d_BSplineCurve)> curves = pieceCurves(smoothRuns(section.pieces), section.centre, fitTolerance(section.tolerance));
    if (signedArea(section) < 0) {
        std::vector<Handle(Geom2d_BSplineCurve)> reversed(curves.rbegin(), curves.rend());
        for (Handle(Geom2d_BSplineCurve)& curve : reversed) curve = Handle(Geom2d_BSplineCurve)::DownCast(curve->Reversed());
        return reversed;
    }
    return curves;
}

double farthestReach(const GearSection& section) {
    double reach = 0;
    for (const OutlinePiece& piece : section.pieces)
        for (const Point2& p : piece.points) reach = std::fmax(reach, std::hypot(p.x - section.centre.x, p.y - section.centre.y));
    return reach;
}

TColStd_Array1OfReal realArray(const std::vector<double>& values) {
    TColStd_Array1OfReal array(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) array(static_cast<int>(k) + 1) = values[k];
    return array;
}

TColStd_Array1OfInteger integerArray(const std::vector<int>& values) {
    TColStd_Array1OfInteger array(1, static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) array(static_cast<int>(k) + 1) = values[k];
    return array;
}

// The curve of the section carried along the helix: pole (i, j) is section pole i turned by
// rotation pole j, at height pole j.
Handle(Geom_BSplineSurface) helicalSurface(const Geom2d_BSplineCurve& curve, const HelixSpline& helix, Point2 centre) {
    const int nu = curve.NbPoles(), nv = static_cast<int>(helix.rotations.size());
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    for (int i = 1; i <= nu; ++i) {
        const double x = curve.Pole(i).X() - centre.x, y = curve.Pole(i).Y() - centre.y;
        for (int j = 1; j <= nv; ++j) {
            const Point2 r = helix.rotations[static_cast<std::size_t>(j - 1)];
            poles(i, j) = gp_Pnt(centre.x + x * r.x - y * r.y, centre.y + x * r.y + y * r.x, helix.heights[static_cast<std::size_t>(j - 1)]);
        }
    }
    TColStd_Array1OfReal uKnots(1, curve.NbKnots());
    TColStd_Array1OfInteger uMultiplicities(1, curve.NbKnots());
    curve.Knots(uKnots);
    curve.Multiplicities(uMultiplicities);
    return new Geom_BSplineSurface(poles, uKnots, realArray(helix.knots), uMultiplicities,
                                   integerArray(helix.multiplicities), curve.Degree(), helix.degree);
}

// The boundary curve of a surface along u at pole row j, or along v at pole column i.
Handle(Geom_BSplineCurve) uBoundary(const Geom_BSplineSurface& surface, int j) {
    TColgp_Array1OfPnt poles(1, surface.NbUPoles());
    for (int i = 1; i <= surface.NbUPoles(); ++i) poles(i) = surface.Pole(i, j);
    TColStd_Array1OfReal knots(1, surface.NbUKnots());
    TColStd_Array1OfInteger multiplicities(1, surface.NbUKnots());
    surface.UKnots(knots);
    surface.UMultiplicities(multiplicities);
    return new Geom_BSplineCurve(poles, knots, multiplicities, surface.UDegree());
}

Handle(Geom_BSplineCurve) vBoundary(const Geom_BSplineSurface& surface, int i) {
    TColgp_Array1OfPnt poles(1, surface.NbVPoles());
    for (int j = 1; j <= surface.NbVPoles(); ++j) poles(j) = surface.Pole(i, j);
    TColStd_Array1OfReal knots(1, surface.NbVKnots());
    TColStd_Array1OfInteger multiplicities(1, surface.NbVKnots());
    surface.VKnots(knots);
    surface.VMultiplicities(multiplicities);
    return new Geom_BSplineCurve(poles, knots, multiplicities, surface.VDegree());
}

// A curve of the 3-D space lying in a plane z = const, as the curve of that plane's (x, y).
Handle(Geom2d_BSplineCurve) planeCurve(const Geom_BSplineCurve& curve) {
    TColgp_Array1OfPnt2d poles(1, curve.NbPoles());
    for (int i = 1; i <= curve.NbPoles(); ++i) poles(i) = gp_Pnt2d(curve.Pole(i).X(), curve.Pole(i).Y());
    TColStd_Array1OfReal knots(1, curve.NbKnots());
    TColStd_Array1OfInteger multiplicities(1, curve.NbKnots());
    curve.Knots(knots);
    curve.Multiplicities(multiplicities);
    return new Geom2d_BSplineCurve(poles, knots, multiplicities, curve.Degree());
}

Handle(Geom2d_Line) isoLine(double u, double v, bool alongU) {
    return new Geom2d_Line(gp_Pnt2d(u, v), alongU ? gp_Dir2d(1, 0) : gp_Dir2d(0, 1));
}

// The two end planes, their (u, v) the (x, y) of the mesh frame.
struct EndFaces {
    TopoDS_Face bottom, top;
    Handle(Geom_Plane) bottomPlane, topPlane;
};

EndFaces endFaces(const BRep_Builder& builder, double facewidth) {
    EndFaces ends;
    ends.bottomPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()));
    ends.topPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, facewidth), gp::DZ(), gp::DX()));
    builder.MakeFace(ends.bottom, ends.bottomPlane, kTolerance);
    builder.MakeFace(ends.top, ends.topPlane, kTolerance);
    return ends;
}

TopoDS_Vertex vertexAt(const BRep_Builder& builder, const gp_Pnt& p) {
    TopoDS_Vertex vertex;
    builder.MakeVertex(vertex, p, kTolerance);
    return vertex;
}

// The edge on `curve` from parameter `first` at `start` to `last` at `end`.
TopoDS_Edge edgeBetween(const BRep_Builder& builder, const Handle(Geom_Curve)& curve, double first, double last,
                        const TopoDS_Vertex& start, const TopoDS_Vertex& end) {
    TopoDS_Edge edge;
    builder.MakeEdge(edge, curve, kTolerance);
    builder.Add(edge, start.Oriented(TopAbs_FORWARD));
    builder.Add(edge, end.Oriented(TopAbs_REVERSED));
    builder.Range(edge, first, last);
    return edge;
}

TopoDS_Edge edgeAlong(const BRep_Builder& builder, const Handle(Geom_BSplineCurve)& curve, const TopoDS_Vertex& start,
                      const TopoDS_Vertex& end) {
    return edgeBetween(builder, curve, curve->FirstParameter(), curve->LastParameter(), start, end);
}

// The lateral faces of one closed outline and the edges of its ends, in order along it.
struct CarriedOutline {
    std::vector<TopoDS_Face> sides;
    std::vector<TopoDS_Edge> bottomEdges, topEdges;
};

// Carries the outline along the helix. The sides' natural normals point away from the inside
// of the counter-clockwise outline.
CarriedOutline carryOutline(const BRep_Builder& builder, const std::vector<Handle(Geom2d_BSplineCurve)>& curves,
                            const HelixSpline& helix, Point2 centre, const EndFaces& ends, double facewidth) {
    const std::size_t n = curves.size();
    std::vector<Handle(Geom_BSplineSurface)> surfaces(n);
    CarriedOutline carried;
    carried.sides.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        surfaces[i] = helicalSurface(*curves[i], helix, centre);
        builder.MakeFace(carried.sides[i], surfaces[i], kTolerance);
    }
    // Vertices and the rising edges at the start of every piece; a piece ends where the next starts.
    const int top = surfaces.front()->NbVPoles();
    std::vector<TopoDS_Vertex> lower(n), upper(n);
    std::vector<TopoDS_Edge> rising(n);
    for (std::size_t i = 0; i < n; ++i) {
        lower[i] = vertexAt(builder, surfaces[i]->Pole(1, 1));
        upper[i] = vertexAt(builder, surfaces[i]->Pole(1, top));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = (i + n - 1) % n;
        rising[i] = edgeAlong(builder, vBoundary(*surfaces[i], 1), lower[i], upper[i]);
        builder.UpdateEdge(rising[i], isoLine(surfaces[i]->UKnot(1), 0, false), carried.sides[i], kTolerance);
        const Geom_BSplineSurface& previous = *surfaces[before];
        builder.UpdateEdge(rising[i], isoLine(previous.UKnot(previous.NbUKnots()), 0, false), carried.sides[before], kTolerance);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const Handle(Geom_BSplineCurve) bottomCurve = uBoundary(*surfaces[i], 1), topCurve = uBoundary(*surfaces[i], top);
        TopoDS_Edge bottom = edgeAlong(builder, bottomCurve, lower[i], lower[next]);
        TopoDS_Edge upperEdge = edgeAlong(builder, topCurve, upper[i], upper[next]);
        builder.UpdateEdge(bottom, isoLine(0, 0, true), carried.sides[i], kTolerance);
        builder.UpdateEdge(bottom, planeCurve(*bottomCurve), ends.bottom, kTolerance);
        builder.UpdateEdge(upperEdge, isoLine(0, facewidth, true), carried.sides[i], kTolerance);
        builder.UpdateEdge(upperEdge, planeCurve(*topCurve), ends.top, kTolerance);
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        builder.Add(wire, bottom);
        builder.Add(wire, rising[next]);
        builder.Add(wire, upperEdge.Reversed());
        builder.Add(wire, rising[i].Reversed());
        wire.Closed(Standard_True);
        builder.Add(carried.sides[i], wire);
        carried.bottomEdges.push_back(bottom);
        carried.topEdges.push_back(upperEdge);
    }
    return carried;
}

// The closed wire of the edges in order, or backwards along them.
TopoDS_Wire wireOf(const BRep_Builder& builder, const std::vector<TopoDS_Edge>& edges, bool reversed) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    if (reversed)
        for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) builder.Add(wire, edge->Reversed());
    else
        for (const TopoDS_Edge& edge : edges) builder.Add(wire, edge);
    wire.Closed(Standard_True);
    return wire;
}

// The rim cylinder of an internal wheel: its face (normal outwards) and its two circles.
struct Rim {
    TopoDS_Face face;
    TopoDS_Edge bottom, top;
};

Rim carryRim(const BRep_Builder& builder, Point2 centre, double radius, const EndFaces& ends, double facewidth) {
    Rim rim;
    const gp_Ax3 axis(gp_Pnt(centre.x, centre.y, 0), gp::DZ(), gp::DX());
    Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(axis, radius);
    builder.MakeFace(rim.face, cylinder, kTolerance);
    const TopoDS_Vertex lower = vertexAt(builder, gp_Pnt(centre.x + radius, centre.y, 0));
    const TopoDS_Vertex upper = vertexAt(builder, gp_Pnt(centre.x + radius, centre.y, facewidth));
    Handle(Geom_Circle) bottomCircle = new Geom_Circle(axis.Ax2(), radius);
    Handle(Geom_Circle) topCircle = new Geom_Circle(gp_Ax2(gp_Pnt(centre.x, centre.y, facewidth), gp::DZ(), gp::DX()), radius);
    constexpr double turnAngle = 2 * std::numbers::pi;
    rim.bottom = edgeBetween(builder, bottomCircle, 0, turnAngle, lower, lower);
    rim.top = edgeBetween(builder, topCircle, 0, turnAngle, upper, upper);
    const TopoDS_Edge seam = edgeBetween(builder, new Geom_Line(gp_Pnt(centre.x + radius, centre.y, 0), gp::DZ()), 0, facewidth, lower, upper);
    const Handle(Geom2d_Circle) planeCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(centre.x, centre.y), gp_Dir2d(1, 0)), radius);
    builder.UpdateEdge(rim.bottom, isoLine(0, 0, true), rim.face, kTolerance);
    builder.UpdateEdge(rim.bottom, planeCircle, ends.bottom, kTolerance);
    builder.UpdateEdge(rim.top, isoLine(0, facewidth, true), rim.face, kTolerance);
    builder.UpdateEdge(rim.top, planeCircle, ends.top, kTolerance);
    // Forward the seam rises at u = 2·pi, reversed it falls at u = 0.
    builder.UpdateEdge(seam, isoLine(turnAngle, 0, false), isoLine(0, 0, false), rim.face, kTolerance);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, rim.bottom);
    builder.Add(wire, seam);
    builder.Add(wire, rim.top.Reversed());
    builder.Add(wire, seam.Reversed());
    wire.Closed(Standard_True);
    builder.Add(rim.face, wire);
    return rim;
}

TopoDS_Solid solidOf(const BRep_Builder& builder, const std::vector<TopoDS_Face>& faces) {
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const TopoDS_Face& face : faces) builder.Add(shell, face);
    shell.Closed(Standard_True);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

} // namespace

TopoDS_Solid gearSolid(const GearSection& section, double facewidth, const HelixTurn& turn) {
    if (!(facewidth > 0)) throw std::invalid_argument("the facewidth is not positive");
    const std::vector<Handle(Geom2d_BSplineCurve)> curves = outlineCurves(section);
    const double rimRadius = section.rimDiameter ? std::fabs(*section.rimDiameter) / 2 : 0;
    const HelixSpline helix = helixSpline(turn, facewidth, std::fmax(farthestReach(section), rimRadius), kHelixTolerance);
    const BRep_Builder builder;
    EndFaces ends = endFaces(builder, facewidth);
    CarriedOutline toothing = carryOutline(builder, curves, helix, section.centre, ends, facewidth);
    const bool ring = section.rimDiameter.has_value();
    std::vector<TopoDS_Face> faces;
    faces.reserve(toothing.sides.size() + 3);
    for (const TopoDS_Face& side : toothing.sides) faces.push_back(ring ? TopoDS::Face(side.Reversed()) : side);
    if (ring) {
        const Rim rim = carryRim(builder, section.centre, rimRadius, ends, facewidth);
        builder.Add(ends.bottom, wireOf(builder, {rim.bottom}, false));
        builder.Add(ends.top, wireOf(builder, {rim.top}, false));
        faces.push_back(rim.face);
    }
    // A hole's wire runs clockwise in its face.
    builder.Add(ends.bottom, wireOf(builder, toothing.bottomEdges, ring));
    builder.Add(ends.top, wireOf(builder, toothing.topEdges, ring));
    faces.push_back(TopoDS::Face(ends.bottom.Reversed()));
    faces.push_back(ends.top);
    return solidOf(builder, faces);
}

} // namespace gerolan
