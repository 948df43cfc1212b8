/*
 * Shows progress by scaling the bar and cutting its texture window to the same share. `Update`
 * shifts both edges equally, so scrolling keeps the width that `SetFillAmount` chose.
 */
#include "framework/ui/AnimatedProgressbar.h"

#include "engine/scene/Fields.h"

namespace Corvane::UI {

void AnimatedProgressbar::Bind(Fields& fields) {
    fields("barUI", mBarUI);
    fields("speed", mSpeed);
    fields("fillAmount", mFillAmount);
}

void AnimatedProgressbar::SetFillAmount(float amount) {
    Rect uv = mBarUI->uvRect;
    // Only the first call may take the full width; later ones would read a width already cut.
    if (!std::exchange(mIsInit, true)) mInitUvRectWidth = uv.Width();
    mFillAmount = Clamp01(amount);
    const Vec3 scale = mBarUI->transform().LocalScale();
    mBarUI->transform().SetLocalScale({mFillAmount, scale.y, scale.z});
    uv.max.x = uv.min.x + mInitUvRectWidth * mFillAmount;
    mBarUI->uvRect = uv;
}

void AnimatedProgressbar::Update() {
    Rect uv = mBarUI->uvRect;
    uv.min.x -= mSpeed;
    uv.max.x -= mSpeed;
    mBarUI->uvRect = uv;
}

}  // namespace Corvane::UI
