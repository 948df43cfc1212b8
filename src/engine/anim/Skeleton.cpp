/*
 * Loads a skeleton, poses it and paints it. Bones and slots keep a fixed setup beside a current
 * state; Apply writes the current state from an animation's keys, and Paint reads it. Names link
 * the parts and are looked up at each use, so CheckNames verifies them once on loading and the
 * later code relies on that.
 */
#include "engine/anim/Skeleton.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

auto* FindNamed(auto& items, std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
    // The pointer leads into the list itself, so it holds only until the list is resized. Of equal
    // names, the first wins.
    return found == items.end() ? nullptr : &*found;
}

void Require(bool known, std::string_view kind, const std::string& name) {
    if (!known) throw DataError("the skeleton has no " + std::string(kind) + " \"" + name + "\"");
}

// Offsets and angles add to the setup while scales multiply: a setup rotation of 30 with a key of
// 15 gives 45, and a setup scale of 2 with a key of 0.5 gives 1. Channels without keys leave the
// pose alone.
void ApplyToBone(const Channels& keys, float time, Bone& bone) {
    if (const auto value = keys.pos.At(time)) bone.pose.pos = bone.setup.pos + *value;
    if (const auto value = keys.scale.At(time)) bone.pose.scale = bone.setup.scale * *value;
    if (const auto value = keys.rotation.At(time)) bone.pose.rotation = bone.setup.rotation + *value;
}

void ApplyToSlot(const Channels& keys, float time, Slot::Look& look) {
    look.sprite = keys.sprite.At(time).value_or(look.sprite);
    look.color = keys.color.At(time).value_or(look.color);
    // Alpha comes after colour, which would otherwise overwrite it.
    look.color.a = keys.alpha.At(time).value_or(look.color.a);
    look.active = keys.active.At(time).value_or(look.active);
}

}  // namespace

void Bone::Bind(Fields& fields) {
    fields(FIELD(name));
    fields(FIELD(parent));
    fields("pos", setup.pos);
    fields("scale", setup.scale);
    fields("rotation", setup.rotation);
    // Must follow the reads, so that an unanimated bone already stands in its setup pose.
    pose = setup;
}

void Slot::Bind(Fields& fields) {
    fields(FIELD(name));
    fields(FIELD(bone));
    fields(FIELD(offset));
    fields(FIELD(size));
    fields("sprite", setup.sprite);
    fields("color", setup.color);
    fields("active", setup.active);
    look = setup;
}

void SkeletonTrack::Bind(Fields& fields) {
    Channels::Bind(fields);
    fields(FIELD(bone));
    fields(FIELD(slot));
}

void SkeletonAnimation::Bind(Fields& fields) {
    Clip::Bind(fields);
    fields(FIELD(tracks));
    // A clip lasts at least until its last key, even if its own duration is shorter.
    for (const SkeletonTrack& track : tracks) duration = std::max(duration, track.EndTime());
}

void Skeleton::Bind(Fields& fields) {
    fields(FIELD(bones));
    fields(FIELD(slots));
    fields(FIELD(animations));
    CheckNames();
}

void Skeleton::CheckNames() const {
    for (const Bone& bone : bones) {
        const Bone* parent = FindNamed(bones, bone.parent);
        // Comparing addresses within the list demands that a parent come first. That rules out
        // cycles and self-parenting, so the recursion in BoneSpace ends.
        Require(bone.parent.empty() || (parent && parent < &bone), "earlier bone", bone.parent);
    }
    for (const Slot& slot : slots) Require(FindNamed(bones, slot.bone), "bone", slot.bone);
    for (const SkeletonAnimation& animation : animations) {
        for (const SkeletonTrack& track : animation.tracks) {
            Require(track.bone.empty() || FindNamed(bones, track.bone), "bone", track.bone);
            Require(track.slot.empty() || FindNamed(slots, track.slot), "slot", track.slot);
        }
    }
}

const SkeletonAnimation* Skeleton::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : bones) bone.pose = bone.setup;
    for (Slot& slot : slots) slot.look = slot.setup;
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time) {
    for (const SkeletonTrack& track : animation.tracks) {
        // The lookups are dereferenced unchecked, so the animation must name bones and slots of
        // this skeleton, as CheckNames ensures for its own.
        if (!track.bone.empty()) ApplyToBone(track, time, *FindNamed(bones, track.bone));
        if (!track.slot.empty()) ApplyToSlot(track, time, FindNamed(slots, track.slot)->look);
    }
}

Affine Skeleton::BoneSpace(std::string_view boneName) const {
    const Bone* bone = boneName.empty() ? nullptr : FindNamed(bones, boneName);
    // A root's empty parent name ends the recursion here.
    if (!bone) return {};
    const auto& [pos, scale, rotation] = bone->pose;
    const Vec2 right(std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad));
    // The parent's space goes on the left, so its rotation and scale carry over to this bone. The
    // y axis is the x direction turned by a quarter, with a scale of its own.
    return BoneSpace(bone->parent) * Affine{.xAxis = right * scale.x,
                                            .yAxis = Vec2(-right.y, right.x) * scale.y,
                                            .origin = {pos, 0.0f}};
}

void Skeleton::Paint(Painter& painter) const {
    for (const Slot& slot : slots) {
        const auto& [sprite, color, active] = slot.look;
        if (!active || !sprite) continue;
        const Affine place = BoneSpace(slot.bone) * Affine{.origin = {slot.offset, 0.0f}};
        painter.PlacedSprite(*sprite, place, slot.size.value_or(sprite->size), color);
    }
}

}  // namespace engine
