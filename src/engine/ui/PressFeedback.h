/// Shrinks a control a little while it is pressed. The factor is put on the transform only for drawing
/// and taken off before the next frame's logic, so tweens and hit tests never see it.
#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class PressFeedback {
public:
    /// Eases the target towards `factor` times its own scale; 1 lets go.
    void EaseTo(Transform& target, float factor);

private:
    void Apply();
    void Remove();

    Ref<Transform> mTarget;
    float mGoal = 1.0f;
    float mFactor = 1.0f;
    Vec3 mOwnScale{1.0f};
    Vec3 mShownScale{1.0f};
    bool mAnimating = false;
    Scope mFrames;
};

}  // namespace engine
