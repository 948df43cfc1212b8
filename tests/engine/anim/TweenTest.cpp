/*
 * Checks curves and tweens by advancing frame time by hand and comparing positions with values
 * worked out from the eases. Frame::Step passes its whole argument as one long frame, while
 * Frame::Run spreads the time over many short ones, so the choice between them is part of what a
 * test proves. The fixture gives each test one node to move, one scope to own tweens and a list in
 * which callbacks record their order. Errors thrown by callbacks are looked for in Problems rather
 * than at the call.
 */
#include <gmock/gmock.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Frame.h"
#include "engine/core/Problems.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kNear = 1e-3f;

Curve ReadCurve(const char* yaml) {
    Curve curve;
    // A YAML scalar is taken as the name of an ease and a list as keys, so both kinds of curve go
    // through this one helper.
    ReadField(Value::FromYaml(yaml, "test"), curve);
    return curve;
}

TEST(Curves, EasesHaveTheirStandardValues) {
    const struct {
        const char* name;
        float t, expected;
    } cases[] = {
        {"Linear", 0.3f, 0.3f},          {"InQuad", 0.5f, 0.25f},       {"OutQuad", 0.5f, 0.75f},
        {"InOutQuad", 0.25f, 0.125f},    {"InOutSine", 0.75f, 0.8536f}, {"OutQuint", 0.5f, 0.9688f},
        {"OutCirc", 0.5f, 0.8660f},      {"OutBack", 0.58f, 1.1f},      {"InExpo", 0.9f, 0.5f},
        {"OutElastic", 0.15f, 1.3536f},  {"OutBounce", 0.2f, 0.3025f},  {"OutBounce", 0.5454f, 0.75f},
        {"OutBounce", 0.9545f, 0.9844f},
    };
    // Several samples sit on turning points: OutBack peaks near 0.58, and OutBounce touches the
    // bottom of its second arc, 0.75, at 6/11 = 0.5454.
    for (const auto& [name, t, expected] : cases) {
        EXPECT_NEAR(ReadCurve(name).Evaluate(t), expected, kNear) << name << " at " << t;
    }
}

TEST(Curves, KeysAreJoinedSmoothlyWithoutOvershoot) {
    // The middle key is the highest, so the curve must be flat there, and the third number of the
    // last key makes its slope 0. With both slopes flat, the halfway time 0.8 gives the mean (1.2
    // + 1) / 2 = 1.1. Times past the last key hold its value.
    const Curve curve = ReadCurve("[[0, 0], [0.6, 1.2], [1, 1, 0]]");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 1.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
    for (float t = 0.0f; t < 1.0f; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.2f + kNear);

    // In turn: an unknown name, no keys, two keys at the same time, and a key without a value.
    for (const char* bad : {"Wobbly", "[]", "[[0, 0], [0, 1]]", "[[0]]"}) {
        EXPECT_THROW(ReadCurve(bad), DataError) << bad;
    }
}

class TweenTest : public testing::Test {
protected:
    float X() const { return node->transform().LocalPosition().x; }
    // Linear easing keeps the expected positions simple: Slide(10, 1) from 0 stands at 5 after
    // half a second.
    Tween Slide(float x, float seconds) const { return LocalMoveXTo(node, x, seconds).Ease(Ease::Linear); }
    Action Note(std::string event) {
        // The event text is copied into the action, but the list is reached through the fixture.
        return [this, event] { events.push_back(event); };
    }

    Ref<SceneObject> node = &SceneObject::Create("node");
    Scope scope;
    std::vector<std::string> events;
};

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelayAndEasesOutByDefault) {
    const Tween tween = LocalMoveXTo(node, 20, 1).Delay(1).OnStart(Note("start")).OnComplete(Note("end"));
    Frame::Step(0.5f);
    // The node is moved during the delay, so a start value read at creation would be wrong. The
    // next step ends half a second into the tween, where the default ease gives 0.75: 10 + 0.75 *
    // 10 = 17.5. The untouched y must stay 3.
    node->transform().SetLocalPosition({10, 3, 0});
    EXPECT_THAT(events, IsEmpty());
    Frame::Step(1.0f);
    EXPECT_FLOAT_EQ(X(), 17.5f);
    Frame::Run(0.5f);
    EXPECT_EQ(node->transform().LocalPosition(), Vec3(20, 3, 0));
    EXPECT_THAT(events, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.Active());
}

TEST_F(TweenTest, LoopsRestartOrReverse) {
    const Tween twice = Slide(10, 1).Loops(2, LoopType::Yoyo).OnComplete(Note("end"));
    // A quarter second into the second, reversed lap, the node has come back from 10 to 7.5.
    // Completing an even number of Yoyo laps lands on the start value, not on 10.
    Frame::Step(1.25f);
    EXPECT_NEAR(X(), 7.5f, kNear);
    twice.Complete();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_THAT(events, ElementsAre("end"));

    // An endless tween has no end to jump to, so Complete leaves it running where it is, a quarter
    // into its lap.
    const Tween endless = Slide(10, 1).Loops(kForever);
    Frame::Step(100.25f);
    endless.Complete();
    EXPECT_NEAR(X(), 2.5f, kNear);
    EXPECT_TRUE(endless.Active());
}

TEST_F(TweenTest, NestedSequencesKeepTheirOrderEvenWithinOneLongFrame) {
    const Sequence inner = Sequence(scope).Append(Slide(30, 1)).AppendCallback(Note("inner"));
    // The slide fills 0 to 1, the joined scaling 0 to 2, the interval ends at 2.5 and the inner
    // sequence at 3.5.
    const Sequence outer = Sequence(scope)
                               .Append(Slide(10, 1).OnComplete(Note("slid")))
                               .Join(ScaleTo(node, 2, 2))
                               .AppendInterval(0.5f)
                               .Append(inner)
                               .InsertCallback(0.5f, [this] { events.push_back(std::to_string(int(X()))); })
                               .OnComplete(Note("end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 3.5f);
    // This one frame crosses most of the timeline, yet the callback at 0.5 must see X at 5, as if
    // time had stopped there. At 3.0 the inner slide is halfway from 10 to 30.
    Frame::Step(3.0f);
    EXPECT_NEAR(X(), 20.0f, kNear);
    EXPECT_EQ(node->transform().LocalScale(), Vec3(2));
    Frame::Step(0.5f);
    EXPECT_THAT(events, ElementsAre("5", "slid", "inner", "end"));
}

TEST_F(TweenTest, LoopingSequencesReplayTheirStepsAndCallbacks) {
    const Sequence restart =
        Sequence(scope).AppendCallback(Note("lap")).Append(Slide(10, 1)).Append(Slide(30, 1)).Loops(kForever);
    // Laps last two seconds, so the callback has run at 0, 2 and 4, and the third lap is half a
    // second into its first slide, again from 0.
    Frame::Step(4.5f);
    EXPECT_NEAR(X(), 5.0f, kNear);
    EXPECT_EQ(events.size(), 3u);
    restart.Kill();

    // The killed sequence left X at 5, which is where this one starts. The second lap runs both
    // steps backwards, 35 to 15 and then 15 to 5, and the last expected value shows that nothing
    // moves afterwards.
    Sequence(scope).Append(Slide(15, 1)).Append(Slide(35, 1)).Loops(2, LoopType::Yoyo);
    for (const float expected : {10.0f, 15.0f, 25.0f, 35.0f, 25.0f, 15.0f, 10.0f, 5.0f, 5.0f}) {
        Frame::Step(0.5f);
        EXPECT_NEAR(X(), expected, kNear);
    }
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnTheNextFrame) {
    // OnComplete is attached after the sequence exists, so completing at once would come too early
    // for it to be heard.
    Sequence(scope).OnComplete(Note("end"));
    EXPECT_THAT(events, IsEmpty());
    Frame::Run(0.1f);
    EXPECT_THAT(events, ElementsAre("end"));
}

TEST_F(TweenTest, TargetsAreControlledByObjectTransformOrTie) {
    Slide(10, 1).OnComplete(Note("first"));
    // Pausing by transform and resuming by object must reach the same tween. At time scale 1.2 the
    // half second then counts as 0.6, which gives X = 6.
    Tweens::Pause(node->transform());
    Frame::Step(0.5f);
    EXPECT_EQ(X(), 0.0f);
    Tweens::Resume(node);
    Tweens::SetTimeScale(1.2f);
    Frame::Step(0.5f);
    EXPECT_NEAR(X(), 6.0f, kNear);
    Tweens::Complete(node);
    EXPECT_EQ(X(), 10.0f);

    Slide(0, 1).TiedTo(scope).OnComplete(Note("killed"));
    // The step is tied to the scope, but once appended it belongs to the sequence, whose owner is
    // the node. Killing by scope therefore ends only the free slide above, without its completion
    // callback.
    Sequence(*node).Append(Slide(20, 1).TiedTo(scope));
    Tweens::Kill(scope);
    Frame::Step(1.0f);
    EXPECT_EQ(X(), 20.0f) << "a step answers only to its sequence";
    EXPECT_THAT(events, ElementsAre("first"));

    Slide(0, 1);
    // Clear also puts the time scale back from 1.2 to 1.
    Tweens::Clear();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::TimeScale(), 1.0f);
}

TEST_F(TweenTest, EndsSilentlyWithItsScopeOrTarget) {
    Slide(10, 1).TiedTo(scope).OnComplete(Note("old board"));
    scope.Reset();
    // The node is destroyed in the first step's update, so that step never reports completion. The
    // sequence belongs to the scope, which is usable again after Reset, and it still takes its
    // full two seconds.
    Sequence(scope)
        .Append(Slide(10, 1).OnUpdate([this] { node->Destroy(); }).OnComplete(Note("destroyed")))
        .Append(Slide(0, 1))
        .OnComplete(Note("sequence"));
    Frame::Run(1.9f);
    EXPECT_THAT(events, IsEmpty());
    Frame::Run(0.1f);
    EXPECT_THAT(events, ElementsAre("sequence"));
    EXPECT_THAT(Problems::All(), IsEmpty());
    EXPECT_ANY_THROW(Slide(1, 1));
}

TEST_F(TweenTest, CallbacksMayKillCompleteCreateAndThrow) {
    Sequence suicidal(scope);
    // The handles are captured by reference because the callbacks act on the sequence that is
    // running them. Both must outlive the frames below.
    suicidal.AppendCallback([&] { suicidal.Kill(); }).AppendCallback(Note("never"));
    Sequence hasty(scope);
    // Completing from its first callback jumps the slide to 10. The completion callback then
    // completes its own scope again, which must not call it twice, and starts a slide whose
    // OnStart throws. That error is reported, but the slide still reaches 0.
    hasty.AppendCallback([&] { hasty.Complete(); }).Append(Slide(10, 5)).OnComplete([&] {
        events.push_back("hasty");
        Tweens::Complete(scope);
        Slide(0, 1).OnStart([] { throw std::runtime_error("faulty callback"); });
    });
    Frame::Step(0.1f);
    EXPECT_EQ(X(), 10.0f);
    Frame::Step(1.0f);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_THAT(events, ElementsAre("hasty"));
    EXPECT_THAT(Problems::All(), ElementsAre("faulty callback"));
}

TEST_F(TweenTest, PunchesAndShakesSwingBothWaysAndComeHome) {
    Transform& transform = node->transform();
    transform.SetLocalPosition({1, 0, 0});
    PunchPosition(node, {0.15f, 0, 0}, 0.65f, {.vibrato = 7});
    ShakeRotation(node, 35, 0.65f, {.vibrato = 40});
    float low = 1, high = 1, widestTurn = 0;
    // The loop lasts until both effects have ended. Its steps are tiny so that a sampled extreme
    // lies within kNear of the true one.
    while (Tweens::IsTweening(node)) {
        Frame::Step(0.002f);
        low = std::min(low, X());
        high = std::max(high, X());
        widestTurn = std::max(widestTurn, std::abs(transform.LocalEulerAngles().z));
    }
    EXPECT_NEAR(high, 1.15f, kNear);
    EXPECT_NEAR(low, 0.88f, kNear);
    EXPECT_THAT(widestTurn, testing::AllOf(testing::Gt(10.0f), testing::Le(35.0f)));
    // The exact comparisons require the effects to restore the start values, not merely to fade
    // close to them.
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(transform.LocalEulerAngles(), Vec3(0));
}

TEST_F(TweenTest, APathPassesThroughItsPointsAtAnEvenPace) {
    const Vec3 bend(-2, 1, 0), end(4, 9, -3);
    const Tween tween = MoveAlong(node, {Vec3(0), bend, end}, 1).Ease(Ease::Linear);
    float nearestToBend = 1, shortest = 1, longest = 0;
    // The previous position is updated after each pass, so every frame's travel is measured. The
    // straight distances add up to about 12.7, so fifty even steps are at least 0.25 long, and a
    // frame may miss the bend by about half of that.
    for (Vec3 previous(0); tween.Active(); previous = node->transform().Position()) {
        Frame::Step(0.02f);
        const Vec3 position = node->transform().Position();
        nearestToBend = std::min(nearestToBend, Length(position - bend));
        shortest = std::min(shortest, Length(position - previous));
        longest = std::max(longest, Length(position - previous));
    }
    EXPECT_LT(nearestToBend, 0.15f);
    EXPECT_LT(longest / shortest, 1.4f);
    EXPECT_EQ(node->transform().Position(), end);
}

}  // namespace
}  // namespace engine
