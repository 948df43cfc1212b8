/*
 * Shows one message and gives itself back to the pool. `Init` has to run before each `Show`,
 * because it restores the colours and the position that the last showing faded and moved.
 */
#include "screens/game/tips/CommonFloatTipsUI.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"

namespace Corvane::UI {
namespace {

constexpr float kRestSeconds = 0.15f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kFadeSeconds = 0.8f;
constexpr float kNextTipAt = 0.2f;
constexpr float kRise = 2.0f;  // World units.

}  // namespace

void CommonFloatTipsUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(msgText));
    fields(FIELD(msgBg));
}

void CommonFloatTipsUI::Init(std::string msg) {
    UpdateI18NTexts();
    msgBg->color = kWhite;
    msgText->color = kWhite;
    msgText->text = std::move(msg);
    transform().SetLocalPosition(Vec3(0.0f));
}

// After the rest of 0.15 s the rise takes 1 s and the fade the first 0.8 s of it. The callback
// comes 0.2 s into the rise, so 0.35 s after the call, while the tip itself is returned at about
// 1.15 s.
void CommonFloatTipsUI::Show(Action callback) {
    Delay(kRestSeconds, [this, callback = std::move(callback)] {
        Sequence(*this)
            .Append(MoveYTo(*this, transform().Position().y + kRise, kRiseSeconds))
            .Join(FadeTo(msgBg, 0.0f, kFadeSeconds))
            .Join(FadeTo(msgText, 0.0f, kFadeSeconds))
            .InsertCallback(kNextTipAt, callback)
            .OnComplete(
                [this] { PoolManager::Instance()->Return(Res::PREFAB_COMMON_FLOAT_TIPS, &object()); });
    });
}

}  // namespace Corvane::UI
