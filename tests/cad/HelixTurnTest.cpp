// The helix of the solids turns the section as the lamellas of the space task turn its points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/HelixTurn.h"
#include "profile/Lamellas.h"

namespace gerolan {
namespace {

// Turns the same point with helixTurn and with lamellaTurn and expects equal results for both
// hands, both gears and pair kinds 1 and 2. helicalPair builds one state from a TurnCase, and both
// functions read that state. A second test clears beta and expects a rate of zero.
struct TurnCase {
    const char* hand;
    int gear;
    int pairKind;
};

GearPairState helicalPair(const TurnCase& c) {
    GearPairState s;
    s.z1 = 17;
    s.z2 = c.pairKind == 2 ? -53 : 53;
    s.mn = 2.5;
    s.beta = 21 * std::numbers::pi / 180;
    s.helixHand = c.hand;
    s.pairKind = static_cast<std::int16_t>(c.pairKind);
    s.aUsed = c.pairKind == 2 ? -47.3 : 93.1;
    s.facewidth = 38;
    s.nLam = 40;
    updateLamellaThickness(s);
    return s;
}

TEST(HelixTurn, TurnsEachLamellaAsTheSpaceTask) {
    const TurnCase cases[] = {{"prava", 1, 1}, {"leva", 1, 1}, {"prava", 2, 1}, {"leva", 2, 1},
                              {"prava", 1, 2}, {"leva", 1, 2}, {"prava", 2, 2}, {"leva", 2, 2}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " gear " + std::to_string(c.gear) + " pair kind " + std::to_string(c.pairKind));
        const GearPairState s = helicalPair(c);
        const LamellaTurn lamellas = lamellaTurn(s, c.gear);
        const HelixTurn helix = helixTurn(s, c.gear);
        // Gear 1 turns about the origin, gear 2 about (0, aUsed). For pair kind 2 aUsed is
        // negative, so p of gear 2 is (11.7, -47.3 - 23.9) = (11.7, -71.2).
        const Point2 centre{0, c.gear == 1 ? 0 : s.aUsed};
        const Point2 p{centre.x + 11.7, centre.y - 23.9};
        for (int j = 0; j < lamellas.count; ++j) {
            double x = 0, y = 0;
            turnPoint(lamellas, j, p.x, p.y, x, y);
            // Lamella j is compared at height j * lamThick, so lamella 0 stands at height 0.
            const Point2 turned = turnedPoint(helix, centre, p, j * s.lamThick);
            EXPECT_NEAR(turned.x, x, 1e-12) << "lamella " << j;
            EXPECT_NEAR(turned.y, y, 1e-12) << "lamella " << j;
        }
    }
}

TEST(HelixTurn, SpurGearDoesNotTurn) {
    GearPairState s = helicalPair({"leva", 1, 1});
    // The hand stays set, so the zero rate has to come from beta alone.
    s.beta = 0;
    EXPECT_EQ(helixTurn(s, 1).rate, 0.0);
    EXPECT_EQ(helixTurn(s, 2).rate, 0.0);
}

} // namespace
} // namespace gerolan
