// The whole mesh picture of a table of pairs, drawn on a recording canvas and compared element by
// element (places, colours, pens, order) with the picture worked out from the pair's geometry.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/EnteredPair.h"
#include "support/ExpectedContactPoint.h"
#include "support/ExpectedMeshPicture.h"
#include "support/MeshFixture.h"
#include "support/RecordingCanvas.h"
#include "view/CanvasMeshPainter.h"
#include "view/MeshDrawing.h"

namespace gerolan {
namespace {

using expected::Action;
using expected::Centres;
using expected::FrameParts;
using expected::Segments;

// The position goes both to showZone and to the helpers that work out the expected contact
// position, so a case cannot ask for one place and compare with another.
struct ZoneChoice {
    std::uint16_t position;
    bool rightHanded;
};

// The members down to pixOriginY are what is entered, and the rest is what must then be seen. A
// case in kPictures names only what departs from the defaults. Its designated initialisers must
// follow the order of declaration, so moving a member here means moving it in the cases too.
struct PictureCase {
    const char* name;
    // Typed in the order of the list, before the tools, the backlash and the zone are set.
    std::vector<FieldEntry> entries = {};
    bool toothTools = false;  // chamfer and protuberance ticked for both rack tools
    std::optional<BacklashMethod> backlash = std::nullopt;  // 0.2 mm created by this method, both teeth weakened
    std::optional<ZoneChoice> zone = std::nullopt;
    // As 0 stands for "not set" here and in pixOriginY, neither value can itself be tried as an
    // override.
    double pixPerMm = 0;  // 0: the home view
    int pixOriginY = 0;   // 0: the home view
    // What the picture shows:
    std::optional<FrameParts> frame = std::nullopt;
    // Checked against the composed teeth before any picture is compared; the start pair shows
    // three of each.
    int wheelTeeth = 3, pinionTeeth = 3;
    // The working circle flag counts only while pinionCircles is true; without the circles it is
    // not read.
    bool pinionCircles = true, pinionWorkingCircle = false;
    // Read only when the case has a zone. It selects the coaxial helper twice, for the contact
    // position and for the zone's elements.
    bool coaxialZone = false;
};

// The case's name in the test runner's messages.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// The first two flags stand for the pinion's and the wheel's parts: the cases clear the first when
// no pinion teeth are drawn and the second when no wheel teeth are. The third asks for the working
// circles, and is all that separates this constant from kExternalShifted.
const FrameParts kExternalMeshed{Centres::Meshed, true, true, false, Action::External};
const FrameParts kExternalShifted{Centres::Meshed, true, true, true, Action::External};
const FrameParts kInternalShifted{Centres::InternalWheel, true, true, true, Action::Internal};

// Cases come in near pairs, so that a failure points to one cause. For example, x1 = 0.3 alone
// expects the working circles, while x1 = 0.3 with x2 = -0.3 adds up to no shift and expects none.
// Likewise an origin of 16054 keeps the pinion circles and 16055 loses them, with the rest of the
// picture unchanged.
const PictureCase kPictures[] = {
    {.name = "StartPair", .frame = kExternalMeshed},
    {.name = "ShiftedRightHandHelixWithZoneAtPitchPoint",
     .entries = {{kX1Field, "0.3"}, {kBetaField, "15"}},
     .zone = ZoneChoice{expected::kPitchPoint, true},
     .frame = kExternalShifted,
     .pinionWorkingCircle = true},
    {.name = "LeftHandHelixWithZoneAtStartingPoint",
     .entries = {{kX1Field, "0.3"}, {kX2Field, "-0.3"}, {kBetaField, "12"}},
     .zone = ZoneChoice{expected::kStartingPoint, false},
     .frame = kExternalMeshed},
    {.name = "WheelShiftBacklashShowsTheWorkingCircles",
     .backlash = BacklashMethod::WheelShift,
     .zone = ZoneChoice{expected::kEndPoint, true},
     .frame = kExternalShifted,
     .pinionWorkingCircle = true},
    {.name = "ExtraAmcBacklashShowsTheWorkingCircles",
     .backlash = BacklashMethod::ExtraAmc,
     .frame = kExternalShifted,
     .pinionWorkingCircle = true},
    {.name = "NoPinionTeeth",
     .entries = {{kX1Field, "0.3"}, {kDrawn1Field, "0"}},
     .zone = ZoneChoice{expected::kPitchPoint, true},
     .frame = FrameParts{Centres::FromPinionRoot, false, true, true, Action::None},
     .pinionTeeth = 0,
     .pinionCircles = false},
    {.name = "NoWheelTeethHasNoFrame",
     .entries = {{kX1Field, "0.3"}, {kDrawn2Field, "0"}},
     .wheelTeeth = 0,
     .pinionWorkingCircle = true},
    {.name = "NoTeethLeavesOnlyTheZone",
     .entries = {{kDrawn1Field, "0"}, {kDrawn2Field, "0"}},
     .zone = ZoneChoice{expected::kEndPoint, false},
     .wheelTeeth = 0,
     .pinionTeeth = 0,
     .pinionCircles = false},
    {.name = "PinionAndWheelToolsWithChamferAndProtuberance",
     .entries = {{kInvolutePointsField, "40"}, {kFilletPointsField, "24"}, {kDrawn1Field, "2"}, {kDrawn2Field, "1"}},
     .toothTools = true,
     .frame = kExternalMeshed,
     .wheelTeeth = 1,
     .pinionTeeth = 2},
    {.name = "NegativePathOfRecess",
     .entries = {{kDa1Field, "99"}},
     .zone = ZoneChoice{expected::kBasic1, true},
     .frame = kExternalMeshed},
    {.name = "QuarterPixelPerMillimetreRoundsTiesToEven", .pixPerMm = 0.25, .frame = kExternalMeshed},
    {.name = "PinionCirclesBeyondTheGuard", .pixOriginY = 16055, .frame = kExternalMeshed, .pinionCircles = false},
    {.name = "PinionCirclesJustInsideTheGuard", .pixOriginY = 16054, .frame = kExternalMeshed},
    {.name = "Internal",
     .entries = {{kZ2Field, "-47"}, {kX1Field, "0.2"}},
     .zone = ZoneChoice{expected::kPitchPoint, true},
     .frame = kInternalShifted,
     .pinionWorkingCircle = true},
    {.name = "InternalUnshiftedLeftHand",
     .entries = {{kZ2Field, "-47"}, {kBetaField, "10"}},
     .zone = ZoneChoice{expected::kEndPoint, false},
     .frame = FrameParts{Centres::InternalWheel, true, true, false, Action::Internal}},
    {.name = "InternalWithoutPinionTeeth",
     .entries = {{kZ2Field, "-47"}, {kX1Field, "0.2"}, {kDrawn1Field, "0"}},
     .frame = FrameParts{Centres::InternalWheel, false, true, true, Action::None},
     .pinionTeeth = 0,
     .pinionCircles = false},
    {.name = "InternalWithoutWheelTeeth",
     .entries = {{kZ2Field, "-47"}, {kX1Field, "0.2"}, {kDrawn2Field, "0"}},
     .frame = FrameParts{Centres::ToPinionTip, true, false, false, Action::None},
     .wheelTeeth = 0,
     .pinionWorkingCircle = true},
    {.name = "InternalWithoutTeeth",
     .entries = {{kZ2Field, "-47"}, {kDrawn1Field, "0"}, {kDrawn2Field, "0"}},
     .wheelTeeth = 0,
     .pinionTeeth = 0,
     .pinionCircles = false},
    // Shifted, so that only the equal numbers of teeth keep the working circles (at infinity) away.
    {.name = "CoaxialRightHand",
     .entries = {{kZ2Field, "-25"}, {kX2Field, "-0.3"}, {kBetaField, "15"}},
     .zone = ZoneChoice{expected::kBasic1, true},
     .frame = FrameParts{Centres::InternalWheel, true, true, false, Action::Coaxial},
     .coaxialZone = true},
    {.name = "CoaxialLeftHand",
     .entries = {{kZ2Field, "-25"}, {kBetaField, "15"}},
     .zone = ZoneChoice{expected::kBasic2, false},
     .frame = FrameParts{Centres::InternalWheel, true, true, false, Action::Coaxial},
     .coaxialZone = true},
};

// The expected picture is built from the same state s that is painted, so both sides see the same
// entered geometry. The drawn side goes through paintMesh, the expected side through the helpers
// in namespace expected and the teeth caught by placedTeeth.
class MeshPicture : public EnteredPairTest, public ::testing::WithParamInterface<PictureCase> {
protected:
    // The order matters: the pair must be complete before home() fits the view to it, and the
    // view's overrides come last.
    void setUpCase(const PictureCase& c) {
        type(c.entries);
        if (c.toothTools) tickChamferAndProtuberance();
        if (c.backlash) createBacklash(*c.backlash, Weakening::Both, "0.2");
        home();
        if (c.zone) showZone(c.zone->position, c.zone->rightHanded);
        // Set after home(), which would otherwise put the home view back over the case's own scale
        // and origin.
        if (c.pixPerMm != 0) s.pixPerMm = c.pixPerMm;
        if (c.pixOriginY != 0) s.pixOriginY = c.pixOriginY;
    }

    // The placed teeth of the composition, from a copy of the pair.
    RecordingSink placedTeeth() const {
        // Whatever the composition writes into the state stays in this copy, so working out the
        // expectation cannot influence the painting that follows.
        GearPairState copy = s;
        RecordingSink sink;
        composeMesh(copy, nullptr, &sink);
        return sink;
    }

    // Gear 1 is the pinion and gear 2 the wheel. The teeth keep the sink's order, which therefore
    // becomes part of what is compared. The number is raised before it is used, so the names in
    // failure messages start at "pinion tooth 1".
    static Picture teethDots(const GearPairState& s, const RecordingSink& sink, int gear, Segments segments) {
        Picture out;
        int k = 0;
        for (const auto* tooth : sink.ofGear(gear)) {
            const std::string name = std::string(gear == 1 ? "pinion" : "wheel") + " tooth " + std::to_string(++k);
            expected::append(out, expected::toothDots(s, name, tooth->points, segments));
        }
        return out;
    }

    // The order of the calls is the order of painting that the test demands: clear, frame, wheel
    // teeth, pinion circles, contact zone, pinion teeth. A part that the case leaves out is
    // skipped without moving the others. Changing the order in the painter needs the same change
    // here.
    Picture expectedPicture(const PictureCase& c, const RecordingSink& sink, double contactPos) const {
        // One tick covers the tools of both gears, so both get the same segments.
        const Segments tools{c.toothTools, c.toothTools};
        Picture want{{"clear", {{Shape::Clear, {}, 0, PenStyle::Solid, {}}}, false}};
        if (c.frame) want.push_back(expected::frame(s, *c.frame));
        expected::append(want, teethDots(s, sink, 2, tools));
        if (c.pinionCircles) want.push_back(expected::pinionCircles(s, c.pinionWorkingCircle));
        if (c.zone)
            expected::append(want, c.coaxialZone ? expected::coaxialContactZone(s, contactPos)
                                                 : expected::contactZone(s, contactPos));
        expected::append(want, teethDots(s, sink, 1, tools));
        return want;
    }

    // Without a zone the 0 is only a filler: expectedPicture and the final check both look at the
    // contact position only when the case has a zone.
    double expectedContactPos(const PictureCase& c) const {
        if (!c.zone) return 0;
        return c.coaxialZone ? expected::coaxialInitialContactPos(s, c.zone->position, 0)
                             : expected::initialContactPos(s, c.zone->position, 0);
    }
};

// The expectation is complete before paintMesh runs, so nothing the painting does to the state can
// leak into it.
TEST_P(MeshPicture, EveryElementInItsPlaceColourPenAndOrder) {
    const PictureCase& c = GetParam();
    setUpCase(c);
    // A message would mean that an entry was refused and that the case is testing another pair
    // than the one it names. The front message is read only on failure, when there is one.
    ASSERT_TRUE(view.messages.empty()) << view.messages.front().second;
    const RecordingSink sink = placedTeeth();
    // The expected dots come from these same teeth, so a missing tooth would be missing on both
    // sides and go unnoticed. The counts from the table catch that, and stop the test before the
    // comparison.
    ASSERT_EQ(sink.ofGear(2).size(), static_cast<std::size_t>(c.wheelTeeth));
    ASSERT_EQ(sink.ofGear(1).size(), static_cast<std::size_t>(c.pinionTeeth));
    const double contactPos = expectedContactPos(c);
    const Picture want = expectedPicture(c, sink, contactPos);

    RecordingCanvas canvas;
    // An element drawn without setting its own pen would be recorded in aqua, three wide and
    // dash-dotted, and fail the comparison.
    canvas.leavePen(kAqua, 3, PenStyle::DashDot);  // as the last picture may have left it
    paintMesh(s, canvas);
    expectPicture(canvas.elements, want);
    // The elements can agree within the drawing's whole pixels while the position is slightly off,
    // so the state's own value is held to a much tighter limit.
    if (c.zone) {
        EXPECT_NEAR(s.contactPos, contactPos, 1e-12);
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Pairs, MeshPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

class MeshDrawing : public EnteredPairTest {};

TEST_F(MeshDrawing, ARefusedEntryLeavesOnlyTheBlackPicture) {
    // With the zone switched on there is more that could be drawn, so a lone clear shows that the
    // painting really stopped.
    s.showContactZone = 1;
    fieldEnter(s, 1);
    view.setText(Window::Main, fieldControlName(1), "3");
    fieldExit(s);
    // Makes sure that the 3 was refused; otherwise the short picture below would prove nothing.
    ASSERT_EQ(s.inputError, 1);
    RecordingCanvas canvas;
    paintMesh(s, canvas);
    // Stops here on a wrong count, so that the index below is valid.
    ASSERT_EQ(canvas.elements.size(), 1u);
    EXPECT_EQ(canvas.elements[0].shape, Shape::Clear);
}

// The external frame is only called with wheel teeth; on its own it still ends where they are missing.
TEST_F(MeshDrawing, ExternalFrameWithoutWheelTeeth) {
    // Only the pinion's teeth remain, so the frame has to end at the pinion's tip and has neither
    // wheel parts nor a line of action.
    type(kDrawn2Field, "0");
    RecordingCanvas canvas;
    drawExternalFrame(s, canvas);
    expectPicture(canvas.elements, {expected::frame(s, {Centres::ToPinionTip, true, false, false, Action::None})});

    // Now both gears are without teeth. A second canvas is used because the first still holds the
    // elements of the frame above.
    type(kDrawn1Field, "0");
    RecordingCanvas none;
    drawExternalFrame(s, none);
    EXPECT_TRUE(none.elements.empty());
}

// The frame and the pinion circles are drawn by separate functions, and both must decide alike
// whether the working circles appear. Each case checks them together with one flag.
TEST_F(MeshDrawing, WorkingCirclesOnlyForAShiftOfMoreThanAThousandth) {
    struct Case {
        const char* z2;
        const char* x1;
        bool working;
    };
    // The values lie just either side of 0.001 and come with both signs: 0.0009 and -0.0009 show
    // no working circles, 0.0011 and -0.0011 do. So it is the size of the shift that decides, not
    // its sign.
    const Case cases[] = {{"47", "0.0009", false}, {"47", "0.0011", true},   {"47", "-0.0009", false},
                          {"47", "-0.0011", true}, {"-47", "0.0011", true},  {"-47", "-0.0009", false},
                          {"-47", "-0.0011", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "z2 " << c.z2 << ", x1 " << c.x1);
        // Each case starts from a new pair, so no entry of the previous one is carried over.
        restart();
        type(kZ2Field, c.z2);
        type(kX1Field, c.x1);
        RecordingCanvas canvas;
        // The kind is read from the state after z2 is typed: -47 has to give an internal pair, 47
        // an external one.
        const bool internal = s.pairKind == 2;
        if (internal) drawInternalFrame(s, canvas);
        else drawExternalFrame(s, canvas);
        drawPinionCircles(s, canvas);
        const FrameParts parts = internal ? FrameParts{Centres::InternalWheel, true, true, c.working, Action::Internal}
                                          : FrameParts{Centres::Meshed, true, true, c.working, Action::External};
        expectPicture(canvas.elements, {expected::frame(s, parts), expected::pinionCircles(s, c.working)});
    }
}

TEST_F(MeshDrawing, DotsOfTeethWithChamferAndProtuberance) {
    // 40 involute and 24 fillet points: 5 chamfer and 3 protuberance points per side.
    type(kInvolutePointsField, "40");
    type(kFilletPointsField, "24");
    type(kDrawn1Field, "2");
    type(kDrawn2Field, "1");
    tickChamferAndProtuberance();
    RecordingCanvas canvas;
    paintMesh(s, canvas);
    int dots = 0;
    // A dot is known by its box, two wide and two high between the corners, as pointDot draws it;
    // the circles are larger. The shape is tested first because other elements, such as the clear,
    // may have no points to index.
    for (const Element& e : canvas.elements)
        if (e.shape == Shape::Ellipse && e.points[1].x - e.points[0].x == 2 && e.points[1].y - e.points[0].y == 2) ++dots;
    // Per tooth and side: 3 + 40 + 4 + 24 dots, and the two root points.
    EXPECT_EQ(dots, 3 * (2 * (3 + 40 + 4 + 24) + 2));
}

TEST_F(MeshDrawing, DotIsTheThreePixelBoxAboutItsPoint) {
    RecordingCanvas canvas;
    // The left-over pen differs in colour and width from the expected white pen of width 1, so the
    // dot must set its own.
    canvas.leavePen(kAqua, 3, PenStyle::Solid);
    // The box reaches one pixel to each side: 17 gives 16 to 18 and -4 gives -5 to -3. A point
    // above the picture's edge is still drawn.
    pointDot(canvas, 17, -4);
    expectPicture(canvas.elements, {{"dot", {{Shape::Ellipse, kWhite, 1, PenStyle::Solid, {{16, -5}, {18, -3}}}}, false}});
}

// The radius cancels out of the sum, so only the centre decides: (16382, 0) sums to 32764 and is
// drawn, (16383, 0) sums to 32766 and is not. The pair 16000, 382 and 16000, 383 shows the same
// limit with both coordinates in play, and negative centres are held to the same size.
TEST_F(MeshDrawing, CircleGuardOnTheSumOfTheBoxCoordinates) {
    struct Case {
        // Wide enough to hold the radius of five thousand million, which an int could not.
        std::int64_t cx, cy, radius;
        bool drawn;
    };
    // The sum of the four coordinates is twice the sum of the centre's.
    const Case cases[] = {
        {100, 100, 50, true},       {16382, 0, 10, true},      {16383, 0, 10, false},   {16000, 382, 9000, true},
        {16000, 383, 9000, false},  {-16382, 0, 10, true},     {-16383, 0, 10, false},  {0, -16382, 40000, true},
        {0, 0, 5'000'000'000LL, false},  // beyond the 32-bit range the box cannot be drawn at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.cy << ", " << c.radius);
        RecordingCanvas canvas;
        guardedCircle(canvas, c.cx, c.cy, c.radius);
        if (!c.drawn) {
            EXPECT_TRUE(canvas.elements.empty());
            continue;
        }
        // Narrowed only after the cases that are not drawn have left the loop, so the oversized
        // radius never reaches the cast.
        const int x = static_cast<int>(c.cx), y = static_cast<int>(c.cy), r = static_cast<int>(c.radius);
        expectPicture(canvas.elements, {{"circle", {{Shape::Ellipse, kWhite, 1, PenStyle::Solid, {{x - r, y - r}, {x + r, y + r}}}}, false}});
    }
}

} // namespace
} // namespace gerolan
