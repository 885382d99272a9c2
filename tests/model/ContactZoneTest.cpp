// The zone of contact and the tracked contact point: the starting positions with the backlash
// shares, the rotation steps with their wrap, for pairs with a pitch point and the coaxial pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/EnteredPair.h"
#include "support/ExpectedContactPoint.h"
#include "support/ExpectedMeshPicture.h"
#include "support/RecordingCanvas.h"
#include "view/MeshDrawing.h"
#include "view/ViewInteraction.h"

namespace gerolan {
namespace {

using expected::kBasic1;
using expected::kBasic2;
using expected::kEndPoint;
using expected::kPitchPoint;
using expected::kStartingPoint;

constexpr std::uint16_t kPositions[] = {kBasic1, kBasic2, kStartingPoint, kPitchPoint, kEndPoint};

struct ZonePair {
    const char* name;
    std::vector<FieldEntry> entries;
    bool rightHanded;
    bool negativeRecess = false;  // the pinion tip inside the working pitch circle: CE < 0
};

// Pairs with a pitch point: spur and helical of both hands, shifted, external and internal, and
// one whose pinion tip lies inside the working pitch circle (negative path of recess); and the
// coaxial pair.
const ZonePair kSpurPair{"spur start pair", {}, true};
const ZonePair kShiftedHelicalPair{"shifted right-hand helix", {{kX1Field, "0.3"}, {kBetaField, "15"}}, true};
const ZonePair kShiftedCoaxialPair{"coaxial shifted right-hand helix", {{kZ2Field, "-25"}, {kX2Field, "-0.3"}, {kBetaField, "15"}}, true};

const ZonePair kOtherPairs[] = {
    {"spur start pair, left hand", {}, false},
    {"shifted left-hand helix", {{kX1Field, "0.3"}, {kX2Field, "-0.5"}, {kBetaField, "15"}}, false},
    // The helix first: a new helix angle gives the pinion its tip diameter back.
    {"negative path of recess", {{kBetaField, "8"}, {kDa1Field, "99"}}, true, true},
    {"internal right-hand helix", {{kZ2Field, "-47"}, {kX1Field, "0.2"}, {kBetaField, "12"}}, true},
    {"internal left-hand helix", {{kZ2Field, "-47"}, {kBetaField, "12"}}, false},
    {"coaxial spur", {{kZ2Field, "-25"}}, true},
    {"coaxial left-hand helix", {{kZ2Field, "-25"}, {kX2Field, "-0.4"}, {kX1Field, "0.2"}, {kBetaField, "10"}}, false},
};

std::vector<const ZonePair*> allPairs() {
    std::vector<const ZonePair*> out = {&kSpurPair, &kShiftedHelicalPair, &kShiftedCoaxialPair};
    for (const ZonePair& p : kOtherPairs) out.push_back(&p);
    return out;
}

// The backlash share L of the gear whose tooth sets a basic position, as a fraction of jn.
struct ShareCase {
    BacklashMethod method;
    Weakening weakening;
    double basic1, basic2;
};

const ShareCase kShares[] = {
    {BacklashMethod::Direct, Weakening::Both, 0.5, 0.5},       {BacklashMethod::Direct, Weakening::PinionOnly, 1, 0},
    {BacklashMethod::Direct, Weakening::WheelOnly, 0, 1},      {BacklashMethod::ExtraAmc, Weakening::PinionOnly, 0, 0},
    {BacklashMethod::ExtraAmc, Weakening::WheelOnly, 0, 0},    {BacklashMethod::WheelShift, Weakening::PinionOnly, 0, 0},
    {BacklashMethod::WheelShift, Weakening::Both, 0, 0},
};

double shareOf(const ShareCase& c, std::uint16_t position, double jn) {
    if (position == kBasic1) return c.basic1 * jn;
    if (position == kBasic2) return c.basic2 * jn;
    return 0;
}

class ContactZone : public EnteredPairTest {
protected:
    // A fresh start pair with the entries of `pair`.
    void enter(const ZonePair& pair) {
        restart();
        type(pair.entries);
        home();
    }

    void enter(const ZonePair& pair, const ShareCase& share) {
        enter(pair);
        createBacklash(share.method, share.weakening, "0.2");
    }

    // The zone shown at a position with the pair's helix hand; the path of contact it has then is
    // the one the table claims for the pair.
    void showZoneOf(const ZonePair& pair, std::uint16_t position) {
        showZone(position, pair.rightHanded);
        EXPECT_EQ(s.CE < 0, pair.negativeRecess) << pair.name << ": CE " << s.CE;
    }

    bool coaxial() const { return s.z2 == -s.z1; }

    double initialPos(std::uint16_t position, double share) const {
        return coaxial() ? expected::coaxialInitialContactPos(s, position, share)
                         : expected::initialContactPos(s, position, share);
    }
    double step() const { return coaxial() ? s.pbt * s.rotStep : expected::rotationStepAlongAction(s); }
    double pathEnd() const { return coaxial() ? s.pathLengthDegenerate : s.AC + s.CE; }

    // The zone drawn on its own; its outline, clip and contact lines must stand where the tracked
    // point puts them.
    void expectZoneAt(double contactPos) {
        RecordingCanvas canvas;
        drawContactZone(s, canvas);
        EXPECT_NEAR(s.contactPos, contactPos, 1e-12 * (1 + std::fabs(contactPos)));
        expectPicture(canvas.elements,
                      coaxial() ? expected::coaxialContactZone(s, contactPos) : expected::contactZone(s, contactPos));
    }

    void pressKey(char key) { viewKeyPress(s, key, false); }
};

TEST_F(ContactZone, EveryStartingPositionOfEveryPair) {
    for (const ZonePair* pair : allPairs()) {
        for (std::uint16_t position : kPositions) {
            SCOPED_TRACE(testing::Message() << pair->name << ", position " << position);
            enter(*pair, kShares[1]);
            showZoneOf(*pair, position);
            ASSERT_TRUE(view.messages.empty()) << view.messages.front().second;
            s.contactPos = -77;  // tracked from the position again at every paint until a rotation step
            expectZoneAt(initialPos(position, shareOf(kShares[1], position, s.jn)));
        }
    }
}

TEST_F(ContactZone, TheBasicPositionsKeepTheBacklashShareOfTheirGear) {
    for (const ZonePair* pair : {&kSpurPair, &kShiftedCoaxialPair}) {
        for (const ShareCase& share : kShares) {
            for (std::uint16_t position : {kBasic1, kBasic2}) {
                SCOPED_TRACE(testing::Message() << pair->name << ", method " << int(share.method) << ", weakening "
                                                << int(share.weakening) << ", position " << position);
                enter(*pair, share);
                showZone(position, true);
                ASSERT_GT(s.jn, 0.19);  // the wheel shift gives back the backlash of its rounded centre distance
                ASSERT_EQ(s.method, share.method);
                ASSERT_EQ(s.weakening, share.weakening);
                expectZoneAt(initialPos(position, shareOf(share, position, s.jn)));
            }
        }
    }
}

TEST_F(ContactZone, RotationStepsMoveTheContactPointAlongThePathAndWrapByOneBasePitch) {
    // From the ends of the path: L first leaves it before A, R beyond E; both wrap.
    const std::string keys = "LLRRRRRLR";
    for (const ZonePair* pair : allPairs()) {
        for (std::uint16_t position : {kStartingPoint, kEndPoint, kBasic1}) {
            SCOPED_TRACE(testing::Message() << pair->name << ", from position " << position);
            enter(*pair);
            showZoneOf(*pair, position);
            double pos = initialPos(position, 0);
            expectZoneAt(pos);
            for (char key : keys) {
                SCOPED_TRACE(testing::Message() << "after " << key);
                pressKey(key);
                pos = expected::steppedContactPos(pos, key == 'L' ? -step() : step(), s.pbt, pathEnd());
                expectZoneAt(pos);
                EXPECT_EQ(s.rotationPending, 0);
            }
            // A picture without a new step leaves the point where it is.
            expectZoneAt(pos);
            // A new starting position starts the tracking again.
            placeTeeth(kEndPoint);
            expectZoneAt(initialPos(kEndPoint, 0));
        }
    }
}

TEST_F(ContactZone, WrapLimitsAreAThousandthOfABasePitchAndTheEndOfThePath) {
    struct Case {
        char key;
        bool nearA;     // the step ends near A (else near E)
        double beyond;  // how far beyond the limit, mm (negative: inside)
        int wraps;      // base pitches added
    };
    const Case cases[] = {{'L', true, -1e-9, 0}, {'L', true, 1e-9, 1}, {'R', false, -1e-9, 0}, {'R', false, 1e-9, -1}};
    for (const ZonePair* pair : {&kShiftedHelicalPair, &kShiftedCoaxialPair}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << pair->name << ", key " << c.key << ", " << c.beyond << " mm beyond");
            enter(*pair);
            showZone(kPitchPoint, true);
            pressKey(c.key);
            // Below the limit near A, above it near E.
            const double target = c.nearA ? 0.001 * s.pbt - c.beyond : pathEnd() + c.beyond;
            s.contactPos = target + (c.key == 'L' ? step() : -step());
            expectZoneAt(target + c.wraps * s.pbt);
        }
    }
}

} // namespace
} // namespace gerolan
