/*
 * Loops a fade-in, a tap and a fade-out of one hand over a given target. The hand is created by
 * the first ShowHandAnim and reparented on later calls. The sequence doubles as the record that a
 * hint is on: HideHandAnim kills it, while HideHand leaves it running so that ShowHand can bring
 * the hand back.
 */
#include "screens/game/widgets/TappingHand.h"

#include "engine/ui/Canvas.h"
#include "framework/scene/CustomParam.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

// Seconds.
constexpr float kFade = 0.3f;
constexpr float kBeforeTap = 0.2f;
constexpr float kAfterTap = 1.0f;
// With a lead of 0 a full loop takes 0.3 + 0.2 + 1.0 + 0.3 + 2.0 = 3.8 seconds.
constexpr float kBetweenTaps = 2.0f;

}  // namespace

void TappingHand::InitHandSpine() {
    SceneObject& hand = CustomParam::Instance()->handSpine->Instantiate();
    if (mDepth == Depth::AboveWindows) {
        CorvaneAPIExtension::SetLayer(CorvaneAPIExtension::GetComponentExt<Canvas>(hand), "Upper", 0);
    }
    mHandlSpine = hand.GetComponent<SpineHelper>();
}

void TappingHand::ShowHandAnim(Transform& target, Vec3 fingertip) {
    if (!mHandlSpine) InitHandSpine();
    SpineHelper& hand = *mHandlSpine;
    hand.transform().SetParent(&target);
    hand.transform().SetLocalPosition(fingertip);
    hand.transform().SetLocalScale(1.0f);
    SetVisible(true);
    SkeletonGraphic& picture = *hand.GetSkeletonAnimation();
    // Keeps the hand unseen during the first lead; later loops begin at zero because each ends
    // with a fade-out.
    picture.SetAlpha(0.0f);

    // A second call, perhaps for another target, must not leave the old loop fading the same
    // picture.
    mSeq.Kill();
    mSeq = Sequence(hand)
               .AppendInterval(mLead)
               .Append(FadeTo(picture, 1.0f, kFade))
               .AppendInterval(kBeforeTap)
               .AppendCallback([&hand] { hand.Play("Singletap"); })
               .AppendInterval(kAfterTap)
               .Append(FadeTo(picture, 0.0f, kFade))
               .AppendInterval(kBetweenTaps)
               .Loops(kForever);
}

void TappingHand::HideHandAnim() {
    mSeq.Kill();
    SetVisible(false);
}

void TappingHand::SetVisible(bool visible) {
    if (mHandlSpine) mHandlSpine->SetActive(visible);
}

}  // namespace Corvane::UI
