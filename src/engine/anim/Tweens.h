/// Ready-made tweens. Each is owned by what it animates, which can be given as a reference, a pointer
/// or a `Ref`; a missing one throws like following a dead `Ref`.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CanvasGroup;
class Drawable;
class Image;

/// A parameter that takes a `T` in any of the three forms.
template <class T>
class Target {
public:
    template <std::derived_from<T> U>
    Target(U& target) : mTarget(&target) {}
    template <std::derived_from<T> U>
    Target(U* target) : Target(*Ref<U>(target)) {}
    template <std::derived_from<T> U>
    Target(const Ref<U>& target) : Target(*target) {}

    T& operator*() const { return *mTarget; }
    T* operator->() const { return mTarget; }

private:
    T* mTarget;
};

/// A parameter that takes a scene object or any of its components, and stands for its transform.
/// `Tweens::Kill` finds such a tween by the object, by the transform and by the component given.
class Node {
public:
    Node(const SceneObject& object) : mTransform(&object.transform()), mGiven(object) {}
    Node(const Component& component) : mTransform(&component.transform()), mGiven(component) {}
    template <class T>
    Node(T* target) : Node(*Ref<T>(target)) {}
    template <class T>
    Node(const Ref<T>& target) : Node(*target) {}

    Transform& transform() const { return *mTransform; }
    SceneObject& object() const { return mTransform->object(); }
    const Owner& Given() const { return mGiven; }

private:
    Transform* mTransform;
    Owner mGiven;
};

/// Any value that can be interpolated: `get` is asked when the tween starts, `set` at every step.
template <class Get, class Set>
Tween ValueTo(Owner owner, Get get, Set set, std::invoke_result_t<Get> to, float seconds) {
    return Tween(std::move(owner), seconds,
                 [=] { return [=, from = get()](float t) { set(t == 1.0f ? to : Lerp(from, to, t)); }; });
}

Tween FloatTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

// World position.
Tween MoveTo(Node node, Vec3 position, float seconds);
Tween MoveXTo(Node node, float x, float seconds);
Tween MoveYTo(Node node, float y, float seconds);
/// At an even pace along a Catmull-Rom curve from where the node is through world points.
Tween MoveAlong(Node node, std::vector<Vec3> points, float seconds);

Tween LocalMoveTo(Node node, Vec3 position, float seconds);
Tween LocalMoveXTo(Node node, float x, float seconds);
Tween LocalMoveYTo(Node node, float y, float seconds);

Tween AnchoredMoveTo(Node node, Vec2 position, float seconds);
Tween AnchoredMoveXTo(Node node, float x, float seconds);
Tween AnchoredMoveYTo(Node node, float y, float seconds);

Tween ScaleTo(Node node, float scale, float seconds);
Tween ScaleTo(Node node, Vec3 scale, float seconds);
/// Tweens `Transform::SizeDelta`.
Tween SizeTo(Node node, Vec2 size, float seconds);

// Local angles in degrees, counter-clockwise about z. They are not wrapped: 0 to 720 is two turns.
Tween RotateTo(Node node, float degrees, float seconds);
Tween RotateTo(Node node, Vec3 eulerAngles, float seconds);
Tween RotateBy(Node node, float degrees, float seconds);

// Punches and shakes are linear unless given an ease, and end exactly where they began.

struct PunchOptions {
    int vibrato = 10;         ///< Swings a second.
    float elasticity = 1.0f;  ///< How far it swings back past the start, from 0 to 1.
};
Tween PunchPosition(Node node, Vec3 localOffset, float seconds, PunchOptions options = {});
Tween PunchScale(Node node, Vec3 offset, float seconds, PunchOptions options = {});

struct ShakeOptions {
    int vibrato = 10;          ///< Swings a second.
    float randomness = 90.0f;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};
Tween ShakePosition(Node node, float strength, float seconds, ShakeOptions options = {});
Tween ShakeScale(Node node, float strength, float seconds, ShakeOptions options = {});
/// About z.
Tween ShakeRotation(Node node, float degrees, float seconds, ShakeOptions options = {});

/// For anything drawn: images, texts, sprite renderers, particle systems, skeletons.
Tween ColorTo(Target<Drawable> drawable, Color color, float seconds);
/// Changes only the alpha.
Tween FadeTo(Target<Drawable> drawable, float alpha, float seconds);
Tween FadeTo(Target<CanvasGroup> group, float alpha, float seconds);
Tween FillTo(Target<Image> image, float amount, float seconds);

}  // namespace engine
