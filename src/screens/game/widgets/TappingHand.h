/// A hand that keeps tapping a control, to show the player where to press. Every call is safe before
/// it has first been shown.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Transform.h"
#include "framework/display/SpineHelper.h"

namespace Corvane::UI {

class TappingHand {
public:
    enum class Depth { WithItsTarget, AboveWindows };

    /// `lead` is the wait before every tap, in seconds, on top of the rest after it.
    TappingHand(Depth depth, float lead) : mDepth(depth), mLead(lead) {}

    /// `fingertip` is where it taps, in the target's own space.
    void ShowHandAnim(Transform& target, Vec3 fingertip);
    void HideHandAnim();

    // For stepping aside while another window covers the target; the tapping goes on unseen.
    void HideHand() { SetVisible(false); }
    void ShowHand() { SetVisible(mSeq.Active()); }

private:
    void InitHandSpine();
    void SetVisible(bool visible);

    Depth mDepth;
    float mLead;
    Ref<SpineHelper> mHandlSpine;
    Sequence mSeq;
};

}  // namespace Corvane::UI
