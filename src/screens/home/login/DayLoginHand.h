/// The hand that keeps tapping the login reward that is due. Every call is safe while there is no hand.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Transform.h"
#include "framework/display/SpineHelper.h"

namespace Corvane::UI {

class DayLoginHand {
public:
    void ShowHandAnim(Transform& cell);
    void HideHandAnim();

    // The hand is drawn above every window, so it steps aside while another one covers its own.
    void HideHand() { SetVisible(false); }
    void ShowHand() { SetVisible(mSeq.Active()); }

private:
    void InitHandSpine();
    void SetVisible(bool visible);

    Ref<SpineHelper> mHandlSpine;
    Sequence mSeq;
};

}  // namespace Corvane::UI
