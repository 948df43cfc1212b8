#include "screens/game/widgets/PassEntry.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {
namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

void PassEntry::Bind(Fields& fields) {
    fields(FIELD(passEntryBtn));
    fields(FIELD(passTimerText));
    fields(FIELD(passProgress));
    fields(FIELD(passUnCollectedNode));
    fields(FIELD(passUnCollectedNumText));
}

void PassEntry::UpdateEntry() {
    PassManager& pass = PassManager::Instance();
    const bool unlocked = Player().CurLevel() >= ConstDefine::PASS_UNLOCK_LEVEL;
    if (unlocked) pass.CheckPassValid();
    SetActive(unlocked && !pass.IsPassEnd());
}

void PassEntry::UpdateTimer() {
    passTimerText->text = PassManager::Instance().GetPassTimer();
}

void PassEntry::UpdateBadge() {
    const int waiting = PassManager::Instance().GetUnCollectedPassNum();
    passUnCollectedNode->SetActive(waiting > 0);
    passUnCollectedNumText->text = std::to_string(waiting);
}

void PassEntry::UpdateStageProgress() {
    const PassManager& pass = PassManager::Instance();
    const bool stagesLeft = pass.CurPassStage() + 1 < ConstDefine::PASS_ITEM_NUM;
    const float amount =
        stagesLeft ? pass.GetStageProgressPercent() : pass.GetStageProgressWhenReachMax().second;
    Tweens::Kill(passProgress);
    FillTo(passProgress, amount, kFillSeconds).Ease(Ease::OutCirc);
}

}  // namespace Corvane::UI
