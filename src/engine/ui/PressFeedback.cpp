#include "engine/ui/PressFeedback.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kEaseRate = 28.0f;  // Per second.
constexpr float kCloseEnough = 0.001f;

}  // namespace

void PressFeedback::EaseTo(Transform& target, float factor) {
    mTarget = &target;
    mGoal = factor;
    if (mAnimating) return;
    mAnimating = true;
    Frame::On(Frame::Phase::Layout).Subscribe(mFrames, [this] { Apply(); });
    Input::OnFrameStart().Subscribe(mFrames, [this] { Remove(); });
}

void PressFeedback::Apply() {
    mFactor = Lerp(mGoal, mFactor, std::exp(-kEaseRate * Time::Delta()));
    const bool atRest = mGoal == 1.0f && std::abs(mFactor - 1.0f) < kCloseEnough;
    if (atRest || !mTarget->ActiveInHierarchy()) {
        mFactor = 1.0f;
        mAnimating = false;
        mFrames.Reset();
        return;
    }
    mOwnScale = mTarget->LocalScale();
    mShownScale = mOwnScale * Vec3(mFactor, mFactor, 1.0f);
    mTarget->SetLocalScale(mShownScale);
}

void PressFeedback::Remove() {
    // A scale that was set between two frames stands.
    if (mTarget->LocalScale() == mShownScale) mTarget->SetLocalScale(mOwnScale);
}

}  // namespace engine
