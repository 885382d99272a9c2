// Seeded random pairs typed through the entry rules, exported to DXF and read back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cad/DxfExport.h"
#include "cad/PairSections.h"
#include "cad/GearOutline.h"
#include "cad/RimDiameter.h"
#include "support/ScratchFolder.h"
#include "tests/cad/DxfCheck.h"
#include "tests/cad/DxfReadBack.h"
#include "tests/cad/RandomPairs.h"

namespace gerolan {
namespace {

using dxftest::Settings;
using randompairs::DrawingSetGenerator;
using randompairs::describe;

// Draws pairs from a seeded generator, exports each accepted one to the same scratch file and
// either reads the drawing back and checks it, or checks the refusal. Counters gathered in the
// loop are tested at the end, so that a run in which few pairs reach the export cannot pass.
constexpr std::uint64_t kSeed = 0x647866726F6C616EULL;
constexpr int kSets = 150;

bool exists(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0;
}

// Every accepted set is written as a sound drawing, or refused with the gear and the reason and
// nothing written.
TEST(RandomizedDxf, EveryAcceptedSetIsDrawnSoundOrRefusedByName) {
    const ScratchFolder scratch("dxf-random");
    const std::string file = scratch.at("set.dxf");
    DrawingSetGenerator generator(kSeed);
    int accepted = 0, written = 0, writtenInternal = 0;
    for (int i = 0; i < kSets && !::testing::Test::HasFatalFailure(); ++i) {
        const Settings set = generator.next();
        const dxftest::TypedPair pair(set);
        if (!pair.accepted) continue;
        ++accepted;
        SCOPED_TRACE("set " + std::to_string(i) + ": " + describe(set));
        const GearPairState& s = pair.state();
        const double rim = rimDiameterInForce(s);
        const DxfOutcome outcome = exportDxf(s, file, rim);
        if (outcome.result == DxfResult::Written) {
            ++written;
            writtenInternal += s.pairKind == 2 ? 1 : 0;
            dxftest::DrawingReader drawing;
            ASSERT_TRUE(dxftest::readDrawing(file, drawing));
            // Every fifth drawing is measured against the dense gear as well: the tables measure
            // each kind of curve, and the sanitizer build takes minutes for all of them.
            dxftest::expectSoundDrawing(s, drawing, rim, written % 5 == 1);
            std::remove(file.c_str());
        } else {
            EXPECT_EQ(outcome.result, DxfResult::Refused) << outcome.message;
            const bool named = outcome.message.rfind("pinion: ", 0) == 0 || outcome.message.rfind("wheel: ", 0) == 0 ||
                               outcome.message == kNoMeshToExport;
            EXPECT_TRUE(named) << outcome.message;
            EXPECT_FALSE(exists(file));
        }
    }
    EXPECT_GT(accepted, kSets / 2);
    EXPECT_GT(written, accepted * 3 / 4);
    EXPECT_GT(writtenInternal, 5);
    std::printf("[ RandomizedDxf ] %d of %d sets accepted, %d written (%d internal)\n", accepted, kSets, written,
                writtenInternal);
}

} // namespace
} // namespace gerolan
