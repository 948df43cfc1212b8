/*
 * Keeps the event button, its countdown and its badge in step with ActivityManager, which is asked
 * afresh on each call. UpdateEntry governs the whole entry and UpdateBadge only the count, so
 * neither relies on the other having run.
 */
#include "screens/game/widgets/GoldenRushEntry.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "player/ActivityManager.h"

namespace Corvane::UI {

void GoldenRushEntry::Bind(Fields& fields) {
    fields(FIELD(activityEntry));
    fields(FIELD(activityTimerText));
    fields(FIELD(goldenNumText));
}

void GoldenRushEntry::UpdateEntry() {
    const ActivityManager& activities = ActivityManager::Instance();
    constexpr const char* kRush = ConstDefine::GOLDEN_RUSH_ACTIVITY;
    const bool running = activities.IsActivityActive(kRush);
    // An event that is over but not yet handled keeps its entry, with the timer at 00:00.
    const bool shown = activities.IsActivityEnable() && (running || activities.NeedHandleActivityEnd(kRush));
    SetActive(shown);
    if (shown) activityTimerText->text = running ? activities.GetActivityEndTimer(kRush) : "00:00";
}

void GoldenRushEntry::UpdateBadge() {
    const int waiting = ActivityManager::Instance().GetCanCollectGoldenRushNum();
    goldenNumText->transform().Parent()->SetActive(waiting > 0);
    goldenNumText->text = std::to_string(waiting);
}

}  // namespace Corvane::UI
