// Benchmark of a pair typed through the session of named entries and reported, as a script or
// the command line types it: the computation that the Python module's Pair(), set() and
// report() wrap, so that what the module adds is seen beside it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "session/EntrySession.h"
#include "session/MemberTable.h"
#include "session/PairReport.h"

namespace gerolan {
namespace {

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"z1", "23"},      {"z2", "51"},       {"mn", "2.5"},  {"x1", "0.25"}, {"x2", "-0.1"},
    {"betaDeg", "12"}, {"alfanDeg", "20"}, {"ha1*", "1"}, {"c1*", "0.25"}, {"jn", "0.05"}};

void SessionTypedAndReported(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream err;
        EntrySession session(err);
        for (const auto& [name, value] : kEntries) session.apply(*findMember(name), value);
        session.finish();
        benchmark::DoNotOptimize(report(session.state(), session.view().messages()));
    }
}

BENCHMARK(SessionTypedAndReported)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gerolan
