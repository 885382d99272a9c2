// The curves of all pieces of a section, fitted side by side on the cores the process may run on.
#include "cad/PieceCurves.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "cad/PieceCurve.h"
#include "core/UsableCores.h"

namespace gerolan {

std::vector<Handle(Geom2d_BSplineCurve)> pieceCurves(const std::vector<OutlinePiece>& pieces) {
    std::vector<Handle(Geom2d_BSplineCurve)> curves(pieces.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (std::size_t i = next++; i < pieces.size(); i = next++) {
            try {
                curves[i] = pieceCurve(pieces[i].points);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                next = pieces.size();
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(usableCores()), pieces.size());
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);
    return curves;
}

} // namespace gerolan
