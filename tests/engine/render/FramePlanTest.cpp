/*
 * Checks how the plan for a frame picks a way to paint it, against pixel counts worked out by
 * hand. A plan is first started with what earlier frames left held and what changed; that fixes
 * its areas and its still and steady places, and only then are fills measured and a way chosen
 * from them. The earlier tests take these stages apart, choosing from made-up fills and measuring
 * real batches. The last test runs them together over a row of frames, where a step depends on the
 * state the steps before it left in the target.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/ShownFrame.h"
#include "engine/render/TargetPlan.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Way = FramePlan::Way;

constexpr Vec2 kPicture{128.0f, 128.0f};
constexpr double kScreen = 128.0 * 128.0;
constexpr double kSquare = 64.0 * 64.0;  // One square of the kept picture.
constexpr double kPart = 32.0 * 32.0;    // One part painted over the last picture.
constexpr Rect kSpeck{{10, 10}, {20, 20}};
constexpr Rect kEverywhere{Vec2(0.0f), kPicture};
// A place is a batch and a number of vertices into it, ordered by batch first: {2, 3} lies three
// vertices into batch 2, and {1, 3} comes before {2, 0}.
constexpr BatchPlace kFirst{1, 0}, kSecond{2, 0}, kThird{3, 0};

// One row of the table: what goes into a plan, then what must come out. The defaults describe a
// small change in a frame that follows the last one and is painted whole, so a row names only what
// differs. The rows use designated initialisers, which must keep the order of the members here.
struct Situation {
    std::string name;
    FramePlan::Holdings held;
    Rect changed = kSpeck;
    BatchPlace unchanged;
    bool followsLast = true;
    bool overLast = false;
    FramePlan::Fills picture;
    FramePlan::Fills areas;
    // What the plan chooses.
    Way way = Way::Whole;
    bool newStill = false;
    bool changedOnly = false;
    // Counts copies of the still and kept pictures as well as the fills of the batches.
    double pixels = 0.0;
    FramePlan::Holdings holds;
};

// Runs the stages in their order: Start takes the situation, then Choose weighs the given fills. A
// new plan for each call keeps one row from reaching the next, and the span points into
// `situation`, which outlives the plan.
FramePlan::Choice Plan(const Situation& situation) {
    FramePlan plan;
    plan.Start(
        situation.held,
        {std::span(&situation.changed, 1), situation.unchanged, situation.followsLast, situation.overLast},
        kPicture);
    return plan.Choose(situation.picture, situation.areas);
}

// Fills are given in screens of the picture: `fromStart`, `fromStill`, `fromSteady`.
FramePlan::Fills Screens(double start, double still, double steady) {
    // Quarters of a screen are exact in binary, so 4 - 2.75 gives exactly the 1.25 on which a
    // row's threshold rests.
    return {start * kScreen, still * kScreen, steady * kScreen};
}

// Where the last picture cannot be painted over, the kept one is used if its squares, plus one
// screen to draw it, come to less than half of painting whole: 1 + 1 against 5 passes, 1 + 1
// against 4 does not. Parts over the last picture give way to painting whole at 4 screens of 5. A
// still picture is made when it holds 1.25 screens, as in 4 - 2.75, but not at 4 - 2.8.
TEST(FramePlan, ChoosesEachWayOnItsSideOfEachThresholdAndSaysWhatThePicturesThenHold) {
    // A row's pixels add up the steps of its frame. Making a still picture costs fromStart less
    // fromSteady, copying it costs the area it is copied to, and drawing the kept picture costs
    // one screen. For a new still picture with parts over the last one that is 4 - 2 screens to
    // make it, one part of 32 by 32 to copy it under the speck, and 0.5 screens on top. A kept
    // picture that holds nothing usable is painted whole first, 5 + 1 screens, so it only pays
    // from the next frame on.
    const Situation situations[] = {
        {.name = "the first frame, changed everywhere",
         .changed = kEverywhere,
         .followsLast = false,
         .picture = Screens(3, 3, 3),
         .areas = Screens(3, 3, 3),
         .way = Way::Whole,
         .pixels = 3 * kScreen},
        {.name = "a speck on a board: the kept picture, painted whole as it holds nothing yet",
         .held = {.lastUnchanged = kSecond},
         .unchanged = kSecond,
         .picture = Screens(5, 5, 5),
         .areas = Screens(1, 1, 1),
         .way = Way::OverKept,
         .pixels = 6 * kScreen,
         .holds = {.kept = true, .lastUnchanged = kSecond}},
        {.name = "the next speck: only its square, into the kept picture",
         .held = {.kept = true, .lastUnchanged = kSecond},
         .unchanged = kSecond,
         .picture = Screens(5, 5, 5),
         .areas = Screens(1, 1, 1),
         .way = Way::OverKept,
         .changedOnly = true,
         .pixels = 2 * kScreen,
         .holds = {.kept = true, .lastUnchanged = kSecond}},
        {.name = "the squares fill just half of painting whole: not kept",
         .held = {.kept = true, .lastUnchanged = kSecond},
         .unchanged = kSecond,
         .picture = Screens(4, 4, 3),
         .areas = Screens(1, 1, 1),
         .way = Way::Whole,
         .pixels = 4 * kScreen,
         .holds = {.lastUnchanged = kSecond}},
        {.name = "a screen and a quarter under the steady place: a new still picture, then whole",
         .held = {.lastUnchanged = kSecond},
         .changed = kEverywhere,
         .unchanged = kSecond,
         .picture = Screens(4, 4, 2.75),
         .areas = Screens(4, 4, 2.75),
         .way = Way::Whole,
         .newStill = true,
         .pixels = 1.25 * kScreen + kScreen + 2.75 * kScreen,
         .holds = {.still = kSecond, .lastUnchanged = kSecond}},
        {.name = "a little less under it: no still picture",
         .held = {.lastUnchanged = kSecond},
         .changed = kEverywhere,
         .unchanged = kSecond,
         .picture = Screens(4, 4, 2.8),
         .areas = Screens(4, 4, 2.8),
         .way = Way::Whole,
         .pixels = 4 * kScreen,
         .holds = {.lastUnchanged = kSecond}},
        {.name = "the steady place is the lower of the last two unchanged ones",
         .held = {.lastUnchanged = kFirst},
         .changed = kEverywhere,
         .unchanged = kThird,
         .picture = Screens(4, 4, 2),
         .areas = Screens(4, 4, 2),
         .way = Way::Whole,
         .newStill = true,
         .pixels = 2 * kScreen + 3 * kScreen,
         .holds = {.still = kFirst, .lastUnchanged = kThird}},
        {.name = "over the last picture, in parts",
         .held = {.lastUnchanged = kSecond},
         .unchanged = kSecond,
         .overLast = true,
         .picture = Screens(3, 3, 3),
         .areas = Screens(0.25, 0.25, 0.25),
         .way = Way::OverLast,
         .changedOnly = true,
         .pixels = 0.25 * kScreen,
         .holds = {.lastUnchanged = kSecond}},
        {.name = "the parts fill 0.8 of painting whole: whole",
         .held = {.lastUnchanged = kSecond},
         .unchanged = kSecond,
         .overLast = true,
         .picture = Screens(5, 5, 5),
         .areas = Screens(4, 4, 4),
         .way = Way::Whole,
         .pixels = 5 * kScreen,
         .holds = {.lastUnchanged = kSecond}},
        {.name = "a new still picture, then the parts over the last picture, over that picture",
         .held = {.lastUnchanged = kSecond},
         .unchanged = kSecond,
         .overLast = true,
         .picture = Screens(4, 4, 2),
         .areas = Screens(1, 1, 0.5),
         .way = Way::OverLast,
         .newStill = true,
         .changedOnly = true,
         .pixels = 2 * kScreen + kPart + 0.5 * kScreen,
         .holds = {.still = kSecond, .lastUnchanged = kSecond}},
        {.name = "the kept picture's squares over the still picture",
         .held = {.kept = true, .still = kFirst, .lastUnchanged = kSecond},
         .unchanged = kSecond,
         .picture = Screens(9, 3, 3),
         .areas = Screens(4, 0.5, 0.5),
         .way = Way::OverKept,
         .changedOnly = true,
         .pixels = kSquare + 0.5 * kScreen + kScreen,
         .holds = {.kept = true, .still = kFirst, .lastUnchanged = kSecond}},
        {.name = "the still picture grows by too little to paint it again",
         .held = {.still = kFirst, .lastUnchanged = kSecond},
         .changed = kEverywhere,
         .unchanged = kSecond,
         .picture = Screens(4, 3, 2),
         .areas = Screens(4, 3, 2),
         .way = Way::Whole,
         .pixels = kScreen + 3 * kScreen,
         .holds = {.still = kFirst, .lastUnchanged = kSecond}},
        {.name = "stale: the unchanged place falls below the still picture's",
         .held = {.kept = true, .still = kSecond, .lastUnchanged = kSecond},
         .unchanged = {1, 3},
         .picture = Screens(9, 3, 8.5),
         .areas = Screens(4, 0.5, 3.5),
         .way = Way::Whole,
         .pixels = 9 * kScreen,
         .holds = {.lastUnchanged = {1, 3}}},
        {.name = "stale: a frame that does not follow the target's last",
         .held = {.kept = true, .still = kFirst, .lastUnchanged = kSecond},
         .unchanged = kSecond,
         .followsLast = false,
         .picture = Screens(5, 3, 5),
         .areas = Screens(1, 0.5, 1),
         .way = Way::OverKept,
         .pixels = 5 * kScreen + kScreen,
         .holds = {.kept = true, .lastUnchanged = kSecond}},
        {.name = "stale: a lost window, whose last picture cannot be painted over",
         .held = {.lastUnchanged = kSecond},
         .unchanged = kSecond,
         .overLast = false,
         .picture = Screens(3, 3, 3),
         .areas = Screens(0.25, 0.25, 0.25),
         .way = Way::OverKept,
         .pixels = 4 * kScreen,
         .holds = {.kept = true, .lastUnchanged = kSecond}},
        {.name = "stale: a resize, which changes everything from the start",
         .held = {.kept = true, .still = kFirst, .lastUnchanged = kSecond},
         .changed = kEverywhere,
         .overLast = true,
         .picture = Screens(3, 3, 3),
         .areas = Screens(3, 3, 3),
         .way = Way::Whole,
         .pixels = 3 * kScreen},
        {.name = "nothing changed: the kept picture is drawn again as it is",
         .held = {.kept = true, .lastUnchanged = kThird},
         .changed = {},
         .unchanged = kThird,
         .picture = Screens(3, 3, 3),
         .way = Way::OverKept,
         .changedOnly = true,
         .pixels = kScreen,
         .holds = {.kept = true, .lastUnchanged = kThird}},
    };
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.name);
        const FramePlan::Choice choice = Plan(situation);
        EXPECT_EQ(choice.way, situation.way);
        EXPECT_EQ(choice.newStill, situation.newStill);
        EXPECT_EQ(choice.changedOnly, situation.changedOnly);
        EXPECT_DOUBLE_EQ(choice.pixels, situation.pixels);
        // Checks what is dropped as well as what is gained: a stale picture still listed here
        // would be painted over by the next frame.
        EXPECT_EQ(choice.holds, situation.holds);
    }
}

// With squares of 64 the first two changes fall into neighbours in the top row and join into one
// area of 128 by 64. With parts of 32 they start at 0 and 64, leave a gap between them and stay
// apart. The height of 100 is a multiple of neither, so the lowest areas are cut.
TEST(FramePlan, GrowsTheChangesToTheKeptPicturesSquaresOrToPartsOverTheLast) {
    FramePlan plan;
    // The third change begins at y = 100, on the picture's lower edge, and reaches far outside. It
    // still gets an area: the row around that edge, from 64 or from 96, cut at 100.
    const Rect changes[] = {{{10, 10}, {20, 20}}, {{70, 5}, {80, 6}}, {{100, 100}, {200, 200}}};
    plan.Start({}, {changes, {}, true, false}, {128, 100});
    EXPECT_THAT(plan.Areas(), ElementsAre(Rect{{0, 0}, {128, 64}}, Rect{{64, 64}, {128, 100}}))
        << "joined along a row, and cut to the picture";
    EXPECT_FALSE(plan.OverLast());
    plan.Start({}, {changes, {}, true, true}, {128, 100});
    EXPECT_THAT(plan.Areas(),
                ElementsAre(Rect{{0, 0}, {32, 32}}, Rect{{64, 0}, {96, 32}}, Rect{{96, 96}, {128, 100}}));
    EXPECT_TRUE(plan.OverLast());
    // Without changes there are no areas, and OverLast turns false although the frame itself would
    // allow it.
    plan.Start({}, {{}, {}, true, true}, {128, 100});
    EXPECT_THAT(plan.Areas(), testing::IsEmpty());
    EXPECT_FALSE(plan.OverLast()) << "nothing to paint over it";
}

/// A plain quad, upright, in a colour whose every channel is `alpha`.
std::array<ScreenVertex, 4> Quad(Rect area, uint8_t alpha) {
    const std::array<uint8_t, 4> color{alpha, alpha, alpha, alpha};
    return {ScreenVertex{area.min, {}, color}, ScreenVertex{{area.max.x, area.min.y}, {}, color},
            ScreenVertex{area.max, {}, color}, ScreenVertex{{area.min.x, area.max.y}, {}, color}};
}

// Gives one box for each triangle, in drawing order and in a single list across the batches, as
// FillsOf takes them. Three vertices further on in a place therefore mean one box further on in
// the list.
std::vector<Rect> BoxesOf(const Batcher& batcher) {
    std::vector<Rect> boxes;
    for (const Batch& batch : batcher.Batches()) {
        for (size_t at = 0; at + 3 <= batch.vertices.size(); at += 3)
            boxes.push_back(AreaOf(std::span(batch.vertices).subspan(at, 3)));
    }
    return boxes;
}

// Three batches: a veil over the picture; the same veil cut to its left half; a square of 100 pixels.
TEST(FramePlan, EstimatesTheFillsOfAnAreaFromTheTrianglesThatReachItAndItsPlaces) {
    Batcher batcher;
    batcher.Begin(kPicture);
    batcher.AddQuad(nullptr, Quad(kEverywhere, 128));
    // Setting a clip starts a new batch, and so does lifting it; the places used below rely on the
    // three batches this makes.
    batcher.SetClip(Rect{Vec2(0.0f), {64, 128}});
    batcher.AddQuad(nullptr, Quad(kEverywhere, 128));
    batcher.SetClip(std::nullopt);
    batcher.AddQuad(nullptr, Quad(kSpeck, 128));
    ASSERT_EQ(batcher.Batches().size(), 3u);
    const std::vector<Rect> boxes = BoxesOf(batcher);
    constexpr Rect kCorner{Vec2(0.0f), Vec2(32.0f)};   // A part within the left half.
    constexpr Rect kRight{Vec2(96.0f), Vec2(128.0f)};  // A part outside it, and away from the square.
    constexpr BatchPlace kBetween{2, 3};               // Between the square's two triangles.
    constexpr BatchPlace kEnd{3, 0};
    struct Case {
        std::string name;
        std::optional<BatchPlace> still;
        BatchPlace steady;  // Both frames' unchanged place.
        Rect area;
        // The place from which fromStart counts: {} takes in the background, {1, 0} leaves it and
        // the first veil out.
        BatchPlace first;
        FramePlan::Fills fills;
    };
    // From the start, the whole picture is one screen of 16384 pixels for the background, one for
    // the veil, half of one for the clipped veil and 100 pixels for the square. A triangle comes
    // to half its box, so from {2, 3}, with one triangle of the square left, 50 pixels remain. In
    // the corner of 32 by 32 the background and the two veils give 1024 pixels each, and the
    // square, which lies wholly in it, its full 100.
    const Case cases[] = {
        {"the whole picture: the background, the veil, half of it and the square",
         kFirst,
         kSecond,
         kEverywhere,
         {},
         {kScreen + kScreen + kScreen / 2 + 100, kScreen / 2 + 100, 100}},
        {"a part: what lies in it of each",
         kFirst,
         kSecond,
         kCorner,
         {},
         {3 * kPart + 100, kPart + 100, 100}},
        {"a part outside the clip and the square: the places pass them by",
         kFirst,
         kSecond,
         kRight,
         {},
         {2 * kPart, 0, 0}},
        {"from the still place on: no background",
         kFirst,
         kSecond,
         kEverywhere,
         kFirst,
         {kScreen / 2 + 100, kScreen / 2 + 100, 100}},
        {"places within a batch and at the end",
         kBetween,
         kEnd,
         kEverywhere,
         {},
         {2.5 * kScreen + 100, 50, 0}},
        {"no still picture",
         std::nullopt,
         kSecond,
         kEverywhere,
         {},
         {2.5 * kScreen + 100, 2.5 * kScreen + 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePlan plan;
        // The steady place is the lower of the last unchanged place and this frame's, so giving
        // the same one twice sets it to the case's own. The frame follows the last one, so the
        // still picture is not dropped as stale.
        plan.Start({.still = c.still, .lastUnchanged = c.steady},
                   {std::span(&c.area, 1), c.steady, true, false}, kPicture);
        ASSERT_EQ(plan.Still(), c.still);
        ASSERT_EQ(plan.Steady(), c.steady);
        const FramePlan::Fills fills = plan.FillsOf(batcher, boxes, std::span(&c.area, 1), c.first);
        EXPECT_DOUBLE_EQ(fills.fromStart, c.fills.fromStart);
        EXPECT_DOUBLE_EQ(fills.fromStill, c.fills.fromStill);
        EXPECT_DOUBLE_EQ(fills.fromSteady, c.fills.fromSteady);
    }
    // The veils above let the background through, so it was counted; this quad is opaque, and the
    // one screen is its own.
    Batcher covered;
    covered.Begin(kPicture);
    covered.AddQuad(nullptr, Quad(kEverywhere, 255));
    FramePlan plan;
    plan.Start({}, {std::span(&kEverywhere, 1), {}, false, false}, kPicture);
    EXPECT_DOUBLE_EQ(plan.FillsOf(covered, BoxesOf(covered), std::span(&kEverywhere, 1), {}).fromStart,
                     kScreen)
        << "a first batch that covers the picture leaves no background to paint";
}

// A target's frames, each of a comparison's pictures: a frame's changes are painted over the target's own
// picture only when they were found against the picture it holds, and it still holds it.
TEST(TargetPlan, PaintsOverItsLastPictureOnlyWhatWasFoundChangedAgainstThePictureItHolds) {
    // Larger than the picture, which also lies away from its corner, so that mixing up picture
    // pixels and target pixels would show.
    constexpr Vec2 kTarget{200.0f, 300.0f};
    constexpr Rect kInTarget{{10, 20}, Vec2(10, 20) + kPicture};  // Where the picture lies in the target.
    constexpr Rect kWholeTarget{Vec2(0.0f), kTarget};
    // One target serves all the steps and carries its state from frame to frame, so their order
    // matters.
    TargetPlan target;
    ShownFrame shown;
    ShownFrame other;
    Vec2 speck{70, 70};
    // Takes one frame the whole way: compare it, ask the target which changes it can use, then
    // plan. ChangesOf has to come before Plan, because after Plan the target counts as showing the
    // new picture.
    const auto frame = [&](ShownFrame& by, bool keeps) {
        Batcher batcher;
        batcher.Begin(kPicture);
        batcher.AddQuad(nullptr, Quad(kEverywhere, 255));
        // Four veils on an opaque base make five screens below the speck, well over the 1.25 that
        // a still picture needs.
        for (int veil = 0; veil < 4; ++veil) batcher.AddQuad(nullptr, Quad(kEverywhere, 64));
        batcher.AddQuad(nullptr, Quad({speck, speck + 10.0f}, 128));
        EXPECT_TRUE(by.Take(batcher, kInTarget, kTarget, kBlack));
        const TargetPlan::Changes changes = target.ChangesOf(by, keeps);
        target.Plan(batcher, changes, by.Picture(), kInTarget, kTarget);
        EXPECT_EQ(target.Shows(), by.Picture());
        return changes;
    };
    struct Step {
        std::string name;
        std::function<void()> before;
        ShownFrame* by;
        bool keeps;
        bool followsLast;
        bool overLast;
        Way way;
        bool changedOnly;
    };
    const auto moves = [&] { speck += 1.0f; };
    // Here followsLast needs changes found against the picture the target holds; overLast also
    // needs a target that keeps its pixels and a picture that was not lost. After a frame of
    // `other`, the next one of `shown` was compared with an older picture, so both are false and
    // the kept picture is painted from scratch. It is worth it: one square of 64 is a quarter of
    // five screens, 1.25, and drawing it adds 1, less than half of painting whole.
    const Step steps[] = {
        {"the first frame", [] {}, &shown, true, false, false, Way::Whole, false},
        {"the speck moves", moves, &shown, true, true, true, Way::OverLast, true},
        {"again", moves, &shown, true, true, true, Way::OverLast, true},
        {"in a target that does not keep its picture: whole, over the still picture of the veils", moves,
         &shown, false, true, false, Way::Whole, false},
        {"the target lost its picture", [&] { moves(), shown.Forget(); }, &shown, true, true, false,
         Way::Whole, false},
        {"another comparison's first frame", moves, &other, true, false, false, Way::Whole, false},
        {"the first's, after it", moves, &shown, true, false, false, Way::OverKept, false},
        {"the own picture no longer holds it", [&] { moves(), target.Lose(); }, &shown, true, false, false,
         Way::OverKept, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        const TargetPlan::Changes changes = frame(*step.by, step.keeps);
        EXPECT_EQ(changes.followsLast, step.followsLast);
        EXPECT_EQ(changes.overLast, step.overLast);
        const FramePlan::Choice& choice = target.Chosen();
        EXPECT_EQ(choice.way, step.way);
        EXPECT_EQ(choice.changedOnly, step.changedOnly);
        // Only painting over the last picture limits what is painted in the target; otherwise the
        // margins around the picture are painted too.
        if (step.way != Way::OverLast) {
            EXPECT_THAT(target.Painted(), ElementsAre(kWholeTarget))
                << "painted whole or drawn from the kept one";
            if (!choice.changedOnly) {
                EXPECT_THAT(target.Areas(), ElementsAre(kEverywhere));
            }
            continue;
        }
        ASSERT_EQ(target.Painted().size(), target.Areas().size());
        for (size_t i = 0; i < target.Areas().size(); ++i) {
            const Rect area = target.Areas()[i];
            // FramePlan::kPart is the side of a part, 32, while the kPart of these tests counts
            // its pixels. In these steps the speck stays between 64 and 96 both ways, so no parts
            // are joined into a wider area.
            EXPECT_EQ(area.Width(), FramePlan::kPart);
            // The picture is not scaled, so a part is only moved: (64, 64) to (96, 96) becomes
            // (74, 84) to (106, 116).
            EXPECT_EQ(target.Painted()[i], (Rect{kInTarget.min + area.min, kInTarget.min + area.max}))
                << "a part, in the target's pixels";
            EXPECT_FALSE(area.Intersection({speck - 1.0f, speck + 10.0f}).Empty());
        }
    }
    EXPECT_THAT(target.Boxes(), testing::SizeIs(12)) << "two triangles of each quad";
}

}  // namespace
}  // namespace engine
