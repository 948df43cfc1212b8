/*
 * Keeps a list of event records, filled from the save and then from the event table, and answers
 * questions about them by name. Each record goes from active, to over but not yet handled, to
 * closed by `HandleAcitityEnd`, until `ProcessActivityData` restarts it. The golden rush methods
 * go through `OpenRush`, which gives nothing for a closed cycle, except the resets. Tiles are
 * first counted per unfinished board, apart from the cycle's total that the reward tiers are
 * measured against.
 */
#include "player/ActivityManager.h"

#include <utility>

#include "framework/constants/ConstDefine.h"
#include "framework/table/TableManager.h"
#include "framework/time/TimeTool.h"
#include "framework/ui/UIManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

namespace {

using ConstDefine::GOLDEN_RUSH_ACTIVITY;

constexpr int kTopTierId = 5;
constexpr int kDefaultTopTarget = 200;

}  // namespace

void ActivityManager::Init() {
    // Below the enabling level nothing is loaded, so the list stays empty and `SaveActivityData`
    // writes nothing.
    if (!IsActivityEnable()) return;
    LoadActivityData();
    ProcessActivityData();
}

bool ActivityManager::IsActivityEnable() const {
    return Player().CurLevel() >= ConstDefine::ACTIVITY_ENABLE_LEVEL;
}

// Can be called again at any time: events already listed are skipped, and a cycle restarts only
// once its gap has run out. It saves only when something began.
bool ActivityManager::ProcessActivityData() {
    const RowMap<Tab_Activity>* table = TableManager::GetActivity();
    if (!IsActivityEnable() || !table) return false;
    bool began = false;
    for (const Tab_Activity& row : *table) {
        // A listed event keeps the period and gap it was added with, even if its table row now
        // says otherwise.
        if (row.Name.empty() || ContainsActivity(row.Name)) continue;
        mInProgressActivitys.push_back({row.Name, row.Period, row.Gap, TimeTool::GetCurTimeStamp()});
        began = true;
    }
    for (ActivityData& activity : mInProgressActivitys) {
        if (!activity.NeedStartNewRound()) continue;
        activity.StartNewRound();
        began = true;
    }
    if (began) {
        Player().SetContinousNotGenGoldenCount(0);
        SaveActivityData();
    }
    return began;
}

bool ActivityManager::ContainsActivity(std::string_view activityName) const {
    return FindActivityData(activityName) != nullptr;
}

// The pointer leads into the vector, so it must not be held across `ProcessActivityData` or a
// load, which can move the records.
const ActivityData* ActivityManager::FindActivityData(std::string_view activityName) const {
    for (const ActivityData& activity : mInProgressActivitys) {
        if (activity.activityName == activityName) return &activity;
    }
    return nullptr;
}

ActivityData* ActivityManager::Edit(std::string_view activityName) {
    // Casting away const is sound here because this method is not const, so the records it finds
    // are not either.
    return const_cast<ActivityData*>(FindActivityData(activityName));
}

const ActivityData* ActivityManager::OpenRush() const {
    const ActivityData* rush = FindActivityData(GOLDEN_RUSH_ACTIVITY);
    // The time is not checked: a rush that has run out still counts and can still be claimed from
    // until `HandleAcitityEnd` closes it.
    return rush && !rush->hasHandleEnd ? rush : nullptr;
}

ActivityData* ActivityManager::OpenRush() {
    // `as_const` picks the const overload; without it this method would call itself without end.
    return const_cast<ActivityData*>(std::as_const(*this).OpenRush());
}

bool ActivityManager::IsActivityActive(std::string_view activityName) const {
    const ActivityData* activity = FindActivityData(activityName);
    return activity && !activity->IsOutOfDate() && !activity->hasHandleEnd;
}

// The state between active and closed: time is up, but `hasHandleEnd` is not yet set.
bool ActivityManager::NeedHandleActivityEnd(std::string_view activityName) const {
    const ActivityData* activity = FindActivityData(activityName);
    return activity && activity->IsOutOfDate() && !activity->hasHandleEnd;
}

bool ActivityManager::IsActivityHandleEnd(std::string_view activityName) const {
    const ActivityData* activity = FindActivityData(activityName);
    return activity && activity->hasHandleEnd;
}

void ActivityManager::HandleAcitityEnd(std::string_view activityName) {
    if (ActivityData* activity = Edit(activityName)) {
        // Only `StartNewRound` clears this mark, so a closed event stays closed until its gap has
        // passed.
        activity->hasHandleEnd = true;
        SaveActivityData();
    }
}

// Opening the window does not close the cycle, so a later call opens it again unless
// `HandleAcitityEnd` has been called or a new cycle has begun.
bool ActivityManager::CheckGoldenRushEnd() {
    if (!NeedHandleActivityEnd(GOLDEN_RUSH_ACTIVITY)) return false;
    UI::Windows().OpenUIWindow(UI::WindowKeys::ActivityGoldenRushEndView, UI::kAnimated);
    return true;
}

std::string ActivityManager::GetActivityEndTimer(std::string_view activityName) const {
    const ActivityData* activity = FindActivityData(activityName);
    return activity ? TimeTool::GetActivityTimerFromEndTime(activity->EndTime()) : "00:00";
}

std::string ActivityManager::GetFirstInProgressActivityName() const {
    // Looks at the first record alone; a later event that is still running is not considered.
    if (mInProgressActivitys.empty() || mInProgressActivitys.front().IsOutOfDate()) return {};
    return mInProgressActivitys.front().activityName;
}

void ActivityManager::SetNormalGoldenRushTempCollectNum(int num) {
    if (ActivityData* rush = OpenRush()) rush->tempNormalCollectGoldenNum += num;
}

void ActivityManager::SetChallengeGoldenRushTempCollectNum(const std::string& date, int num) {
    if (ActivityData* rush = OpenRush(); rush && !date.empty())
        rush->tempChallengeCollectGoldenNum[date] += num;
}

int ActivityManager::GetNormalGoldenRushTempCollectNum() const {
    const ActivityData* rush = OpenRush();
    return rush ? rush->tempNormalCollectGoldenNum : 0;
}

int ActivityManager::GetChallengeGoldenRushTempCollectNum(const std::string& date) const {
    const ActivityData* rush = OpenRush();
    if (!rush) return 0;
    const auto count = rush->tempChallengeCollectGoldenNum.find(date);
    return count == rush->tempChallengeCollectGoldenNum.end() ? 0 : count->second;
}

void ActivityManager::ResetNormalGoldenRushTempCollectNum() {
    // Uses `Edit`, not `OpenRush`: a new cycle keeps these counts, so one that could not be
    // cleared after closing would turn up in the next cycle.
    if (ActivityData* rush = Edit(GOLDEN_RUSH_ACTIVITY)) rush->tempNormalCollectGoldenNum = 0;
}

void ActivityManager::ResetChallengeGoldenRushTempCollectNum(const std::string& date) {
    // Erasing is enough, as a missing date reads as 0, and old dates do not pile up in the save.
    if (ActivityData* rush = Edit(GOLDEN_RUSH_ACTIVITY)) rush->tempChallengeCollectGoldenNum.erase(date);
}

// Changes the total in memory only; the caller has to see that it is saved.
void ActivityManager::UpdateGoldenRushCollectNum(int num) {
    ActivityData* rush = OpenRush();
    if (!rush) return;
    rush->UpdateExtparam(rush->GetExtparamAsInt() + num);
    GameLogManager::Instance().SendActivityProcessUpdateLog("event_golden_rush");
}

int ActivityManager::GetGoldenRushCollectNum() const {
    const ActivityData* rush = OpenRush();
    return rush ? rush->GetExtparamAsInt() : 0;
}

bool ActivityManager::GetGoldenRushCollectState(int index) const {
    const ActivityData* rush = OpenRush();
    // Without an open rush each tier reads as claimed, so none can be offered.
    return !rush || rush->GetCollectState(index);
}

void ActivityManager::SetGoldenRushCollectState(int index) {
    if (ActivityData* rush = OpenRush(); rush && index >= 0) {
        rush->SetCollectState(index);
        SaveActivityData();
    }
}

// With tiers at 20, 40 and 100, a total of 50 and the first claimed, this gives 2 reached less 1
// claimed, so 1. Without an open rush the total is 0 and each tier counts as claimed, which takes
// the result below zero when the targets are positive.
int ActivityManager::GetCanCollectGoldenRushNum() const {
    const RowMap<Tab_Goldenrush>* tiers = TableManager::GetGoldenrush();
    if (!tiers) return 0;
    int ready = 0;
    int index = 0;
    for (const Tab_Goldenrush& tier : *tiers) {
        if (GetGoldenRushCollectNum() >= tier.NeedNum) ++ready;
        // The claim marks go by position in the table, not by tier id, so reordering the rows
        // would move the claims to other tiers.
        if (GetGoldenRushCollectState(index++)) --ready;
    }
    return ready;
}

int ActivityManager::GetGoldCrushMaxTargetNum() const {
    const Tab_Goldenrush* top = TableManager::GetGoldenrushByID(kTopTierId);
    // The highest target comes from one fixed row; the default stands in when the table lacks it.
    return top ? top->NeedNum : kDefaultTopTarget;
}

bool ActivityManager::IsReachGoldenCrushMaxTarget() const {
    return GetGoldenRushCollectNum() >= GetGoldCrushMaxTargetNum();
}

void ActivityManager::SaveActivityData() const {
    // No record is ever removed, so an empty list is one that was never filled.
    if (mInProgressActivitys.empty()) return;
    SaveStore::Save(ACTIVITY_DATA_SAVE_KEY, mInProgressActivitys, mActivitySaveSettings);
}

void ActivityManager::LoadActivityData() {
    SaveStore::LoadInto(ACTIVITY_DATA_SAVE_KEY, mInProgressActivitys, mActivitySaveSettings);
}

}  // namespace TileGame::Scripts
