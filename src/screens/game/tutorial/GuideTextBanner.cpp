/*
 * Unfolds a banner of guide text in the middle of the screen, lifts it to the top, and later sends
 * it off above the edge. The top and bottom bars are hidden on entering and come back only after
 * an exit that is not followed by another entrance. Such a repeated entrance takes over the
 * callback, which then runs when the new text has come to rest.
 */
#include "screens/game/tutorial/GuideTextBanner.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/i18n/I18N.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "game/play/GameManager.h"

namespace Corvane::UI {
namespace {

using namespace CorvaneAPIExtension;

constexpr int kStageCount = 3;
constexpr float kHeight = 410.0f;
constexpr float kFoldedHeight = kHeight - 180.0f;
constexpr float kDistanceFromEdge = 260.0f;  // Of its centre from the screen's top, shown or gone.

std::string StageText() {
    // Stage 2 gives the text `UI_LEVEL_GUIDE2`; a stage outside 1 to 3 gives an empty one.
    const int stage = GameManager::Instance().CurGuideStepABTest202501171();
    return stage >= 1 && stage <= kStageCount ? I18N::T(fmt::format("UI_LEVEL_GUIDE{}", stage)) : "";
}

float RestingY() {
    const CustomParam& screen = *CustomParam::Instance();
    if (!screen.isNotchScreen) return -kDistanceFromEdge;
    // The pill's extra shift counts only on top of the notch's; without a notch the banner rests
    // at -260.
    const int pill = screen.isPillScreen ? ConstDefine::PILL_SCR_DOWN_SHIFT_INC : 0;
    return -kDistanceFromEdge - static_cast<float>(ConstDefine::NOTCH_SCR_DOWN_SHIFT + pill);
}

}  // namespace

void GuideTextBanner::Bind(Fields& fields) {
    fields(FIELD(guideTextBg));
    fields(FIELD(guideText));
    fields(FIELD(top));
    fields(FIELD(bottom));
}

void GuideTextBanner::GuideInfoEnter(Action callback) {
    guideTextBg->SetActive(true);
    HideAllTopAndBottomUI();
    guideText->text = StageText();
    // The children start clear so that the fade below has something to bring in.
    TransparentChildren(guideTextBg);

    const float width = guideTextBg->SizeDelta().x;
    guideTextBg->SetSizeDelta({width, kFoldedHeight});
    // Half the screen's height below the top: on a height of 1920 that is -960.
    guideTextBg->SetAnchoredPosition({0.0f, -Windows().GetRealGameSize().y / 2.0f});
    // Unfolding, pause and rise take 0.3, 0.4 and 0.8 s, so the callback comes after 1.5 s.
    Sequence(*this)
        .Append(SizeTo(guideTextBg, {width, kHeight}, 0.3f).Ease(Ease::OutCirc))
        .Join(FadeToChildren(guideTextBg, 1.0f, 0.3f, Ease::Linear))
        .AppendInterval(0.4f)
        .Append(AnchoredMoveYTo(guideTextBg, RestingY(), 0.8f).Ease(Ease::OutCubic))
        .OnComplete(std::move(callback));
}

void GuideTextBanner::GuideInfoExit(Action callback, bool again) {
    // The centre ends 260 above the screen's top. Half the banner's height is 205, so it is wholly
    // out of sight.
    Sequence(*this)
        .Append(FadeToChildren(guideTextBg, 0.0f, 0.4f, Ease::Linear))
        .Join(AnchoredMoveYTo(guideTextBg, kDistanceFromEdge, 0.4f).Ease(Ease::InBack))
        .AppendInterval(0.1f)
        .OnComplete([this, callback = std::move(callback), again] {
            // Returns early, so the banner stays active and the bars stay hidden for the next
            // text.
            if (again) return GuideInfoEnter(callback);
            if (callback) callback();
            guideTextBg->SetActive(false);
            ShowAllTopAndBottomUI();
        });
}

void GuideTextBanner::ShowAllTopAndBottomUI() {
    top->SetActive(true);
    bottom->SetActive(true);
}

void GuideTextBanner::HideAllTopAndBottomUI() {
    top->SetActive(false);
    bottom->SetActive(false);
}

}  // namespace Corvane::UI
