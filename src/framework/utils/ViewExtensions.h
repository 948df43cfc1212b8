/// What windows, widgets and the board share: group fades, clicks with their sound, sorting, sprites.
/// A `Node` is a scene object or any of its components, as a reference, a pointer or a `Ref`.
#pragma once

#include <string_view>

#include "engine/anim/Tweens.h"
#include "engine/reactive/Subject.h"
#include "framework/display/AnimationParam.h"

namespace engine {
class Camera;
class Canvas;
class ParticleSystem;
class Texture;
}  // namespace engine

namespace Corvane::CorvaneAPIExtension {

/// Images, sprite renderers and particle systems on an object with this tag sit out the group fades.
inline constexpr std::string_view kIgnoreFadeTag = "IgnoreFadeAnim";

void Show(Node node);
void Hide(Node node);
void Scale(Node node, float factor);
/// The render layer of the node and all its descendants, inactive ones too.
void SetChildrenLayer(Node root, int layer);

/// The object's component of that kind, added when it has none.
template <class T>
T& GetComponentExt(Node node) {
    T* component = node.object().GetComponent<T>();
    return component ? *component : node.object().AddComponent<T>();
}

// The group operations work on a root and its descendants.

/// Sets the alpha of active texts and images to 0.
void TransparentChildren(Node root);
/// Sets the alpha of texts, images (tagged ones too) and sprite renderers to 1.
void OpaqueChildren(Node root, bool includeInactive = false);

/// Fades texts and images together, then calls back. The sequence is owned by the root's object.
Sequence FadeWithChildren(Node root, float alpha, const AnimationParam& param, Action callback = {},
                          bool includeInactive = false);
/// Also fades sprite renderers. Particle systems fade out beside the sequence, whatever `alpha` is.
Sequence FadeWithChildren(Node root, float alpha, float duration, Ease ease, Action callback = {},
                          bool includeInactive = false);

inline Sequence FadeToChildren(Node root, float alpha, const AnimationParam& param, Action callback = {}) {
    return FadeWithChildren(root, alpha, param, std::move(callback));
}
inline Sequence FadeToChildren(Node root, float alpha, float duration, Ease ease, Action callback = {},
                               bool includeInactive = false) {
    return FadeWithChildren(root, alpha, duration, ease, std::move(callback), includeInactive);
}

/// Pauses the system, which stays paused, and fades its live particles out.
void FadeToParticleSystem(Target<ParticleSystem> system, float duration, Action callback = {});
/// Pauses the system and makes its live particles opaque.
void OpaqueParticleSystem(Target<ParticleSystem> system);

/// The clicks on a button, an image or a text. Each asks for the click sound before any subscriber
/// hears it. A missing control gives a stream that never emits.
Subject<>& OnPointerWithSoundClickAsObservable(const Component* control);

/// Emits a tween once, when it completes.
class CompletionStream {
public:
    explicit CompletionStream(Tween tween) : mTween(std::move(tween)) {}

    /// Replaces the tween's completion callback. The tween is killed when `owner` ends.
    CompletionStream Subscribe(Owner owner, std::function<void(const Tween&)> handler) const;
    /// Kills the tween without completing it.
    void Dispose() const { mTween.Kill(); }

private:
    Tween mTween;
};

inline CompletionStream OnCompleteAsObservable(Tween tween) {
    return CompletionStream(std::move(tween));
}

/// Shows the sprite at its native size; the image is left alone when there is no such sprite. Without
/// an atlas path the preloaded atlases are searched.
void SetSprite(Target<Image> image, std::string_view spriteName, std::string_view atlasName = {});
/// A null name does nothing.
void SetSprite(Target<Image> image, const char* spriteName, std::string_view atlasName = {});
void Alpha(Target<Drawable> image, float alpha);

/// Enables the canvas and makes it sort by itself.
void SetLayer(Target<Canvas> canvas, std::string_view layerName, int order);
/// Sets the sorting but makes the canvas follow its parent's again.
void ResetLayer(Target<Canvas> canvas, std::string_view layerName, int order);

/// What the camera sees of a rectangle of the screen.
std::shared_ptr<Texture> ScreenShot(const Camera& camera, const Rect& area);

}  // namespace Corvane::CorvaneAPIExtension
