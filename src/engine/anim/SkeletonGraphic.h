/// An animated skeleton inside the interface, with its root at the object's pivot.
#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    Skeleton skeleton;
    AnimationState animationState{skeleton};
    /// Loops on track 0 from the start, unless empty.
    std::string startingAnimation;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override { skeleton.Paint(painter); }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
