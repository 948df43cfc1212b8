/// An object's place in the hierarchy and in space. Every transform also carries a layout rectangle
/// anchored to its parent's; under a parent without a size, anchored and local position are the same.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform* Parent() const { return mParent; }
    /// Copy the list before a loop that reparents or creates children.
    const std::vector<Transform*>& Children() const { return mChildren; }
    /// Makes this the last child of `parent` (none: a root). With `keepWorldPlace` the world position,
    /// scale and rotation stay as they are; without it the local ones do.
    void SetParent(Transform* parent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The child at a path of names such as "panel/title", or none.
    Transform* Find(std::string_view path) const;
    /// True also for `ancestor` itself.
    bool IsWithin(const Transform& ancestor) const;

    /// World position of the pivot. A smaller z is nearer the camera.
    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale) { Change(mScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Degrees about each axis. Turns about x and y only foreshorten, as the picture is flat.
    Vec3 LocalEulerAngles() const { return mAngles; }
    void SetLocalEulerAngles(Vec3 degrees) { Change(mAngles, degrees); }
    /// Degrees about z, counter-clockwise.
    void SetRotation(float degrees) { SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(mAnchored); }
    void SetAnchoredPosition(Vec2 position) { Change(mAnchored, Vec3(position, mAnchored.z)); }
    /// Anchors are fractions of the parent's rectangle; apart, they stretch this one with it.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot) { Change(mPivot, pivot); }
    /// The size beyond the span of the anchors: the size itself while they are together.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(mSizeDelta, size); }
    /// The lower-left and upper-right corners, each relative to its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const;
    /// Sets the actual size, whatever the anchors.
    void SetSize(Vec2 size);

    /// The rectangle in this transform's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }
    const Affine& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    friend class Scene;

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        Moved();
    }
    /// Counts the change of what is drawn, then invalidates.
    void Moved();
    void Invalidate();
    void Recompute() const;
    Vec2 AnchorPoint() const;
    std::vector<Transform*>& Siblings() const;

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vec3 mAnchored{0.0f};
    Vec3 mScale{1.0f};
    Vec3 mAngles{0.0f};
    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mSizeDelta{0.0f};

    // A stale transform has only stale descendants.
    mutable bool mStale = true;
    mutable Affine mWorld;
    mutable Vec2 mSize{0.0f};
};

}  // namespace engine
