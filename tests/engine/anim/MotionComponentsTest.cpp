/*
 * Checks animators, particles, trails and skeletons by building them from YAML and stepping
 * simulated frames. The fixtures record events in `heard`, with a leading "/" for completions, so
 * that one list shows the order of both kinds. The rendering tests read single pixels from a
 * captured screen instead. Several tests destroy objects from inside a callback, where
 * `Problems::All()` must stay empty.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/MotionComponents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicComponents.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float kNear = 1e-3f;

// Registers the components on every call, so tests may run alone or in any order. The result is
// the first `T` on the new object or below it.
template <class T>
Ref<T> Make(const std::string& yaml) {
    RegisterMotionComponents();
    RegisterGraphicComponents();
    return ObjectTemplate(Value::FromYaml(yaml, "test")).Instantiate().GetComponentInChildren<T>();
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator->onEvent.Subscribe(scope, [this](const std::string& name) { heard.push_back(name); });
        animator->onComplete.Subscribe(scope,
                                       [this](const std::string& name) { heard.push_back("/" + name); });
    }

    Ref<Animator> animator = Make<Animator>(R"(
Animator:
  defaultState: idle
  states:
    - {name: idle, loop: true, tracks: [{node: ., rotation: [[0, 0], [1, 90, Linear]]}], events: [{name: tick}]}
    - name: open
      next: idle
      tracks: [{node: lid, pos: [[0, [0, 10]], [2, [0, 50], InQuad]], alpha: [[0, 1], [2, 0]],
                active: [[0, true], [1.5, false]]}]
      events: [{time: 1.2, name: second}, {time: 1.1, name: first}]
children: [{name: lid, CanvasGroup: {}}])");
    // Must be declared after `animator`, from which it is initialised.
    Ref<Transform> lid = animator->transform().Find("lid");
    Scope scope;
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, PosesItsNodesAndReportsEventsInOrder) {
    animator->Play("open");
    // The first pose is applied by `Play` itself, before a frame has run.
    EXPECT_EQ(lid->AnchoredPosition(), Vec2(0, 10));
    Frame::Step(1.0f);
    // Halfway through the two seconds, `InQuad` gives 0.5 squared, or 0.25, and 10 + 40 * 0.25 is
    // 20.
    EXPECT_EQ(lid->AnchoredPosition(), Vec2(0, 20));
    EXPECT_NEAR(lid->object().GetComponent<CanvasGroup>()->alpha, 0.5f, kNear);
    EXPECT_TRUE(lid->ActiveInHierarchy());

    // Time does not advance while the component is disabled; otherwise these five seconds would
    // run past both events and the end of `open`.
    animator->SetEnabled(false);
    Frame::Step(5.0f);
    animator->SetEnabled(true);
    EXPECT_THAT(heard, IsEmpty());

    Frame::Step(1.0f);
    EXPECT_FALSE(lid->ActiveInHierarchy());
    Frame::Step(2.5f);
    EXPECT_NEAR(animator->transform().LocalEulerAngles().z, 45.0f, kNear);
    // `first` precedes `second` although the template lists them the other way round, as time
    // decides. After `open` ends at 2 seconds, `idle` runs for 2.5: it ticks at 0, 1 and 2,
    // completes twice, and stands at half of its 90 degrees.
    EXPECT_THAT(heard, ElementsAre("first", "second", "/open", "tick", "/idle", "tick", "/idle", "tick"));
}

TEST_F(AnimatorTest, AListenerMayChangeStateAndDestroyTheTarget) {
    // Runs after the fixture's listener, which has recorded the name by then.
    animator->onEvent.Subscribe(scope, [this](const std::string&) {
        animator->Play("idle");
        animator->object().Destroy();
    });
    animator->Play("open");
    // The tracks of `open` now point at a node that is gone, which a step must tolerate.
    lid->object().Destroy();
    Frame::Step(0.1f);
    Frame::Step(5.0f);
    // The long step also spans `second` and the ticks of `idle`, so their absence shows that
    // reporting stops once the animator is destroyed.
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_FALSE(animator);
    EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST(MotionTemplates, MistakesAreRefused) {
    // In turn: a default state that does not exist, a track for an unknown node, keys whose times
    // run backwards, a size range with the larger number first, bones that are each other's
    // parent, and an unknown slot.
    for (const char* yaml : {
             "Animator: {defaultState: missing}",
             "Animator: {states: [{name: a, tracks: [{node: nobody}]}]}",
             "Animator: {states: [{name: a, tracks: [{node: ., alpha: [[1, 0], [0, 1]]}]}]}",
             "ParticleSystem: {size: [9, 1]}",
             "SkeletonGraphic: {bones: [{name: a, parent: b}, {name: b, parent: a}]}",
             "SkeletonGraphic: {animations: [{name: a, tracks: [{slot: missing}]}]}",
         }) {
        EXPECT_THROW(Make<Component>(yaml), DataError) << yaml;
    }
}

TEST(ParticleSystemTest, EmitsBurstsAndRatesWhateverTheFrameRate) {
    // These steps are exact in binary and divide 2.5 evenly, into 160, 10 and 1 frames, so the
    // summed time has no rounding error and the counts can be compared exactly.
    for (const float step : {1.0f / 64.0f, 0.25f, 2.5f}) {
        const auto once = Make<ParticleSystem>(
            "ParticleSystem: {delay: 0.5, rate: 8, bursts: [{count: 3}, {time: 0.5, count: 2}], lifetime: "
            "9}");
        const auto looped =
            Make<ParticleSystem>("ParticleSystem: {loop: true, bursts: [{count: 4}], lifetime: 9}");
        const auto capped = Make<ParticleSystem>("ParticleSystem: {rate: 100, maxParticles: 7, lifetime: 9}");
        for (float time = 0.0f; time < 2.5f; time += step) Frame::Step(step);
        // 3 + 2 from the bursts and 8 from one second at the rate. The looped system has burst
        // three times, at 0, 1 and 2 seconds, for 12. Lifetimes of 9 seconds mean that no particle
        // has died yet.
        EXPECT_THAT(once->Particles(), SizeIs(13)) << step;
        EXPECT_THAT(looped->Particles(), SizeIs(12)) << step;
        EXPECT_THAT(capped->Particles(), SizeIs(7)) << step;
        // Outlasts the last particle of `once`, which then stops, while a looping system plays on.
        Frame::Step(9.0f);
        EXPECT_FALSE(once->IsPlaying());
        EXPECT_TRUE(looped->IsPlaying());
    }
}

TEST(ParticleSystemTest, PlaysPausesAndRestartsWithItsChildren) {
    const auto parent = Make<ParticleSystem>(R"(
ParticleSystem: {playOnAwake: false}
children:
  - ParticleSystem: {playOnAwake: false, bursts: [{count: 1}], lifetime: 5, direction: 0, speed: 100,
                     gravity: [0, -200]})");
    // Index 0 is the parent's own system. The list is held by reference, so later checks see its
    // current contents.
    const auto& particles = parent->object().GetComponentsInChildren<ParticleSystem>()[1]->Particles();
    Frame::Run(0.1f);
    EXPECT_THAT(particles, IsEmpty());

    parent->Play();
    Frame::Step(0.01f);
    parent->Pause();
    // The pause is longer than the lifetime of 5 seconds, so a particle that went on ageing would
    // be gone.
    Frame::Run(10.0f);
    parent->Play();
    Frame::Run(1.0f);
    ASSERT_THAT(particles, SizeIs(1));
    EXPECT_NEAR(particles[0].position.x, 100.0f, 2.0f);
    // Gravity of 200 for one second gives a fall of 200 / 2 = 100. The tolerances cover the 0.01
    // seconds before the pause and the stepwise motion.
    EXPECT_NEAR(particles[0].position.y, -100.0f, 5.0f);

    parent->SetActive(false);
    EXPECT_THAT(particles, IsEmpty());
}

/// The screen is 192 pixels high, so a world unit is 10 pixels.
class EffectPixels : public testing::Test {
protected:
    EffectPixels() { Application::Instance().SetScreenSize({108, 192}); }

    // World (0, 0) is the middle pixel, (54, 96), and rows count downwards, so (2, 0) is read at
    // (74, 96) and (0, 1) at (54, 86).
    static float RedAt(Vec2 world) {
        return Rendering::Capture().At(54 + int(world.x * 10), 96 - int(world.y * 10)).r;
    }
};

TEST_F(EffectPixels, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
    Bitmap white = Bitmap::Blank(1, 1);
    white.Set(0, 0, kWhite);
    const auto system = Make<ParticleSystem>("ParticleSystem: {bursts: [{count: 1}], size: 200}");
    system->sprites = {Sprite::FromTexture(Texture::FromBitmap(white, false))};
    Frame::Step(0.1f);
    system->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(RedAt({3.8f, 0}), 1.0f);
    // The edge lies between 3.8 and 4.2, so a size of 200 covers about two world units round x =
    // 3.
    EXPECT_EQ(RedAt({4.2f, 0}), 0.0f);
    // No frame runs after the switch: the same particle is now drawn where it was emitted, at the
    // origin.
    system->worldSpace = true;
    EXPECT_EQ(RedAt({0, 0}), 1.0f);
    EXPECT_EQ(RedAt({3, 0}), 0.0f);
}

TEST_F(EffectPixels, ATrailFollowsAFlightButNotAJumpOutOfAPool) {
    const auto trail = Make<TrailRenderer>("{TrailRenderer: {time: 1, width: 200}, pos: [-999, 0]}");
    Frame::Step(0.1f);
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        trail->transform().SetPosition({x, 0, 0});
        Frame::Step(0.1f);
    }
    EXPECT_GT(RedAt({2, 0}), 0.7f);
    // The first move, from -999 to 0, counts as a jump; had it left a trail, the streak would
    // cover x = -2.
    EXPECT_EQ(RedAt({-2, 0}), 0.0f);
    // The trail's `time` is 1 second, so by now the piece at x = 2 has run out.
    Frame::Step(1.0f);
    EXPECT_EQ(RedAt({2, 0}), 0.0f);
}

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        state.onStart.Subscribe(scope, [this](const TrackEntry& e) { heard.push_back(e.animation.name); });
        state.onEvent.Subscribe(scope,
                                [this](const TrackEntry&, const std::string& e) { heard.push_back(e); });
        state.onComplete.Subscribe(scope,
                                   [this](const TrackEntry& e) { heard.push_back("/" + e.animation.name); });
    }
    Vec2 Tip() const { return graphic->skeleton.BoneSpace("tip").origin; }

    Ref<SkeletonGraphic> graphic = Make<SkeletonGraphic>(R"(
SkeletonGraphic:
  bones: [{name: arm, pos: [10, 0]}, {name: tip, parent: arm, pos: [100, 0]}]
  animations:
    - {name: raise, tracks: [{bone: arm, rotation: [[0, 0], [1, 90]]}], events: [{time: 0.5, name: half}]}
    - {name: reach, tracks: [{bone: tip, pos: [[0, 0], [1, [40, 0], Linear]]}]})");
    // Refers into `graphic`, so it must be declared after it and not be used once the skeleton is
    // destroyed.
    AnimationState& state = graphic->animationState;
    Scope scope;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, TracksCombineThroughTheBoneTree) {
    state.timeScale = 2.0f;
    state.SetAnimation(0, "raise", false);
    state.SetAnimation(1, "reach", true);
    Frame::Step(0.75f);
    // The doubled time scale makes 1.5 seconds. `raise` has ended and holds its 90 degrees, while
    // the looping `reach` is at 0.5 and adds 20 to the tip's own 100, so the tip stands 120 above
    // the arm's origin at (10, 0).
    EXPECT_NEAR(Length(Tip() - Vec2(10, 120)), 0.0f, kNear);
    state.ClearTracks();
    // Brings the bones back to the template's pose, with the tip at 10 + 100.
    graphic->skeleton.SetToSetupPose();
    Frame::Step(0.1f);
    EXPECT_EQ(Tip(), Vec2(110, 0));
}

TEST_F(SkeletonTest, AQueuedAnimationStartsItsDelayAfterTheCurrentOne) {
    state.SetAnimation(0, "raise", false);
    state.AddAnimation(0, "reach", false, 0.5f);
    Frame::Step(1.25f);
    // `raise` ends at 1 second and the delay lasts until 1.5, so at 1.25 `reach` has not started.
    EXPECT_THAT(heard, ElementsAre("raise", "half", "/raise"));
    Frame::Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animation.name, "reach");
    // At 1.75 `reach` is 0.25 in and adds 10: 10 + 100 + 10. A y of 0 shows that the arm no longer
    // keeps the rotation from `raise`.
    EXPECT_EQ(Tip(), Vec2(120, 0));
}

TEST_F(SkeletonTest, AListenerMayClearTracksAndDestroyTheSkeleton) {
    state.onEvent.Subscribe(scope, [this](const TrackEntry&, const std::string&) {
        state.ClearTracks();
        graphic->object().Destroy();
    });
    state.SetAnimation(0, "raise", true);
    state.SetAnimation(1, "reach", true);
    Frame::Step(3.0f);
    // Three seconds would hold three rounds of `raise`; clearing the tracks inside the first event
    // ends them, so neither a completion nor the start of `reach` is heard.
    EXPECT_THAT(heard, ElementsAre("raise", "half"));
    EXPECT_FALSE(graphic);
    EXPECT_THAT(Problems::All(), IsEmpty());
}

}  // namespace
}  // namespace engine
