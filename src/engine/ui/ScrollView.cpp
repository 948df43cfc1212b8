#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// Lengths are canvas units and rates are per second.
constexpr float kFriction = 2.6f;
constexpr float kSpringRate = 16.0f;
constexpr float kStretchStiffness = 0.55f;
constexpr float kVelocitySmoothing = 20.0f;
constexpr float kRestSpeed = 8.0f;
constexpr float kRestDistance = 0.1f;
constexpr float kFlingSpeed = 300.0f;  // A press on content moving faster only stops it.
constexpr float kWheelStep = 160.0f;
constexpr float kWheelRate = 18.0f;

/// Turns y-up lengths into offsets (right and down), and back.
constexpr Vec2 kFlipY{1.0f, -1.0f};

/// The share of a gap that an exponential approach closes in that time.
float Closed(float rate, float seconds) {
    return 1.0f - std::exp(-rate * seconds);
}

/// How far the content gives when pulled beyond its end: ever less, and never a whole view.
float Stretch(float pull, float view) {
    return pull * kStretchStiffness * view / (std::abs(pull) * kStretchStiffness + view);
}

float PullFor(float stretch, float view) {
    return stretch * view / (kStretchStiffness * std::max(view - std::abs(stretch), 1.0f));
}

}  // namespace

void ScrollView::Bind(Fields& fields) {
    fields(FIELD(content));
    fields.Optional(FIELD(viewport));
    fields(FIELD(horizontal));
    fields(FIELD(vertical));
}

void ScrollView::Awake() {
    SceneObject& window = Viewport().object();
    if (!window.GetComponent<RectMask>()) window.AddComponent<RectMask>();
    CatchPointer(window);
}

void ScrollView::OnEnable() {
    Layout::OnSettled().Subscribe(mEnabledScope, [this] { Step(); });
}

void ScrollView::OnDisable() {
    mEnabledScope.Reset();
    mDragging = false;
    StopMovement();
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = content->Size() * Vec2(content->LocalScale()) - Viewport().Size();
    return Vec2(std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const auto share = [&](int axis) {
        return range[axis] > 0.0f ? Clamp01(mOffset[axis] / range[axis]) : 0.0f;
    };
    return {share(0), 1.0f - share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The caller may have just filled the content.
    Layout::RebuildNow(*content);
    // A position worked out from a range of zero is not a number.
    const auto share = [](float value) { return std::isnan(value) ? 0.0f : Clamp01(value); };
    mOffset = Range() * Vec2(share(position.x), share(1.0f - position.y));
    StopMovement();
    PlaceContent();
}

void ScrollView::StopMovement() {
    mVelocity = mWheelTravel = Vec2(0.0f);
}

bool ScrollView::Follows(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

bool ScrollView::OnGrab() {
    const bool wasFlying = Length(mVelocity) > kFlingSpeed;
    StopMovement();
    return wasFlying;
}

Vec2 ScrollView::PointerOffset(const PointerEvent& event) const {
    return -Viewport().LocalToWorld().Inverse().Apply(event.world) * kFlipY;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    mDragging = true;
    const Vec2 range = Range();
    Vec2 pulledTo{0.0f};
    for (int axis : {0, 1}) {
        const float inside = std::clamp(mOffset[axis], 0.0f, range[axis]);
        pulledTo[axis] = inside + PullFor(mOffset[axis] - inside, Viewport().Size()[axis]);
    }
    mDragAnchor = pulledTo - PointerOffset(event);
    onBeginDrag.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mDragging) return;
    const Vec2 before = mOffset;
    const Vec2 pulledTo = (mDragAnchor + PointerOffset(event)) * Axes();
    const Vec2 range = Range();
    for (int axis : {0, 1}) {
        const float inside = std::clamp(pulledTo[axis], 0.0f, range[axis]);
        mOffset[axis] = inside + Stretch(pulledTo[axis] - inside, std::max(Viewport().Size()[axis], 1.0f));
    }
    const float seconds = Time::Delta();
    if (seconds <= 0.0f) return;
    mVelocity = Lerp(mVelocity, (mOffset - before) / seconds, Closed(kVelocitySmoothing, seconds));
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most wheels turn only up and down, so that also drives a row.
    const Vec2 travel = vertical ? notches * kFlipY : Vec2(notches.x - notches.y, 0.0f);
    mVelocity = Vec2(0.0f);
    mWheelTravel += travel * Axes() * kWheelStep;
}

void ScrollView::Step() {
    if (mPlacedAt && *mPlacedAt != content->AnchoredPosition()) mOffset = MeasuredOffset();
    if (!mDragging) {
        for (int axis : {0, 1}) Coast(axis, Time::Delta());
    }
    PlaceContent();
    if (mOffset == mReportedOffset) return;
    mReportedOffset = mOffset;
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast(int axis, float seconds) {
    float& offset = mOffset[axis];
    float& velocity = mVelocity[axis];
    float& wheel = mWheelTravel[axis];
    const float range = Range()[axis];
    const float end = std::clamp(offset, 0.0f, range);
    if (offset != end) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-kSpringRate * seconds);
        const float push = (velocity + kSpringRate * (offset - end)) * seconds;
        offset = end + (offset - end + push) * decay;
        velocity = (velocity - kSpringRate * push) * decay;
        if (std::abs(offset - end) < kRestDistance) {
            offset = end;
            velocity = 0.0f;
        }
    } else if (wheel != 0.0f) {
        wheel = std::clamp(wheel, -offset, range - offset);
        const float step = std::abs(wheel) < kRestDistance ? wheel : wheel * Closed(kWheelRate, seconds);
        offset = std::clamp(offset + step, 0.0f, range);
        wheel -= step;
    } else {
        velocity = std::abs(velocity) < kRestSpeed ? 0.0f : velocity * std::exp(-kFriction * seconds);
        offset += velocity * seconds;
    }
}

Vec2 ScrollView::MeasuredOffset() const {
    // Summed up the hierarchy, not taken from world space, so it holds while a window is scaled to zero.
    const Rect rect = content->LocalRect();
    Vec2 corner{rect.min.x, rect.max.y};
    for (const Transform* node = content; node && node != &Viewport(); node = node->Parent()) {
        corner = corner * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
    }
    const Rect view = Viewport().LocalRect();
    return (Vec2(view.min.x, view.max.y) - corner) * kFlipY * Axes();
}

void ScrollView::PlaceContent() {
    constexpr float kRoundingNoise = 0.01f;
    const Vec2 shift = (MeasuredOffset() - mOffset) * kFlipY;
    if (Length(shift) > kRoundingNoise) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    mPlacedAt = content->AnchoredPosition();
}

}  // namespace engine
