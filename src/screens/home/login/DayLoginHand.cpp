/*
 * Moves a single animated hand between cells and loops its tap. The hand is created on the first
 * ShowHandAnim() and reused after that. The sequence doubles as the record of whether the hand is
 * wanted: HideHand() leaves it alive so that ShowHand() can bring the hand back, while
 * HideHandAnim() kills it.
 */
#include "screens/home/login/DayLoginHand.h"

#include "engine/ui/Canvas.h"
#include "framework/scene/CustomParam.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

constexpr Vec3 kFingertip{70.0f, 10.0f, 0.0f};  // Off the centre, so that the amount stays readable.
// Seconds.
constexpr float kFade = 0.3f;
constexpr float kBeforeTap = 0.2f;
constexpr float kAfterTap = 1.0f;
constexpr float kBetweenTaps = 2.0f;

}  // namespace

void DayLoginHand::InitHandSpine() {
    SceneObject& hand = CustomParam::Instance()->handSpine->Instantiate();
    CorvaneAPIExtension::SetLayer(CorvaneAPIExtension::GetComponentExt<Canvas>(hand), "Upper", 0);
    mHandlSpine = hand.GetComponent<SpineHelper>();
}

void DayLoginHand::ShowHandAnim(Transform& cell) {
    if (!mHandlSpine) InitHandSpine();
    SpineHelper& hand = *mHandlSpine;
    hand.transform().SetParent(&cell);
    // Set after the parent, as the offset is measured from the cell.
    hand.transform().SetLocalPosition(kFingertip);
    SetVisible(true);
    SkeletonGraphic& picture = *hand.GetSkeletonAnimation();
    picture.SetAlpha(0.0f);

    // Ends the earlier loop first, so that two never drive the same hand. One round lasts 0.3 +
    // 0.2 + 1.0 + 0.3 + 2.0 = 3.8 s, with the tap starting at 0.5 s.
    mSeq.Kill();
    mSeq = Sequence(hand)
               .Append(FadeTo(picture, 1.0f, kFade))
               .AppendInterval(kBeforeTap)
               .AppendCallback([&hand] { hand.Play("Singletap"); })
               .AppendInterval(kAfterTap)
               .Append(FadeTo(picture, 0.0f, kFade))
               .AppendInterval(kBetweenTaps)
               .Loops(kForever);
}

void DayLoginHand::HideHandAnim() {
    mSeq.Kill();
    SetVisible(false);
}

void DayLoginHand::SetVisible(bool visible) {
    if (mHandlSpine) mHandlSpine->SetActive(visible);
}

}  // namespace Corvane::UI
