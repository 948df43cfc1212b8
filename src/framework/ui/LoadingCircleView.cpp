/*
 * Spins the circle with an endless tween sequence for as long as the window is open. Each turn
 * takes half a second and ends at 360 degrees, where the next begins without a jump.
 */
#include "framework/ui/LoadingCircleView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvane::UI {

void LoadingCircleView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(circleLoading));
}

void LoadingCircleView::OnOpen() {
    constexpr float kHalfTurnSeconds = 0.25f;
    UIWindowBase::OnOpen();
    // Reopening without a close in between would otherwise leave two sequences turning one circle.
    mSequence.Kill();
    circleLoading->SetRotation(0.0f);
    mSequence = Sequence(*this)
                    .Append(RotateTo(circleLoading, Vec3(180, 0, 0), kHalfTurnSeconds))
                    .Append(RotateTo(circleLoading, Vec3(360, 0, 0), kHalfTurnSeconds))
                    .Loops(kForever);
}

void LoadingCircleView::OnClose() {
    UIWindowBase::OnClose();
    mSequence.Kill();
    circleLoading->SetRotation(0.0f);
}

}  // namespace Corvane::UI
