/*
 * Works out places and sizes from the parent, anchors, pivot, scale and angles, on demand. A
 * changed property marks the transform and its descendants stale, and the next call of
 * LocalToWorld or Size recomputes, parents first. SetParent keeps the sibling lists, the scene's
 * shape and the activity flags in step.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/scene/DrawnScene.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorldPlace) {
    // IsWithin is true for the transform itself, so it cannot become its own parent either. The
    // check precedes every change, so a throw leaves the tree as it was.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error(object().Path() + " cannot become a child of its own descendant");
    }
    // Both are taken before mParent changes, since afterwards they would describe the new place.
    const Affine world = LocalToWorld();
    const Affine oldParent = mParent ? mParent->LocalToWorld() : Affine();
    Scene::Instance().Reshape();
    // Siblings follows mParent: here it is the old parent's list, two lines on the new one's.
    std::erase(Siblings(), this);
    mParent = parent;
    Siblings().push_back(this);
    Invalidate();

    if (keepWorldPlace) {
        const Affine newParent = mParent ? mParent->LocalToWorld() : Affine();
        if (!newParent.Degenerate()) {
            // Maps the old parent's space to the new one's. From a root to a parent scaled by 2
            // and turned by 90 degrees, the x axis becomes (0, -0.5), so the scale is halved and
            // the angle drops by 90.
            const Affine change = newParent.Inverse() * oldParent;
            SetLocalScale(mScale * Vec3(Length(change.xAxis), Length(change.yAxis), change.zScale));
            SetLocalEulerAngles(mAngles + Vec3(0, 0, std::atan2(change.xAxis.y, change.xAxis.x) / kDegToRad));
        }
        SetPosition(world.origin);
    }
    // The new parent may be inactive where the old one was active, or the reverse.
    object().SyncActivity();
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this);
    const auto wanted = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (place == wanted) return;
    Scene::Instance().Reshape();
    siblings.erase(place);
    // The list is one shorter now, so an index equal to its size appends: moving A to 2 in A, B, C
    // leaves B, C and then gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : mChildren) {
        // Only the first child of a matching name is followed; if the rest of the path fails below
        // it, a namesake is not tried.
        if (child->object().name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

Vec3 Transform::LocalPosition() const {
    return mAnchored + Vec3(AnchorPoint(), 0.0f);
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(mAnchored, position - Vec3(AnchorPoint(), 0.0f));
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(mAnchorMin, min);
    Change(mAnchorMax, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // With corners (10, 10) and (110, 60) and a centred pivot, the size is (100, 50) and the
    // position (60, 35). The size must be set first, as it is read here.
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

Vec2 Transform::Size() const {
    if (mStale) Recompute();
    return mSize;
}

void Transform::SetSize(Vec2 size) {
    // Under a parent 800 wide with anchors at 0 and 1, a width of 600 is stored as -200.
    SetSizeDelta(mParent ? size - mParent->Size() * (mAnchorMax - mAnchorMin) : size);
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * mPivot, size * (1.0f - mPivot)};
}

const Affine& Transform::LocalToWorld() const {
    if (mStale) Recompute();
    return mWorld;
}

// An object that is not active in the hierarchy draws nothing, nor does anything below it, and switching it
// on counts as a change of its own; so a switched-off picture that keeps turning does not have every frame
// batched.
void Transform::Moved() {
    if (object().ActiveInHierarchy()) DrawnScene::Changed();
    Invalidate();
}

void Transform::Invalidate() {
    // Everything below is stale already, because Recompute refreshes the parent before it clears
    // its own flag.
    if (mStale) return;
    mStale = true;
    for (Transform* child : mChildren) child->Invalidate();
}

void Transform::Recompute() const {
    Affine local{{mScale.x, 0.0f}, {0.0f, mScale.y}, mScale.z, LocalPosition()};
    if (mAngles != Vec3(0.0f)) {
        const Vec3 radians = mAngles * kDegToRad;
        const Vec2 turn{std::cos(radians.z), std::sin(radians.z)};
        const Vec2 foreshortening{std::cos(radians.y), std::cos(radians.x)};
        // Foreshortening acts along the parent's axes, after the turn about z: 60 degrees about y
        // halves the x components, and 180 mirrors them.
        local.xAxis = turn * mScale.x * foreshortening;
        local.yAxis = Vec2(-turn.y, turn.x) * mScale.y * foreshortening;
    }
    mWorld = mParent ? mParent->LocalToWorld() * local : local;
    mSize = mParent ? mSizeDelta + mParent->Size() * (mAnchorMax - mAnchorMin) : mSizeDelta;
    mStale = false;
}

Vec2 Transform::AnchorPoint() const {
    if (!mParent) return Vec2(0.0f);
    // The pivot picks the point between spread anchors. With both anchors at (0, 1) in a centred
    // parent of 800 by 600, the result is (-400, 300).
    const Vec2 anchor = mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot;
    return (anchor - mParent->mPivot) * mParent->Size();
}

std::vector<Transform*>& Transform::Siblings() const {
    return mParent ? mParent->mChildren : Scene::Instance().mRoots;
}

}  // namespace engine
