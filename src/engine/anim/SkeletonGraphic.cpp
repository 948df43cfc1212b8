#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Clock.h"
#include "engine/scene/DrawnScene.h"

namespace engine {

void SkeletonGraphic::Bind(Fields& fields) {
    Graphic::Bind(fields);
    skeleton.Bind(fields);
    fields(FIELD(startingAnimation));
}

void SkeletonGraphic::Awake() {
    if (!startingAnimation.empty()) animationState.SetAnimation(0, startingAnimation, true);
}

// The pose is set anew in every frame, so each counts as a change.
void SkeletonGraphic::Update() {
    animationState.Update(Time::Delta());
    DrawnScene::Changed();
}

}  // namespace engine
