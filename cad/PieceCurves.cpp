// The curves of all pieces of a section: each shape fitted once, side by side on the cores the
// process may run on, and turned to the same place on the other teeth.
#include "cad/PieceCurves.h"

#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "cad/PieceCurve.h"
#include "cad/TurnedPieces.h"
#include "core/UsableCores.h"

namespace gerolan {

namespace {

// The curves of the pieces at `fitted`, fitted on the threads; the others stay null.
void fitPieces(const std::vector<OutlinePiece>& pieces, const std::vector<std::size_t>& fitted, double tolerance,
               std::vector<Handle(Geom2d_BSplineCurve)>& curves) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (std::size_t k = next++; k < fitted.size(); k = next++) {
            try {
                curves[fitted[k]] = pieceCurve(pieces[fitted[k]].points, tolerance);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                next = fitted.size();
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(usableCores()), fitted.size());
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);
}

// The source's curve turned by (cos, sin) `turn` about the centre, ending at the piece's own ends.
Handle(Geom2d_BSplineCurve) turnedCurve(const Geom2d_BSplineCurve& source, Point2 turn, Point2 centre,
                                        const std::vector<Point2>& points) {
    gp_Trsf2d rotation;
    rotation.SetRotation(gp_Pnt2d(centre.x, centre.y), std::atan2(turn.y, turn.x));
    const Handle(Geom2d_BSplineCurve) curve = Handle(Geom2d_BSplineCurve)::DownCast(source.Transformed(rotation));
    curve->SetPole(1, gp_Pnt2d(points.front().x, points.front().y));
    curve->SetPole(curve->NbPoles(), gp_Pnt2d(points.back().x, points.back().y));
    return curve;
}

} // namespace

std::vector<Handle(Geom2d_BSplineCurve)> pieceCurves(const std::vector<OutlinePiece>& pieces, Point2 centre, double tolerance) {
    const std::vector<TurnedPiece> turned = turnedPieces(pieces, centre);
    std::vector<std::size_t> fitted;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (turned[i].source == i) fitted.push_back(i);
    std::vector<Handle(Geom2d_BSplineCurve)> curves(pieces.size());
    fitPieces(pieces, fitted, tolerance, curves);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (turned[i].source != i) curves[i] = turnedCurve(*curves[turned[i].source], turned[i].turn, centre, pieces[i].points);
    return curves;
}

} // namespace gerolan
