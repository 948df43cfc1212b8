/*
 * Drives the pass button from PassManager and the player's level. The overloads without an
 * argument look up the present value and hand it to their namesakes, so a caller can also have the
 * entry show a value of its own choosing. Timer, badge and bar are updated separately and do not
 * check whether the entry is shown.
 */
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
    UpdateEntry(Player().CurLevel());
}

void PassEntry::UpdateEntry(int level) {
    PassManager& pass = PassManager::Instance();
    const bool unlocked = level >= ConstDefine::PASS_UNLOCK_LEVEL;
    // Comes before IsPassEnd is asked, and is skipped for a player below the unlock level.
    if (unlocked) pass.CheckPassValid();
    SetActive(unlocked && !pass.IsPassEnd());
}

void PassEntry::UpdateTimer() {
    passTimerText->text = PassManager::Instance().GetPassTimer();
}

void PassEntry::UpdateBadge() {
    UpdateBadge(PassManager::Instance().GetUnCollectedPassNum());
}

void PassEntry::UpdateBadge(int waiting) {
    passUnCollectedNode->SetActive(waiting > 0);
    passUnCollectedNumText->text = std::to_string(waiting);
}

void PassEntry::UpdateStageProgress() {
    UpdateStageProgress(PassManager::Instance().StageBarFill());
}

void PassEntry::UpdateStageProgress(float fill) {
    // An earlier run still under way would compete with the new one for the same fill.
    Tweens::Kill(passProgress);
    FillTo(passProgress, fill, kFillSeconds).Ease(Ease::OutCirc);
}

}  // namespace Corvane::UI
