/*
 * Checks the view helpers on a small canvas that has one child for each case they tell apart:
 * text, image, sprite, tagged, inactive and particles. Each test gets a new canvas, with its
 * drawables at half alpha so that a change either way shows. Fades, clicks and tweens take effect
 * only as frames are run, and `calls` counts the completions that reach `count`. Further tests
 * cover particle fading frame by frame, click sounds, sprite changes and waiting for several
 * tweens.
 */
#include <gmock/gmock.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "framework/core/GameFacade.h"
#include "framework/utils/FrameUtils.h"
#include "framework/utils/ViewExtensions.h"
#include "support/BuiltContent.h"
#include "support/WindowFrames.h"

namespace TileGame::Scripts {
namespace {

using namespace CorvaneAPIExtension;
using testing::ElementsAre;

class ViewExtensionsTest : public testing::Test {
protected:
    void SetUp() override {
        support::LoadBuiltBundles();
        // The order of the children matters, as `Alphas` gives one digit to each of the first six.
        // The particle system comes last and emits two particles in one burst, each living half a
        // second.
        root = &ObjectTemplate(Value::FromYaml(R"(
Canvas: {}
CanvasScaler: {}
children:
  - {name: text, tag: IgnoreFadeAnim, Text: {color: [1, 1, 1, 0.5]}}
  - {name: image, size: 200, Image: {color: [1, 1, 1, 0.5]}}
  - {name: taggedImage, tag: IgnoreFadeAnim, Image: {color: [1, 1, 1, 0.5]}}
  - {name: sprite, SpriteRenderer: {color: [1, 1, 1, 0.5]}}
  - {name: taggedSprite, tag: IgnoreFadeAnim, SpriteRenderer: {color: [1, 1, 1, 0.5]}}
  - {name: hidden, active: false, Image: {color: [1, 1, 1, 0.5]}}
  - {name: sparks, ParticleSystem: {bursts: [{count: 2}], lifetime: 0.5}})",
                                               "test"))
                    .Instantiate();
    }

    template <class T>
    T* Part(const char* name) const {
        // The name must be that of an existing child, since the result of `Find` is used
        // unchecked.
        return root->transform().Find(name)->object().GetComponent<T>();
    }

    /// A digit for each child in order: its alpha in tenths, with 9 for opaque.
    std::string Alphas() const {
        std::string digits;
        // `true` takes in inactive objects, without which "hidden" would have no digit.
        for (const Drawable* drawable : root->GetComponentsInChildren<Drawable>(true)) {
            // Half alpha gives 5 and 0.1 gives 1; full alpha would give 10, so it is capped to
            // keep one digit for each child.
            digits += std::to_string(std::min(9L, std::lround(drawable->color->a * 10)));
        }
        // Cuts off anything after the sixth child, such as a digit for the particle system.
        return digits.substr(0, 6);
    }

    Ref<SceneObject> root;
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(ViewExtensionsTest, EachGroupOperationTouchesItsOwnKinds) {
    const AnimationParam param{Ease::Linear, 1.0f};
    // The digits stand for text, image, tagged image, sprite, tagged sprite and hidden image.
    // "115155" thus means that text, image and sprite faded to 0.1 while the tagged and the hidden
    // ones kept 0.5. The tag spares images and sprites from fades but not text, and making opaque
    // ignores it. Only the overloads with a separate duration and ease reach sprites, and a last
    // argument of `true` includes the hidden image.
    const std::pair<Action, const char*> cases[] = {
        {[&] { TransparentChildren(root); }, "005555"},
        {[&] { OpaqueChildren(root); }, "999955"},
        {[&] { OpaqueChildren(root, true); }, "999959"},
        {[&] { FadeToChildren(root, 0.1f, param, count); }, "115555"},
        {[&] { FadeWithChildren(root, 0.1f, param, count, true); }, "115551"},
        {[&] { FadeToChildren(root, 0.1f, 1.0f, Ease::InQuad, count); }, "115155"},
        {[&] { FadeWithChildren(root, 0.1f, 1.0f, Ease::InQuad, count, true); }, "115151"},
        {[&] { FadeToChildren(Part<ParticleSystem>("sparks"), 0.1f, param, count); }, "555555"},
    };
    for (const auto& [operation, expected] : cases) {
        // Puts every child back to half alpha, the hidden one too, so that no case builds on the
        // one before.
        for (Drawable* drawable : root->GetComponentsInChildren<Drawable>(true)) drawable->SetAlpha(0.5f);
        operation();
        Frame::Run(1.0f);
        EXPECT_EQ(Alphas(), expected);
    }
    // Five of the cases pass `count`, and each calls it once, however many children it fades.
    EXPECT_EQ(calls, 5);
}

TEST_F(ViewExtensionsTest, ParticlesFreezeAndFadeOutEvenInAFadeIn) {
    ParticleSystem& sparks = *Part<ParticleSystem>("sparks");
    // One step lets the burst go off, so that there are particles to fade.
    Frame::Step(0.1f);
    FadeToChildren(root, 1.0f, 2.0f, Ease::OutCirc);
    Frame::Step(1.5f);
    // Both are still there after 1.5 s although they live only 0.5 s, so the fade has stopped
    // their ageing.
    ASSERT_EQ(sparks.Particles().size(), 2u);
    // The alpha falls evenly, 1 - 1.5 / 2 = 0.25, whatever target and ease were asked for.
    EXPECT_FLOAT_EQ(sparks.Particles()[1].startColor.a, 0.25f);

    // Hiding and showing starts the system over with new particles at full alpha.
    Hide(sparks);
    Show(sparks);
    Frame::Step(0.1f);
    Frame::Step(0.1f);
    EXPECT_EQ(sparks.Particles().at(1).startColor.a, 1.0f) << "a replay is not faded";
}

// Alone, with nothing else changing beside it, so that only the particles' own fading can have each frame
// drawn; `WindowFrames` fails on a frame left out that would have shown something new.
TEST_F(ViewExtensionsTest, AParticleSystemFadedOrMadeOpaqueAloneIsDrawnInEveryFrameThatChanges) {
    Application::Instance().SetScreenSize({270.0f, 480.0f});
    ParticleSystem& sparks = *Part<ParticleSystem>("sparks");
    // A single white pixel serves as the sprite, so that a change in the particles' alpha shows in
    // the picture.
    Bitmap white = Bitmap::Blank(1, 1);
    white.Set(0, 0, kWhite);
    sparks.sprites = {Sprite::FromTexture(Texture::FromBitmap(white, false))};
    support::WindowFrames frames;
    frames.Step();
    ASSERT_EQ(sparks.Particles().size(), 2u);

    constexpr int kFadeFrames = 40;
    // The fade lasts exactly 40 fixed steps, so alpha drops by 0.025 a frame, about six of 255
    // levels: enough for each frame to differ from the last.
    FadeToParticleSystem(&sparks, kFadeFrames * Frame::kFixedStep);
    EXPECT_EQ(frames.Drawn(kFadeFrames), kFadeFrames);
    EXPECT_EQ(sparks.Particles().at(0).startColor.a, 0.0f);
    EXPECT_EQ(frames.Drawn(3), 0) << "paused and faded out, nothing changes";

    OpaqueParticleSystem(&sparks);
    // Alpha comes back in one step, not over time, so one frame is drawn and then no more.
    EXPECT_TRUE(frames.Step());
    EXPECT_EQ(sparks.Particles().at(0).startColor.a, 1.0f);
    EXPECT_EQ(frames.Drawn(3), 0);
}

TEST_F(ViewExtensionsTest, AClickAsksOnceForItsSoundBeforeTheHandlers) {
    struct Ear : Mediator {
        // The mediator writes into the same list as the click handlers, which makes the order of
        // sound and handlers visible.
        explicit Ear(std::vector<std::string>& heard) : Mediator("Ear") {
            On<std::string>(NotiName::PLAY_SOUND,
                            [&heard](const std::string& path) { heard.push_back(path); });
        }
    };
    std::vector<std::string> heard;
    GameFacade::Instance().RegisterMediator(std::make_shared<Ear>(heard));
    // Two subscriptions on one image must still ask for only one sound.
    for (const char* name : {"first", "second"}) {
        OnPointerWithSoundClickAsObservable(Part<Image>("image")).Subscribe(root, [&heard, name] {
            heard.push_back(name);
        });
    }
    // A missing component gives something that can be subscribed to but never fires, so `calls`
    // stays at zero.
    OnPointerWithSoundClickAsObservable(nullptr).Subscribe(root, count);

    const Vec2 centre = Application::Instance().ScreenSize() * 0.5f;
    EXPECT_TRUE(CommonUtils::IsPointerOverGameObject(centre));
    // The image is centred and 200 wide, so a point 150 away on both axes lies past its edge.
    EXPECT_FALSE(CommonUtils::IsPointerOverGameObject(centre + 150.0f));
    Input::QueuePointerDown(centre);
    Input::QueuePointerUp(centre);
    Frame::Run(0.1f);
    EXPECT_THAT(heard, ElementsAre(Res::SOUND_UI_CLICK, "first", "second"));
    EXPECT_EQ(calls, 0);
}

TEST_F(ViewExtensionsTest, AnUnknownSpriteLeavesTheImageAlone) {
    Image* image = Part<Image>("image");
    SetSprite(image, "fx_leaf");
    SetSprite(image, "no_such_sprite");
    // Neither an unknown name nor a null one clears the sprite set before.
    SetSprite(image, nullptr);
    EXPECT_EQ(image->sprite->name, "fx_leaf");
    // Setting a sprite also gives the image the sprite's size, in place of the 200 from the
    // template.
    EXPECT_EQ(image->transform().Size(), image->sprite->size);
}

TEST_F(ViewExtensionsTest, WaitsForTheLastTweenThatIsPresent) {
    // The empty tween is passed over and not waited for. The scaling was given `count` as well,
    // but that handler does not run once the tween is handed over: the total stays at one.
    CommonUtils::WhenAllComplete({ScaleTo(root, 2, 1).OnComplete(count), Tween(), RotateBy(root, 9, 2)},
                                 count);
    const Tween abandoned = MoveXTo(root, 1, 1);
    // Disposing of the subscription stops the tween itself, so its handler never counts.
    OnCompleteAsObservable(abandoned).Subscribe(root, [this](const Tween&) { ++calls; }).Dispose();
    EXPECT_FALSE(abandoned.Active());
    // At 1.5 s the scaling is over and the two-second rotation is not, so nothing may have been
    // called yet.
    Frame::Run(1.5f);
    EXPECT_EQ(calls, 0);
    Frame::Run(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace TileGame::Scripts
