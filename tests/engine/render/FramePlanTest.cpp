#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/render/FramePlan.h"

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
constexpr BatchPlace kFirst{1, 0}, kSecond{2, 0}, kThird{3, 0};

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
    double pixels = 0.0;
    FramePlan::Holdings holds;
};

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
    return {start * kScreen, still * kScreen, steady * kScreen};
}

TEST(FramePlan, ChoosesEachWayOnItsSideOfEachThresholdAndSaysWhatThePicturesThenHold) {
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
        EXPECT_EQ(choice.holds, situation.holds);
    }
}

TEST(FramePlan, GrowsTheChangesToTheKeptPicturesSquaresOrToPartsOverTheLast) {
    FramePlan plan;
    const Rect changes[] = {{{10, 10}, {20, 20}}, {{70, 5}, {80, 6}}, {{100, 100}, {200, 200}}};
    plan.Start({}, {changes, {}, true, false}, {128, 100});
    EXPECT_THAT(plan.Areas(), ElementsAre(Rect{{0, 0}, {128, 64}}, Rect{{64, 64}, {128, 100}}))
        << "joined along a row, and cut to the picture";
    EXPECT_FALSE(plan.OverLast());
    plan.Start({}, {changes, {}, true, true}, {128, 100});
    EXPECT_THAT(plan.Areas(),
                ElementsAre(Rect{{0, 0}, {32, 32}}, Rect{{64, 0}, {96, 32}}, Rect{{96, 96}, {128, 100}}));
    EXPECT_TRUE(plan.OverLast());
    plan.Start({}, {{}, {}, true, true}, {128, 100});
    EXPECT_THAT(plan.Areas(), testing::IsEmpty());
    EXPECT_FALSE(plan.OverLast()) << "nothing to paint over it";
}

}  // namespace
}  // namespace engine
