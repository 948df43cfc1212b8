/// A clipped window onto larger content, moved by drags, their momentum and the wheel. The content
/// starts with its top left corner at the viewport's, whatever its anchors.
#pragma once

#include <optional>

#include "engine/input/Handlers.h"
#include "engine/reactive/Subject.h"

namespace engine {

class ScrollView final : public DragHandler {
public:
    Ref<Transform> content;
    Ref<Transform> viewport;  ///< Optional: the scroll view's own rectangle by default.
    bool horizontal = false;
    bool vertical = true;

    Subject<> onBeginDrag;
    Subject<Vec2> onValueChanged;  ///< The normalised position, whenever the content has moved.

    void Bind(Fields& fields) override;

    /// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Content that
    /// fits stays at the top left, (0, 1). Setting clamps and stops any movement.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    /// How far the content can move along each axis; never negative.
    Vec2 Range() const;
    void StopMovement();
    Transform& Viewport() const { return viewport ? *viewport : transform(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Follows(Vec2 direction) const override;
    bool OnGrab() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { mDragging = false; }
    void OnWheel(Vec2 notches) override;

private:
    void Step();
    void Coast(int axis, float seconds);
    void PlaceContent();
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    Vec2 MeasuredOffset() const;
    Vec2 PointerOffset(const PointerEvent& event) const;

    // Offsets count how far the view has travelled right and down from the content's top left corner.
    Vec2 mOffset{0.0f};
    Vec2 mVelocity{0.0f};
    Vec2 mWheelTravel{0.0f};  // Still to be covered.
    Vec2 mDragAnchor{0.0f};
    Vec2 mReportedOffset{0.0f};
    std::optional<Vec2> mPlacedAt;  // Tells when someone else has moved the content.
    bool mDragging = false;
    Scope mEnabledScope;
};

}  // namespace engine
