/// A tree of bones with pictures on them, and the animations that pose it. See docs/motion.md.
#pragma once

#include "engine/anim/Clip.h"

namespace engine {

class Painter;

struct Bone {
    struct Pose {
        Vec2 pos{0.0f};
        Vec2 scale{1.0f};
        float rotation = 0.0f;
    };

    std::string name;
    std::string parent;  ///< A bone listed earlier; empty for a root.
    Pose setup;
    Pose pose;

    void Bind(Fields& fields);
};

/// A picture carried by a bone.
struct Slot {
    struct Look {
        SpritePtr sprite;
        Color color;
        bool active = true;
    };

    std::string name;
    std::string bone;
    Vec2 offset{0.0f};         ///< From the bone to the picture's centre.
    std::optional<Vec2> size;  ///< None: the sprite's own.
    Look setup;
    Look look;

    void Bind(Fields& fields);
};

/// Keys for a bone, relative to its setup pose (`pos`, `rotation`, `scale`), and for a slot (the rest).
struct SkeletonTrack : Channels {
    std::string bone;
    std::string slot;

    void Bind(Fields& fields);
};

struct SkeletonAnimation : Clip {
    std::vector<SkeletonTrack> tracks;

    void Bind(Fields& fields);
};

class Skeleton {
public:
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< In drawing order.
    std::vector<SkeletonAnimation> animations;

    /// Throws `DataError` for a name that is no bone's or slot's.
    void Bind(Fields& fields);

    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    void SetToSetupPose();
    /// Sets what the animation keys and leaves the rest of the pose.
    void Apply(const SkeletonAnimation& animation, float time);

    /// From a bone's space to the skeleton's.
    Affine BoneSpace(std::string_view boneName) const;
    void Paint(Painter& painter) const;

private:
    void CheckNames() const;
};

}  // namespace engine
