/*
 * Builds ready-made tweens for the transform of a node. The public functions mostly just pick a
 * property and a helper. PropertyTo and AxisTo run from the value found at the start to a fixed
 * target, while Offset adds a changing amount to that value. Swing feeds Offset for punches and
 * shakes, from a list of turning points worked out when the tween is created. OwnedBy ties node
 * tweens to the object and to whatever was given, besides the transform they write to.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/CatmullRomPath.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// A getter and its setter as member pointers, so that one helper serves every property of the same
// value type.
template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Vec3> kAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property<Vec2> kSize{&Transform::SizeDelta, &Transform::SetSizeDelta};

// The values serve as vector indices in AxisTo, so their order matters.
enum Axis { kX, kY, kZ };

// When the node was made from the object itself, that owner is listed twice, which does no harm as
// a search by target matches a timeline once.
Tween OwnedBy(const Node& node, const Tween& tween) {
    return tween.TiedTo(node.object()).TiedTo(node.Given());
}

template <class T>
Tween PropertyTo(const Node& node, Property<T> property, T to, float seconds) {
    // The lambdas outlive this call, so they copy the transform's address and do not refer to
    // `node`. The transform is also the tween's first owner, so the tween ends with it.
    Transform* transform = &node.transform();
    const auto get = [=] { return (transform->*property.get)(); };
    const auto set = [=](T value) { (transform->*property.set)(value); };
    return OwnedBy(node, ValueTo(transform, get, set, to, seconds));
}

/// Leaves the other axes to whoever else moves them.
template <class T>
Tween AxisTo(const Node& node, Property<T> property, Axis axis, float to, float seconds) {
    Transform* transform = &node.transform();
    const auto get = [=] { return (transform->*property.get)()[axis]; };
    const auto set = [=](float value) {
        // Reads the whole value afresh at every step. If another tween has meanwhile moved y to 3,
        // writing x = 5 gives (5, 3); a vector kept from the start would put the old y back.
        T all = (transform->*property.get)();
        all[axis] = value;
        (transform->*property.set)(all);
    };
    return OwnedBy(node, ValueTo(transform, get, set, to, seconds));
}

/// Adds `offset(progress)` to the value that the property has at the start.
Tween Offset(const Node& node, Property<Vec3> property, float seconds, std::function<Vec3(float)> offset) {
    Transform* transform = &node.transform();
    return OwnedBy(node, Tween(transform, seconds, [=] {
                       // Read once, when the tween starts. Each step sets origin plus offset
                       // instead of adding to the last result, so no error builds up, but changes
                       // that others make to the property meanwhile are overwritten.
                       const Vec3 origin = (transform->*property.get)();
                       return [=](float t) { (transform->*property.set)(origin + offset(t)); };
                   }));
}

/// Swings smoothly from rest to each of the `turns` and back to rest.
Tween Swing(const Node& node, Property<Vec3> property, float seconds, std::vector<Vec3> turns) {
    // The rest positions at both ends turn n turns into n + 2 entries with n + 1 stretches between
    // them.
    turns.insert(turns.begin(), Vec3(0.0f));
    turns.emplace_back(0.0f);
    const auto offset = [turns](float t) {
        // Leaving rest and coming back to it are half swings, and take half the time.
        const float swings = static_cast<float>(turns.size() - 2);
        // With two turns, position runs from 0.5 to 2.5. The first quarter of the time is
        // stretched to 0..1, the middle half covers 1..2 and the last quarter is stretched to
        // 2..3. Clamping keeps an overshooting ease within the list.
        float position = Clamp01(t) * swings + 0.5f;
        if (position < 1.0f) position = 2.0f * position - 1.0f;
        if (position > swings) position = 2.0f * position - swings;
        // At the very end position equals the last index, so it is capped to leave a next entry to
        // interpolate to.
        const size_t i = std::min(static_cast<size_t>(position), turns.size() - 2);
        // The first stretch sets off at full speed and slows into its turn; the others are slow at
        // both ends, so that the motion reverses without a jerk.
        const Ease ease = i == 0 ? Ease::OutSine : Ease::InOutSine;
        return Lerp(turns[i], turns[i + 1], Evaluate(ease, position - static_cast<float>(i)));
    };
    // Replaces the default out-quad, which would crowd the swings towards the start. A caller can
    // still set another ease.
    return Offset(node, property, seconds, offset).Ease(Ease::Linear);
}

// Ten swings a second for 0.25 s is 2.5, rounded to 3; for 0.1 s it is 1, raised to the minimum of
// 2.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
}

// Falls evenly from 1 without reaching 0: four swings get 1, 0.75, 0.5 and 0.25.
float Decay(int swing, int count) {
    return 1.0f - static_cast<float>(swing) / static_cast<float>(count);
}

// Even turns go out along the offset and odd ones swing back, scaled by elasticity. An offset of
// 10 with four swings and an elasticity of 0.5 gives 10, -3.75, 5 and -1.25. At an elasticity of 0
// the odd turns are the start itself.
std::vector<Vec3> PunchTurns(Vec3 offset, float seconds, PunchOptions options) {
    std::vector<Vec3> turns;
    for (int i = 0, count = SwingCount(options.vibrato, seconds); i < count; ++i) {
        turns.push_back(offset * Decay(i, count) * (i % 2 == 0 ? 1.0f : -Clamp01(options.elasticity)));
    }
    return turns;
}

/// Each turn lies roughly opposite the one before; `direction` maps its angle (radians) to an offset.
template <class Direction>
std::vector<Vec3> ShakeTurns(float strength, float seconds, ShakeOptions options, Direction direction) {
    // The random turns are drawn when the tween is created, not when it starts, so every loop of
    // one shake repeats the same swings.
    Random& random = Random::Cosmetic();
    std::vector<Vec3> turns;
    float degrees = random.Range(0.0f, 360.0f);
    for (int i = 0, count = SwingCount(options.vibrato, seconds); i < count; ++i) {
        turns.push_back(direction(degrees * kDegToRad) * strength *
                        (options.fadeOut ? Decay(i, count) : 1.0f));
        // With a randomness of 90, the next turn lies between 90 and 270 degrees on from this one;
        // with 0, it is exactly opposite.
        degrees += 180.0f + random.Range(-options.randomness, options.randomness);
    }
    return turns;
}

// Has a length of 1, so before fading each turn lies exactly `strength` from rest.
Vec3 InPlane(float angle) {
    return {std::cos(angle), std::sin(angle), 0.0f};
}

// Keeps only the cosine, so a swing can be anything from `-strength` to `strength`, and a half
// turn of the angle flips its sign.
Vec3 AboutZ(float angle) {
    return {0.0f, 0.0f, std::cos(angle)};
}

}  // namespace

Tween FloatTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start value is fixed by the caller, so nothing is read when the tween starts.
    const auto start = [from] { return from; };
    return ValueTo(std::move(owner), start, std::move(set), to, seconds);
}

Tween MoveTo(Node node, Vec3 position, float seconds) {
    return PropertyTo(node, kPosition, position, seconds);
}

Tween MoveXTo(Node node, float x, float seconds) {
    return AxisTo(node, kPosition, kX, x, seconds);
}

Tween MoveYTo(Node node, float y, float seconds) {
    return AxisTo(node, kPosition, kY, y, seconds);
}

Tween MoveAlong(Node node, std::vector<Vec3> points, float seconds) {
    Transform* transform = &node.transform();
    const auto begin = [transform, points = std::move(points)]() mutable {
        // Done at the start so that the curve sets out from where the node is by then. It changes
        // the captured list, and so relies on being called once per tween.
        points.insert(points.begin(), transform->Position());
        return [transform, path = CatmullRomPath(points)](float t) { transform->SetPosition(path.At(t)); };
    };
    return OwnedBy(node, Tween(transform, seconds, begin));
}

Tween LocalMoveTo(Node node, Vec3 position, float seconds) {
    return PropertyTo(node, kLocalPosition, position, seconds);
}

Tween LocalMoveXTo(Node node, float x, float seconds) {
    return AxisTo(node, kLocalPosition, kX, x, seconds);
}

Tween LocalMoveYTo(Node node, float y, float seconds) {
    return AxisTo(node, kLocalPosition, kY, y, seconds);
}

Tween AnchoredMoveTo(Node node, Vec2 position, float seconds) {
    return PropertyTo(node, kAnchoredPosition, position, seconds);
}

Tween AnchoredMoveXTo(Node node, float x, float seconds) {
    return AxisTo(node, kAnchoredPosition, kX, x, seconds);
}

Tween AnchoredMoveYTo(Node node, float y, float seconds) {
    return AxisTo(node, kAnchoredPosition, kY, y, seconds);
}

Tween ScaleTo(Node node, float scale, float seconds) {
    return ScaleTo(node, Vec3(scale), seconds);
}

Tween ScaleTo(Node node, Vec3 scale, float seconds) {
    return PropertyTo(node, kScale, scale, seconds);
}

Tween SizeTo(Node node, Vec2 size, float seconds) {
    return PropertyTo(node, kSize, size, seconds);
}

Tween RotateTo(Node node, float degrees, float seconds) {
    // Interpolates the plain number, so going from 350 to 10 turns back through 340 degrees
    // instead of on through 20. The x and y angles are left to others.
    return AxisTo(node, kAngles, kZ, degrees, seconds);
}

Tween RotateTo(Node node, Vec3 eulerAngles, float seconds) {
    return PropertyTo(node, kAngles, eulerAngles, seconds);
}

Tween RotateBy(Node node, float degrees, float seconds) {
    // Counts from the angle at the start: 90 from 30 ends at 120. Unlike RotateTo with a single
    // angle, it also holds x and y at their starting values.
    return Offset(node, kAngles, seconds, [degrees](float t) { return Vec3(0.0f, 0.0f, degrees * t); });
}

Tween PunchPosition(Node node, Vec3 localOffset, float seconds, PunchOptions options) {
    // The same `seconds` sets the number of turns and the length of the tween, which is what makes
    // vibrato a rate.
    return Swing(node, kLocalPosition, seconds, PunchTurns(localOffset, seconds, options));
}

Tween PunchScale(Node node, Vec3 offset, float seconds, PunchOptions options) {
    return Swing(node, kScale, seconds, PunchTurns(offset, seconds, options));
}

Tween ShakePosition(Node node, float strength, float seconds, ShakeOptions options) {
    return Swing(node, kLocalPosition, seconds, ShakeTurns(strength, seconds, options, InPlane));
}

Tween ShakeScale(Node node, float strength, float seconds, ShakeOptions options) {
    // The x and y scales get the cosine and sine of one angle, so they change by different
    // amounts, and z stays as it was.
    return Swing(node, kScale, seconds, ShakeTurns(strength, seconds, options, InPlane));
}

Tween ShakeRotation(Node node, float degrees, float seconds, ShakeOptions options) {
    return Swing(node, kAngles, seconds, ShakeTurns(degrees, seconds, options, AboutZ));
}

}  // namespace engine
