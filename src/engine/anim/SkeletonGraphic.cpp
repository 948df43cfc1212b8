#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Clock.h"

namespace engine {

void SkeletonGraphic::Bind(Fields& fields) {
    Graphic::Bind(fields);
    skeleton.Bind(fields);
    fields(FIELD(startingAnimation));
}

void SkeletonGraphic::Awake() {
    if (!startingAnimation.empty()) animationState.SetAnimation(0, startingAnimation, true);
}

void SkeletonGraphic::Update() {
    animationState.Update(Time::Delta());
}

}  // namespace engine
