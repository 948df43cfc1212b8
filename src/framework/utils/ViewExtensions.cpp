/*
 * Shows, fades and sorts parts of the scene, and wires clicks and tween completions to owners. The
 * fades first collect the drawables below a root, then join one tween for each into a sequence
 * that the root's object owns. Particle systems are faded separately, by rewriting their paused
 * particles. Elements tagged kIgnoreFadeTag are filtered out for some component types and not for
 * others, so the choice of collecting helper matters.
 */
#include "framework/utils/ViewExtensions.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Text.h"
#include "framework/constants/Res.h"
#include "framework/core/GameFacade.h"
#include "framework/res/AssetLoader.h"

namespace Corvane::CorvaneAPIExtension {
namespace {

using Drawables = std::vector<Drawable*>;

// The tag exempts only the components on its own object; objects beneath it are still found.
template <class T>
std::vector<T*> Untagged(const Node& root, bool includeInactive) {
    std::vector<T*> found = root.object().GetComponentsInChildren<T>(includeInactive);
    std::erase_if(found, [](const T* element) { return element->object().tag == kIgnoreFadeTag; });
    return found;
}

template <class... Lists>
Drawables Concatenate(const Lists&... lists) {
    Drawables all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Texts are taken whatever their tag; only images can opt out.
Drawables TextsAndImages(const Node& root, bool includeInactive) {
    return Concatenate(root.object().GetComponentsInChildren<Text>(includeInactive),
                       Untagged<Image>(root, includeInactive));
}

// The callback belongs to the whole sequence, so it runs once and not for each element.
Sequence FadeTogether(const Node& root, const Drawables& elements, float alpha, const AnimationParam& param,
                      Action callback) {
    const Sequence fades(root.object());
    for (Drawable* element : elements) {
        fades.Join(FadeTo(element, alpha, param.Duration).Ease(param.AnimationCurve));
    }
    return fades.OnComplete(std::move(callback));
}

/// Marks a control that already asks for the sound, so that wiring it again does not double the click.
struct ClickSound : Component {};

}  // namespace

void Show(Node node) {
    node.object().SetActive(true);
}

void Hide(Node node) {
    node.object().SetActive(false);
}

void Scale(Node node, float factor) {
    node.transform().SetLocalScale(factor);
}

void SetChildrenLayer(Node root, int layer) {
    root.object().layer = layer;
    // Recurses through the whole subtree, inactive objects included as far as Children lists them.
    for (Transform* child : root.transform().Children()) SetChildrenLayer(child, layer);
}

void TransparentChildren(Node root) {
    // Inactive children are passed over and keep their alpha. Sprites are not touched.
    for (Drawable* element : TextsAndImages(root, false)) element->SetAlpha(0.0f);
}

void OpaqueChildren(Node root, bool includeInactive) {
    // Unlike the fades, this also takes tagged images; only sprites are filtered by tag.
    const Drawables elements = Concatenate(root.object().GetComponentsInChildren<Text>(includeInactive),
                                           root.object().GetComponentsInChildren<Image>(includeInactive),
                                           Untagged<SpriteRenderer>(root, includeInactive));
    for (Drawable* element : elements) element->SetAlpha(1.0f);
}

Sequence FadeWithChildren(Node root, float alpha, const AnimationParam& param, Action callback,
                          bool includeInactive) {
    return FadeTogether(root, TextsAndImages(root, includeInactive), alpha, param, std::move(callback));
}

Sequence FadeWithChildren(Node root, float alpha, float duration, Ease ease, Action callback,
                          bool includeInactive) {
    // Particles fade to nothing whatever `alpha` is. They run linearly and outside the returned
    // sequence, so stopping or easing that sequence does not affect them.
    for (ParticleSystem* system : Untagged<ParticleSystem>(root, includeInactive)) {
        FadeToParticleSystem(system, duration);
    }
    const Drawables elements =
        Concatenate(TextsAndImages(root, includeInactive), Untagged<SpriteRenderer>(root, includeInactive));
    return FadeTogether(root, elements, alpha, {ease, duration}, std::move(callback));
}

void FadeToParticleSystem(Target<ParticleSystem> system, float duration, Action callback) {
    // Pausing holds the particles still, so that the snapshot stays true, and also serves as the
    // mark that the fade may go on.
    system->Pause(false);
    const auto fade = [system, snapshot = system->Particles()](float remaining) {
        if (!system->IsPaused()) return;  // It has been played or switched off since.
        // Each step starts from the snapshot, not from the last result, so the factors do not pile
        // up: an alpha of 0.8 with half remaining is 0.4.
        std::vector<Particle> faded = snapshot;
        for (Particle& particle : faded) particle.startColor.a *= remaining;
        system->SetParticles(std::move(faded));
    };
    // With no particles there is nothing to see, so the tween gets no duration and its completion
    // is not held back.
    const float seconds = system->Particles().empty() ? 0.0f : duration;
    FloatTo(*system, 1.0f, 0.0f, seconds, fade).Ease(Ease::Linear).OnComplete(std::move(callback));
}

void OpaqueParticleSystem(Target<ParticleSystem> system) {
    system->Pause(false);
    std::vector<Particle> opaque = system->Particles();
    // Sets full alpha rather than the alpha from before a fade, so particles that were translucent
    // by design become opaque too.
    for (Particle& particle : opaque) particle.startColor.a = 1.0f;
    system->SetParticles(std::move(opaque));
}

Subject<>& OnPointerWithSoundClickAsObservable(const Component* control) {
    // Handed out for a null control, so that callers can subscribe without a test. No click
    // reaches it.
    static Subject<> never;
    if (!control) return never;
    SceneObject& object = control->object();
    Subject<>& clicks = PointerClickTrigger::On(object).onClick;
    if (!object.GetComponent<ClickSound>()) {
        // The marker component also owns the sound's subscription, so the two end together. It
        // subscribes before the caller receives the stream, which puts the sound ahead of the
        // caller's action.
        clicks.Subscribe(object.AddComponent<ClickSound>(), [] {
            using namespace TileGame::Scripts;
            GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_CLICK);
        });
    }
    return clicks;
}

CompletionStream CompletionStream::Subscribe(Owner owner, std::function<void(const Tween&)> handler) const {
    // The lambda holds its own copy of the tween handle and not `this`, so the stream object may
    // be gone by the time the tween ends.
    mTween.TiedTo(std::move(owner)).OnComplete([tween = mTween, handler = std::move(handler)] {
        handler(tween);
    });
    return *this;
}

void SetSprite(Target<Image> image, std::string_view spriteName, std::string_view atlasName) {
    // When no sprite is loaded, the image keeps its present picture and size.
    if (SpritePtr sprite = AssetLoader::LoadSprite(std::string(spriteName), std::string(atlasName))) {
        image->sprite = std::move(sprite);
        image->SetNativeSize();
    }
}

void SetSprite(Target<Image> image, const char* spriteName, std::string_view atlasName) {
    // A string_view must not be built from a null pointer, so null is caught here and changes
    // nothing. The explicit conversion selects the other overload; passing the pointer on would
    // call this one again.
    if (spriteName) SetSprite(image, std::string_view(spriteName), atlasName);
}

void Alpha(Target<Drawable> image, float alpha) {
    image->SetAlpha(alpha);
}

void SetLayer(Target<Canvas> canvas, std::string_view layerName, int order) {
    // ResetLayer switches the override off, so it has to run before the override is switched on
    // below.
    ResetLayer(canvas, layerName, order);
    canvas->SetEnabled(true);
    canvas->overrideSorting = true;
}

void ResetLayer(Target<Canvas> canvas, std::string_view layerName, int order) {
    canvas->sortingLayer = SortingLayerNamed(layerName);
    canvas->sortingOrder = order;
    // The layer and order are stored even so, but the canvas no longer overrides the sorting it
    // inherits.
    canvas->overrideSorting = false;
}

TexturePtr ScreenShot(const Camera& camera, const Rect& area) {
    return camera.RenderToTexture(area);
}

}  // namespace Corvane::CorvaneAPIExtension
